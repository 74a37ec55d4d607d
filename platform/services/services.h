// Services: one of each outside service, as the app layer hands them to the engine and games.
//
// Each member is owned here behind its interface. CreateServices builds the real set for a data
// folder; CreateTestServices builds the test doubles and also returns typed pointers to them,
// which stay valid as long as the Services value they came with (moving it keeps them valid).
// Members are declared so that the link opener outlives the web view that uses it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/advert_client.h"
#include "platform/services/analytics_client.h"
#include "platform/services/attribution_client.h"
#include "platform/services/gallery.h"
#include "platform/services/http_client.h"
#include "platform/services/link_opener.h"
#include "platform/services/memory_analytics_client.h"
#include "platform/services/memory_attribution_client.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/services/web_view.h"

namespace engine {

struct Services {
    std::filesystem::path dataFolder;
    Settings settings;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<AttributionClient> attribution;
    std::unique_ptr<AdvertClient> adverts;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<WebView> webView;
    std::unique_ptr<Gallery> gallery;
};

// The real services writing into `dataFolder` (which must exist; see ResolveDataFolder).
// Never fails: a service that cannot reach its file logs that and keeps working in memory.
Services CreateServices(const std::filesystem::path& dataFolder, Settings settings);

// The doubles, with typed access for tests.
struct TestServices {
    Services services;
    MemoryPreferences* preferences = nullptr;
    FakeHttpClient* http = nullptr;
    MemoryAnalyticsClient* analytics = nullptr;
    MemoryAttributionClient* attribution = nullptr;
    FakeAdvertClient* adverts = nullptr;
    RecordingLinkOpener* links = nullptr;
    FakeWebView* webView = nullptr;
    MemoryGallery* gallery = nullptr;
};

// Test doubles; nothing touches the disk or the network. `dataFolder` is only recorded.
TestServices CreateTestServices(const std::filesystem::path& dataFolder = {},
                                Settings settings = {});

}  // namespace engine
