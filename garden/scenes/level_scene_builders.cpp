// The level scenes the map opens, while their kinds are still to come: each shows what kind of
// level it is, the countdown where the kind has one, and big back, play-again and done buttons,
// with the pop-ups the level flow uses.
#include <string>

#include "garden/back_to_map_on_click.h"
#include "garden/garden_template.h"
#include "garden/placeholder_level.h"
#include "garden/restart_button_on_click.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/timer_script.h"
#include "garden/tutorial_script.h"
#include "hub/scenes/scene_kit.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";  // ⬅️
constexpr const char* kAgain = "\xF0\x9F\x94\x84";         // 🔄
constexpr const char* kDone = "\xE2\x9C\x85";              // ✅
constexpr const char* kClock = "\xE2\x8F\xB0";             // ⏰
constexpr const char* kCustomer = "\xF0\x9F\x91\xA9";      // 👩
constexpr const char* kSeedling = "\xF0\x9F\x8C\xB1";      // 🌱

enum class Kind { Decoration, Gardening, FlowerShop };

struct LevelLook {
    Kind kind = Kind::Gardening;
    std::string root{};   // the scene's content object ("GardeningFlowers", ...)
    std::string title{};  // the level's name
    std::string emoji{};
    engine::Color top{};
    engine::Color bottom{};
};

GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

engine::AnimatorControllerPtr CustomerAnimation() {
    engine::AnimationState leaving = engine::ShakeState("CharacterMadDeparting", 0.8f, 14.0f);
    return engine::AnimatorController::Builder("GardenCustomer")
        .Add(engine::PulseState("CharacterIdle", 1.6f, 1.04f))
        .Add(leaving)
        .Default("CharacterIdle")
        .Build();
}

void AddCustomer(GameObject& body) {
    GameObject& holder = Place(body, "CharacterHolder", {560.0f, 60.0f}, {320.0f, 320.0f});
    GameObject& animated = Place(holder, "AnimationHolder", {0.0f, 0.0f}, {320.0f, 320.0f});
    animated.AddComponent<engine::Animator>(CustomerAnimation());
    AddEmoji(animated, "Customer", kCustomer, {0.0f, 0.0f}, 300.0f);
}

void AddTimer(GameObject& canvas) {
    GameObject& clock = Place(canvas, "Timer", {0.0f, -100.0f}, {420.0f, 150.0f}, {0.5f, 1.0f});
    clock.SetTag("Timer");
    AddGardenText(clock, "TimerText", "", {50.0f, 0.0f}, {300.0f, 130.0f}, 90);
    AddEmoji(clock, "Clock", kClock, {-150.0f, 0.0f}, 120.0f);
}

void AddLots(GameObject& body, engine::Engine& engine) {
    GameObject& lots = Place(body, "Lots", {0.0f, -300.0f}, {1600.0f, 200.0f});
    for (int i = 0; i < 7; ++i) {
        GameObject& lot = Place(lots, "Lot" + std::to_string(i + 1),
                                {-690.0f + 230.0f * static_cast<float>(i), 0.0f}, {210.0f, 140.0f});
        auto& image = lot.AddComponent<engine::Image>();
        image.sprite = LotSprite(engine);
        image.raycastTarget = false;
        AddEmoji(lot, "Seedling", kSeedling, {0.0f, 30.0f}, 90.0f);
    }
}

void AddTutorial(GameObject& body) {
    GameObject& tutorial = Place(body, "Tutorial", {0.0f, 0.0f}, {10.0f, 10.0f});
    tutorial.AddComponent<TutorialScript>();
}

void BuildLevelScene(engine::Engine& engine, const LevelLook& look) {
    GardenScene scene = BuildGardenSceneBase(engine, {look.top, look.bottom});
    GameObject& canvas = *scene.canvas;
    GameObject& root = Place(canvas, look.root, {0.0f, 0.0f}, {1920.0f, 1080.0f});
    GameObject& body = Place(Place(root, "AnimationHolder", {0.0f, 0.0f}, {1920.0f, 1080.0f}),
                             "Body", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    AddPulse(AddEmoji(body, "Picture", look.emoji, {0.0f, 90.0f}, 420.0f), 1.3f, 1.05f);
    AddGardenText(body, "LevelName", look.title, {0.0f, -170.0f}, {1200.0f, 110.0f}, 72);

    GameObject& toMap = AddHandler<BackToMapOnClick>(engine, "BackToMap");
    toMap.GetComponent<BackToMapOnClick>()->showBackInterStitial = true;
    GameObject& restart = AddHandler<RestartButtonOnClick>(engine, "Restart");
    GameObject& placeholder = AddHandler<PlaceholderLevel>(engine, "Level");

    if (look.kind == Kind::Gardening) {
        AddTutorial(body);
    }
    if (look.kind == Kind::Gardening || look.kind == Kind::FlowerShop) {
        AddCustomer(body);
        AddTimer(canvas);
    }
    if (look.kind == Kind::Gardening) {
        AddLots(body, engine);
    }
    if (look.kind == Kind::FlowerShop) {
        root.AddComponent<TimerScript>();
    }

    AddGardenButton(canvas,
                    {.name = "ButtonBack",
                     .emoji = kBack,
                     .position = {130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonOrange,
                     .anchor = {0.0f, 1.0f}},
                    toMap, "OnClick");
    AddGardenButton(canvas,
                    {.name = "ButtonRestart",
                     .emoji = kAgain,
                     .position = {-130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonBlue,
                     .anchor = {1.0f, 1.0f}},
                    restart, "OnClick");
    // A decoration level is done whenever the child leaves it; the others finish as won.
    GameObject& done = look.kind == Kind::Decoration ? toMap : placeholder;
    const std::string operation = look.kind == Kind::Decoration ? "OnClick" : "Finish";
    AddPulse(AddGardenButton(canvas,
                             {.name = "ButtonDone",
                              .emoji = kDone,
                              .position = {0.0f, 200.0f},
                              .size = {340.0f, 260.0f},
                              .color = palette::kButtonGreen,
                              .anchor = {0.5f, 0.0f}},
                             done, operation),
             1.0f, 1.06f);
    BuildLevelPopUps(scene, toMap, restart);
    FinishGardenScene(scene);
}

}  // namespace

void BuildGardeningFlowersScene(engine::Engine& engine) {
    BuildLevelScene(engine, {Kind::Gardening, "GardeningFlowers", "Grow flowers",
                             "\xF0\x9F\x8C\xBB", palette::kSkyLight, palette::kGrass});
}

void BuildGardenFlowerShopScene(engine::Engine& engine) {
    BuildLevelScene(engine, {Kind::FlowerShop, "FlowerShop", "Flower shop", "\xF0\x9F\x92\x90",
                             palette::kWallPink, palette::kWallYellow});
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
