/*
 * Builds the playroom: the background, three shelves, the floor places, the toys and the hint
 * pointer, all handed to a Minigame6 on the camera. The layout is only provisional, since labels
 * and toys start without a sprite and get their kinds and places when Minigame6 starts. The order
 * in its lists carries meaning, because toys, labels and places are matched there by index. Some
 * objects are linked by name or by parent instead, so names and nesting matter as well.
 */
#include "babysitter/toys/scenes/minigame6_scene.h"

#include <string>

#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_scene_kit.h"
#include "babysitter/toys/minigame6.h"
#include "babysitter/toys/move_toy.h"
#include "babysitter/tutorial.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/scenes/template_builders.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

constexpr int kToys = 9;
constexpr int kPlacesPerShelf = 4;  // the label and three toys
constexpr float kShelfX = 470.0f;
constexpr float kShelfY[] = {300.0f, 100.0f, -100.0f};
constexpr float kPlaceSpacing = 180.0f;
constexpr float kToySize = 135.0f;

// Teddy, ball, duck, car, puzzle piece, train.
constexpr const char* kToyEmoji[] = {"\xF0\x9F\xA7\xB8", "\xE2\x9A\xBD",     "\xF0\x9F\xA6\x86",
                                     "\xF0\x9F\x9A\x97", "\xF0\x9F\xA7\xA9", "\xF0\x9F\x9A\x82"};

engine::Picture PlayroomPicture() {
    engine::Picture wall = engine::Wallpaper(1920, 1080,
                                             {.pattern = engine::WallpaperPattern::kDots,
                                              .base = palette::kWallBlue,
                                              .accent = engine::Color::Hex(0xB9DCFF),
                                              .spacing = 70});
    // Drawn from y 660, the 420 high floor ends exactly at the picture's bottom edge, 1080.
    engine::DrawOver(wall, engine::Wood(1920, 420, 11, {.color = palette::kWoodLight, .planks = 4}),
                     0, 660);
    return wall;
}

engine::Picture ShelfBoard() {
    engine::RoundedRectStyle board;
    board.width = 760;
    board.height = 44;
    board.radius = 14;
    board.fill = palette::kWood;
    board.fillBottom = palette::kWoodDark;
    board.outlineWidth = 4;
    board.outline = palette::kWoodDark;
    return engine::RoundedRect(board);
}

engine::Picture LabelBadge() {
    engine::ShapeStyle badge;
    badge.fill = engine::Color::White();
    badge.outlineWidth = 10;
    badge.outline = palette::kButtonOrange;
    return engine::Circle(150, badge);
}

// A shelf's places in a row above its board; returns them left to right.
std::vector<engine::Ref<GameObject>> BuildShelf(GameObject& canvas, int shelf) {
    engine::Engine& engine = canvas.engine();
    const float x = kShelfX;
    const float y = kShelfY[shelf];
    // The shelf index counts from 0 but the names from 1, so shelf 0 builds "Shelf1" and
    // "Shelf1Place1" to "Shelf1Place4".
    ShowPicture(
        PlaceObject(canvas, "Shelf" + std::to_string(shelf + 1), {x, y - 85.0f}, {760.0f, 44.0f}),
        SceneSprite(engine, "BabySitter/ShelfBoard", ShelfBoard));
    std::vector<engine::Ref<GameObject>> places;
    for (int p = 0; p < kPlacesPerShelf; ++p) {
        // Subtracting 1.5 centres the four places on the shelf: x is 200, 380, 560 and 740 around
        // 470.
        const float px = x + (static_cast<float>(p) - 1.5f) * kPlaceSpacing;
        places.emplace_back(PlaceObject(
            canvas, "Shelf" + std::to_string(shelf + 1) + "Place" + std::to_string(p + 1), {px, y},
            {10.0f, 10.0f}));
    }
    return places;
}

// Two rows of five, the second shifted 60 to the right. Index 7 gives x = -860 + 2 * 200 + 60 =
// -400 and y = -420. Indexes from 10 on would land on places of the second row again.
Vec2 FloorPlace(int index) {
    const int row = index / 5;
    const float x = -860.0f + static_cast<float>(index % 5) * 200.0f + (row == 0 ? 0.0f : 60.0f);
    return {x, row == 0 ? -250.0f : -420.0f};
}

}  // namespace

void BuildMinigame6Scene(engine::Engine& engine) {
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Nursery");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    // Replaces the picture of the background that the shared base has already created.
    RequireChild(canvas, "Background").GetComponent<engine::Image>()->sprite =
        SceneSprite(engine, "BabySitter/Playroom", PlayroomPicture);
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& controller = camera.AddComponent<Minigame6>();
    // A toy's kind is its index in this list. DrawKinds needs at least three entries.
    for (const char* emoji : kToyEmoji) {
        controller.toysSprites.push_back(BabyEmoji(engine, emoji, 160));
    }

    controller.Shelf1Positions = BuildShelf(canvas, 0);
    controller.Shelf2Positions = BuildShelf(canvas, 1);
    controller.Shelf3Positions = BuildShelf(canvas, 2);
    for (int shelf = 0; shelf < 3; ++shelf) {
        // The holder starts under the canvas in the middle of its shelf, so it takes up no place
        // until LabelShelves moves it to one.
        GameObject& holder = PlaceObject(canvas, "LabelHolder" + std::to_string(shelf + 1),
                                         {kShelfX, kShelfY[shelf]}, {150.0f, 150.0f});
        ShowPicture(holder, SceneSprite(engine, "BabySitter/LabelBadge", LabelBadge));
        // At 110 inside a badge of 150, the picture leaves a margin of 20 on each side.
        GameObject& label = PlaceObject(holder, "Label", {}, {110.0f, 110.0f});
        controller.toysShelf.emplace_back(ShowPicture(label, nullptr));
    }

    // One place more than there are toys, so one stays empty and the shuffle decides which.
    for (int place = 0; place < kToys + 1; ++place) {
        controller.StartPositions.emplace_back(PlaceObject(
            canvas, "FloorPlace" + std::to_string(place + 1), FloorPlace(place), {10.0f, 10.0f}));
    }
    // MoveToy looks this object up by name; without it, a dragged toy would stay under its floor
    // place.
    PlaceObject(canvas, "ActiveItemHolder", {}, {10.0f, 10.0f});
    for (int toy = 0; toy < kToys; ++toy) {
        // LayOutToys reaches the MoveToy through the picture's parent, so the picture must stay a
        // direct child of this holder.
        GameObject& holder =
            PlaceObject(canvas, "Toy" + std::to_string(toy + 1), {}, {kToySize, kToySize});
        holder.AddComponent<MoveToy>();
        controller.toys.emplace_back(
            ShowPicture(PlaceObject(holder, "Picture", {}, {kToySize, kToySize}), nullptr, true));
    }

    BuildMinigameCorners(canvas, camera, controller);
    // Both points are placed later by AimHint. The controller and the hint pointer refer to the
    // same two objects, so moving them there also moves the hint's path.
    GameObject& hintStart = PlaceObject(canvas, "HintStart", {}, {10.0f, 10.0f});
    GameObject& hintEnd = PlaceObject(canvas, "HintEnd", {}, {10.0f, 10.0f});
    controller.hintStart = engine::Ref<GameObject>(hintStart);
    controller.hintEnd = engine::Ref<GameObject>(hintEnd);
    Tutorial& hints = BuildHintPointer(canvas, camera);
    hints.tutStartPos.emplace_back(hintStart);
    hints.tutEndPos.emplace_back(hintEnd);
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
