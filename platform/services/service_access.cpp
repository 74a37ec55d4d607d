#include "platform/services/service_access.h"

#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/services/memory_analytics_client.h"
#include "platform/services/memory_attribution_client.h"

namespace engine {

namespace {

// Stand-ins used when an engine runs without one of its services; each engine has its own, so
// what one engine keeps in a stand-in (preferences, records) never reaches another.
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
    // Service names already logged as absent, so that accessors called often do not flood the log.
    std::set<std::string> reported;
};

Fallbacks& FallbacksOf(Engine& engine) {
    return engine.Library<Fallbacks>();
}

template <class T, class Fallback>
T& Lookup(Engine& engine, Fallback Fallbacks::*fallback, const char* what) {
    if (T* service = engine.services().Find<T>()) {
        return *service;
    }
    Fallbacks& fallbacks = FallbacksOf(engine);
    // insert().second is true only the first time a name is added, so a second lookup of "gallery"
    // skips the log line.
    if (fallbacks.reported.insert(what).second) {
        Log::Write(std::string("No ") + what + " service: using a stand-in that keeps nothing");
    }
    return fallbacks.*fallback;
}

}  // namespace

Preferences& PreferencesOf(Engine& engine) {
    return Lookup<Preferences>(engine, &Fallbacks::preferences, "preferences");
}
AnalyticsClient& AnalyticsOf(Engine& engine) {
    return Lookup<AnalyticsClient>(engine, &Fallbacks::analytics, "analytics");
}
AttributionClient& AttributionOf(Engine& engine) {
    return Lookup<AttributionClient>(engine, &Fallbacks::attribution, "attribution");
}
AdvertClient& AdvertsOf(Engine& engine) {
    return Lookup<AdvertClient>(engine, &Fallbacks::adverts, "advert");
}
HttpClient& HttpOf(Engine& engine) {
    return Lookup<HttpClient>(engine, &Fallbacks::http, "HTTP");
}
LinkOpener& LinksOf(Engine& engine) {
    return Lookup<LinkOpener>(engine, &Fallbacks::links, "link opener");
}
WebView& WebViewOf(Engine& engine) {
    return Lookup<WebView>(engine, &Fallbacks::webView, "web view");
}
Gallery& GalleryOf(Engine& engine) {
    return Lookup<Gallery>(engine, &Fallbacks::gallery, "gallery");
}
const Settings& SettingsOf(Engine& engine) {
    return Lookup<Settings>(engine, &Fallbacks::settings, "settings");
}

}  // namespace engine
