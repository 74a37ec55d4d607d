// The fruit-slicing game: the sky the fruits fly up in, the thrower below the screen and the kill
// zone under it, the game controller with the swipe's glitter trail, the stopwatch and the score
// with the goal at the top, a back button, and the pop-ups: the tutorial (a finger swiping
// through a watermelon), tap to start, time up (also after a bomb), the unlock message and
// "leave the game?".
#include <string>

#include "garden/fruit_slice/fruit_slice_manager.h"
#include "garden/fruit_slice/fruit_slice_spawner.h"
#include "garden/fruit_slice/fruit_slice_stopwatch.h"
#include "garden/garden_template.h"
#include "garden/mini_game_manager.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/minigame_art.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/particle_presets.h"
#include "platform/anim/particle_system.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;

// The emoji are written as UTF-8 byte escapes, so the strings do not depend on the source encoding
// the compiler assumes.
constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";       // ⬅️
constexpr const char* kAgain = "\xF0\x9F\x94\x84";              // 🔄
constexpr const char* kMap = "\xF0\x9F\x97\xBA\xEF\xB8\x8F";    // 🗺️
constexpr const char* kYes = "\xE2\x9C\x94\xEF\xB8\x8F";        // ✔️
constexpr const char* kNo = "\xE2\x9C\x96\xEF\xB8\x8F";         // ✖️
constexpr const char* kPlay = "\xE2\x96\xB6\xEF\xB8\x8F";       // ▶️
constexpr const char* kStopwatch = "\xE2\x8F\xB1\xEF\xB8\x8F";  // ⏱️
constexpr const char* kBomb = "\xF0\x9F\x92\xA3";               // 💣
constexpr const char* kTrophy = "\xF0\x9F\x8F\x86";             // 🏆
constexpr const char* kWatermelon = "\xF0\x9F\x8D\x89";         // 🍉
constexpr const char* kFinger = "\xF0\x9F\x91\x86";             // 👆
constexpr float kStartingSeconds = 20.0f;
// With the zone's height of 2 this covers y from -10.5 to -8.5, which leaves 2.5 units between its
// top edge and the throw height of -6.
constexpr float kKillZoneY = -9.5f;

// One pass lasts 1.6 s: the finger fades in at the left until 0.3 s, glides 520 to the right and
// 100 up until 1.0 s, then rests there and fades out from 1.2 s. Alpha is 0 at both ends, so the
// jump back to the left is not seen when the pass starts again.
engine::AnimatorControllerPtr SwipeHint() {
    return engine::AnimatorController::Builder("SwipeHint")
        .State("Swipe", 1.6f, true)
        .Self()
        .Position(0.0f, {-260.0f, -40.0f})
        .Position(0.3f, {-260.0f, -40.0f})
        .Position(1.0f, {260.0f, 60.0f}, engine::Ease::InOutQuad)
        .Position(1.6f, {260.0f, 60.0f})
        .Alpha(0.0f, 0.0f)
        .Alpha(0.3f, 1.0f)
        .Alpha(1.2f, 1.0f)
        .Alpha(1.6f, 0.0f)
        .Build();
}

// Game time stands still behind the tutorial: pop-ups animate on real time.
void OnRealTime(GameObject& popUp) {
    // This reaches just the animators that exist at the time of the call, so it has to come after
    // the last one is added. An animator added later would stay on game time and freeze while the
    // time scale is 0.
    for (engine::Animator* animator : popUp.GetComponentsInChildren<engine::Animator>(true)) {
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    }
}

// The sprite is sliced, so the same rounded picture can fill pills of different widths, such as
// 360 and 620, without stretching its corners.
GameObject& HudPill(GameObject& canvas, const std::string& name, engine::Vec2 position,
                    engine::Vec2 size, engine::Vec2 anchor) {
    return BuildPicture(canvas, {.name = name,
                                 .sprite = ButtonSprite(canvas.engine(), palette::kCream),
                                 .position = position,
                                 .size = size,
                                 .anchor = anchor,
                                 .sliced = true});
}

// The text starts empty because the component it is wired to fills it in. The Text is returned
// rather than its object so that the caller can store it in that component's field.
engine::Text& HudDigits(GameObject& parent, const std::string& name, engine::Vec2 position,
                        engine::Vec2 size, int fontSize, engine::Color color) {
    GameObject& label = BuildLabel(parent, {.name = name,
                                            .text = "",
                                            .position = position,
                                            .size = size,
                                            .fontSize = fontSize,
                                            .color = color,
                                            .outlineWidth = 7.0f});
    return *label.GetComponent<engine::Text>();
}

// Builds what lives in the world rather than on the canvas. The returned manager still lacks its
// score and goal texts and its pop-ups; BuildHud and BuildPopUps fill those fields in.
SpriteSlicer2DDemoManager& BuildWorld(engine::Engine& engine) {
    BuildWorldSprite(engine, {.name = "Sky", .sprite = FruitSkySprite(engine), .order = -100});
    engine.CreateObject("MiniGameManager").AddComponent<MiniGameManager>();

    GameObject& controller = engine.CreateObject("FruitSliceController");
    auto& game = controller.AddComponent<SpriteSlicer2DDemoManager>();
    game.splashes = SplashTemplates();
    game.explosion = kExplosionTemplate;
    GameObject& trail = engine.CreateObject("Trail", &controller.transform());
    auto& glitter = engine::Trail(trail.AddComponent<engine::ParticleSystem>(), 30.0f);
    // Far above the sky's order of -100, so the glitter is drawn in front of it.
    glitter.sortingOrder = 30;

    GameObject& thrower = engine.CreateObject("FruitSpawner");
    // Just a starting place: Throw moves this object to a new x for each throw.
    thrower.transform().SetPosition({0.0f, FruitSpawner::kThrowY});
    auto& spawner = thrower.AddComponent<FruitSpawner>();
    // Update throws no fruit while this list is empty and no bomb while the bomb path is empty.
    // Speeds and delays keep the defaults from the class.
    spawner.fruit = FruitTemplates();
    spawner.bombPrefab = kBombTemplate;

    GameObject& killZone = engine.CreateObject("FruitDestroyer");
    killZone.transform().SetPosition({0.0f, kKillZoneY});
    auto& zone = killZone.AddComponent<engine::BoxCollider2D>();
    // The width reaches from x = -30 to 30 while throws start within -6 to 6, so a fruit that
    // drifts sideways on its way still falls into the zone.
    zone.size = {60.0f, 2.0f};
    // As a trigger the zone lets bodies pass into it and reports them to
    // FruitDestroyer::OnTriggerEnter2D; a solid box would hold them up instead.
    zone.isTrigger = true;
    killZone.AddComponent<FruitDestroyer>();
    return game;
}

// Builds the stopwatch, the score and the back button, and hands the score and goal labels to the
// manager, which has no other link to them here.
void BuildHud(GardenScene& scene, SpriteSlicer2DDemoManager& game) {
    GameObject& canvas = *scene.canvas;
    // The anchor {0.5, 1} is the middle of the canvas's top edge, so the negative y offset moves
    // the pill down from there.
    GameObject& watch =
        HudPill(canvas, "Stopwatch", {0.0f, -95.0f}, {360.0f, 160.0f}, {0.5f, 1.0f});
    AddEmoji(watch, "Icon", kStopwatch, {-100.0f, 0.0f}, 120.0f);
    engine::Text& seconds =
        HudDigits(watch, "TimerText", {60.0f, 0.0f}, {200.0f, 130.0f}, 96, engine::Color::White());
    auto& stopwatch = seconds.gameObject().AddComponent<StopwatchScript>();
    stopwatch.timerText = &seconds;
    // This value, and not the default in the class, sets how long a game lasts.
    stopwatch.startingTime = kStartingSeconds;

    // Anchored to the top right corner, so both offsets are negative: left and down.
    GameObject& score = HudPill(canvas, "Score", {-330.0f, -95.0f}, {620.0f, 160.0f}, {1.0f, 1.0f});
    AddEmoji(score, "Icon", kWatermelon, {-230.0f, 0.0f}, 110.0f);
    game.scoreText =
        &HudDigits(score, "ScoreText", {-30.0f, 0.0f}, {290.0f, 130.0f}, 96, palette::kButtonGreen);
    game.goalText =
        &HudDigits(score, "GoalText", {215.0f, -12.0f}, {170.0f, 90.0f}, 52, palette::kTextLight);

    // The click sends ShowPopUpMenu to the canvas with a path as text. The dialog is built later,
    // in BuildPopUps, and its name there has to match the end of this path.
    AddGardenButton(canvas,
                    {.name = "ButtonBack",
                     .emoji = kBack,
                     .position = {130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonOrange,
                     .anchor = {0.0f, 1.0f}},
                    canvas, "ShowPopUpMenu", std::string("PopUps/PopUpDialog"));
}

// A pop-up that starts the game: its play button lets game time run and closes it.
GameObject& StartPopUp(GardenScene& scene, GameObject& controller, const std::string& name,
                       bool withFruit) {
    GameObject& canvas = *scene.canvas;
    GameObject& popUp = BuildPopUp(
        canvas,
        {.name = name, .title = "", .panel = palette::kWallGreen, .size = {1100.0f, 760.0f}},
        QuietGardenParts());
    // The path follows the layout BuildPopUp gives its pop-ups, so a change to that layout has to
    // be carried over to the RequireChild calls here.
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    if (withFruit) {
        AddEmoji(content, "Fruit", kWatermelon, {0.0f, 0.0f}, 300.0f);
    }
    GameObject& hand = AddEmoji(content, "Finger", kFinger, {0.0f, 0.0f}, 200.0f);
    hand.AddComponent<engine::Animator>(SwipeHint());
    // One click does two things through two receivers: the controller gets UnPause, and the
    // listener added below makes the canvas close the pop-up. The path is put together from
    // `name`, so each start pop-up closes itself.
    GameObject& play = AddPopUpButton(popUp, "ButtonPlay", kPlay, controller, "UnPause", {},
                                      palette::kButtonGreen, GardenTemplateParts());
    play.GetComponent<engine::Button>()->onClick.AddListener(
        engine::Ref<GameObject>(&canvas), "ClosePopUpMenu", std::string("PopUps/" + name));
    HidePopUpHeader(popUp);
    // Called last, after the finger's animator was added, or the swipe hint would stand still
    // while the game is paused.
    OnRealTime(popUp);
    return popUp;
}

// Builds the pop-ups and stores in the manager the ones it has to show or change: the two start
// pop-ups and the three pictures of the time-up one. The others are reached by their path or name.
void BuildPopUps(GardenScene& scene, SpriteSlicer2DDemoManager& game) {
    GameObject& canvas = *scene.canvas;
    GameObject& controller = game.gameObject();
    const TemplateParts& parts = QuietGardenParts();
    game.tutorial = &StartPopUp(scene, controller, "PopUpTutorial", true);
    game.tapToStart = &StartPopUp(scene, controller, "PopUpTapToStart", false);

    // One pop-up serves both ways a game can end, by stopwatch or by bomb; the pictures stored in
    // the manager tell them apart.
    GameObject& timeUp = BuildPopUp(canvas,
                                    {.name = "PopUpTimeUp",
                                     .title = "",
                                     .emoji = kStopwatch,
                                     .panel = palette::kWallPeach,
                                     .size = {1000.0f, 700.0f}},
                                    parts);
    // The two buttons have different receivers: loading the map is a message to the canvas,
    // restarting is one to the game controller.
    AddPopUpButton(timeUp, "ButtonMap", kMap, canvas, "LoadScene", std::string(kGardenMapScene),
                   palette::kButtonBlue, GardenTemplateParts());
    AddPopUpButton(timeUp, "ButtonRestart", kAgain, controller, "RestartLevel", {},
                   palette::kButtonGreen, GardenTemplateParts());
    HidePopUpHeader(timeUp);
    OnRealTime(timeUp);
    GameObject& content = RequireChild(timeUp, "AnimationHolder/Body/ContentHolder");
    // This picture stays active while the bomb and the trophy start hidden, so the pop-up shows
    // the stopwatch ending unless the pictures are switched.
    game.endStopwatch = &RequireChild(content, "Picture");
    game.endBomb = &AddEmoji(content, "Bomb", kBomb, {0.0f, 0.0f}, 300.0f);
    game.endBomb->SetActive(false);
    game.endWon = &AddEmoji(content, "Won", kTrophy, {260.0f, 40.0f}, 220.0f);
    game.endWon->SetActive(false);

    // The unlock message: the game is over, its button goes back to the map.
    GameObject& message = BuildMessagePopUp(canvas, GardenTemplateParts());
    GameObject& ok = RequireChild(message, "AnimationHolder/Body/ButtonsHolder/ButtonOk");
    // The listener is added to the button the message pop-up already has, so nothing else about
    // that pop-up has to be rebuilt for this game.
    ok.GetComponent<engine::Button>()->onClick.AddListener(
        engine::Ref<GameObject>(&canvas), "LoadScene", std::string(kGardenMapScene));
    OnRealTime(message);

    GameObject& dialog = BuildPopUp(canvas,
                                    {.name = "PopUpDialog",
                                     .title = "",
                                     .emoji = kMap,
                                     .panel = palette::kCream,
                                     .size = {1000.0f, 700.0f}},
                                    parts);
    // "No" closes the dialog by the same path the back button opened it with, and the game goes on
    // in the same scene; "Yes" leaves for the map.
    AddPopUpButton(dialog, "ButtonNo", kNo, canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpDialog"), palette::kButtonRed, GardenTemplateParts());
    AddPopUpButton(dialog, "ButtonYes", kYes, canvas, "LoadScene", std::string(kGardenMapScene),
                   palette::kButtonGreen, GardenTemplateParts());
    HidePopUpHeader(dialog);
    OnRealTime(dialog);
}

}  // namespace

// The order matters: the base scene supplies the canvas, BuildWorld supplies the manager, and the
// HUD and pop-ups need both. FinishGardenScene comes last, when the whole scene is in place.
void BuildGardenFruitSliceScene(engine::Engine& engine) {
    GardenScene scene = BuildGardenSceneBase(
        engine, {.top = palette::kSkyLight, .bottom = palette::kSky, .miniGame = true});
    // The fruits fly in the world: the canvas keeps only what is drawn over them.
    RequireChild(*scene.canvas, "Background").SetActive(false);
    SpriteSlicer2DDemoManager& game = BuildWorld(engine);
    BuildHud(scene, game);
    BuildPopUps(scene, game);
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
