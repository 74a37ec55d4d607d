/*
 * Assembles the shared skeleton of a garden scene and the controls that levels have in common.
 * BuildGardenSceneBase makes the camera, fills in whichever session objects are absent and returns
 * pointers to the camera, canvas and menu manager; content then goes under the canvas, and
 * FinishGardenScene closes the build. For a level, AddLevelCornerButtons creates the two handler
 * objects, and its result supplies the toMap and restart arguments of BuildLevelPopUps, so corner
 * buttons and pop-up buttons drive the same handlers.
 */
#include "garden/scenes/garden_scene_kit.h"

#include "garden/back_to_map_on_click.h"
#include "garden/game_manager.h"
#include "garden/garden_template.h"
#include "garden/global_variables.h"
#include "garden/menu_manager.h"
#include "garden/restart_button_on_click.h"
#include "garden/scenes/level_design.h"
#include "garden/scenes/sounds.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/analytics_send_event.h"
#include "kit/game_session.h"
#include "kit/scenes/scene_kit.h"
#include "platform/render/art_kit.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;

constexpr const char* kAgain = "\xF0\x9F\x94\x84";            // 🔄
constexpr const char* kMap = "\xF0\x9F\x97\xBA\xEF\xB8\x8F";  // 🗺️
constexpr const char* kYes = "\xE2\x9C\x94\xEF\xB8\x8F";      // ✔️
constexpr const char* kNo = "\xE2\x9C\x96\xEF\xB8\x8F";       // ✖️
constexpr const char* kClock = "\xE2\x8F\xB0";                // ⏰
constexpr const char* kParty = "\xF0\x9F\x8E\x89";            // 🎉

// Looks the object up by game kind and role, not by its name, and adds one only when the lookup
// finds none. Entering a second garden scene therefore keeps the values already gathered instead
// of starting a fresh set.
void EnsureGlobalVariables(engine::Engine& engine) {
    if (GameObjectOf(engine, GameKind::Garden, GameRole::GlobalVariables) == nullptr) {
        engine.CreateObject("GardenGlobalVariables").AddComponent<GlobalVariables>();
    }
}

// The level tables are filled only for a manager created here. One that already exists returns
// early and keeps its tables and progress, so a change to the tables shows up only when a new
// manager is made.
void EnsureGameManager(engine::Engine& engine) {
    if (GameManager::instance(engine) != nullptr) {
        return;
    }
    auto& manager = engine.CreateObject("GameManager").AddComponent<GameManager>();
    FillGardenLevelTables(manager);
}

}  // namespace

// Copies the garden's parts once and clears playClick in the copy, leaving GardenTemplateParts
// itself untouched. Use this set for a button whose handler plays a click, or the tap would sound
// twice.
const TemplateParts& QuietGardenParts() {
    static const TemplateParts parts = [] {
        TemplateParts p = GardenTemplateParts();
        p.playClick = nullptr;
        return p;
    }();
    return parts;
}

// The session objects come before the canvas, so the canvas and whatever the scene adds later can
// already find the sound manager and the game manager.
GardenScene BuildGardenSceneBase(engine::Engine& engine, const GardenSceneDef& def) {
    GardenScene scene;
    scene.camera = &BuildMainCamera(engine, def.top);
    if (def.screenView) {
        scene.camera->AddComponent<AnalyticsSendEvent>();
    }
    if (def.miniGame) {
        scene.camera->AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    }
    EnsureHubSingletons(engine);
    EnsureGlobalVariables(engine);
    EnsureGardenSoundManager(engine);
    EnsureGameManager(engine);
    // The canvas takes the full parts, click included; the quiet set is chosen separately for each
    // pop-up or button.
    scene.canvas = &BuildTemplateCanvas(engine, {}, GardenTemplateParts());
    scene.menus = scene.canvas->GetComponent<MenuManager>();
    if (def.background) {
        AddBackground(*scene.canvas, def.top, def.bottom);
    }
    return scene;
}

void FinishGardenScene(GardenScene& scene) {
    BuildBlockAll(*scene.canvas);
}

engine::GameObject& AddGardenButton(engine::GameObject& parent, const PictureButtonDef& def,
                                    engine::GameObject& target, const std::string& operation,
                                    engine::MessageArg arg) {
    return AddPictureButton(parent, def.name, def.emoji, def.position, def.size, def.color, target,
                            operation, std::move(arg), def.anchor);
}

// Anchor and pivot are both the centre, so `position` is measured from the middle of the parent:
// {0, 100} puts the text's centre 100 units above it. Wrapping is off, so a long text stays on one
// line and `size` must be chosen wide enough.
engine::GameObject& AddGardenText(engine::GameObject& parent, const std::string& name,
                                  const std::string& text, engine::Vec2 position, engine::Vec2 size,
                                  int fontSize) {
    engine::GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = engine::palette::kTextDark;
    label.outline = true;
    label.outlineColor = engine::Color::White();
    label.outlineWidth = 5.0f;
    label.wrap = false;
    return object;
}

// The handlers are scene root objects rather than children of `parent`, so they don't depend on
// where the buttons sit. The returned struct holds references and owns nothing; it must not be
// used after the scene's objects are gone.
LevelHandlers AddLevelCornerButtons(engine::GameObject& parent) {
    constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";  // ⬅️
    constexpr const char* kAgain = "\xF0\x9F\x94\x84";         // 🔄
    engine::Engine& engine = parent.engine();
    engine::GameObject& toMap = AddHandler<BackToMapOnClick>(engine, "BackToMap");
    toMap.GetComponent<BackToMapOnClick>()->showBackInterStitial = true;
    engine::GameObject& restart = AddHandler<RestartButtonOnClick>(engine, "Restart");
    // Offsets run inward from the anchored corner: from the top left, +130 goes right and -110
    // goes down. The restart button mirrors only the x sign, for the top right corner.
    AddGardenButton(parent,
                    {.name = "ButtonBack",
                     .emoji = kBack,
                     .position = {130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = engine::palette::kButtonOrange,
                     .anchor = {0.0f, 1.0f}},
                    toMap, "OnClick");
    AddGardenButton(parent,
                    {.name = "ButtonRestart",
                     .emoji = kAgain,
                     .position = {-130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = engine::palette::kButtonBlue,
                     .anchor = {1.0f, 1.0f}},
                    restart, "OnClick");
    return {toMap, restart};
}

void BuildLevelPopUps(GardenScene& scene, engine::GameObject& toMap, engine::GameObject& restart) {
    engine::GameObject& canvas = *scene.canvas;
    const TemplateParts& parts = QuietGardenParts();
    engine::GameObject& dialog = BuildPopUp(canvas,
                                            {.name = "PopUpDialogBackToMap",
                                             .title = "Back to the map?",
                                             .emoji = kMap,
                                             .panel = palette::kCream,
                                             .size = {1000.0f, 700.0f}},
                                            parts);
    // "No" is the one button here that bypasses the level handlers: it tells the canvas to close
    // the pop-up at this path. The path must follow the pop-up's name above, so rename both
    // together. No garden handler plays a click for it, hence the full template parts instead of
    // the quiet ones.
    AddPopUpButton(dialog, "ButtonNo", kNo, canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpDialogBackToMap"), palette::kButtonRed,
                   GardenTemplateParts());
    AddPopUpButton(dialog, "ButtonYes", kYes, toMap, "OnClick", {}, palette::kButtonGreen, parts);

    engine::GameObject& timeUp = BuildPopUp(canvas,
                                            {.name = "PopUpTimeUp",
                                             .title = "Time's up!",
                                             .emoji = kClock,
                                             .panel = palette::kWallPeach,
                                             .size = {1000.0f, 700.0f}},
                                            parts);
    // Both pop-ups that end a level offer the same two handlers but swap the green button: restart
    // is green after running out of time, the map is green after a win.
    AddPopUpButton(timeUp, "ButtonMap", kMap, toMap, "OnClick", {}, palette::kButtonBlue, parts);
    AddPopUpButton(timeUp, "ButtonRestart", kAgain, restart, "OnClick", {}, palette::kButtonGreen,
                   parts);

    engine::GameObject& complete = BuildPopUp(canvas,
                                              {.name = "PopUpLevelCompleteGardenDecoration",
                                               .title = "Well done!",
                                               .emoji = kParty,
                                               .panel = palette::kWallYellow,
                                               .size = {1000.0f, 700.0f}},
                                              parts);
    AddPopUpButton(complete, "ButtonRestart", kAgain, restart, "OnClick", {},
                   palette::kButtonOrange, parts);
    AddPopUpButton(complete, "ButtonMap", kMap, toMap, "OnClick", {}, palette::kButtonGreen, parts);
}

}  // namespace CleaningGarden
