/*
 * Puts the dressing scene together and wires its parts to the MiniGame1 on the camera. The order
 * of building is also the order of drawing, so the baby, flower, dirty pieces, column and menu are
 * created from back to front and a few are moved afterwards. The drop points made on the baby go
 * to the top menu, the basket's target point goes to the dirty pieces, and both serve again as
 * ends of the tutorial's hints. The hints come last because they point at objects that must exist
 * by then.
 */
#include "babysitter/dressing/scenes/minigame1_scene.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/dirty_clothes.h"
#include "babysitter/dressing/mini_game1.h"
#include "babysitter/items/menu_items.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_pieces.h"
#include "babysitter/tutorial.h"
#include "kit/analytics_game_launch_counter.h"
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

constexpr const char* kFlowerEmoji = "\xF0\x9F\x8C\xB8";  // 🌸
constexpr Vec2 kBabyAt{-120.0f, -150.0f};
constexpr float kBabyScale = 0.8f;
constexpr float kColumnX = -800.0f;
constexpr float kButtonSize = 160.0f;
constexpr Color kDirtyTint{0.78f, 0.66f, 0.5f, 1.0f};

// A point on the baby, in baby units.
// The two picture layers "P<menu>/Decoration1" and "/Decoration2" that show an item chosen by a
// tap on its top-menu button (the second one cross-fades a new choice over the first).
GameObject& BuildChosenLayers(GameObject& figure, int menu, Vec2 at) {
    // Both pictures start transparent because nothing is chosen yet. They ignore the pointer, so
    // they cannot catch a tap or drag meant for something beneath them.
    GameObject& layers = PlaceUI(figure, "P" + std::to_string(menu), at, {10.0f, 10.0f});
    for (int layer = 1; layer <= 2; ++layer) {
        GameObject& decoration =
            PlaceUI(layers, "Decoration" + std::to_string(layer), {}, {10.0f, 10.0f});
        auto& picture = decoration.AddComponent<engine::Image>();
        picture.color = engine::Color::White().WithAlpha(0.0f);
        picture.raycastTarget = false;
        picture.preserveAspect = true;
    }
    return layers;
}

// Turns baby units into canvas units for pieces that lie over the baby without being its children.
// The dirty diaper's {0, -340} becomes x = -120 and y = -150 - 340 * 0.8 = -422. Sizes have to be
// scaled by the caller.
Vec2 OnBaby(Vec2 local) {
    return kBabyAt + local * kBabyScale;
}

// The picture is registered once per name and reused when the scene is built again. A second call
// with the same name and another colour therefore gets the first colour.
engine::SpritePtr SideButtonFace(engine::Engine& engine, const std::string& name, Color fill) {
    const std::string path = "BabySitter/" + name;
    if (!BabySprites(engine).Has(path)) {
        engine::RegisterPicture(BabySprites(engine), path, [fill] {
            engine::RoundedRectStyle tile;
            tile.width = 170;
            tile.height = 170;
            tile.radius = 40;
            tile.fill = fill;
            tile.outlineWidth = 8;
            tile.outline = Color::White();
            return engine::RoundedRect(tile);
        });
    }
    return BabySprite(engine, path);
}

// The column waits 400 units left of its place, at x = -1200, and slides to -800 in half a second,
// running slightly past it before it settles. Shown then holds it there. MiniGame1::Start plays
// the state by the name "ShowRightMenu", so the two names must agree.
engine::AnimatorControllerPtr ColumnController() {
    engine::AnimatorController::Builder b("SideColumn");
    b.State("Hidden", 0.1f, true).Position(0.0f, {kColumnX - 400.0f, 0.0f});
    b.State("ShowRightMenu", 0.5f)
        .Position(0.0f, {kColumnX - 400.0f, 0.0f})
        .Position(0.5f, {kColumnX, 0.0f}, engine::Ease::OutBack);
    b.State("Shown", 0.1f, true).Position(0.0f, {kColumnX, 0.0f});
    b.Transition("ShowRightMenu", "Shown").ExitTime(1.0f);
    b.Default("Hidden");
    return b.Build();
}

// Gives null for a menu without items, so the caller's picture then has no sprite.
engine::SpritePtr FirstItemOf(engine::Engine& engine, int menu) {
    const auto sprites = MenuItems(engine).ReturnMenuImages(menu, 1);
    return sprites.empty() ? nullptr : sprites.front();
}

// Makes one draggable piece with its stain and test point. The number is the step at which the
// piece may be taken. The caller still has to set ActiveItemHolder, and Flower where one is
// wanted.
DirtyClothes& AddDirtyPiece(GameObject& holder, const std::string& name, int number, Vec2 at,
                            Vec2 size, engine::SpritePtr sprite, GameObject& basket) {
    GameObject& piece = PlacePicture(holder, name, at, size, std::move(sprite), true);
    piece.GetComponent<engine::Image>()->color = kDirtyTint;
    PlacePicture(piece, "Stain", {size.x * 0.12f, size.y * 0.05f}, size * 0.4f,
                 BabySprite(holder.engine(), "BabySitter/Stain"));
    // Sits at the centre of the piece, so the snap distance is measured from there. It must be
    // created before RequireChild asks for it below.
    PlaceUI(piece, "TestPoint", {}, {10.0f, 10.0f});
    auto& dirty = piece.AddComponent<DirtyClothes>();
    dirty.DirtyItemNo = number;
    dirty.SnapDistance = 1.6f;  // the whole basket takes the piece
    dirty.TargetPoint = engine::Ref<GameObject>(RequireChild(basket, "TargetPoint"));
    dirty.TestPoint = engine::Ref<GameObject>(RequireChild(piece, "TestPoint"));
    return dirty;
}

}  // namespace

void BuildMiniGame1Scene(engine::Engine& engine) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& game = camera.AddComponent<MiniGame1>();
    game.minigame = 0;

    PlacePicture(canvas, "Rug", {-120.0f, -470.0f}, {1100.0f, 200.0f},
                 BabySprite(engine, "BabySitter/Rug"));
    BabyController& baby =
        BuildBabyFigure(canvas, {.position = kBabyAt, .scale = kBabyScale, .minigame = 0});
    game.babyC = engine::Ref<BabyController>(baby);
    // The drop points of diaper, onesie, socks and bib, layered between the body and the head.
    GameObject& figure = baby.gameObject();
    // Each point is inserted at the head's current place and pushes the head up by one. With the
    // head at index 5 the points take 5, 6, 7 and 8 and the head ends at 9, so clothes are drawn
    // over the body and under the head.
    const int headIndex = figure.transform().Find("Head")->GetSiblingIndex();
    const Vec2 points[] = {{0.0f, -300.0f}, {0.0f, -205.0f}, {0.0f, -420.0f}, {0.0f, -60.0f}};
    std::vector<engine::Ref<GameObject>> dropPoints;
    std::vector<GameObject*> chosen;
    for (int layer = 1; layer <= 4; ++layer) {
        GameObject& point =
            PlaceUI(figure, "DropPoint" + std::to_string(layer), points[layer - 1], {10.0f, 10.0f});
        point.transform().SetSiblingIndex(headIndex + layer - 1);
        dropPoints.emplace_back(point);
        chosen.push_back(&BuildChosenLayers(figure, layer, points[layer - 1]));
    }
    // The bib goes over the head's chin.
    dropPoints[3]->transform().SetAsLastSibling();
    // Moved after the bib's drop point, so the chosen bib lies above the head as well.
    chosen[3]->transform().SetAsLastSibling();
    // Puts each chosen picture directly above its own drop point. The index is read afresh on
    // every turn because the insertion before it has shifted the later points: with points at 5
    // and 6, the first picture goes to 6 and the second point is then found at 7.
    for (int layer = 1; layer <= 4; ++layer) {
        chosen[static_cast<std::size_t>(layer - 1)]->transform().SetSiblingIndex(
            dropPoints[static_cast<std::size_t>(layer - 1)]->transform().GetSiblingIndex() + 1);
    }

    GameObject& flower =
        PlaceEmoji(canvas, "Flower", kFlowerEmoji, OnBaby({0.0f, -300.0f}), 230.0f);
    // Invisible from the start, since the fade begins at whatever alpha the image has. Being
    // created before the dirty pieces, the flower lies beneath them.
    flower.GetComponent<engine::Image>()->color = Color::White().WithAlpha(0.0f);

    GameObject& basket = BuildLaundryBasket(canvas, {600.0f, -260.0f});
    GameObject& dirtyHolder = PlaceUI(canvas, "DirtyClothes", {}, {10.0f, 10.0f});
    // The diaper peeks out under the onesie, which has to come off first.
    DirtyClothes& diaper =
        AddDirtyPiece(dirtyHolder, "DirtyDiaper", 1, OnBaby({0.0f, -340.0f}),
                      Vec2{300.0f, 180.0f} * kBabyScale, FirstItemOf(engine, 1), basket);
    diaper.Flower = engine::Ref<GameObject>(flower);
    // Number 0 matches the counter at the start, so this piece can be taken at once, while the
    // diaper's number 1 has to wait for it. Being created second, it also covers most of the
    // diaper.
    AddDirtyPiece(dirtyHolder, "DirtyOnesie", 0, OnBaby({0.0f, -170.0f}),
                  Vec2{340.0f, 400.0f} * kBabyScale, FirstItemOf(engine, 2), basket);
    GameObject& holder = ActiveItemHolderOf(canvas);
    // A held piece moves under this shared holder, which is drawn above the rest of the scene.
    for (const char* name : {"DirtyDiaper", "DirtyOnesie"}) {
        dirtyHolder.transform()
            .Find(name)
            ->gameObject()
            .GetComponent<DirtyClothes>()
            ->ActiveItemHolder = engine::Ref<GameObject>(holder);
    }

    // The side column: one button per layer, showing that layer's first item.
    GameObject& column = PlaceUI(canvas, "RightMenu", {kColumnX - 400.0f, 0.0f}, {200.0f, 700.0f});
    // The column is created at its hidden position, the same one the controller's default state
    // holds, so it does not flash up before the slide.
    game.animRightMenu =
        engine::Ref<engine::Animator>(column.AddComponent<engine::Animator>(ColumnController()));
    game.rmbActive = SideButtonFace(engine, "SideButtonOn", palette::kLemon);
    game.rmbInactive = SideButtonFace(engine, "SideButtonOff", palette::kWallBlue);
    for (int layer = 1; layer <= 4; ++layer) {
        // The four buttons stand at y = 215, 45, -125 and -295. The spacing of 170 leaves a gap of
        // 10 between buttons 160 high.
        GameObject& button = PlacePicture(column, "Layer" + std::to_string(layer),
                                          {0.0f, 215.0f - 170.0f * static_cast<float>(layer - 1)},
                                          {kButtonSize, kButtonSize}, game.rmbInactive, true);
        // The listener is the camera because MiniGame1 is a component there. The layer number
        // travels as the message's argument and arrives as the menu number.
        button.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(camera),
                                                                  "RightMenuButtonClicked", layer);
        PlacePicture(button, "Icon", {}, {120.0f, 120.0f}, FirstItemOf(engine, layer));
        game.rightMenuButtonImages.emplace_back(*button.GetComponent<engine::Image>());
    }

    TopMenu& menu = BuildTopMenuBar(canvas, {.dropPoints = dropPoints});
    game.topMenu = engine::Ref<TopMenu>(menu);

    Tutorial& hints = BuildMinigameFrame(canvas, game);
    // Moved to the end again after the frame is built, so a carried item is drawn over the menu
    // and the frame.
    ActiveItemHolderOf(canvas).transform().SetAsLastSibling();
    // Hints by step: pieces to the basket, then per layer the drag from the menu's first item to
    // the baby, or the tap on the layer's side button.
    const auto aim = [&hints](GameObject* from, GameObject* to) {
        // Adds to both lists even when an end is missing, so that a start and its end keep the
        // same index.
        hints.tutStartPos.emplace_back(from ? engine::Ref<GameObject>(*from)
                                            : engine::Ref<GameObject>());
        hints.tutEndPos.emplace_back(to ? engine::Ref<GameObject>(*to) : engine::Ref<GameObject>());
    };
    GameObject* target = &RequireChild(basket, "TargetPoint");
    // The hint starts at the menu as a whole, because the row is still empty here and gets its
    // buttons during play.
    GameObject* firstItem = &menu.gameObject();
    const auto side = [&column](int layer) {
        return &column.transform().Find("Layer" + std::to_string(layer))->gameObject();
    };
    // The order gives each hint its number: 0 and 1 for the dirty pieces, then 2, 5, 7 and 9 for
    // the drags and 3, 4, 6 and 8 for the taps. MiniGame1 chooses hints by these numbers, so a
    // line moved or inserted here needs the same change in kDragHints and kTapHints.
    aim(&RequireChild(dirtyHolder, "DirtyOnesie"), target);
    aim(&RequireChild(dirtyHolder, "DirtyDiaper"), target);
    aim(firstItem, dropPoints[0].Get());
    aim(side(1), side(1));
    aim(side(2), side(2));
    aim(firstItem, dropPoints[1].Get());
    aim(side(3), side(3));
    aim(firstItem, dropPoints[2].Get());
    aim(side(4), side(4));
    aim(firstItem, dropPoints[3].Get());
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
