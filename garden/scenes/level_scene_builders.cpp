// The garden's scene registration: every scene the garden loads by name, with the builders of the
// numbered cleaning and decoration levels.
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"

namespace CleaningGarden {

// The level number is captured by value, so each builder keeps its own copy after the registration
// loop has moved on.
engine::SceneBuilder GardenDecorationSceneBuilder(int level) {
    return [level](engine::Engine& engine) { BuildGardenDecorationScene(engine, level); };
}

// Has to run before a button asks for one of these names, as the home screen's play button does
// with kGardenMapScene.
void RegisterGardenScenes(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.scenes();
    scenes.Register(kGardenSplashScene, BuildGardenSplashScene);
    scenes.Register(kGardenHomeScene, BuildGardenHomeScene);
    scenes.Register(kGardenMapScene, BuildGardenMapScene);
    scenes.Register(kGardenTransitionScene, BuildGardenTransitionScene);
    scenes.Register(kGardeningFlowersScene, BuildGardeningFlowersScene);
    scenes.Register(kGardenFlowerShopScene, BuildGardenFlowerShopScene);
    scenes.Register(kGardenMemoryGameScene, BuildGardenMemoryGameScene);
    scenes.Register(kGardenFruitSliceScene, BuildGardenFruitSliceScene);
    // Level numbers start at 1 and the name arrays at 0, so level 1 takes index 0. The bound comes
    // from the cleaning scenes alone, so the decoration names need at least as many entries.
    for (int level = 1; level <= static_cast<int>(kCleaningGardenScenes.size()); ++level) {
        scenes.Register(kCleaningGardenScenes[static_cast<std::size_t>(level - 1)],
                        CleaningGardenSceneBuilder(level));
        scenes.Register(kGardenDecorationScenes[static_cast<std::size_t>(level - 1)],
                        GardenDecorationSceneBuilder(level));
    }
}

}  // namespace CleaningGarden
