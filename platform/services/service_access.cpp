#include "platform/services/service_access.h"

#include <string>

#include "platform/core/log.h"
#include "platform/services/memory_analytics_client.h"
#include "platform/services/memory_attribution_client.h"

namespace engine {

namespace {

// Stand-ins used when an engine runs without one of its services; they live for the process.
struct Fallbacks {
    MemoryPreferences preferences;
    MemoryAnalyticsClient analytics;
    MemoryAttributionClient attribution;
    NoAdvertClient adverts;
    FakeHttpClient http;
    RecordingLinkOpener links;
    FakeWebView webView;
    MemoryGallery gallery;
    Settings settings;
};

Fallbacks& SharedFallbacks() {
    static Fallbacks fallbacks;
    return fallbacks;
}

template <class T>
T& Lookup(Engine& engine, T& fallback, const char* what) {
    if (T* service = engine.services().Find<T>()) {
        return *service;
    }
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Write(std::string("No ") + what + " service: using a stand-in that keeps nothing");
    }
    return fallback;
}

}  // namespace

Preferences& PreferencesOf(Engine& engine) {
    return Lookup<Preferences>(engine, SharedFallbacks().preferences, "preferences");
}
AnalyticsClient& AnalyticsOf(Engine& engine) {
    return Lookup<AnalyticsClient>(engine, SharedFallbacks().analytics, "analytics");
}
AttributionClient& AttributionOf(Engine& engine) {
    return Lookup<AttributionClient>(engine, SharedFallbacks().attribution, "attribution");
}
AdvertClient& AdvertsOf(Engine& engine) {
    return Lookup<AdvertClient>(engine, SharedFallbacks().adverts, "advert");
}
HttpClient& HttpOf(Engine& engine) {
    return Lookup<HttpClient>(engine, SharedFallbacks().http, "HTTP");
}
LinkOpener& LinksOf(Engine& engine) {
    return Lookup<LinkOpener>(engine, SharedFallbacks().links, "link opener");
}
WebView& WebViewOf(Engine& engine) {
    return Lookup<WebView>(engine, SharedFallbacks().webView, "web view");
}
Gallery& GalleryOf(Engine& engine) {
    return Lookup<Gallery>(engine, SharedFallbacks().gallery, "gallery");
}
const Settings& SettingsOf(Engine& engine) {
    return Lookup<Settings>(engine, SharedFallbacks().settings, "settings");
}

}  // namespace engine
