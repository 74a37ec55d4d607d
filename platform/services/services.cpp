/*
 * Assembles the set of outside services, either the working ones or doubles for tests.
 * CreateServices picks the HTTP client and gallery by platform, with separate choices for
 * Emscripten builds, and roots the preferences, analytics and attribution in the data folder.
 * CreateTestServices fills the same interface slots through Install, which also keeps a typed
 * pointer to each double. In both cases the returned value owns the services.
 */
#include "platform/services/services.h"

#include "platform/services/local_analytics_client.h"
#include "platform/services/local_attribution_client.h"
#ifdef __EMSCRIPTEN__
#include "platform/services/web/download_gallery.h"
#include "platform/services/web/fetch_http_client.h"
#endif

namespace engine {

Services CreateServices(const std::filesystem::path& dataFolder, Settings settings) {
    Services services;
    services.dataFolder = dataFolder;
    services.settings = std::move(settings);
    services.preferences = std::make_unique<SqlitePreferences>(dataFolder / kPreferencesFileName);
#ifdef __EMSCRIPTEN__
    services.http = std::make_unique<FetchHttpClient>();
#else
    services.http = std::make_unique<CurlHttpClient>();
#endif
    services.analytics = std::make_unique<LocalAnalyticsClient>(dataFolder);
    services.attribution = std::make_unique<LocalAttributionClient>(dataFolder);
    services.adverts = std::make_unique<NoAdvertClient>();
    services.links = std::make_unique<SdlLinkOpener>();
    // Needs links to be filled already, since it is dereferenced here. The opener lives on the
    // heap, so returning or moving the Services value leaves its address unchanged.
    services.webView = std::make_unique<DesktopWebView>(*services.links);
#ifdef __EMSCRIPTEN__
    services.gallery = std::make_unique<DownloadGallery>(std::filesystem::temp_directory_path());
#else
    services.gallery = std::make_unique<FolderGallery>();
#endif
    return services;
}

namespace {

// Stores `fake` in `slot` and hands back the typed pointer.
template <typename Fake, typename Interface>
Fake* Install(std::unique_ptr<Interface>& slot, std::unique_ptr<Fake> fake) {
    // Taken before the move, which leaves `fake` null. The slot becomes the owner, so the returned
    // pointer must not be deleted and dies with the slot's object.
    Fake* typed = fake.get();
    slot = std::move(fake);
    return typed;
}

}  // namespace

TestServices CreateTestServices(const std::filesystem::path& dataFolder, Settings settings) {
    TestServices test;
    Services& services = test.services;
    services.dataFolder = dataFolder;
    services.settings = std::move(settings);
    // From here on each slot and its typed pointer refer to the same double, so a test sees
    // through the pointer exactly what code using the interface did to it.
    test.preferences = Install(services.preferences, std::make_unique<MemoryPreferences>());
    test.http = Install(services.http, std::make_unique<FakeHttpClient>());
    test.analytics = Install(services.analytics, std::make_unique<MemoryAnalyticsClient>());
    test.attribution = Install(services.attribution, std::make_unique<MemoryAttributionClient>());
    test.adverts = Install(services.adverts, std::make_unique<FakeAdvertClient>());
    test.links = Install(services.links, std::make_unique<RecordingLinkOpener>());
    test.webView = Install(services.webView, std::make_unique<FakeWebView>());
    test.gallery = Install(services.gallery, std::make_unique<MemoryGallery>());
    return test;
}

}  // namespace engine
