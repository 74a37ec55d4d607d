#include "house/room/scenes/room_pictures.h"

#include <algorithm>
#include <optional>
#include <set>

#include "house/room/items_data.h"
#include "house/room/scenes/item_looks.h"
#include "house/room/scenes/room_layouts.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"

namespace {

using engine::Color;
using engine::Picture;
namespace palette = engine::palette;

constexpr int kItemPixels = 160;

// Where a world point of the room lands in its picture (pixels, y down).
struct PictureSpace {
    float shift;
    int width() const { return static_cast<int>(kRoomPictureSize.x * kRoomPicturePixelsPerUnit); }
    int height() const { return static_cast<int>(kRoomPictureSize.y * kRoomPicturePixelsPerUnit); }
    float X(float wx) const { return (wx + kRoomPictureSize.x * 0.5f) * kRoomPicturePixelsPerUnit; }
    float Y(float wy) const {
        return (kRoomPictureSize.y * 0.5f - (wy - shift)) * kRoomPicturePixelsPerUnit;
    }
    int Pixels(float units) const { return static_cast<int>(units * kRoomPicturePixelsPerUnit); }
};

void Place(Picture& target, const Picture& piece, const PictureSpace& space, float cx, float cy) {
    engine::DrawOver(target, piece, static_cast<int>(space.X(cx) - piece.Width() * 0.5f),
                     static_cast<int>(space.Y(cy) - piece.Height() * 0.5f));
}

Color Darker(std::uint32_t rgb) {
    const Color c = Color::Hex(rgb);
    return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1.0f};
}

Color Lighter(std::uint32_t rgb, float amount) {
    const Color c = Color::Hex(rgb);
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount,
            1.0f};
}

// Brown enough to be wood: red over green over blue, not too pale.
bool Woody(std::uint32_t rgb) {
    const Color c = Color::Hex(rgb);
    return c.r > c.g && c.g > c.b && c.r - c.b > 0.25f;
}

Picture Rounded(int w, int h, Color fill, Color outline, float width, float radius,
                std::optional<Color> bottom = std::nullopt) {
    engine::RoundedRectStyle style;
    style.width = std::max(1, w);
    style.height = std::max(1, h);
    style.radius = std::min(radius, std::min(w, h) * 0.45f);
    style.fill = fill;
    style.fillBottom = bottom;
    style.outline = outline;
    style.outlineWidth = width;
    return engine::RoundedRect(style);
}

// A piece of furniture as a solid box: shaded face, dark outline, a light top edge, wood grain
// on wooden ones, and door or drawer panels with knobs on the big ones (a wide low box gets
// drawer fronts, a tall one doors).
Picture CabinetPicture(const Furniture& f, int w, int h, const PictureSpace& space) {
    const Color face = Color::Hex(f.color);
    const Color edge = Color::Hex(f.accent);
    engine::RoundedRectStyle style;
    style.width = w;
    style.height = h;
    style.radius = std::min(18.0f, std::min(w, h) * 0.3f);
    style.fill = Lighter(f.color, 0.08f);
    style.fillBottom = Darker(f.color) * Color{1.35f, 1.35f, 1.35f, 1.0f};
    style.outline = edge;
    style.outlineWidth = 5.0f;
    engine::ShadowStyle shadow;
    shadow.offset = {0.0f, 6.0f};
    style.shadow = shadow;
    Picture picture = engine::RoundedRect(style);
    if (h > 24) {
        engine::DrawOver(picture,
                         Rounded(w - 16, std::max(6, h / 10), Lighter(f.color, 0.45f),
                                 Lighter(f.color, 0.45f), 0.0f, 6.0f),
                         8, 6);
    }
    if (Woody(f.color)) {
        // Grain: thin darker streaks, each a little shorter than the face.
        const Color grain{face.r * 0.75f, face.g * 0.75f, face.b * 0.75f, 0.55f};
        for (int line = 1; line <= 4; ++line) {
            const int y = h * line / 5;
            const int inset = 14 + (line * 37) % (std::max(1, w / 5));
            if (w - 2 * inset > 10 && y > 10 && y < h - 8) {
                engine::DrawOver(picture, Rounded(w - 2 * inset, 3, grain, grain, 0.0f, 1.5f),
                                 inset, y);
            }
        }
    }
    const float wUnits = f.w, hUnits = f.h;
    if (wUnits < 1.0f || hUnits < 0.6f) {
        return picture;
    }
    // Panels: drawers across a wide low box, doors side by side on a tall one.
    const bool drawers = wUnits > hUnits * 1.6f;
    const int count = drawers ? std::clamp(static_cast<int>(hUnits / 0.7f), 1, 3)
                              : std::clamp(static_cast<int>(wUnits / 1.3f), 1, 3);
    const int margin = space.Pixels(0.12f);
    const Color panelEdge{edge.r, edge.g, edge.b, 0.85f};
    const int knob = std::max(10, space.Pixels(0.16f));
    const engine::ShapeStyle brass{palette::kGold, {}, 3.0f, Color::Hex(0x8F5B2E), {}};
    for (int i = 0; i < count; ++i) {
        int x, y, pw, ph;
        if (drawers) {
            pw = w - 2 * margin;
            ph = (h - (count + 1) * margin) / count;
            x = margin;
            y = margin + i * (ph + margin);
        } else {
            pw = (w - (count + 1) * margin) / count;
            ph = h - 2 * margin;
            x = margin + i * (pw + margin);
            y = margin;
        }
        if (pw < 12 || ph < 12) {
            continue;
        }
        engine::DrawOver(picture,
                         Rounded(pw, ph, Lighter(f.color, 0.12f), panelEdge, 4.0f, 10.0f,
                                 Darker(f.color) * Color{1.5f, 1.5f, 1.5f, 1.0f}),
                         x, y);
        // The knob: centred on a drawer, by the inner edge of a door.
        const int kx = drawers ? x + pw / 2 - knob / 2
                               : (i % 2 == 0 && count > 1 ? x + pw - knob * 2 : x + knob);
        const int ky = drawers ? y + ph / 2 - knob / 2 : y + ph / 2 - knob / 2;
        engine::DrawOver(picture, engine::Circle(knob, brass), kx, ky);
    }
    return picture;
}

Picture FurniturePicture(const Furniture& f, const PictureSpace& space) {
    const int w = std::max(1, space.Pixels(f.w));
    const int h = std::max(1, space.Pixels(f.h));
    switch (f.kind) {
        case FurnitureKind::kWindow:
            return engine::Window(w, h);
        case FurnitureKind::kRug:
            return engine::Rug(w, h, Color::Hex(f.color), Color::Hex(f.accent));
        case FurnitureKind::kShelf:
            return engine::ShelfPlank(w, h, Color::Hex(f.color));
        case FurnitureKind::kCircle: {
            engine::ShapeStyle style;
            style.fill = Color::Hex(f.color);
            style.outline = Darker(f.color);
            style.outlineWidth = 4.0f;
            return engine::Ellipse(w, h, style);
        }
        case FurnitureKind::kEmoji:
            return engine::EmojiPicture(f.emoji ? f.emoji : "❓", std::min(w, h));
        case FurnitureKind::kMirror: {
            engine::ShapeStyle style;
            style.fill = Color::Hex(f.color);
            style.fillBottom = Color::Hex(0x9FD4F0);
            style.outline = Color::Hex(f.accent);
            style.outlineWidth = 14.0f;
            return engine::Ellipse(w, h, style);
        }
        case FurnitureKind::kTiles:
            return engine::FloorTiles(w, h, 54);
        case FurnitureKind::kBox:
        default:
            return CabinetPicture(f, w, h, space);
    }
}

Picture PaintRoom(const RoomLayout& layout) {
    const PictureSpace space{RoomPictureWorldShift(layout.room)};
    const int floorTop = static_cast<int>(space.Y(kFloorLine));
    engine::WallpaperStyle wall;
    wall.pattern = static_cast<engine::WallpaperPattern>(layout.wallPattern);
    wall.base = Color::Hex(layout.wallColor);
    wall.accent = Color::Hex(layout.wallAccent);
    wall.spacing = 64;
    // The wallpaper is painted down to the bottom, which costs only copied rows, and the opaque
    // floor is then painted over its lower part in place: the room is the only picture held.
    Picture picture = engine::Wallpaper(space.width(), space.height(), wall);
    if (layout.tiledFloor) {
        engine::TiledFloor(picture, floorTop, 96, palette::kTileWhite,
                           Color::Hex(layout.floorColor));
    } else {
        engine::WoodStyle wood;
        wood.color = Color::Hex(layout.floorColor);
        wood.planks = 5;
        engine::WoodFloor(picture, floorTop, 17u + layout.room, wood);
    }
    // Skirting board between wall and floor.
    engine::DrawOver(picture, engine::ShelfPlank(space.width(), 26, palette::kCream), 0,
                     floorTop - 13);
    for (const Furniture& furniture : layout.furniture) {
        Place(picture, FurniturePicture(furniture, space), space, furniture.x, furniture.y);
    }
    // Things spread over the wall stand on little shelves of their own.
    for (const AnchorSpot& spot : layout.anchors) {
        if (spot.scattered && spot.position.y > kFloorLine + 0.4f) {
            const Picture shelf = engine::ShelfPlank(space.Pixels(2.0f * spot.reach + 0.2f),
                                                     space.Pixels(0.16f), palette::kWoodLight);
            Place(picture, shelf, space, spot.position.x, spot.position.y - spot.reach * 0.85f);
        }
    }
    return picture;
}

}  // namespace

float RoomPictureWorldShift(int room) {
    static constexpr float kShift[] = {-50, -20, -30, 58, 0, -30, -40, 58};
    const float design = room >= 1 && room <= 8 ? kShift[room - 1] : 0.0f;
    return design / 108.0f * 0.8f;
}

std::string ItemSpritePath(int room, const std::string& name) {
    return "HouseItems/Room" + std::to_string(room) + "/" + name;
}

void RegisterRoomSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (int room = 1; room <= 8; ++room) {
        engine::SpriteOptions options;
        options.pixelsPerUnit = kRoomPicturePixelsPerUnit;
        // The background is the largest picture of the game: painted only when first drawn, it
        // is never held beside the textures of the scene the child just left.
        const PictureSpace space{RoomPictureWorldShift(room)};
        library.Register("BGCompressed/Room" + std::to_string(room),
                         engine::UnpaintedPictureRecipe(
                             space.width(), space.height(), true,
                             [room] { return PaintRoom(LayoutOf(room)); }, options));
        std::set<std::string> names;
        for (const auto& [key, row] : *ItemsData::Room(room)) {
            const std::string name = ItemNameOfKey(key);
            names.insert(name);
            names.insert(FinishedLookName(name));
            for (const std::string& alternative : SplitList(row.PREFAB2)) {
                names.insert(alternative);
            }
        }
        for (const std::string& name : names) {
            engine::SpriteOptions itemOptions;
            itemOptions.pixelsPerUnit =
                kItemPixels / (kItemUnitsAt40 / 40.0f * RoomItemScale(room) * ItemSizeFactor(name));
            // The room's layout is worked out when a room first needs it, not at start-up.
            engine::RegisterPicture(
                library, ItemSpritePath(room, name),
                [room, name] {
                    return ItemPicture(name, kItemPixels, LayoutOf(room).PreRotation(name));
                },
                itemOptions);
        }
    }
}
