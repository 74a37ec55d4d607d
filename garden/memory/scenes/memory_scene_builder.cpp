// The memory game: 36 face-down cards on the grass (world sprites with tap colliders, laid out by
// the game in growing grids), the clock at the top, the points at the top right, a back button,
// and the pop-ups: the unlock message, time up, the finished game and "leave the game?".
#include <string>

#include "garden/garden_template.h"
#include "garden/memory/memory_card_script.h"
#include "garden/memory/memory_game_manager.h"
#include "garden/memory/memory_timer.h"
#include "garden/mini_game_manager.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/minigame_art.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;

// The size of the card pool, not of a grid: the cards Card1 to Card36 are created once, and no
// grid can show more than that many.
constexpr int kCardCount = 36;
constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";     // ⬅️
constexpr const char* kAgain = "\xF0\x9F\x94\x84";            // 🔄
constexpr const char* kMap = "\xF0\x9F\x97\xBA\xEF\xB8\x8F";  // 🗺️
constexpr const char* kYes = "\xE2\x9C\x94\xEF\xB8\x8F";      // ✔️
constexpr const char* kNo = "\xE2\x9C\x96\xEF\xB8\x8F";       // ✖️
constexpr const char* kClock = "\xE2\x8F\xB0";                // ⏰
constexpr const char* kStar = "\xE2\xAD\x90";                 // ⭐
constexpr const char* kTrophy = "\xF0\x9F\x8F\x86";           // 🏆

// A card turns by narrowing, not by rotating: its x scale runs from 1 to 0 and back to 1. The
// event sits exactly where the width is 0, so the picture can be exchanged while nothing of the
// card is visible. The builder declares states and no transitions between them, so code has to
// play a turn by its state name. The state and event names are plain strings that must match their
// users letter for letter.
engine::AnimatorControllerPtr CardAnimation() {
    // The length of one turn in seconds. The middle key and the event both use half of it, 0.15 s,
    // so changing it here keeps the picture change at zero width.
    constexpr float kTurn = 0.3f;
    return engine::AnimatorController::Builder("MemoryCard")
        .State("CardIdle", 1.0f, true)
        .Self()
        .Scale(0.0f, 1.0f)
        .State("TurnFront", kTurn)
        .Self()
        .Scale(0.0f, {1.0f, 1.0f})
        .Scale(kTurn * 0.5f, {0.0f, 1.05f}, engine::Ease::InQuad)
        .Scale(kTurn, {1.0f, 1.0f}, engine::Ease::OutQuad)
        .Event(kTurn * 0.5f, "TurnToImage")
        .State("TurnBack", kTurn)
        .Self()
        .Scale(0.0f, {1.0f, 1.0f})
        .Scale(kTurn * 0.5f, {0.0f, 1.05f}, engine::Ease::InQuad)
        .Scale(kTurn, {1.0f, 1.0f}, engine::Ease::OutQuad)
        .Event(kTurn * 0.5f, "TurnToBack")
        .State("DoneAnimation", 0.6f)
        .Self()
        .Scale(0.0f, 1.0f)
        .Scale(0.25f, 1.25f, engine::Ease::OutBack)
        .Scale(0.6f, 0.0f, engine::Ease::InBack)
        .Event(0.6f, "Paired")
        .Default("CardIdle")
        .Build();
}

// The name serves twice, as the child object's name and as the clip's key. The source belongs to
// the child, which hangs under the manager, so callers may keep its address while the manager's
// object lives.
engine::AudioSource& TableSound(GameObject& manager, const std::string& name) {
    GameObject& child = manager.engine().CreateObject(name, &manager.transform());
    auto& source = child.AddComponent<engine::AudioSource>();
    // "memoryTurn" becomes the key "garden/memoryTurn".
    source.clip = engine::ClipLibrary::Of(manager.engine()).Get("garden/" + name);
    return source;
}

// Puts the whole pool under one "Cards" object. That name is a contract: the timer switches off
// what lies under it when time runs out, and a card is addressed as "Cards/Card1".
void BuildCards(engine::Engine& engine, MemoryGameManager& manager) {
    GameObject& cards = engine.CreateObject("Cards");
    // Built once before the loop, so the 36 animators share one controller.
    const engine::AnimatorControllerPtr animation = CardAnimation();
    // Counting starts at 1 because the number goes into the name: the first card is Card1, the
    // last Card36.
    for (int i = 1; i <= kCardCount; ++i) {
        GameObject& card = engine.CreateObject("Card" + std::to_string(i), &cards.transform());
        card.AddComponent<engine::SpriteRenderer>();
        // The collider is a square of kCardSize, which makes the whole card the tap area. The
        // renderer above gets no sprite here, since faces and backs are handed to the manager as
        // lists.
        card.AddComponent<engine::BoxCollider2D>().size = {kCardSize, kCardSize};
        auto& animator = card.AddComponent<engine::Animator>(animation);
        auto& script = card.AddComponent<CardScript>();
        // The script gets its animator by hand, from the same object; a turn is played through
        // this pointer.
        script.anim = &animator;
        // The order of this list is the order of the names, entry 0 being Card1. A grid is laid
        // out row by row in that order.
        manager.cards.emplace_back(&script);
        card.SetActive(false);  // the game shows the cards of each grid
    }
}

// The position is an offset from the anchor point, not from the middle of the canvas. With the
// anchor {1, 1}, {-200, -95} lies 200 to the left of the top right corner and 95 below it. The
// sprite is drawn sliced, so pills of different widths keep the same rounded ends.
GameObject& HudPill(GameObject& canvas, const std::string& name, engine::Vec2 position,
                    engine::Vec2 size, engine::Vec2 anchor) {
    return BuildPicture(canvas, {.name = name,
                                 .sprite = ButtonSprite(canvas.engine(), palette::kCream),
                                 .position = position,
                                 .size = size,
                                 .anchor = anchor,
                                 .sliced = true});
}

// The text starts empty because its owner writes it at run time: the timer for the clock, the
// manager for the points. The returned component belongs to the label object.
engine::Text& HudDigits(GameObject& parent, const std::string& name, engine::Vec2 position,
                        engine::Color color) {
    GameObject& label = BuildLabel(parent, {.name = name,
                                            .text = "",
                                            .position = position,
                                            .size = {260.0f, 130.0f},
                                            .fontSize = 96,
                                            .color = color,
                                            .outlineWidth = 7.0f});
    return *label.GetComponent<engine::Text>();
}

// Builds the clock, the points and the back button. The object names form the paths
// "Canvas/Clock/TimerText" and "Canvas/Points/PointsText", so renaming one breaks every lookup by
// path.
void BuildHud(GardenScene& scene, MemoryGameManager& manager) {
    GameObject& canvas = *scene.canvas;
    GameObject& clock = HudPill(canvas, "Clock", {0.0f, -95.0f}, {420.0f, 160.0f}, {0.5f, 1.0f});
    AddEmoji(clock, "ClockIcon", kClock, {-130.0f, 0.0f}, 120.0f);
    engine::Text& time = HudDigits(clock, "TimerText", {60.0f, 0.0f}, engine::Color::White());
    // The timer sits on the object that holds the digits, as it writes to that text. It begins
    // with gamePaused set, so nothing counts down until the game is started.
    time.gameObject().AddComponent<Timer>();

    GameObject& points =
        HudPill(canvas, "Points", {-200.0f, -95.0f}, {340.0f, 160.0f}, {1.0f, 1.0f});
    AddEmoji(points, "Star", kStar, {-100.0f, 0.0f}, 110.0f);
    // The points have no component of their own; the manager writes them through this pointer.
    manager.pointsText = &HudDigits(points, "PointsText", {50.0f, 0.0f}, palette::kGold);

    // The button opens the dialog and does not leave at once. The clock stands still while a
    // pop-up is open, so hesitating there costs no time.
    AddGardenButton(canvas,
                    {.name = "ButtonBack",
                     .emoji = kBack,
                     .position = {130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonOrange,
                     .anchor = {0.0f, 1.0f}},
                    canvas, "ShowPopUpMenu", std::string("PopUps/PopUpDialog"));
}

// Buttons act by sending a message name to an object. Showing or closing a pop-up and loading a
// scene go to the canvas, while starting and restarting the game go to the manager's object. A
// misspelt message name or path still compiles, so check both ends when changing one.
void BuildPopUps(GardenScene& scene, GameObject& managerObject, MemoryGameManager& manager) {
    GameObject& canvas = *scene.canvas;
    const TemplateParts& parts = QuietGardenParts();
    // The unlock message: its button plays on with the next grid (or ends a finished game).
    GameObject& message = BuildMessagePopUp(canvas, GardenTemplateParts());
    // This pop-up comes with its button already built, so the button is looked up by path.
    GameObject& ok = RequireChild(message, "AnimationHolder/Body/ButtonsHolder/ButtonOk");
    // The listener is added to those the button may already have and replaces none of them.
    ok.GetComponent<engine::Button>()->onClick.AddListener(engine::Ref<GameObject>(&managerObject),
                                                           "StartGame");

    // The object's name is fixed by the timer, which shows "PopUps/PopUpTimeUp" when the minutes
    // fall below zero.
    GameObject& timeUp = BuildPopUp(canvas,
                                    {.name = "PopUpTimeUp",
                                     .title = "Time's up!",
                                     .emoji = kClock,
                                     .panel = palette::kWallPeach,
                                     .size = {1000.0f, 700.0f}},
                                    parts);
    AddPopUpButton(timeUp, "ButtonMap", kMap, canvas, "LoadScene", std::string(kGardenMapScene),
                   palette::kButtonBlue, GardenTemplateParts());
    AddPopUpButton(timeUp, "ButtonRestart", kAgain, managerObject, "RestartCurrentLevel", {},
                   palette::kButtonGreen, GardenTemplateParts());

    // The title is left empty because the manager is given the header's text, along with the
    // messages that can stand in it.
    GameObject& finished = BuildPopUp(canvas,
                                      {.name = "PopUpFinishedGame",
                                       .title = "",
                                       .emoji = kTrophy,
                                       .panel = palette::kWallYellow,
                                       .size = {1000.0f, 700.0f}},
                                      parts);
    manager.finishedGamePanel = &finished;
    manager.finishMessage = RequireChild(finished, "AnimationHolder/Body/HeaderHolder/TextHeader")
                                .GetComponent<engine::Text>();
    manager.finishMessages = {"Well done!", "Well done!", "Super!", "Super!"};
    AddPopUpButton(finished, "ButtonMap", kMap, canvas, "LoadScene", std::string(kGardenMapScene),
                   palette::kButtonGreen, GardenTemplateParts());
    AddPopUpButton(finished, "ButtonRestart", kAgain, managerObject, "RestartCurrentLevel", {},
                   palette::kButtonOrange, GardenTemplateParts());

    // The pop-up that the back button opens. "No" closes it through the same path,
    // "PopUps/PopUpDialog", so the name must stay equal in all three places.
    GameObject& dialog = BuildPopUp(canvas,
                                    {.name = "PopUpDialog",
                                     .title = "",
                                     .emoji = kMap,
                                     .panel = palette::kCream,
                                     .size = {1000.0f, 700.0f}},
                                    parts);
    AddPopUpButton(dialog, "ButtonNo", kNo, canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpDialog"), palette::kButtonRed, GardenTemplateParts());
    AddPopUpButton(dialog, "ButtonYes", kYes, canvas, "LoadScene", std::string(kGardenMapScene),
                   palette::kButtonGreen, GardenTemplateParts());
    // An empty title needs no header. The finished pop-up also starts with an empty title but must
    // keep its header, because finishMessage points into it.
    HidePopUpHeader(dialog);
}

}  // namespace

// The order matters: the manager is created before the cards, the clock and the pop-ups, because
// each of those steps stores pointers in it or sends its buttons' messages to it.
void BuildGardenMemoryGameScene(engine::Engine& engine) {
    GardenScene scene = BuildGardenSceneBase(
        engine, {.top = palette::kGrass, .bottom = palette::kGrassDark, .miniGame = true});
    // The cards lie in the world: the canvas keeps only what is drawn over them.
    RequireChild(*scene.canvas, "Background").SetActive(false);
    // The low order draws the grass behind the cards, which are world sprites too.
    BuildWorldSprite(engine, {.name = "Grass", .sprite = MemoryGrassSprite(engine), .order = -100});
    engine.CreateObject("MiniGameManager").AddComponent<MiniGameManager>();

    GameObject& managerObject = engine.CreateObject("MemoryGameManager");
    auto& manager = managerObject.AddComponent<MemoryGameManager>();
    manager.cardBacks = MemoryCardBacks(engine);
    manager.listOfAllSprites = MemoryCardFaces(engine);
    // The manager receives addresses only; the three sources live on child objects of its own
    // object, so they last as long as it does.
    manager.turnSound = &TableSound(managerObject, "memoryTurn");
    manager.matchSound = &TableSound(managerObject, "memoryMatch");
    manager.missSound = &TableSound(managerObject, "memoryMiss");
    BuildCards(engine, manager);
    BuildHud(scene, manager);
    BuildPopUps(scene, managerObject, manager);
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
