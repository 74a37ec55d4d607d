/*
 * Builds the diaper-changing scene in code and wires it to Minigame4. Pictures are registered
 * first, then the baby and the points and spots on its body are placed, then the props, the basket
 * and the two menus, each handed to the game component as a reference. The items' phase names and
 * numbers and the animators' state names have to agree with those Minigame4 tests and plays.
 * Several pieces start hidden, transparent or disabled and are switched on as the steps advance.
 * The tutorial's points come last, because they refer to objects from all the earlier parts.
 */
#include "babysitter/diaper/scenes/minigame4_scene.h"

#include <utility>

#include "babysitter/animation_events.h"
#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/diaper/minigame4.h"
#include "babysitter/dirty_clothes.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/menu_items.h"
#include "babysitter/items/right_menu_item.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_pieces.h"
#include "babysitter/toy_click_animation.h"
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

constexpr const char* kFlowerEmoji = "\xF0\x9F\x8C\xB8";      // 🌸
constexpr const char* kTubeEmoji = "\xF0\x9F\xA7\xB4";        // 🧴
constexpr const char* kTissueEmoji = "\xF0\x9F\xA7\xBB";      // 🧻
constexpr const char* kToothbrushEmoji = "\xF0\x9F\xAA\xA5";  // 🪥
constexpr const char* kFoamEmoji = "\xF0\x9F\xAB\xA7";        // 🫧
// Centre and scale of the baby on the canvas; props placed through OnBaby follow when these
// change.
constexpr Vec2 kBabyAt{-100.0f, -150.0f};
constexpr float kBabyScale = 0.8f;
// Resting places of the side menu and the basket when slid in; their hidden places lie kOffScreen
// further right.
constexpr Vec2 kSideMenuAt{790.0f, -80.0f};
constexpr Vec2 kBasketAt{600.0f, -260.0f};
constexpr float kOffScreen = 600.0f;

// Converts a point in the figure's own coordinates to the canvas, for pieces that lie over the
// baby without being its children. {0, -300} becomes {-100, -390}: scaled to -240, then moved by
// kBabyAt.
Vec2 OnBaby(Vec2 local) {
    return kBabyAt + local * kBabyScale;
}

engine::ShapeStyle Filled(Color colour) {
    engine::ShapeStyle style;
    style.fill = colour;
    return style;
}

// A baby's rattle: a spotted ball on a handle with a ring at its end.
engine::Picture RattlePicture() {
    engine::Picture rattle(160, 220);
    engine::ShapeStyle ring;
    // The fill is fully transparent, so only the outline shows and the circle reads as a ring.
    ring.fill = Color::White().WithAlpha(0.0f);
    ring.outlineWidth = 12.0f;
    ring.outline = engine::palette::kButtonBlue;
    engine::DrawOver(rattle, engine::Circle(60, ring), 50, 158);
    engine::RoundedRectStyle handle;
    handle.width = 30;
    handle.height = 90;
    handle.radius = 15.0f;
    handle.fill = engine::palette::kLemon;
    handle.fillBottom = engine::palette::kOrange;
    handle.outlineWidth = 4.0f;
    handle.outline = Color::White();
    engine::DrawOver(rattle, engine::RoundedRect(handle), 65, 80);
    engine::ShapeStyle ball;
    ball.fill = Color::Hex(0xFFB3D1);
    ball.fillBottom = Color::Hex(0xE8508C);
    ball.outlineWidth = 6.0f;
    ball.outline = Color::White();
    ball.shadow = engine::ShadowStyle{};
    // Drawn after the handle, whose upper end at 80 lies under the ball's lower edge at 120, so
    // the two look joined.
    engine::DrawOver(rattle, engine::Circle(120, ball), 20, 0);
    engine::ShapeStyle dot;
    dot.fill = Color::White().WithAlpha(0.9f);
    for (const auto& [x, y] : {std::pair{50, 30}, {90, 50}, {60, 70}, {100, 22}}) {
        engine::DrawOver(rattle, engine::Circle(18, dot), x, y);
    }
    return rattle;
}

void RegisterRoomPictures(engine::Engine& engine) {
    engine::SpriteLibrary& library = BabySprites(engine);
    // The room picture stands for the whole set: the pictures are registered together, so finding
    // it means the others are there too, and building the scene again registers nothing twice.
    if (library.Has("BabySitter/ChangingRoom")) {
        return;
    }
    engine::RegisterPicture(library, "BabySitter/Rattle", RattlePicture);
    engine::RegisterPicture(library, "BabySitter/ChangingRoom", [] {
        engine::Picture wall = engine::Wallpaper(1920, 1080,
                                                 {.pattern = engine::WallpaperPattern::kStripes,
                                                  .base = palette::kWallBlue,
                                                  .accent = Color::Hex(0xCDEBFF),
                                                  .spacing = 90});
        engine::RoundedRectStyle table;
        table.width = 1100;
        table.height = 260;
        table.radius = 40;
        table.fill = Color::Hex(0xFFFFFF);
        table.fillBottom = Color::Hex(0xE3D5F5);
        table.outlineWidth = 10;
        table.outline = Color::Hex(0xB79CE0);
        // The table's 260 pixels from 820 down reach the wall's lower edge at 1080. Its middle is
        // at 880, 80 left of the wall's, to suit the baby, who is placed left of centre.
        engine::DrawOver(wall, engine::RoundedRect(table), 330, 820);
        return wall;
    });
    engine::RegisterPicture(library, "BabySitter/CreamDab",
                            [] { return engine::Ellipse(90, 70, Filled(Color::White())); });
    engine::RegisterPicture(library, "BabySitter/DirtyTeeth", [] {
        return engine::Ellipse(120, 50, Filled(Color::Hex(0x8A6A3A).WithAlpha(0.85f)));
    });
}

// Builds an animator that slides a panel in from the right and, if a hide state is named, out
// again. The state names given here are the ones Minigame4 plays. The positions are absolute, so
// `shown` must be the panel's resting place in its parent.
engine::AnimatorControllerPtr SlideController(const std::string& name, Vec2 shown,
                                              const char* showState, const char* hideState,
                                              bool startShown) {
    // For the basket, resting at x 600, this gives 1200; for the side menu, at 790, it gives 1390.
    const Vec2 hidden = shown + Vec2{kOffScreen, 0.0f};
    engine::AnimatorController::Builder b(name);
    b.State("Hidden", 0.1f, true).Position(0.0f, hidden);
    // OutBack runs slightly past the resting place and settles back; the exit transition below
    // then holds the panel in "Shown".
    b.State(showState, 0.5f).Position(0.0f, hidden).Position(0.5f, shown, engine::Ease::OutBack);
    b.State("Shown", 0.1f, true).Position(0.0f, shown);
    // Without a hide state the panel has no way back and stays once it has slid in.
    if (hideState != nullptr) {
        b.State(hideState, 0.4f).Position(0.0f, shown).Position(0.4f, hidden, engine::Ease::InQuad);
        b.Transition(hideState, "Hidden").ExitTime(1.0f);
    }
    b.Transition(showState, "Shown").ExitTime(1.0f);
    b.Default(startShown ? "Shown" : "Hidden");
    return b.Build();
}

// Places a rash picture with a cream dab over it. The dab has to stay the spot's first child,
// since Minigame4 looks for it there, and it is a little wider than the rash.
void AddRashSpot(GameObject& holder, int index, Vec2 at) {
    engine::Engine& engine = holder.engine();
    GameObject& spot = PlacePicture(holder, "Spot" + std::to_string(index), at, {80.0f, 80.0f},
                                    BabySprite(engine, "BabySitter/Rash"));
    GameObject& cream =
        PlacePicture(spot, "Cream", {}, {90.0f, 70.0f}, BabySprite(engine, "BabySitter/CreamDab"));
    // Transparent rather than inactive, so that the fade only has to raise the alpha.
    cream.GetComponent<engine::Image>()->color = Color::White().WithAlpha(0.0f);
}

// The tissue's wipe at the nose; its end lets the tissue go (AnimTissueCleanEnd).
engine::AnimatorControllerPtr TissueWipeController() {
    engine::AnimatorController::Builder b("TissueWipe");
    b.State("Idle", 0.1f, true).Rotation(0.0f, 0.0f);
    // There is no transition back to "Idle": the event at 0.9 s, the very end of the state, is
    // what marks the wipe as finished.
    b.State("TissueClean", 0.9f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.2f, -18.0f, engine::Ease::InOutQuad)
        .Rotation(0.45f, 18.0f, engine::Ease::InOutQuad)
        .Rotation(0.7f, -12.0f, engine::Ease::InOutQuad)
        .Rotation(0.9f, 0.0f)
        .Event(0.9f, "AnimTissueCleanEnd");
    b.Default("Idle");
    return b.Build();
}

// A rattle on the changing mat that shakes and rattles when tapped.
engine::AnimatorControllerPtr RattleController() {
    engine::AnimatorController::Builder b("Rattle");
    b.State("Idle", 0.1f, true).Rotation(0.0f, 0.0f);
    // This name must match the ToyClickAnimation's AnimationName. After 0.6 s the rattle returns
    // to "Idle", ready for another tap.
    b.State("Zvecka", 0.6f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.15f, 25.0f)
        .Rotation(0.3f, -25.0f)
        .Rotation(0.45f, 15.0f)
        .Rotation(0.6f, 0.0f);
    b.Transition("Zvecka", "Idle").ExitTime(1.0f);
    b.Default("Idle");
    return b.Build();
}

// Makes a side-menu tool out of two objects with the same picture at the same place: the button,
// and a hidden copy that serves as its active item. The caller still has to set the animation name
// and the phase number on the returned item.
RightMenuItem& AddSideTool(GameObject& holder, const std::string& name, const char* emoji, Vec2 at,
                           GameObject& activeHolder, GameObject& target) {
    GameObject& button = PlaceEmoji(holder, name, emoji, at, 170.0f, true);
    GameObject& tool = PlaceEmoji(holder, name + "Item", emoji, at, 170.0f);
    tool.SetActive(false);
    auto& item = button.AddComponent<RightMenuItem>();
    item.ActiveItem = engine::Ref<GameObject>(tool);
    item.ActiveItemHolder = engine::Ref<GameObject>(activeHolder);
    item.TargetPoint = engine::Ref<GameObject>(target);
    return item;
}

}  // namespace

// Siblings added later are drawn in front, so the order of the calls below is also the layering;
// moving a block can hide a piece behind another.
void BuildMinigame4Scene(engine::Engine& engine) {
    RegisterRoomPictures(engine);
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/ChangingRoom");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& game = camera.AddComponent<Minigame4>();

    // The minigame number is the same 3 that Minigame4 sets in its constructor; keep the two
    // alike.
    BabyController& baby =
        BuildBabyFigure(canvas, {.position = kBabyAt, .scale = kBabyScale, .minigame = 3});
    game.babyC = engine::Ref<BabyController>(baby);
    GameObject& rattle =
        PlacePicture(canvas, "Rattle", kBabyAt + Vec2{400.0f, -190.0f}, {130.0f, 180.0f},
                     BabySprite(engine, "BabySitter/Rattle"), true);
    rattle.AddComponent<engine::Animator>(RattleController());
    rattle.AddComponent<ToyClickAnimation>().AnimationName = "Zvecka";
    GameObject& figure = baby.gameObject();
    // The head's index is read before the drop point is added. Moving the point to that index puts
    // it just behind the head, so what is placed there doesn't cover the face. The figure must
    // have a child named "Head".
    const int headIndex = figure.transform().Find("Head")->GetSiblingIndex();
    GameObject& diaperPoint = PlaceUI(figure, "DropPoint1", {0.0f, -300.0f}, {10.0f, 10.0f});
    diaperPoint.transform().SetSiblingIndex(headIndex);
    GameObject& nose = PlaceUI(figure, "NosePoint", {0.0f, 100.0f}, {10.0f, 10.0f});
    // The mouth point, the dirty teeth and the foam share the spot {0, 40}, so the brush's target
    // and what it changes coincide.
    GameObject& mouth = PlaceUI(figure, "MouthPoint", {0.0f, 40.0f}, {10.0f, 10.0f});
    PlacePicture(figure, "CleanWithTissue", {20.0f, 72.0f}, {40.0f, 60.0f},
                 BabySprite(engine, "BabySitter/NoseDrip"));
    GameObject& teeth = PlacePicture(figure, "DirtyTeeth", {0.0f, 40.0f}, {110.0f, 46.0f},
                                     BabySprite(engine, "BabySitter/DirtyTeeth"));
    GameObject& foam = PlaceEmoji(figure, "BrushFoam", kFoamEmoji, {0.0f, 40.0f}, 160.0f);
    foam.SetActive(false);
    // The holders sit at the figure's origin, so the spots' positions are plain figure
    // coordinates. With two spots here and three on the body, Minigame4 collects five dabs.
    GameObject& head = PlaceUI(figure, "SpotsHolderHead", {}, {10.0f, 10.0f});
    AddRashSpot(head, 1, {-120.0f, 110.0f});
    AddRashSpot(head, 2, {120.0f, 110.0f});
    GameObject& body = PlaceUI(figure, "SpotsHolderBody", {}, {10.0f, 10.0f});
    AddRashSpot(body, 1, {-80.0f, -160.0f});
    AddRashSpot(body, 2, {70.0f, -200.0f});
    AddRashSpot(body, 3, {0.0f, -110.0f});
    game.SpotsHolderHead = engine::Ref<GameObject>(head);
    game.SpotsHolderBody = engine::Ref<GameObject>(body);

    // Lies at the same canvas point as DropPoint1 and starts transparent; the dirty diaper gets a
    // reference to it below.
    GameObject& flower =
        PlaceEmoji(canvas, "Flower", kFlowerEmoji, OnBaby({0.0f, -300.0f}), 230.0f);
    flower.GetComponent<engine::Image>()->color = Color::White().WithAlpha(0.0f);

    // The rubbing area over the baby, shown once the cream is on.
    GameObject& rub = PlacePicture(canvas, "RubCream", OnBaby({0.0f, -20.0f}),
                                   Vec2{420.0f, 560.0f} * kBabyScale, nullptr, true);
    // Has no sprite and no opacity: the area takes the rubbing while the player sees the cream
    // beneath it. Scaled with the baby, it measures 336 by 448.
    rub.GetComponent<engine::Image>()->color = Color::White().WithAlpha(0.0f);
    auto& rubbing = rub.AddComponent<ItemAction>();
    // The text NextPhase compares; with another spelling the rubbing would never count as a step.
    rubbing.gamePhaseState = "RubCream";
    rubbing.bDragForAction = true;
    // Disabled and inactive at first; ShowCreamSpots undoes both once the cream is fully on.
    rubbing.bEnabled = false;
    rub.SetActive(false);
    game.RubCream = engine::Ref<ItemAction>(rubbing);

    // The cream tube, usable once the nose is clean.
    GameObject& tube =
        PlaceEmoji(canvas, "CreamTubeImage", kTubeEmoji, {-640.0f, -300.0f}, 220.0f, true);
    auto& squeeze = tube.AddComponent<ItemAction>();
    squeeze.gamePhaseState = "Cream";
    // The tube works by a tap, the rubbing area above by a drag.
    squeeze.bClickForAction = true;
    squeeze.bEnabled = false;
    game.imgCream = engine::Ref<engine::Image>(*tube.GetComponent<engine::Image>());
    game.spriteCream = BabyEmoji(engine, "\xE2\x9C\xA8", 160);  // ✨ the cream is out

    GameObject& basket = BuildLaundryBasket(canvas, kBasketAt);
    // Starts in "Hidden", so the basket is out of view until Minigame4::Start plays
    // "ShowRightMenu".
    game.animBasket = engine::Ref<engine::Animator>(basket.AddComponent<engine::Animator>(
        SlideController("BasketSlide", kBasketAt, "ShowRightMenu", "HideRightMenu", false)));
    GameObject& holder = ActiveItemHolderOf(canvas);
    // Borrows the first picture of a diaper from the menu's set, so that list must not be empty.
    // The tint and the stain below set it apart from the clean one.
    GameObject& dirty = PlacePicture(canvas, "DirtyDiaper", OnBaby({0.0f, -310.0f}),
                                     Vec2{280.0f, 170.0f} * kBabyScale,
                                     MenuItems(engine).ReturnMenuImages(1, 1).front(), true);
    dirty.GetComponent<engine::Image>()->color = Color{0.78f, 0.66f, 0.5f, 1.0f};
    PlacePicture(dirty, "Stain", {20.0f, 0.0f}, {90.0f, 60.0f},
                 BabySprite(engine, "BabySitter/Stain"));
    auto& piece = dirty.AddComponent<DirtyClothes>();
    piece.SnapDistance = 1.6f;
    // The target is a child of the basket, so it moves along with the slide and is right wherever
    // the basket stands.
    piece.TargetPoint = engine::Ref<GameObject>(RequireChild(basket, "TargetPoint"));
    piece.ActiveItemHolder = engine::Ref<GameObject>(holder);
    piece.Flower = engine::Ref<GameObject>(flower);

    // The side menu: the tissue box and the toothbrush.
    GameObject& side =
        PlaceUI(canvas, "RightMenu", kSideMenuAt + Vec2{kOffScreen, 0.0f}, {220.0f, 600.0f});
    // Given no hide state, because the menu is needed twice: for the tissue at step 2 and again
    // for the toothbrush at step 5. The panel is created at the same place as the controller's
    // hidden position.
    game.animRightMenu = engine::Ref<engine::Animator>(side.AddComponent<engine::Animator>(
        SlideController("SideMenu", kSideMenuAt, "ShowRightMenu", nullptr, false)));
    GameObject& buttons = PlaceUI(side, "ButtonsHolder", {}, {220.0f, 600.0f});
    RightMenuItem& tissue =
        AddSideTool(buttons, "TissueBox", kTissueEmoji, {0.0f, 150.0f}, holder, nose);
    tissue.animationName = "TissueClean";
    // The wipe belongs to the tool, not to its button, and AnimationEvents goes on the same object
    // as the animator that raises the event.
    tissue.anim = engine::Ref<engine::Animator>(
        tissue.ActiveItem->AddComponent<engine::Animator>(TissueWipeController()));
    tissue.ActiveItem->AddComponent<AnimationEvents>();
    // Equals the count of finished steps at which the tool is due: 2 follows the clean diaper, and
    // the brush's 5 follows the rubbed-in cream.
    tissue.itemPhaseNo = 2;
    tissue.bSnapToTarget = true;
    RightMenuItem& brush =
        AddSideTool(buttons, "ToothbrushButton", kToothbrushEmoji, {0.0f, -100.0f}, holder, mouth);
    brush.animationName = "Toothbrush";
    brush.itemPhaseNo = 5;
    // The brush gets the foam, the dirty teeth and the baby because brushing involves all three.
    brush.psToothbrush = engine::Ref<GameObject>(foam);
    brush.BlackTeeth1 = engine::Ref<engine::Image>(*teeth.GetComponent<engine::Image>());
    brush.babyC = engine::Ref<BabyController>(baby);

    TopMenu& menu = BuildTopMenuBar(canvas, {.dropPoints = {engine::Ref<GameObject>(diaperPoint)}});
    game.topMenu = engine::Ref<TopMenu>(menu);

    Tutorial& hints = BuildMinigameFrame(canvas, game);
    // Done after the frame is built, so that an item held in this layer is drawn over the frame
    // and the menus too.
    holder.transform().SetAsLastSibling();
    GameObject& brushStart = PlaceUI(figure, "TP5FS", {-60.0f, 40.0f}, {10.0f, 10.0f});
    // Adds to both lists at once to keep start and end paired by index. The calls below must
    // follow the order of the steps, since ShowTut passes the count of finished steps: at 3 it
    // gets the fourth pair, the tube.
    const auto aim = [&hints](GameObject& from, GameObject& to) {
        hints.tutStartPos.emplace_back(from);
        hints.tutEndPos.emplace_back(to);
    };
    aim(dirty, *piece.TargetPoint);
    aim(menu.gameObject(), diaperPoint);
    aim(tissue.gameObject(), nose);
    // Start and end are the same where the hint has no path to show: the tube is tapped and the
    // cream rubbed on the spot.
    aim(tube, tube);
    aim(rub, rub);
    // The brushing hint starts on the face, 60 units left of the mouth, rather than at the side
    // menu.
    aim(brushStart, mouth);
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
