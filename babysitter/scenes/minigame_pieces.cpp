/*
 * Assembles UI objects that several minigames share: placed pictures, the frame around the play
 * area, a sliding menu bar and a laundry basket. PlaceUI creates and positions an object,
 * PlacePicture gives it an image and PlaceEmoji supplies that image from an emoji; the larger
 * builders stack these. They wire as they go, storing what they build as references in the
 * controller, the TopMenu or the TopMenuButtons. The bar and the basket get animators that start
 * in a resting state, and the moves wait to be played by name.
 */
#include "babysitter/scenes/minigame_pieces.h"

#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/progress_bar.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/tutorial.h"
#include "kit/scenes/scene_kit.h"
#include "platform/anim/animator.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

constexpr const char* kHomeEmoji = "\xF0\x9F\x8F\xA0";          // 🏠
constexpr const char* kNextEmoji = "\xE2\x96\xB6\xEF\xB8\x8F";  // ▶️
constexpr const char* kBasketEmoji = "\xF0\x9F\xA7\xBA";        // 🧺
constexpr float kRowHeight = 200.0f;
constexpr float kRowWidth = 1480.0f;
// How far above its shown height the bar rests while hidden. The animator's hidden key and the
// bar's starting position both add it, so the two agree from the start.
constexpr float kMenuHiddenLift = 420.0f;

// Slides the bar between two heights: with y = 300 it rests at 720, and "ShowMenu" brings it down
// to 300 in 0.4 s. Each move ends on the very position its resting state holds, so the exit
// transition causes no jump. No transition leaves "Hidden" or "Shown"; the moves have to be played
// from code.
engine::AnimatorControllerPtr TopMenuController(float y) {
    const Vec2 shown{0.0f, y};
    const Vec2 hidden{0.0f, y + kMenuHiddenLift};
    engine::AnimatorController::Builder b("TopMenuBar");
    b.State("Hidden", 0.1f, true).Position(0.0f, hidden);
    b.State("ShowMenu", 0.4f).Position(0.0f, hidden).Position(0.4f, shown, engine::Ease::OutBack);
    b.State("Shown", 0.1f, true).Position(0.0f, shown);
    b.State("HideMenu", 0.3f).Position(0.0f, shown).Position(0.3f, hidden, engine::Ease::InQuad);
    b.Transition("ShowMenu", "Shown").ExitTime(1.0f);
    b.Transition("HideMenu", "Hidden").ExitTime(1.0f);
    b.Default("Hidden");
    return b.Build();
}

// The keys scale the child "Picture" and not the basket itself, so a sibling such as "TargetPoint"
// keeps its place during the squash. The picture goes wide and low (1.2 by 0.85), then narrow and
// tall (0.9 by 1.1), and is back at 1 by 0.5 s, which is the scale "Idle" holds.
engine::AnimatorControllerPtr BasketController() {
    engine::AnimatorController::Builder b("LaundryBasket");
    b.State("Idle", 0.1f, true).Child("Picture").Scale(0.0f, 1.0f);
    b.State("Basket", 0.5f)
        .Child("Picture")
        .Scale(0.0f, 1.0f)
        .Scale(0.15f, {1.2f, 0.85f})
        .Scale(0.3f, {0.9f, 1.1f})
        .Scale(0.5f, 1.0f);
    b.Transition("Basket", "Idle").ExitTime(1.0f);
    b.Default("Idle");
    return b.Build();
}

}  // namespace

// Anchor and pivot are both the middle, so `position` counts from the parent's centre to the
// object's centre: {0, 40} sits 40 units above it.
GameObject& PlaceUI(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object;
}

// The sprite keeps its proportions inside `size`, so a box of another shape leaves empty margins
// instead of stretching the picture.
GameObject& PlacePicture(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                         engine::SpritePtr sprite, bool touchable) {
    GameObject& object = PlaceUI(parent, name, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = touchable;
    return object;
}

// `size` sets the square the picture fills on the canvas; the 160 passed to BabyEmoji stays the
// same whatever the size.
GameObject& PlaceEmoji(GameObject& parent, const std::string& name, const std::string& emoji,
                       Vec2 position, float size, bool touchable) {
    return PlacePicture(parent, name, position, {size, size},
                        BabyEmoji(parent.engine(), emoji, 160), touchable);
}

// The buttons send their operations to the object that carries `controller`, so the handlers for
// "ButtonHomeClicked" and "ButtonNextClicked" must be reachable there. Call it once per canvas: a
// second call would build a second set and point the controller at that one.
Tutorial& BuildMinigameFrame(GameObject& canvas, MinigameController& controller) {
    GameObject& camera = controller.gameObject();
    controller.progressBar = engine::Ref<ProgressBar>(BuildProgressBar(canvas));
    controller.ButtonHome =
        engine::Ref<GameObject>(AddBabyButton(canvas, camera,
                                              {.name = "ButtonHome",
                                               .emoji = kHomeEmoji,
                                               .position = {140.0f, -130.0f},
                                               .operation = "ButtonHomeClicked"},
                                              palette::kButtonOrange));
    // Anchored to the bottom right corner, so the offsets run inwards: 200 to the left and 190 up.
    // Home keeps the default top left anchor, hence its positive x and negative y.
    GameObject& next = AddBabyButton(canvas, camera,
                                     {.name = "ButtonNext",
                                      .emoji = kNextEmoji,
                                      .position = {-200.0f, 190.0f},
                                      .anchor = {1.0f, 0.0f},
                                      .size = {300.0f, 280.0f},
                                      .operation = "ButtonNextClicked"},
                                     palette::kButtonGreen);
    AddPulse(next, 0.9f, 1.12f);
    controller.ButtonNext = engine::Ref<GameObject>(next);
    controller.psLevelCompleted = engine::Ref<GameObject>(BuildCelebration(canvas));
    return BuildHintPointer(canvas, camera);
}

// Looks for the holder before making one, so a scene and BuildTopMenuBar can both ask, in either
// order, and share the same object.
GameObject& ActiveItemHolderOf(GameObject& canvas) {
    if (engine::Transform* holder = canvas.transform().Find("ActiveItemHolder")) {
        return holder->gameObject();
    }
    GameObject& holder = PlaceUI(canvas, "ActiveItemHolder", {}, {10.0f, 10.0f});
    return holder;
}

namespace {

// Big arrows at both ends of the bar, below it, for a row too long for its window.
void BuildScrollArrows(GameObject& bar, GameObject& row, GameObject& viewport) {
    engine::Engine& engine = bar.engine();
    // The scrolling component needs both the row and its window, so the two must exist before the
    // arrows are built.
    auto& buttons = bar.AddComponent<TopMenuButtons>();
    buttons.content = engine::Ref<GameObject>(row);
    buttons.viewport = engine::Ref<GameObject>(viewport);
    // "ArrowPrev" is built first, so it is entry 0 of `arrows` and "ArrowNext" entry 1. Their
    // centres lie at x = -680 and 680 (1480 / 2 - 60) and y = -160, which puts the top edge of a
    // 110 high arrow 5 units below the row.
    for (const bool forward : {false, true}) {
        const std::string name = forward ? "ArrowNext" : "ArrowPrev";
        GameObject& arrow = PlaceUI(
            bar, name,
            {(forward ? 1.0f : -1.0f) * (kRowWidth * 0.5f - 60.0f), -(kRowHeight * 0.5f + 60.0f)},
            {130.0f, 110.0f});
        const std::string sprite = "BabySitter/MenuArrow" + std::string(forward ? "Next" : "Prev");
        // The library may hold the picture from an earlier build, and then it is used as it is.
        // Both directions share one drawing, turned by 180 degrees for "Prev".
        if (!BabySprites(engine).Has(sprite)) {
            engine::RegisterPicture(BabySprites(engine), sprite, [forward] {
                engine::ShapeStyle style;
                style.fill = palette::kButtonOrange;
                style.fillBottom = engine::Color::Hex(0xF07C1E);
                style.outlineWidth = 6.0f;
                style.outline = engine::Color::White();
                style.shadow = engine::ShadowStyle{};
                return engine::Arrow(110, style, forward ? 0.0f : 180.0f);
            });
        }
        auto& picture = arrow.AddComponent<engine::Image>();
        picture.sprite = BabySprite(engine, sprite);
        picture.preserveAspect = true;
        picture.raycastTarget = true;
        arrow.AddComponent<TopMenuArrow>().forward = forward;
        buttons.arrows.emplace_back(arrow);
    }
}

}  // namespace

// Builds the bar in its hidden place, then the window, the row inside it, the menu with its
// references, the animator and last the arrows. The arrows hang on the bar and not in the window,
// whose mask would cut them off.
TopMenu& BuildTopMenuBar(GameObject& canvas, const TopMenuBarDef& def) {
    engine::Engine& engine = canvas.engine();
    GameObject& bar = PlaceUI(canvas, "TopMenu", {0.0f, def.y + kMenuHiddenLift},
                              {kRowWidth + 40.0f, kRowHeight + 20.0f});
    auto& shelf = bar.AddComponent<engine::Image>();
    engine::RoundedRectStyle style;
    // At 760 by 110 the shelf is drawn at half the bar's 1520 by 220, so both sides stretch by two
    // and the rounded ends keep their shape.
    style.width = 760;
    style.height = 110;
    style.radius = 50;
    style.fill = engine::Color::White().WithAlpha(0.8f);
    style.outlineWidth = 6;
    style.outline = palette::kButtonBlue;
    if (!BabySprites(engine).Has("BabySitter/MenuShelf")) {
        engine::RegisterPicture(BabySprites(engine), "BabySitter/MenuShelf",
                                [style] { return engine::RoundedRect(style); });
    }
    shelf.sprite = BabySprite(engine, "BabySitter/MenuShelf");
    shelf.raycastTarget = true;  // a drag on the shelf scrolls a long row
    GameObject& viewport = PlaceUI(bar, "Viewport", {}, {kRowWidth, kRowHeight});
    viewport.AddComponent<engine::RectMask2D>();
    // Made without PlaceUI because its anchor differs: the row's centre lies at x = -740 from the
    // middle of the 1480 wide window, so a button at 740 in the row appears in the middle.
    GameObject& row = engine::CreateUIObject(engine, "Row", &viewport.transform());
    // The menu lays its buttons out from the row's centre: the centre sits at the left edge.
    row.GetComponent<engine::RectTransform>()->Set({0.0f, 0.5f}, {0.5f, 0.5f}, {},
                                                   {kRowWidth, kRowHeight});
    auto& menu = bar.AddComponent<TopMenu>();
    menu.scrollContent = engine::Ref<GameObject>(row);
    GameObject& parked = PlaceUI(canvas, "HiddenMenuButtons", {}, {10.0f, 10.0f});
    parked.SetActive(false);
    menu.HidenButtonsHolder = engine::Ref<GameObject>(parked);
    menu.ActiveItemHolder = engine::Ref<GameObject>(ActiveItemHolderOf(canvas));
    menu.DragTargetPositions = def.dropPoints;
    // File numbers start at 1 and the list at 0: entry 0 holds "icon_socks_1" and entry 9
    // "icon_socks_10".
    for (int i = 1; i <= 10; ++i) {
        menu.ItemiSprites.push_back(
            BabySprites(engine).Get("MenuItems/diaper-2/icon_socks_" + std::to_string(i)));
    }
    menu.animTopMenu =
        engine::Ref<engine::Animator>(bar.AddComponent<engine::Animator>(TopMenuController(def.y)));
    BuildScrollArrows(bar, row, viewport);
    return menu;
}

// The child names matter: the animator finds "Picture" by name.
GameObject& BuildLaundryBasket(GameObject& parent, Vec2 position) {
    GameObject& basket = PlaceUI(parent, "Basket", position, {340.0f, 340.0f});
    PlaceEmoji(basket, "Picture", kBasketEmoji, {}, 340.0f);
    PlaceUI(basket, "TargetPoint", {0.0f, 40.0f}, {10.0f, 10.0f});
    basket.AddComponent<engine::Animator>(BasketController());
    return basket;
}

}  // namespace BabySitter
