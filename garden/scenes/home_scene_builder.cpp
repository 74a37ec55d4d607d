/*
 * Puts together the garden's home screen as a tree of UI objects: scenery, a large play button,
 * two corner buttons, a settings panel that starts off screen and a pop-up that confirms a reset.
 * BuildGardenHomeScene gets a GardenScene from the base builder and passes it on, so the helpers
 * below share its canvas. Buttons do no work themselves: each is given a target object and the
 * name of a message, and the target is either the canvas (scenes and pop-ups) or a handler object
 * made just before the button. Because those links are plain strings, renaming a message or a
 * pop-up in one place breaks the button without a compile error.
 */
#include <string>

#include "garden/back_to_home_on_click.h"
#include "garden/button_reset_map_on_click.h"
#include "garden/garden_template.h"
#include "garden/menu_manager.h"
#include "garden/open_link.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/settings_button_on_click.h"
#include "garden/sound_settings.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/art_kit.h"
#include "platform/services/service_access.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;
using engine::Vec2;

// The pictures are written as UTF-8 bytes, so they do not depend on the encoding of the source
// file. A trailing EF B8 8F is the variation selector that asks for the coloured emoji form of a
// sign that also exists as plain text.
constexpr const char* kPlay = "\xE2\x96\xB6\xEF\xB8\x8F";     // ▶️
constexpr const char* kHub = "\xE2\xAC\x85\xEF\xB8\x8F";      // ⬅️
constexpr const char* kGear = "\xE2\x9A\x99\xEF\xB8\x8F";     // ⚙️
constexpr const char* kSpeaker = "\xF0\x9F\x94\x8A";          // 🔊
constexpr const char* kMuted = "\xF0\x9F\x94\x87";            // 🔇
constexpr const char* kRestart = "\xF0\x9F\x94\x84";          // 🔄
constexpr const char* kGlobe = "\xF0\x9F\x8C\x90";            // 🌐
constexpr const char* kBin = "\xF0\x9F\x97\x91\xEF\xB8\x8F";  // 🗑️
constexpr const char* kWilted = "\xF0\x9F\xA5\x80";           // 🥀
constexpr const char* kNo = "\xE2\x9C\x96\xEF\xB8\x8F";       // ✖️
constexpr const char* kGardenHouse = "\xF0\x9F\x8F\xA1";      // 🏡
constexpr const char* kTree = "\xF0\x9F\x8C\xB3";             // 🌳
constexpr const char* kBlossom = "\xF0\x9F\x8C\xB8";          // 🌸
constexpr const char* kButterfly = "\xF0\x9F\xA6\x8B";        // 🦋
// Key of the setting that holds the link; while its value is empty the settings panel gets no link
// button.
constexpr const char* kAppLinkSetting = "garden.app_link";
// Must stay larger than the panel's reach into the screen: the panel's centre rests 250 left of
// the right edge, so the slide moves it to 510 beyond that edge, and its left side (half of 380
// nearer) ends 320 outside.
constexpr float kSlide = 760.0f;  // how far the settings panel sits off screen

// `position` runs from the anchor point in the parent to the object's own centre, with y pointing
// up. An anchor of {1, 0.5} therefore measures from the middle of the right edge, and {0, 1} from
// the top left corner.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

// The keys are relative offsets from where the panel was placed, so the panel can be moved in
// BuildSettingsPanel without touching the clips. "Hidden" is the default state and holds the full
// offset, which keeps the panel out of sight until the "Open" trigger. Both triggers work from any
// state, and each slide starts at its own fixed end.
engine::AnimatorControllerPtr SlidingPanel() {
    return engine::AnimatorController::Builder("GardenSettingsPanel")
        .Trigger("Open")
        .Trigger("Close")
        .State("Hidden", 0.0f)
        .Relative()
        .Position(0.0f, {kSlide, 0.0f})
        .State("Open", 0.35f)
        .Relative()
        .Position(0.0f, {kSlide, 0.0f})
        .Position(0.35f, {0.0f, 0.0f}, engine::Ease::OutQuad)
        .State("Close", 0.3f)
        .Relative()
        .Position(0.0f, {0.0f, 0.0f})
        .Position(0.3f, {kSlide, 0.0f}, engine::Ease::InQuad)
        .AnyState("Open")
        .If("Open")
        .AnyState("Close")
        .If("Close")
        .Default("Hidden")
        .Build();
}

// Stacks the buttons 240 apart (220, -20, -260); at 220 high that leaves gaps of 20, and the
// lowest one ends at -370, just inside the panel's lower edge at -380. A fourth button would need
// a taller panel.
void BuildSettingsPanel(GameObject& body, GardenScene& scene) {
    engine::Engine& engine = body.engine();
    GameObject& panel =
        Place(body, "SettingsPanel", {-250.0f, -20.0f}, {380.0f, 760.0f}, {1.0f, 0.5f});
    auto& face = panel.AddComponent<engine::Image>();
    face.sprite = PanelSprite(engine);
    face.type = engine::ImageType::Sliced;
    face.color = palette::kCream;
    panel.AddComponent<engine::Animator>(SlidingPanel());

    GameObject& toggle = AddHandler<SoundSettings>(engine, "SoundToggle");
    GameObject& sound = AddGardenButton(panel,
                                        {.name = "ButtonSound",
                                         .emoji = kSpeaker,
                                         .position = {0.0f, 220.0f},
                                         .size = {250.0f, 220.0f},
                                         .color = palette::kButtonBlue},
                                        toggle, "MuteUnMute");
    // Two pictures lie on the same spot, one for each sound state, so only one of them should be
    // enabled at a time.
    Place(sound, "SoundOn", {0.0f, 6.0f}, {150.0f, 150.0f}).AddComponent<engine::Image>().sprite =
        EmojiSprite(engine, kSpeaker);
    auto& off =
        Place(sound, "SoundOff", {0.0f, 6.0f}, {150.0f, 150.0f}).AddComponent<engine::Image>();
    off.sprite = EmojiSprite(engine, kMuted);
    // Only the image component is switched off; the "SoundOff" object itself stays active. The
    // screen starts out with the speaker showing.
    off.SetEnabled(false);
    // The button comes with its own speaker icon, which would otherwise stay visible behind or
    // over the two state pictures.
    RequireChild(sound, "Icon").SetActive(false);

    // The pop-up is named by its path as text, so this button can be made before BuildResetPopUp
    // has run. The last part of the path must equal the `.name` given there.
    AddGardenButton(panel,
                    {.name = "ButtonResetMap",
                     .emoji = kRestart,
                     .position = {0.0f, -20.0f},
                     .size = {250.0f, 220.0f},
                     .color = palette::kButtonOrange},
                    *scene.canvas, "ShowPopUpMenu", std::string("PopUps/PopUpResetMap"));

    const std::string link = engine::SettingsOf(engine).GetString(kAppLinkSetting);
    // Without a link neither the handler nor the button is made, and the panel simply ends after
    // the reset button.
    if (!link.empty()) {
        GameObject& opener = AddHandler<OpenLink>(engine, "AppLink");
        opener.GetComponent<OpenLink>()->appLink = link;
        AddGardenButton(panel,
                        {.name = "ButtonLink",
                         .emoji = kGlobe,
                         .position = {0.0f, -260.0f},
                         .size = {250.0f, 220.0f},
                         .color = palette::kButtonPurple},
                        opener, "OnClick");
    }
}

// Both answers close the pop-up, but only "ButtonYes" also reaches the reset handler.
void BuildResetPopUp(GardenScene& scene) {
    GameObject& popUp = BuildPopUp(*scene.canvas,
                                   {.name = "PopUpResetMap",
                                    .title = "Start again?",
                                    .emoji = kWilted,
                                    .panel = palette::kCream,
                                    .size = {1000.0f, 700.0f}},
                                   QuietGardenParts());
    // Keeping the garden is the friendly blue way out; wiping it is a red bin, never the green
    // tick that means "go on" everywhere else.
    AddPopUpButton(popUp, "ButtonNo", kNo, *scene.canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpResetMap"), palette::kButtonBlue, QuietGardenParts());
    GameObject& reset = AddHandler<ButtonResetMapOnClick>(scene.canvas->engine(), "ResetMap");
    GameObject& yes = AddPopUpButton(popUp, "ButtonYes", kBin, reset, "OnClick", {},
                                     palette::kButtonRed, QuietGardenParts());
    // A second listener on the same button: one tap sends "OnClick" to the reset handler and also
    // asks the canvas to close the pop-up.
    yes.GetComponent<engine::Button>()->onClick.AddListener(engine::Ref<GameObject>(scene.canvas),
                                                            "ClosePopUpMenu",
                                                            std::string("PopUps/PopUpResetMap"));
}

}  // namespace

void BuildGardenHomeScene(engine::Engine& engine) {
    GardenScene scene = BuildGardenSceneBase(engine, {palette::kSky, palette::kGrass});
    // Home, AnimationHolder and Body are nested frames of the same size, centred in one another.
    // Corner anchors used under Body thus refer to this 1920 by 1080 frame, not to the edges of
    // the canvas.
    GameObject& home = Place(*scene.canvas, "Home", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    GameObject& body = Place(Place(home, "AnimationHolder", {0.0f, 0.0f}, {1920.0f, 1080.0f}),
                             "Body", {0.0f, 0.0f}, {1920.0f, 1080.0f});

    AddEmoji(body, "GardenHouse", kGardenHouse, {-560.0f, 170.0f}, 360.0f);
    AddEmoji(body, "Tree", kTree, {-250.0f, 230.0f}, 300.0f);
    AddEmoji(body, "Blossom", kBlossom, {130.0f, -330.0f}, 170.0f);
    AddBounce(AddEmoji(body, "Butterfly", kButterfly, {300.0f, 300.0f}, 170.0f), 1.3f, 24.0f);

    GameObject& play = AddGardenButton(body,
                                       {.name = "ButtonPlay",
                                        .emoji = kPlay,
                                        .position = {0.0f, -60.0f},
                                        .size = {460.0f, 340.0f},
                                        .color = palette::kButtonGreen},
                                       *scene.canvas, "LoadScene", std::string(kGardenMapScene));
    AddPulse(play, 1.1f, 1.06f);
    GameObject& leave = AddHandler<BackToHomeOnClick>(engine, "BackToHub");
    // Anchored to the top left: with a size of 200 by 180, the centre at (130, -110) leaves 30
    // free at the side and 20 above. The settings button mirrors this on the right.
    AddGardenButton(body,
                    {.name = "ButtonHub",
                     .emoji = kHub,
                     .position = {130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonOrange,
                     .anchor = {0.0f, 1.0f}},
                    leave, "OnClick");
    GameObject& settings = AddHandler<SettingsButtonOnClick>(engine, "SettingsButton");
    AddGardenButton(body,
                    {.name = "ButtonSettings",
                     .emoji = kGear,
                     .position = {-130.0f, -110.0f},
                     .size = {200.0f, 180.0f},
                     .color = palette::kButtonPurple,
                     .anchor = {1.0f, 1.0f}},
                    settings, "OnClick");
    // The panel hangs under Body and takes its right edge from there, while the reset pop-up is a
    // child of the canvas, where the "PopUps/..." messages are sent.
    BuildSettingsPanel(body, scene);
    // No rate pop-up here: a child coming to play must never meet a store request by itself.
    BuildResetPopUp(scene);
    // Comes last, when the buttons, handlers and pop-up are all in place.
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
