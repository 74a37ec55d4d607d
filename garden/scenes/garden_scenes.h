// The garden's scenes: their names and builders. The application's scene table lists them (the
// garden's block of build numbers); tests register the ones they need.
#pragma once

#include <array>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace CleaningGarden {

inline constexpr const char* kGardenSplashScene = "CleaningGardenSplash";
inline constexpr const char* kGardenHomeScene = "CleaningGardenHome";
inline constexpr const char* kGardenMapScene = "CleaningGardenMap";
inline constexpr const char* kGardenTransitionScene = "CleaningGardenTransitionScene";
inline constexpr const char* kGardeningFlowersScene = "GardeningFlowers";
inline constexpr const char* kGardenFlowerShopScene = "CleaningGardenFlowerShop";
inline constexpr const char* kGardenMemoryGameScene = "CleaningGardenMemoryGame";
inline constexpr const char* kGardenFruitSliceScene = "CleaningGardenMiniGameFruitSlice";
inline constexpr std::array<const char*, 6> kCleaningGardenScenes = {
    "CleaningGarden1", "CleaningGarden2", "CleaningGarden3",
    "CleaningGarden4", "CleaningGarden5", "CleaningGarden6"};
inline constexpr std::array<const char*, 6> kGardenDecorationScenes = {
    "GardenDecoration1", "GardenDecoration2", "GardenDecoration3",
    "GardenDecoration4", "GardenDecoration5", "GardenDecoration6"};

void BuildGardenSplashScene(engine::Engine& engine);
void BuildGardenHomeScene(engine::Engine& engine);
void BuildGardenMapScene(engine::Engine& engine);
void BuildGardenTransitionScene(engine::Engine& engine);
void BuildGardeningFlowersScene(engine::Engine& engine);
void BuildGardenFlowerShopScene(engine::Engine& engine);
void BuildGardenMemoryGameScene(engine::Engine& engine);
void BuildGardenFruitSliceScene(engine::Engine& engine);
// The builder of "CleaningGarden" + level / "GardenDecoration" + level.
engine::SceneBuilder CleaningGardenSceneBuilder(int level);
engine::SceneBuilder GardenDecorationSceneBuilder(int level);

// Registers every garden scene by name (for tests; the application uses its written table).
void RegisterGardenScenes(engine::Engine& engine);

}  // namespace CleaningGarden
