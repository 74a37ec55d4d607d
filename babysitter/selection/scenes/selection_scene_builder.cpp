/*
 * Builds the screen where the player picks one of three babies, and wires it to the
 * SelectMinigameScene on the camera. The base scene comes first because it supplies the camera and
 * the canvas; the component is added next so that each slot can store its baby and icon in it.
 * Buttons and pop-ups follow, and the curtain closes the build. Taps travel as named messages to
 * the camera, while the settings switches talk to their own pop-up.
 */
#include "babysitter/selection/scenes/selection_scene_builder.h"

#include <string>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/babysitter_template.h"
#include "babysitter/menu_manager.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/selection/select_minigame_scene.h"
#include "babysitter/sound_settings.h"
#include "kit/more_games_button.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

// Centres of the stages, indexed by slot. Stages are 500 wide and 620 apart, which leaves 120
// between neighbours.
constexpr float kSlotX[] = {-620.0f, 0.0f, 620.0f};

// Offsets count from the parent's centre, since anchor and pivot are both the middle.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object;
}

// SelectMinigameScene plays "defHidden" and "showNew" by name, so the names must match there.
// "defHidden" keeps the slot at scale 0 until "showNew" pops it up to 1.1 at 0.4 s and settles it
// at 1 by 0.6 s. The default is "Idle" at full size, so slots that nobody animates are simply
// visible.
engine::AnimatorControllerPtr SlotController() {
    return engine::AnimatorController::Builder("Slot")
        .State("Idle", 0.1f, true)
        .Scale(0.0f, 1.0f)
        .State("defHidden", 0.1f, true)
        .Scale(0.0f, 0.0f)
        .State("showNew", 0.6f)
        .Scale(0.0f, 0.0f)
        .Scale(0.4f, 1.1f, engine::Ease::OutQuad)
        .Scale(0.6f, 1.0f)
        .Transition("showNew", "Idle")
        .ExitTime(1.0f)
        .Default("Idle")
        .Build();
}

// `slot` runs from 0 to 2 and indexes the positions, the babies and the icons alike. Object names
// count from 1: slot 0 is "Slot1" but shows the picture "Stage0".
void BuildSlot(GameObject& canvas, GameObject& camera, SelectMinigameScene& scene, int slot) {
    engine::Engine& engine = canvas.engine();
    GameObject& stage =
        Place(canvas, "Slot" + std::to_string(slot + 1), {kSlotX[slot], -70.0f}, {500.0f, 760.0f});
    auto& face = stage.AddComponent<engine::Image>();
    face.sprite = BabySprite(engine, "BabySitter/Stage" + std::to_string(slot));
    // The slot number travels with the message, so one handler serves all three stages: a tap on
    // the middle one calls ButtonBabyClicked(1).
    stage.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(camera),
                                                             "ButtonBabyClicked", slot);
    stage.AddComponent<engine::Animator>(SlotController());
    scene.babies[static_cast<std::size_t>(slot)] = engine::Ref<BabyController>(
        BuildBabyFigure(stage, {.position = {0.0f, -70.0f}, .scale = 0.7f}));
    // The pulse needs an object of its own, apart from the stage whose scale the slot animator
    // drives. The depth matters too: SelectMinigameScene climbs from "Icon" over "IconHolder" to
    // the stage to find that animator, so another layer in between would break the search.
    GameObject& holder = Place(stage, "IconHolder", {0.0f, 310.0f}, {220.0f, 220.0f});
    GameObject& icon = Place(holder, "Icon", {}, {220.0f, 220.0f});
    auto& image = icon.AddComponent<engine::Image>();
    // The icon lies over the stage; without this it would catch the tap meant for the stage's
    // button.
    image.raycastTarget = false;
    // Gives 1.3, 1.5 and 1.7 for the three slots, so the icons do not pulse alike.
    AddPulse(holder, 1.3f + 0.2f * static_cast<float>(slot), 1.08f);
    scene.MinigameIcons[static_cast<std::size_t>(slot)] = engine::Ref<engine::Image>(image);
}

// The sound switches, in a pop-up on this scene: the gear never leaves the game's play.
GameObject& BuildSettingsPopUp(GameObject& canvas) {
    engine::Engine& engine = canvas.engine();
    GameObject& popUp = BuildPopUp(canvas,
                                   {.name = "PopUpSettings",
                                    .title = "",
                                    .panel = palette::kWallBlue,
                                    .size = {1000.0f, 700.0f}},
                                   BabySitterTemplateParts());
    // The switches below send their operations to the pop-up itself, so the component that answers
    // them sits here.
    popUp.AddComponent<SoundSettings>();
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    // `mark` serves twice: it is the operation the button sends and the name of the cross object
    // under that button. Renaming one means renaming the other.
    const struct {
        const char* button;
        const char* mark;  // the cross shown while the switch is off
        const char* emoji;
        float x;
        Color face;
    } switches[] = {
        {"ButtonSound", "SoundOnOff", "\xF0\x9F\x94\x8A", -190.0f, palette::kButtonBlue},
        {"ButtonMusic", "MusicOnOff", "\xF0\x9F\x8E\xB5", 190.0f, palette::kButtonOrange},
    };
    for (const auto& toggle : switches) {
        GameObject& button = AddBabyButton(content, popUp,
                                           {.name = toggle.button,
                                            .emoji = toggle.emoji,
                                            .position = {toggle.x, 20.0f},
                                            .anchor = {0.5f, 0.5f},
                                            .size = {300.0f, 280.0f},
                                            .operation = toggle.mark},
                                           toggle.face);
        GameObject& mark = Place(button, toggle.mark, {80.0f, -70.0f}, {140.0f, 140.0f});
        auto& cross = mark.AddComponent<engine::Image>();
        cross.sprite = BabyEmoji(engine, "\xE2\x9D\x8C", 160);
        cross.raycastTarget = false;
        // Starts as "switched on". The image is disabled rather than the object, so the object
        // stays active and can still be found.
        cross.SetEnabled(false);
    }
    // The canvas closes the pop-up by the path in the argument, whose last part must equal the
    // name given to BuildPopUp above.
    AddPopUpButton(popUp, "ButtonClose", "\xE2\x9C\x85", canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpSettings"), palette::kButtonGreen,
                   BabySitterTemplateParts());
    return popUp;
}

}  // namespace

// The order counts: slots write into `scene`, so the component has to be there before them, and
// the pop-ups must exist before their references are stored.
void BuildSelectMinigameScene(engine::Engine& engine) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    auto& scene = camera.AddComponent<SelectMinigameScene>();
    scene.menuManager = engine::Ref<MenuManager>(canvas.GetComponent<MenuManager>());
    // Indexed by minigame number and not by slot: the scene later picks three of these eight
    // according to the current line-up.
    for (int minigame = 0; minigame < 8; ++minigame) {
        scene.spritesMinigames[static_cast<std::size_t>(minigame)] =
            BabySprite(engine, "BabySitter/Icons/" + std::to_string(minigame));
    }
    for (int slot = 0; slot < 3; ++slot) {
        BuildSlot(canvas, camera, scene, slot);
    }
    AddBabyButton(canvas, camera,
                  {.name = "ButtonHome",
                   .emoji = "\xF0\x9F\x8F\xA0",
                   .position = {140.0f, -130.0f},
                   .operation = "ButtonHomeClicked"},
                  palette::kButtonOrange);
    // Shown once the grid of other games has pictures: the pop-up would open empty before.
    canvas.AddComponent<MoreGamesButton>().button =
        &AddBabyButton(canvas, camera,
                       {.name = "ButtonMoreGames",
                        .emoji = "\xF0\x9F\x8E\xAE",
                        .position = {-140.0f, -130.0f},
                        .anchor = {1.0f, 1.0f},
                        .operation = "ButtonMoreGamesClicked"},
                       palette::kButtonPurple);
    // Shares the top right corner with the more games button and stands 220 units further in (360
    // against 140).
    AddBabyButton(canvas, camera,
                  {.name = "ButtonSettings",
                   .emoji = "\xE2\x9A\x99\xEF\xB8\x8F",
                   .position = {-360.0f, -115.0f},
                   .anchor = {1.0f, 1.0f},
                   .size = {170.0f, 160.0f},
                   .operation = "ButtonSettingsClicked"},
                  palette::kButtonGrey);

    // The grid of other games fills it; its close button sits beside it, clear of the grid.
    GameObject& more =
        BuildMoreGamesPopUp(canvas, "PupUpMoreGames", BabySitterTemplateParts(), "\xE2\x9C\x85");
    scene.PupUpMoreGames = engine::Ref<GameObject>(more);
    scene.PopUpSettings = engine::Ref<GameObject>(BuildSettingsPopUp(canvas));
    // Comes last so that the curtain and the click blocker end up above the slots, buttons and
    // pop-ups.
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
