// Service access: how game code reaches the outside services of its engine.
//
// The front end (or the test fixture) provides each service in `engine.services()` under its
// interface type. These helpers return that service, or, when none was provided, a stand-in that
// keeps play going (memory-only preferences and records, no adverts, links refused) after one
// log line, so a missing service never stops a game.
#pragma once

#include "platform/core/engine.h"
#include "platform/services/advert_client.h"
#include "platform/services/analytics_client.h"
#include "platform/services/attribution_client.h"
#include "platform/services/gallery.h"
#include "platform/services/http_client.h"
#include "platform/services/link_opener.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/services/web_view.h"

namespace engine {

Preferences& PreferencesOf(Engine& engine);
AnalyticsClient& AnalyticsOf(Engine& engine);
AttributionClient& AttributionOf(Engine& engine);
AdvertClient& AdvertsOf(Engine& engine);
HttpClient& HttpOf(Engine& engine);
LinkOpener& LinksOf(Engine& engine);
WebView& WebViewOf(Engine& engine);
Gallery& GalleryOf(Engine& engine);
const Settings& SettingsOf(Engine& engine);

}  // namespace engine
