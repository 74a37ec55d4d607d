// A test world with the hub and every garden scene, and helpers the garden tests share.
#pragma once

#include <string>

#include "garden/game_manager.h"
#include "garden/garden_content.h"
#include "garden/global_variables.h"
#include "garden/map/level_on_map_script.h"
#include "garden/map/map.h"
#include "launcher/content.h"
#include "platform/core/transform.h"
#include "platform/testing/world.h"
#include "platform/ui/image.h"

namespace garden_testing {

// Given to the world as its content function. The hub comes along because garden tests also begin
// in or return to its scenes.
inline void GardenContent(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    CleaningGarden::RegisterGardenScenes(engine);
    RegisterGardenContent(engine);
}

// Settings passed here reach the world before it is built, as the tests for video levels and
// resting need.
inline engine::testing::WorldOptions GardenWorldOptions(engine::Settings settings = {}) {
    engine::testing::WorldOptions options;
    options.registerContent = GardenContent;
    options.settings = std::move(settings);
    return options;
}

inline constexpr const char* kLevels =
    "Canvas/MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/Levels";

// Levels count from 1: LevelPath(5) ends in "/Levels/Level5".
inline std::string LevelPath(int level) {
    return std::string(kLevels) + "/Level" + std::to_string(level);
}

inline CleaningGarden::GardenProgress& Progress(engine::testing::World& world) {
    return CleaningGarden::GlobalVariables::Of(world.engine());
}

// Dereferenced unchecked, so load a scene that has the level controller first.
inline CleaningGarden::GameManager& Manager(engine::testing::World& world) {
    return *CleaningGarden::GameManager::instance(world.engine());
}

// A pop-up that is missing, closed or under an inactive parent counts as not shown.
inline bool PopUpShown(engine::testing::World& world, const std::string& name) {
    engine::GameObject* popUp = world.engine().Find("Canvas/PopUps/" + name);
    return popUp != nullptr && popUp->activeInHierarchy();
}

}  // namespace garden_testing
