/*
 * Turns the engine's "crossad." settings into a plain CrossAdSettings and answers whether a scene
 * shows a placement. From starts with the struct's defaults and lets each key override its own
 * field, with the market going through ReadMarket. The two scene tests work on the resulting
 * strings and hold no state.
 */
#include "crossad/cross_ad_settings.h"

#include <array>

#include "platform/core/log.h"

namespace CrossAd {

namespace {

// An entry's index is cast straight to Market, so the order has to match the enum's values.
constexpr std::array<std::string_view, 5> kMarketNames{"Bazaar", "Myket", "Googleplay",
                                                       "gamedistribution", "yandex"};

Market ReadMarket(const engine::Settings& settings, Market fallback) {
    const std::string text = settings.GetString("crossad.market");
    if (text.empty()) {
        return fallback;
    }
    for (std::size_t i = 0; i < kMarketNames.size(); ++i) {
        // Exact match by name or number: "Myket" and "1" both give index 1, while "myket" gives
        // the default.
        if (text == kMarketNames[i] || text == std::to_string(i)) {
            return static_cast<Market>(i);
        }
    }
    engine::Log::Write("CrossAd: unknown market \"" + text + "\" in settings, keeping the default");
    return fallback;
}

}  // namespace

CrossAdSettings CrossAdSettings::From(const engine::Settings& settings) {
    CrossAdSettings s;
    // The field's present value is passed as the fallback, so an absent key leaves the default
    // standing.
    auto text = [&](const char* key, std::string& field) {
        field = settings.GetString(key, field);
    };
    auto flag = [&](const char* key, bool& field) { field = settings.GetBool(key, field); };
    text("crossad.host_file_url", s.hostFileUrl);
    text("crossad.server_url", s.serverUrl);
    text("crossad.package", s.packageName);
    s.market = ReadMarket(settings, s.market);
    flag("crossad.banner_active", s.bannerActive);
    flag("crossad.icon_active", s.iconActive);
    flag("crossad.vertical_active", s.verticalActive);
    flag("crossad.horizontal_active", s.horizontalActive);
    flag("crossad.quad_active", s.quadActive);
    text("crossad.banner_scenes", s.bannerScenes);
    text("crossad.icon_scenes", s.iconScenes);
    text("crossad.vertical_scenes", s.verticalScenes);
    text("crossad.horizontal_scenes", s.horizontalScenes);
    text("crossad.quad_scenes", s.quadScenes);
    text("crossad.banner_scenes_name", s.bannerScenesName);
    text("crossad.icon_scenes_name", s.iconScenesName);
    text("crossad.vertical_scenes_name", s.verticalScenesName);
    text("crossad.horizontal_scenes_name", s.horizontalScenesName);
    return s;
}

bool SceneListShows(std::string_view sceneList, int buildIndex) {
    if (buildIndex < 0) {
        return false;
    }
    int index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = sceneList.find('#', start);
        // "0#1" with build number 1: the first pass reads "0" and moves start to 2, the second
        // reads "1" and returns true. Number 2 runs out of entries and returns false.
        const std::string_view entry =
            sceneList.substr(start, end == std::string_view::npos ? end : end - start);
        if (index == buildIndex) {
            return entry == "1";
        }
        if (end == std::string_view::npos) {
            return false;
        }
        start = end + 1;
        ++index;
    }
}

bool SceneNameListed(std::string_view namesList, std::string_view sceneName) {
    return namesList.find(sceneName) != std::string_view::npos;
}

}  // namespace CrossAd
