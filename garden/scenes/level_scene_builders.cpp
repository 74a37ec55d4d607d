// The minigame scenes, while their games are still to come: each shows which game it is, a back
// button that asks before leaving and a trophy that wins it; and the garden's scene registration.
#include <string>

#include "garden/garden_template.h"
#include "garden/mini_game_manager.h"
#include "garden/placeholder_level.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "hub/scenes/scene_kit.h"
#include "platform/render/art_kit.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;

constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";     // ⬅️
constexpr const char* kMap = "\xF0\x9F\x97\xBA\xEF\xB8\x8F";  // 🗺️
constexpr const char* kYes = "\xE2\x9C\x94\xEF\xB8\x8F";      // ✔️
constexpr const char* kNo = "\xE2\x9C\x96\xEF\xB8\x8F";       // ✖️
constexpr const char* kTrophy = "\xF0\x9F\x8F\x86";           // 🏆

void BuildMiniGameScene(engine::Engine& engine, MiniGameType type) {
    const bool memory = type == MiniGameType::Memory;
    GardenScene scene = BuildGardenSceneBase(engine, {memory ? palette::kLilac : palette::kMint,
                                                      memory ? palette::kPink : palette::kLeaf});
    GameObject& canvas = *scene.canvas;
    engine.CreateObject("MiniGameManager").AddComponent<MiniGameManager>();
    GameObject& game = AddHandler<PlaceholderLevel>(engine, "MiniGame");
    game.GetComponent<PlaceholderLevel>()->miniGame = type;
    AddPulse(AddEmoji(canvas, "Picture", memory ? "\xF0\x9F\x83\x8F" : "\xF0\x9F\x8D\x89",
                      {0.0f, 90.0f}, 420.0f),
             1.2f, 1.06f);
    AddGardenText(canvas, "GameName", memory ? "Memory" : "Fruit slice", {0.0f, -170.0f},
                  {1200.0f, 110.0f}, 72);
    AddGardenButton(canvas,
                    {.name = "ButtonBack",
                     .emoji = kBack,
                     .position = {130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonOrange,
                     .anchor = {0.0f, 1.0f}},
                    canvas, "ShowPopUpMenu", std::string("PopUps/PopUpDialog"));
    AddPulse(AddGardenButton(canvas,
                             {.name = "ButtonWin",
                              .emoji = kTrophy,
                              .position = {0.0f, 200.0f},
                              .size = {340.0f, 260.0f},
                              .color = palette::kGold,
                              .anchor = {0.5f, 0.0f}},
                             game, "WinMiniGame"),
             1.0f, 1.06f);
    GameObject& dialog = BuildPopUp(canvas,
                                    {.name = "PopUpDialog",
                                     .title = "Leave the game?",
                                     .emoji = kMap,
                                     .panel = palette::kCream,
                                     .size = {1000.0f, 700.0f}},
                                    QuietGardenParts());
    AddPopUpButton(dialog, "ButtonNo", kNo, canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpDialog"), palette::kButtonRed, GardenTemplateParts());
    AddPopUpButton(dialog, "ButtonYes", kYes, canvas, "LoadScene", std::string(kGardenMapScene),
                   palette::kButtonGreen, GardenTemplateParts());
    FinishGardenScene(scene);
}

}  // namespace

void BuildGardenMemoryGameScene(engine::Engine& engine) {
    BuildMiniGameScene(engine, MiniGameType::Memory);
}

void BuildGardenFruitSliceScene(engine::Engine& engine) {
    BuildMiniGameScene(engine, MiniGameType::FruitSlice);
}

engine::SceneBuilder GardenDecorationSceneBuilder(int level) {
    return [level](engine::Engine& engine) { BuildGardenDecorationScene(engine, level); };
}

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
    for (int level = 1; level <= static_cast<int>(kCleaningGardenScenes.size()); ++level) {
        scenes.Register(kCleaningGardenScenes[static_cast<std::size_t>(level - 1)],
                        CleaningGardenSceneBuilder(level));
        scenes.Register(kGardenDecorationScenes[static_cast<std::size_t>(level - 1)],
                        GardenDecorationSceneBuilder(level));
    }
}

}  // namespace CleaningGarden
