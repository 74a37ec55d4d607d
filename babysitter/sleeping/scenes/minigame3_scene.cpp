/*
 * Draws the night room's pictures in code and assembles the playable scene from them. The pictures
 * are registered first, because the builder then fetches them by name while it places the lamp,
 * cradle, mobile, sleep marks and top menu. Along the way it hands Minigame3 references to the
 * objects it steers, and gives the draggable things their drop points. Object names, action texts
 * and hint order form a contract with the animator controllers and with Minigame3, so a rename on
 * one side has to be made on the other.
 */
#include "babysitter/sleeping/scenes/minigame3_scene.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_pieces.h"
#include "babysitter/sleeping/minigame3.h"
#include "babysitter/tutorial.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/render/art_kit.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

constexpr const char* kBulbEmoji = "\xF0\x9F\x92\xA1";   // 💡
constexpr const char* kMoonEmoji = "\xF0\x9F\x8C\x99";   // 🌙
constexpr const char* kStarEmoji = "\xE2\xAD\x90";       // ⭐
constexpr const char* kSleepEmoji = "\xF0\x9F\x92\xA4";  // 💤
// The order matters: the builder names these Toy1 to Toy5 in sequence, and the first hint points
// at Toy1.
constexpr const char* kToyEmojis[] = {
    "\xF0\x9F\xA7\xB8",  // 🧸
    "\xF0\x9F\xA6\x86",  // 🦆
    "\xF0\x9F\x90\xB0",  // 🐰
    "\xF0\x9F\xA6\x84",  // 🦄
    "\xF0\x9F\x90\xBB",  // 🐻
};
constexpr Vec2 kCradleAt{-120.0f, -190.0f};
constexpr float kDropBelowMenu = 2.5f;

// Sets the fill alone. The style is returned by value, so a caller can add a gradient, outline or
// shadow without touching another shape.
engine::ShapeStyle Filled(Color colour) {
    engine::ShapeStyle style;
    style.fill = colour;
    return style;
}

// A pacifier as a child knows it: the honey-coloured teat on top, the blue shield with its two
// air holes and its button, and the pink ring to hold it by.
engine::Picture PacifierPicture() {
    // The pieces share the middle line x = 100 of this 200 wide picture, so an offset is 100 minus
    // half the piece's width: 68 for the 64 wide teat, 57 for the 86 wide hoop, 2 for the 196 wide
    // shield. Changing a width means changing its offset too.
    engine::Picture pacifier(200, 170);
    engine::ShapeStyle teat = Filled(Color::Hex(0xF8DDB0));
    teat.fillBottom = Color::Hex(0xE2B06A);
    teat.outlineWidth = 4.0f;
    teat.outline = Color::Hex(0xC98E45);
    engine::DrawOver(pacifier, engine::Ellipse(64, 74, teat), 68, 0);
    // The fill is fully transparent, so the thick outline alone makes the ring and its middle
    // stays open.
    engine::ShapeStyle hoop = Filled(Color::White().WithAlpha(0.0f));
    hoop.outlineWidth = 15.0f;
    hoop.outline = palette::kPink;
    hoop.shadow = engine::ShadowStyle{};
    engine::DrawOver(pacifier, engine::Ellipse(86, 74, hoop), 57, 92);
    engine::ShapeStyle shield = Filled(Color::Hex(0xB5E4FF));
    shield.fillBottom = Color::Hex(0x4AA8FF);
    shield.outlineWidth = 6.0f;
    shield.outline = Color::White();
    shield.shadow = engine::ShadowStyle{};
    // Drawn after the teat and the hoop so that it hides the teat's lower end and the hoop's upper
    // part, which makes both look fixed behind it.
    engine::DrawOver(pacifier, engine::Ellipse(196, 92, shield), 2, 48);
    // With a width of 20 the holes are centred at 44 and 156, both 56 away from the middle line.
    for (const int x : {34, 146}) {
        engine::DrawOver(pacifier, engine::Circle(20, Filled(Color::Hex(0x2F7FD0))), x, 84);
    }
    engine::ShapeStyle button = Filled(Color::White());
    button.fillBottom = Color::Hex(0xFFD3E6);
    button.outlineWidth = 4.0f;
    button.outline = palette::kPink;
    engine::DrawOver(pacifier, engine::Circle(50, button), 75, 68);
    engine::DrawOver(pacifier, engine::Ellipse(22, 12, Filled(Color::White().WithAlpha(0.8f))), 86,
                     76);
    return pacifier;
}

// The cradle's front: a rounded pink basket with a padded rim, soft slats, a heart and a sheen.
engine::Picture CradlePicture() {
    engine::RoundedRectStyle basket;
    basket.width = 720;
    basket.height = 300;
    basket.radius = 130.0f;
    basket.fill = Color::Hex(0xFFD6E7);
    basket.fillBottom = Color::Hex(0xE583B0);
    basket.outlineWidth = 12.0f;
    basket.outline = Color::White();
    basket.shadow = engine::ShadowStyle{.offset = {0.0f, 8.0f}, .blur = 8.0f};
    engine::Picture cradle = engine::RoundedRect(basket);
    // Gives seven slats, at x = 120, 198 and so on up to 588; the next would start at 666, past
    // the limit. They begin at y = 70, just below the rim, which ends at 8 + 56 = 64.
    for (int x = 120; x <= 590; x += 78) {
        engine::RoundedRectStyle slat;
        slat.width = 18;
        slat.height = 170;
        slat.radius = 9.0f;
        slat.fill = Color::Hex(0xFFF0F6).WithAlpha(0.75f);
        slat.fillBottom = Color::Hex(0xF7B5D0).WithAlpha(0.4f);
        engine::DrawOver(cradle, engine::RoundedRect(slat), x, 70);
    }
    engine::RoundedRectStyle rim;
    rim.width = 680;
    rim.height = 56;
    rim.radius = 28.0f;
    rim.fill = Color::Hex(0xFFF4F8);
    rim.fillBottom = Color::Hex(0xF9C4DA);
    rim.outlineWidth = 5.0f;
    rim.outline = Color::Hex(0xE58DB5);
    engine::DrawOver(cradle, engine::RoundedRect(rim), 20, 8);
    engine::ShapeStyle heart = Filled(Color::Hex(0xFF7AA8));
    heart.fillBottom = Color::Hex(0xE84A86);
    heart.outlineWidth = 5.0f;
    heart.outline = Color::White();
    // Comes after the slats because it covers the middle one, at x = 354. The offset 312 centres
    // the 96 wide heart on the 720 wide basket: 312 + 48 = 360.
    engine::DrawOver(cradle, engine::Heart(96, heart), 312, 120);
    engine::DrawOver(cradle, engine::Ellipse(420, 26, Filled(Color::White().WithAlpha(0.45f))), 150,
                     76);
    return cradle;
}

// A quilted baby blanket: mint squares stitched in white with little stars, and a folded hem.
engine::Picture BlanketPicture() {
    engine::RoundedRectStyle cloth;
    cloth.width = 520;
    cloth.height = 260;
    cloth.radius = 50.0f;
    cloth.fill = Color::Hex(0xB8F0DC);
    cloth.fillBottom = Color::Hex(0x6FCDB0);
    cloth.outlineWidth = 8.0f;
    cloth.outline = Color::White();
    cloth.shadow = engine::ShadowStyle{};
    engine::Picture blanket = engine::RoundedRect(cloth);
    const engine::ShapeStyle stitch = Filled(Color::White().WithAlpha(0.7f));
    // Two horizontal seams of 22 stitches. The last starts at x = 492 and ends at 504, still
    // inside the 520 wide cloth.
    for (int x = 30; x < 500; x += 22) {
        for (const int y : {120, 190}) {
            engine::DrawOver(blanket, engine::Ellipse(12, 5, stitch), x, y);
        }
    }
    // The vertical seams stand at the quarters of the width, 130, 260 and 390, and start at y = 70
    // to stay clear of the hem, which ends at 64.
    for (int y = 70; y < 240; y += 18) {
        for (const int x : {130, 260, 390}) {
            engine::DrawOver(blanket, engine::Ellipse(5, 11, stitch), x, y);
        }
    }
    engine::ShapeStyle star = Filled(Color::Hex(0xFFF3B0));
    star.outlineWidth = 3.0f;
    star.outline = Color::White();
    // One star for each of the four columns, 130 apart like the seams. At y = 135 to 175 they fit
    // between the horizontal seams at 120 and 190.
    for (const int x : {50, 180, 310, 440}) {
        engine::DrawOver(blanket, engine::Star(40, star), x, 135);
    }
    engine::RoundedRectStyle hem;
    hem.width = 500;
    hem.height = 56;
    hem.radius = 26.0f;
    hem.fill = Color::Hex(0xFFFFFF);
    hem.fillBottom = Color::Hex(0xD9F7EC);
    hem.outlineWidth = 4.0f;
    hem.outline = Color::Hex(0x7FD8BE);
    engine::DrawOver(blanket, engine::RoundedRect(hem), 10, 8);
    return blanket;
}

void RegisterRoomPictures(engine::Engine& engine) {
    engine::SpriteLibrary& library = BabySprites(engine);
    // This one name stands for the whole set: if the night room is registered, the other pictures
    // are taken to be there too, and building the scene again registers nothing twice. A picture
    // added below is covered by the same check.
    if (library.Has("BabySitter/NightRoom")) {
        return;
    }
    engine::RegisterPicture(library, "BabySitter/NightRoom", [] {
        engine::Picture wall = engine::Wallpaper(1920, 1080,
                                                 {.pattern = engine::WallpaperPattern::kDots,
                                                  .base = Color::Hex(0x2B2D6E),
                                                  .accent = Color::Hex(0x4A4FA0),
                                                  .spacing = 110});
        const engine::Picture floor =
            engine::Wood(1920, 280, 5, {.color = Color::Hex(0x6B4E8A), .planks = 3});
        // The 280 high floor starts at 800 and so ends exactly at the wall's lower edge, 1080.
        engine::DrawOver(wall, floor, 0, 800);
        return wall;
    });
    engine::RegisterPicture(library, "BabySitter/Cradle", CradlePicture);
    engine::RegisterPicture(library, "BabySitter/Rocker",
                            [] { return engine::Ellipse(800, 90, Filled(Color::Hex(0xB07A4F))); });
    engine::RegisterPicture(library, "BabySitter/Blanket", BlanketPicture);
    engine::RegisterPicture(library, "BabySitter/LampGlow", [] {
        return engine::Ellipse(600, 600, Filled(Color::Hex(0xFFE066).WithAlpha(0.45f)));
    });
    engine::RegisterPicture(library, "BabySitter/Pacifier", PacifierPicture);
}

engine::AnimatorControllerPtr LampController() {
    // There is no trigger or transition between the two states, so whoever switches the lamp has
    // to choose a state by name. Glow must stay the name of the child picture under the lamp,
    // since both states fade that child.
    engine::AnimatorController::Builder b("NightLamp");
    b.State("Off", 0.3f).Child("Glow").Alpha(0.0f, 1.0f).Alpha(0.3f, 0.0f);
    b.State("On", 0.3f).Child("Glow").Alpha(0.0f, 0.0f).Alpha(0.3f, 1.0f);
    b.Default("Off");
    return b.Build();
}

engine::AnimatorControllerPtr MobileController() {
    engine::AnimatorController::Builder b("Mobile");
    b.Trigger("tDecorations");
    // The first and last keys are both -4 degrees, so the loop closes without a jump.
    b.State("Idle", 2.0f, true).Rotation(0.0f, -4.0f).Rotation(1.0f, 4.0f).Rotation(2.0f, -4.0f);
    b.State("Spin", 1.2f).Rotation(0.0f, 0.0f).Rotation(0.6f, 20.0f).Rotation(1.2f, 0.0f);
    // Spin can be entered from any state through the trigger. The way back has no condition but
    // the exit time, so the mobile resumes its idle swaying by itself.
    b.AnyState("Spin").If("tDecorations");
    b.Transition("Spin", "Idle").ExitTime(1.0f);
    b.Default("Idle");
    return b.Build();
}

engine::AnimatorControllerPtr SleepMarksController() {
    engine::AnimatorController::Builder b("SleepMarks");
    b.State("Float", 2.4f, true);
    for (int i = 0; i < 3; ++i) {
        // The marks start 0.8 s apart. The second one (i = 1) waits at the origin until 0.81 s, is
        // fully visible at 1.1 s, and has risen to (60, 220) and faded out at 2.4 s, where the
        // loop ends.
        const float start = 0.8f * static_cast<float>(i);
        b.Child("Zzz" + std::to_string(i))
            .Position(0.0f, {0.0f, 0.0f})
            .Position(start + 0.01f, {0.0f, 0.0f})
            .Position(start + 1.6f, {60.0f, 220.0f})
            .Alpha(0.0f, 0.0f)
            .Alpha(start + 0.3f, 1.0f)
            .Alpha(start + 1.6f, 0.0f);
    }
    b.Default("Float");
    return b.Build();
}

// The text is what ties an object to the game: Blanket, LampHandle and Cradle are compared letter
// by letter in Minigame3, and a different spelling would match no step. CradleDecoration matches
// none there, so the mobile cannot advance the game.
ItemAction& AddAction(GameObject& object, const std::string& kind) {
    auto& action = object.AddComponent<ItemAction>();
    action.gamePhaseState = kind;
    return action;
}

}  // namespace

// Siblings placed later are drawn over earlier ones, so the order of the blocks below is also the
// order of the layers. Moving a block can hide what it places or put it in front of the menu.
void BuildMinigame3Scene(engine::Engine& engine) {
    RegisterRoomPictures(engine);
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/NightRoom");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& game = camera.AddComponent<Minigame3>();

    PlaceEmoji(canvas, "Moon", kMoonEmoji, {-700.0f, 60.0f}, 180.0f);

    // The lamp: tapping the bulb switches its glow.
    GameObject& lamp = PlaceUI(canvas, "Lamp", {650.0f, -120.0f}, {300.0f, 300.0f});
    // Starts fully transparent to agree with the lamp's default state, Off.
    PlacePicture(lamp, "Glow", {0.0f, 20.0f}, {600.0f, 600.0f},
                 BabySprite(engine, "BabySitter/LampGlow"))
        .GetComponent<engine::Image>()
        ->color = Color::White().WithAlpha(0.0f);
    // The animator sits on the lamp, not on the bulb, because the controller looks for Glow as a
    // child and the bulb is its sibling.
    lamp.AddComponent<engine::Animator>(LampController());
    GameObject& bulb = PlaceEmoji(lamp, "LampHandle", kBulbEmoji, {}, 260.0f, true);
    auto& lampAction = AddAction(bulb, "LampHandle");
    lampAction.bClickForAction = true;
    game.Lamp = engine::Ref<ItemAction>(lampAction);

    // The cradle rocks with the baby, the blanket and the drop points in it.
    GameObject& cradle = PlaceUI(canvas, "Cradle", kCradleAt, {760.0f, 560.0f});
    auto& rocking = AddAction(cradle, "Cradle");
    rocking.bDragForAction = true;
    cradle.AddComponent<engine::Image>().color = Color::White().WithAlpha(0.0f);
    // Minigame3 opens and closes the swing counting through this reference; left empty, the
    // counting would not be switched on from there.
    game.Cradle = engine::Ref<ItemAction>(rocking);
    PlacePicture(cradle, "Rocker", {0.0f, -270.0f}, {800.0f, 90.0f},
                 BabySprite(engine, "BabySitter/Rocker"));
    // The index 2 is the one Minigame3 sets for itself in its constructor; the two have to agree.
    BabyController& baby =
        BuildBabyFigure(cradle, {.position = {0.0f, 60.0f}, .scale = 0.62f, .minigame = 2});
    game.babyC = engine::Ref<BabyController>(baby);
    GameObject& toyPoint = PlaceUI(cradle, "ToyPoint", {-190.0f, 110.0f}, {10.0f, 10.0f});
    // Placed under the baby rather than the cradle, so a pacifier hung here keeps its place on the
    // face when the figure moves. The toy point belongs to the cradle and moves with that.
    GameObject& cucla = PlaceUI(baby.gameObject(), "Cucla", {0.0f, 40.0f}, {10.0f, 10.0f});
    // Comes after the baby and the toy point, which puts both behind the basket's front, and
    // before the blanket, which has to lie over it.
    PlacePicture(cradle, "CradleFront", {0.0f, -150.0f}, {720.0f, 260.0f},
                 BabySprite(engine, "BabySitter/Cradle"));
    // Folded at the cradle's foot; pulled up it covers the baby to the chin.
    GameObject& blanket = PlacePicture(cradle, "Blanket", {230.0f, -170.0f}, {260.0f, 130.0f},
                                       BabySprite(engine, "BabySitter/Blanket"), true);
    GameObject& blanketUp = PlaceUI(cradle, "BlanketUp", {0.0f, -60.0f}, {10.0f, 10.0f});
    // The mark draws nothing itself. At this scale a blanket of 260 by 130 measures 598 by 260,
    // wide enough for the baby in the 720 wide basket.
    blanketUp.transform().SetLocalScale({2.3f, 2.0f});
    auto& cover = AddAction(blanket, "Blanket");
    cover.bDragForAction = true;
    cover.EndPos = engine::Ref<GameObject>(blanketUp);
    game.Blanket = engine::Ref<ItemAction>(cover);

    // The mobile over the cradle turns when tapped.
    GameObject& mobile = PlaceUI(canvas, "CradleDecoration", {-120.0f, 140.0f}, {360.0f, 140.0f});
    mobile.AddComponent<engine::Image>().color = Color::White().WithAlpha(0.0f);
    // The image is transparent but takes touches, so a tap in the gap between the moon and the
    // stars still reaches the mobile.
    mobile.GetComponent<engine::Image>()->raycastTarget = true;
    PlaceEmoji(mobile, "Moon", kMoonEmoji, {-130.0f, 0.0f}, 100.0f);
    PlaceEmoji(mobile, "Star1", kStarEmoji, {0.0f, -10.0f}, 90.0f);
    PlaceEmoji(mobile, "Star2", kStarEmoji, {130.0f, 0.0f}, 90.0f);
    auto& chimes = AddAction(mobile, "CradleDecoration");
    chimes.bClickForAction = true;
    chimes.animator =
        engine::Ref<engine::Animator>(mobile.AddComponent<engine::Animator>(MobileController()));

    // Hangs on the canvas and not in the cradle, so the marks float upright while the cradle
    // rocks.
    GameObject& marks = PlaceUI(canvas, "psSleeping", {100.0f, -20.0f}, {100.0f, 100.0f});
    for (int i = 0; i < 3; ++i) {
        // These names must match the ones the sleep marks' controller animates. The icons start
        // transparent so that none shows before its fade begins.
        PlaceEmoji(marks, "Zzz" + std::to_string(i), kSleepEmoji, {}, 110.0f)
            .GetComponent<engine::Image>()
            ->color = Color::White().WithAlpha(0.0f);
    }
    marks.AddComponent<engine::Animator>(SleepMarksController());
    // Stays hidden until Minigame3 activates it in the completed mood.
    marks.SetActive(false);
    game.psSleeping = engine::Ref<GameObject>(marks);

    // The top menu: toys for the cradle and the pacifier for the mouth. Each item knows only its
    // own drop point, so a teddy dropped on the face still goes to the cradle as a toy.
    TopMenu& menu = BuildTopMenuBar(canvas, {});
    game.topMenu = engine::Ref<TopMenu>(menu);
    GameObject& row = *menu.scrollContent;
    std::vector<std::pair<std::string, engine::SpritePtr>> entries;
    // The pacifier has to be the first entry: the loop below recognises it by index 0 when it
    // picks the drop point and the size.
    entries.emplace_back("Pacifier", BabySprite(engine, "BabySitter/Pacifier"));
    for (const char* toy : kToyEmojis) {
        // The list already holds the pacifier, so its size gives 1 for the first toy and 5 for the
        // last.
        entries.emplace_back("Toy" + std::to_string(entries.size()), BabyEmoji(engine, toy, 160));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        GameObject* button = engine.Instantiate(kTopMenuButtonTemplate, &row.transform());
        // The hints below find their starting points in the row by these names.
        button->SetName(entries[i].first);
        // Half a step centres a button in its 190 wide cell: the first stands at 95, the second at
        // 285, the sixth at 1045.
        button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(static_cast<float>(i) + 0.5f) * 190.0f, 0.0f});
        RequireChild(*button, "Icon").GetComponent<engine::Image>()->sprite = entries[i].second;
        auto* item = button->GetComponent<TopMenuItem>();
        item->ActiveItemHolder = menu.ActiveItemHolder;
        item->TargetPoint = {engine::Ref<GameObject>(i == 0 ? cucla : toyPoint)};
        item->activeMenu = 5;
        // The pacifier's picture is 200 by 170, and 170 by 145 keeps that shape; the toys are
        // square.
        item->ImgeSize = i == 0 ? Vec2{170.0f, 145.0f} : Vec2{170.0f, 170.0f};
        item->DisposeItemDistance = kDropBelowMenu;
        item->SetLockImage();
    }

    Tutorial& hints = BuildMinigameFrame(canvas, game);
    // The frame was added after the menu, so the holder is moved to the end to put what it carries
    // in front of both.
    ActiveItemHolderOf(canvas).transform().SetAsLastSibling();
    // Start and end are added together to keep the two lists in step. The calls below follow the
    // numbers in ShowTut: 0 toy, 1 pacifier, 2 blanket, 3 lamp, 4 cradle.
    const auto aim = [&hints](GameObject& from, GameObject& to) {
        hints.tutStartPos.emplace_back(from);
        hints.tutEndPos.emplace_back(to);
    };
    aim(RequireChild(row, "Toy1"), toyPoint);
    aim(RequireChild(row, "Pacifier"), cucla);
    aim(blanket, blanketUp);
    // The same object at both ends, since the lamp is tapped and there is no way to drag.
    aim(bulb, bulb);
    aim(cradle, cradle);
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
