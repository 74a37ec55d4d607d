/*
 * Builds the object tree of the house map and wires it to its controllers. BuildMapScene puts
 * MapScene and HouseMenu on the camera object first, because the helpers fill in their references
 * and address most button messages to that object by name. Pop-up opening and closing goes to the
 * canvas instead, which carries the MenuManager. The helpers run from back to front: a later
 * sibling is drawn over an earlier one, so the pop-ups cover the map and the blocker comes last.
 * Object names and message names are plain strings, so a renamed object or message must be changed
 * wherever it is looked up.
 */
#include "house/map/scenes/map_scene_builder.h"

#include <string>

#include "house/bot.h"
#include "house/house_content.h"
#include "house/house_menu.h"
#include "house/map/map_scene.h"
#include "house/map/scenes/map_art.h"
#include "kit/goto_other_game.h"
#include "kit/menu_manager.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/bot/autoplay.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;
// The art kit also has a function named Button; the widget is named through its class.
using UiButton = class engine::Button;

namespace {

constexpr const char* kSoundOnEmoji = "\xF0\x9F\x94\x8A";       // 🔊
constexpr const char* kSoundOffEmoji = "\xF0\x9F\x94\x87";      // 🔇
constexpr const char* kBackEmoji = "\xE2\xAC\x85\xEF\xB8\x8F";  // ⬅️
constexpr const char* kGamesEmoji = "\xF0\x9F\x8E\xAE";         // 🎮
constexpr const char* kYesEmoji = "\xE2\x9C\x94\xEF\xB8\x8F";   // ✔️
constexpr const char* kNoEmoji = "\xE2\x9C\x96\xEF\xB8\x8F";    // ✖️
constexpr const char* kHandEmoji = "\xF0\x9F\x91\x87";          // 👇
constexpr const char* kHouseEmoji = "\xF0\x9F\x8F\xA0";         // 🏠

// The house stands left of the centre to leave room for the other games: its 1500-wide roof ends
// at x 600, and the buttons of that column begin at 665.
constexpr float kHouseX = -150.0f;
constexpr Vec2 kRoomButtonSize{300.0f, 290.0f};
// Steps of 320 leave 20 between the 300-wide buttons. The outer titles, 340 wide, reach x 650,
// inside the wall's half width of 670.
constexpr float kColumns[] = {-480.0f, -160.0f, 160.0f, 480.0f};
// Both rows, their names included, lie inside the wall: it reaches from 15 above the bottom of
// the screen up under the roof.
constexpr float kWallY = -102.5f;
constexpr Vec2 kWallSize{1340.0f, 725.0f};
// Measured from the middle of the wall, whose half height is 362.5. The top row reaches 337.5 and
// the bottom row -342.5, which keeps both inside.
constexpr float kRows[] = {192.5f, -197.5f};

// One entry feeds two places: the column beside the house and the "More games" pop-up. `name`
// becomes the object's name and is compared in BuildOtherGames, `title` is the text under the
// column's button, and `scene` is the argument sent with "OpenOtherGame".
struct OtherGame {
    const char* name;
    const char* title;
    const char* emoji;
    const char* scene;
    Color face;
};
constexpr OtherGame kOtherGames[] = {
    {"Garden", "Garden", "\xF0\x9F\x8C\xBB", "CleaningGardenSplash", palette::kButtonGreen},
    {"Baby", "Baby", "\xF0\x9F\x91\xB6", "BabySitterSplash", palette::kPink},
    {"Aquarium", "Fish", "\xF0\x9F\x90\xA0", "AquariumSplash", palette::kButtonBlue},
};

// The "on" / "off" / "name" trio of a map button; "on" is clickable only when `open`.
struct MapButton {
    // The object holding the whole trio; this is what the menu's button lists refer to.
    GameObject* root = nullptr;
    // The button on the "on" child. AddMapButton gives it no listener, so the caller has to add
    // one.
    UiButton* press = nullptr;
};
MapButton AddMapButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                       engine::SpritePtr face, bool open, const std::string& title) {
    GameObject& root = BuildUiBox(parent, {.name = name, .position = position, .size = size});
    // The lower 45 units are kept for the title. A room of 300 by 290 gets a face of 300 by 245,
    // moved up by 22, with the title centred at -121.
    const Vec2 faceSize{size.x, size.y - 45.0f};
    GameObject& on = BuildPicture(root, {.name = "on",
                                         .sprite = std::move(face),
                                         .position = {0.0f, 22.0f},
                                         .size = faceSize,
                                         .takesTouches = true});
    auto& press = on.AddComponent<UiButton>();
    // `open` drives two things that must agree: whether the button can be pressed, and whether the
    // "off" overlay is hidden. Code that unlocks a button later has to change both.
    press.interactable = open;
    BuildPicture(root, {.name = "off",
                        .sprite = LockedOverlaySprite(parent.engine()),
                        .position = {0.0f, 22.0f},
                        .size = faceSize})
        .SetActive(!open);
    GameObject& label = BuildLabel(root, {.name = "name",
                                          .text = title,
                                          .position = {0.0f, -size.y * 0.5f + 24.0f},
                                          .size = {size.x + 40.0f, 48.0f},
                                          .fontSize = 36,
                                          .color = palette::kTextDark,
                                          .outlineColor = Color::White(),
                                          .outlineWidth = 4.0f});
    // The pulse sits on the title alone, so the face and the overlay keep their size.
    AddPulse(label, 1.3f, 1.08f);
    return {&root, &press};
}

// Grows its object from 90% to full size in half a second, slowing toward the end. The last key
// lies at the state's full length, so the state ends exactly at scale 1.
engine::AnimatorControllerPtr IntroAnimation() {
    return engine::AnimatorController::Builder("MapIntro")
        .State("Intro", 0.5f)
        .Scale(0.0f, 0.9f)
        .Scale(0.5f, 1.0f, engine::Ease::OutQuad)
        .Build();
}

void BuildHouse(GameObject& canvas, GameObject& camera, HouseMenu& menu, MapScene& map) {
    GameObject& house = BuildUiBox(
        canvas, {.name = "House", .position = {kHouseX, -60.0f}, .size = {1500.0f, 900.0f}});
    // The animator sits on the house itself, so the roof, the wall and the rooms grow together as
    // its children.
    map.menuAnimator = &house.AddComponent<engine::Animator>(IntroAnimation());
    BuildPicture(house, {.name = "Roof",
                         .sprite = HouseRoofSprite(canvas.engine()),
                         .position = {0.0f, 325.0f},
                         .size = {1500.0f, 260.0f}});
    BuildPicture(house, {.name = "Wall",
                         .sprite = HouseWallSprite(canvas.engine()),
                         .position = {0.0f, kWallY},
                         .size = kWallSize});
    GameObject& rooms =
        BuildUiBox(house, {.name = "Rooms", .position = {0.0f, kWallY}, .size = kWallSize});
    for (int room = 1; room <= 8; ++room) {
        // Rooms fill the top row from left to right, then the bottom one. Room 6 gives column 5 %
        // 4 = 1 and row 5 / 4 = 1, so it sits at (-160, -197.5).
        const Vec2 position{kColumns[(room - 1) % 4], kRows[(room - 1) / 4]};
        const MapRoomLook& look = MapRoomLookOf(room);
        // Rooms start with their dirty picture, and room 1 is the one built open.
        MapButton button = AddMapButton(rooms, "Room" + std::to_string(room), position,
                                        kRoomButtonSize, DirtyRoomSprite(canvas.engine(), room),
                                        room == 1, std::to_string(room) + " " + look.title);
        // The room number travels as the message's argument, so one "btnPlayClick" serves the
        // eight rooms.
        button.press->onClick.AddListener(engine::Ref<GameObject>(camera), "btnPlayClick", room);
        // This list and the clean sprites below grow in step: index `room - 1` means the same room
        // in both. Skipping a room in one of them would shift the pairs.
        menu.sweetGameButtons.emplace_back(button.root);
        menu.sweetCleanRoomSprites.push_back(CleanRoomSprite(canvas.engine(), room));
    }
    // Until the tutorial is done a hand shows the way into room 1.
    GameObject& hand = BuildUiBox(canvas, {.name = "TutorialHand",
                                           .position = {kHouseX + kColumns[0], 275.0f},
                                           .size = {130.0f, 130.0f}});
    GameObject& bobbing =
        BuildPicture(hand, {.name = "Hand",
                            .sprite = MapEmojiSprite(canvas.engine(), kHandEmoji, 160),
                            .size = {130.0f, 130.0f}});
    // The inner picture bounces while the outer box keeps its position; the menu is given the
    // outer box.
    AddBounce(bobbing, 0.9f, 26.0f);
    menu.tutorialHand = &hand;
}

void BuildOtherGames(GameObject& canvas, GameObject& camera, HouseMenu& menu) {
    GameObject& column = BuildUiBox(
        canvas, {.name = "OtherGames", .position = {780.0f, -40.0f}, .size = {260.0f, 820.0f}});
    // The three buttons land at y 240, -50 and -340. They are 270 high, so the step of 290 leaves
    // a gap of 20.
    float y = 240.0f;
    for (const OtherGame& game : kOtherGames) {
        // Built locked, with `false` for `open`; the menu receives the roots in the order of
        // kOtherGames.
        MapButton button =
            AddMapButton(column, game.name, {0.0f, y}, {230.0f, 270.0f},
                         ButtonSprite(canvas.engine(), game.face), false, game.title);
        GameObject& on = RequireChild(*button.root, "on");
        // The face is stretched to 230 by 225; slicing keeps its rounded corners from being
        // distorted.
        on.GetComponent<engine::Image>()->type = engine::ImageType::Sliced;
        BuildPicture(on, {.name = "Icon",
                          .sprite = MapEmojiSprite(canvas.engine(), game.emoji, 192),
                          .position = {0.0f, 6.0f},
                          .size = {160.0f, 160.0f}});
        // The locked overlay lies over the icon.
        RequireChild(*button.root, "off").transform().SetAsLastSibling();
        button.press->onClick.AddListener(engine::Ref<GameObject>(camera), "OpenOtherGame",
                                          std::string(game.scene));
        menu.otherGameButtons.emplace_back(button.root);
        // Wrapped in a string to compare the text, since comparing two `const char*` would compare
        // addresses. The pulse goes on "on", so the icon inside moves with the face, and the menu
        // keeps the animator.
        if (std::string(game.name) == "Aquarium") {
            menu.aquaruimAnim = &on.AddComponent<engine::Animator>(
                engine::LoopController(engine::PulseState("Pulse", 1.1f, 1.06f)));
        }
        y -= 290.0f;
    }
}

void BuildCharacters(GameObject& canvas, GameObject& camera, HouseMenu& menu) {
    const struct {
        const char* name;
        const char* emoji;
        Vec2 position;
    } helpers[] = {{"Boy", "\xF0\x9F\x91\xA6", {-860.0f, -400.0f}},
                   {"Girl", "\xF0\x9F\x91\xA7", {585.0f, -440.0f}}};
    for (const auto& helper : helpers) {
        GameObject& character =
            BuildPicture(canvas, {.name = helper.name,
                                  .sprite = MapEmojiSprite(canvas.engine(), helper.emoji, 192),
                                  .position = helper.position,
                                  .size = {150.0f, 150.0f},
                                  .takesTouches = true});
        engine::Image& image = *character.GetComponent<engine::Image>();
        // A tap on a helper sends "ClickSound" and nothing more from here; the menu gets the
        // pictures in the order Boy, Girl.
        character.AddComponent<UiButton>().onClick.AddListener(engine::Ref<GameObject>(camera),
                                                               "ClickSound");
        menu.characters.emplace_back(&image);
    }
}

// The corner buttons: back (asks first), more games and sound.
void BuildCornerButtons(GameObject& canvas, GameObject& camera, MapScene& map) {
    // Positions count from the corner given by the last argument, {0, 1} being the top left. The
    // button is 190 by 170, so (120, -105) leaves 25 at the side and 20 at the top.
    GameObject& back =
        AddPictureButton(canvas, "ButtonBack", kBackEmoji, {120.0f, -105.0f}, {190.0f, 170.0f},
                         palette::kButtonOrange, canvas, "ShowPopUpMenu",
                         std::string("PopUps/PopUpAreYouSure"), {0.0f, 1.0f});
    // The press goes to the canvas to open the pop-up, so the click sound has to be asked of the
    // camera separately. The two buttons below send their message to the camera itself.
    back.GetComponent<UiButton>()->onClick.AddListener(engine::Ref<GameObject>(camera),
                                                       "ClickSound");
    // At -330 it stands 210 left of the sound button, which leaves 20 between them.
    AddPictureButton(canvas, "ButtonMoreGames", kGamesEmoji, {-330.0f, -105.0f}, {190.0f, 170.0f},
                     palette::kButtonPurple, camera, "btnMoreGamesClick", {}, {1.0f, 1.0f});
    GameObject& sound =
        AddPictureButton(canvas, "ButtonSound", kSoundOnEmoji, {-120.0f, -105.0f}, {190.0f, 170.0f},
                         palette::kButtonBlue, camera, "btnSoundClick", {}, {1.0f, 1.0f});
    // The map gets both sprites together with the picture that shows the current one; the button
    // is built showing the "on" icon.
    map.SoundOn = EmojiSprite(canvas.engine(), kSoundOnEmoji, 256);
    map.SoundOff = EmojiSprite(canvas.engine(), kSoundOffEmoji, 256);
    map.BtnSoundIcon = RequireChild(sound, "Icon").GetComponent<engine::Image>();
}

void BuildPopUps(GameObject& canvas, GameObject& camera, MapScene& map) {
    // The map's own operations play the click; the template's would play it twice.
    TemplateParts quiet = HouseHubParts();
    quiet.playClick = nullptr;
    // BuildCornerButtons opens this pop-up by the path "PopUps/PopUpAreYouSure", so the name must
    // stay the same in both places.
    GameObject& sure = BuildPopUp(canvas,
                                  {.name = "PopUpAreYouSure",
                                   .title = "Leave the house?",
                                   .emoji = kHouseEmoji,
                                   .panel = palette::kCream,
                                   .size = {1000.0f, 720.0f}},
                                  quiet);
    AddPopUpButton(sure, "ButtonNo", kNoEmoji, camera, "btnBackNo", {}, palette::kButtonRed, quiet);
    AddPopUpButton(sure, "ButtonYes", kYesEmoji, camera, "btnBackYes", {}, palette::kButtonGreen,
                   quiet);
    map.PopUpAreYouSure = &sure;

    GameObject& more = BuildPopUp(canvas,
                                  {.name = "PopUpCrossPromotion",
                                   .title = "More games",
                                   .panel = palette::kWallBlue,
                                   .size = {1300.0f, 760.0f}},
                                  quiet);
    GameObject& content = RequireChild(more, "AnimationHolder/Body/ContentHolder");
    float x = -380.0f;
    for (const OtherGame& game : kOtherGames) {
        GameObject& button =
            AddPictureButton(content, game.name, game.emoji, {x, 10.0f}, {300.0f, 300.0f},
                             game.face, camera, "OpenOtherGame", std::string(game.scene));
        // The first number differs per button, about 1.07, 1.2 and 1.33 for x -380, 0 and 380, so
        // the three do not beat in step.
        AddPulse(button, 1.2f + x / 3000.0f, 1.05f);
        x += 380.0f;
    }
    // Not given `quiet`, because the message goes to the canvas and not to one of the map's own
    // operations, which play the click themselves.
    AddPopUpButton(more, "ButtonClose", kNoEmoji, canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpCrossPromotion"), palette::kButtonGrey);
    map.PopUpCrossPromotion = &more;
}

}  // namespace

void BuildMapScene(engine::Engine& engine) {
    GameObject& camera = BuildMainCamera(engine, palette::kSky);
    auto& map = camera.AddComponent<MapScene>();
    auto& menu = camera.AddComponent<HouseMenu>();
    EnsureHubSingletons(engine);
    EnsureSoundManager(engine);
    engine.CreateObject("GotoOtherGame").AddComponent<GotoOtherGame>();

    GameObject& canvas = BuildTemplateCanvas(engine);
    // The canvas from the template must already carry its MenuManager here.
    map.menuManager = canvas.GetComponent<MenuManager>();
    AddBackground(canvas, palette::kSky, palette::kSkyLight);
    // Anchored to the bottom edge with its centre 80 above it, so the 160-high strip covers
    // exactly the lowest 160 units.
    BuildPicture(canvas, {.name = "Grass",
                          .sprite = GradientSprite(engine, palette::kGrass, palette::kGrassDark),
                          .position = {0.0f, 80.0f},
                          .size = {1920.0f, 160.0f},
                          .anchor = {0.5f, 0.0f}});

    BuildHouse(canvas, camera, menu, map);
    BuildOtherGames(canvas, camera, menu);
    BuildCharacters(canvas, camera, menu);
    BuildCornerButtons(canvas, camera, map);
    BuildPopUps(canvas, camera, map);
    // Built after the pop-ups, so it lies over them as well.
    GameObject& blocker = BuildBlockAll(canvas);
    map.BlockAll = blocker.GetComponent<engine::CanvasGroup>();
}

// Registers a way to make the bot, not a bot: a new HouseBot is created each time the function is
// called.
void RegisterHouseMapContent(engine::Engine& engine) {
    engine.GetSystem<engine::AutoplayRegistry>().Register(
        "house", [] { return std::make_unique<HouseBot>(); });
}
