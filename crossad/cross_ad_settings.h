// CrossAdSettings: the cross-promotion configuration, read from the engine's settings.
//
// Keys ("crossad." + name): host_file_url, server_url, package, market
// (0..4 or a market name), banner_active, icon_active, vertical_active, horizontal_active,
// quad_active, banner_scenes, icon_scenes, vertical_scenes, horizontal_scenes, quad_scenes
// ("0#1#0..." by build number), banner_scenes_name, icon_scenes_name, vertical_scenes_name,
// horizontal_scenes_name. Both addresses default to empty, so an unconfigured build requests
// nothing from any host. A plain value, read once by whoever needs it.
#pragma once

#include <string>
#include <string_view>

#include "crossad/market.h"
#include "platform/services/settings.h"

namespace CrossAd {

struct CrossAdSettings {
    std::string hostFileUrl;
    std::string serverUrl;
    std::string packageName = "com.quorvane.littlehelpers";
    Market market = Market::Googleplay;

    bool bannerActive = true;
    bool iconActive = true;
    // The column would cover the hub's side buttons and the grid its centre: both are off until
    // a build configures the scenes (and the pop-ups) that make room for them.
    bool verticalActive = false;
    bool horizontalActive = true;
    bool quadActive = false;
    // The hub ("MainScene", build number 1) shows the banner (top-left band), the icon (top-right
    // corner) and the row (bottom edge, between the hub's corner buttons).
    std::string bannerScenes = "0#1";
    std::string iconScenes = "0#1";
    std::string verticalScenes = "0#0";
    std::string horizontalScenes = "0#1";
    std::string quadScenes = "0#0";
    std::string bannerScenesName;
    std::string iconScenesName;
    std::string verticalScenesName;
    std::string horizontalScenesName;

    // The defaults above overridden by every "crossad.*" key of `settings`; a market that is
    // neither 0..4 nor a market name keeps the default (with a log line).
    static CrossAdSettings From(const engine::Settings& settings);
};

// True when entry `buildIndex` of the "#"-separated `sceneList` is "1"; a missing entry is "0".
bool SceneListShows(std::string_view sceneList, int buildIndex);
// True when `sceneName` occurs in `namesList` (a substring test: "Map" is in "MapScene").
bool SceneNameListed(std::string_view namesList, std::string_view sceneName);

}  // namespace CrossAd
