/*
 * Draws the pictures of the house map in code and hands them out as shared sprites. Registered
 * pairs a library path with a function that makes the picture; as that function can run after the
 * call has returned, it captures its input by value. Both room tiles start from RoomTile, which
 * takes its colours and emoji from kLooks through MapRoomLookOf, and then lay dirt or sparkles
 * over it. MapEmojiSprite goes to the library directly with the ready emoji recipe. Pixel rows
 * count down from the top, and a later DrawOver covers an earlier one.
 */
#include "house/map/scenes/map_art.h"

#include <algorithm>
#include <cmath>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"

using engine::Color;
using engine::Picture;
namespace palette = engine::palette;

namespace {

// The room tiles and the locked veil share this size; offsets such as `kTileWidth - 130` are
// measured back from the right or bottom edge.
constexpr int kTileWidth = 300;
constexpr int kTileHeight = 260;

// Ordered by room number: room 1 is entry 0. MapRoomLookOf has the count 8 written out, so a
// change in length must be made there too.
constexpr MapRoomLook kLooks[] = {
    {"Bedroom", "\xF0\x9F\x9B\x8F\xEF\xB8\x8F", 0xD6ECFF, 0xC98B4F},      // 🛏️
    {"Bathroom", "\xF0\x9F\x9B\x81", 0xCFF3F0, 0xE8F1F8},                 // 🛁
    {"Kitchen", "\xF0\x9F\x8D\xB3", 0xFFF3C4, 0xE3AE72},                  // 🍳
    {"Living room", "\xF0\x9F\x9B\x8B\xEF\xB8\x8F", 0xFFE0EC, 0xB7794A},  // 🛋️
    {"Study", "\xF0\x9F\x93\x9A", 0xDDF5D0, 0xA8743F},                    // 📚
    {"Playroom", "\xF0\x9F\xA7\xB8", 0xFFE1C6, 0x7FC8F8},                 // 🧸
    {"Hall", "\xF0\x9F\xA7\xA5", 0xE9DDFB, 0xC98B4F},                     // 🧥
    {"Dressing room", "\xF0\x9F\x91\x97", 0xFFD8E8, 0xE3AE72},            // 👗
};

engine::SpritePtr Registered(engine::Engine& engine, const std::string& path,
                             std::function<Picture()> make) {
    // The path is the sprite's key in the library, so two different pictures need two different
    // paths.
    return engine::SpriteLibrary::Of(engine).Obtain(path, engine::PictureRecipe(std::move(make)));
}

// The room's wall, floor and picture, shared by the dirty and the clean tile.
Picture RoomTile(int room) {
    const MapRoomLook& look = MapRoomLookOf(room);
    engine::RoundedRectStyle wall;
    wall.width = kTileWidth;
    wall.height = kTileHeight;
    wall.radius = 30.0f;
    wall.fill = Color::Hex(look.wall);
    wall.outlineWidth = 7.0f;
    wall.outline = Color::White();
    Picture tile = engine::RoundedRect(wall);
    engine::RoundedRectStyle floor;
    // The floor is 286 wide and starts at (7, 173); it ends at x 293 and y 253, which leaves the
    // wall's 7-pixel outline visible around it.
    floor.width = kTileWidth - 14;
    floor.height = 80;
    floor.radius = 24.0f;
    floor.fill = Color::Hex(look.floor);
    engine::DrawOver(tile, engine::RoundedRect(floor), 7, kTileHeight - 87);
    engine::EmojiStyle style;
    style.outline = 5.0f;
    engine::DrawFitted(tile, engine::EmojiPicture(look.emoji, 170, style), kTileWidth * 0.5f,
                       kTileHeight * 0.52f, 170);
    return tile;
}

// A filled triangle with a soft edge, point up, with a darker eave line.
Picture Roof(int width, int height, Color color) {
    Picture roof(width, height);
    const engine::Rgba8 fill = engine::Rgba8::From(color);
    const engine::Rgba8 tiles =
        engine::Rgba8::From(Color::Lerp(color, Color::Hex(0x7A2E2E), 0.35f));
    for (int y = 0; y < height; ++y) {
        // Half the roof's width at the middle of this row. For 1500 by 250 it grows from 1.5 in
        // row 0 to 748.5 in row 249.
        const float half =
            (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * width * 0.5f;
        // Dark bands 4 rows thick repeat every 34 rows, and the last 13 rows form the eave.
        const bool tileLine = (y % 34) < 4 || y > height - 14;
        for (int x = 0; x < width; ++x) {
            // How far the pixel's centre lies inside the slanted edge, measured along the row.
            // Zero or less is outside and stays transparent; below 1 it scales the alpha.
            const float distance = half - std::fabs(static_cast<float>(x) + 0.5f - width * 0.5f);
            if (distance <= 0.0f) {
                continue;
            }
            engine::Rgba8 pixel = tileLine ? tiles : fill;
            pixel.a = static_cast<std::uint8_t>(pixel.a * std::min(distance, 1.0f));
            roof.Set(x, y, pixel);
        }
    }
    return roof;
}

}  // namespace

const MapRoomLook& MapRoomLookOf(int room) {
    // Room 6 gives entry 5, while 0 or 9 gives entry 0, so the index never leaves the table.
    return kLooks[room >= 1 && room <= 8 ? room - 1 : 0];
}

engine::SpritePtr DirtyRoomSprite(engine::Engine& engine, int room) {
    return Registered(engine, "HouseMap/RoomDirty" + std::to_string(room), [room] {
        Picture tile = RoomTile(room);
        // The seed depends on the room alone, so a room's dirt comes out the same whenever its
        // recipe runs. Room 1 uses 7919 to 7922 and room 2 starts at 15838, so no two rooms share
        // a seed.
        const auto seed = static_cast<std::uint32_t>(room * 7919);
        engine::DrawOver(tile, engine::Cobweb(110, seed, engine::WebAnchor::kTopLeft), 8, 8);
        engine::DrawOver(tile, engine::Dirt(110, 70, seed + 1), kTileWidth - 130, kTileHeight - 90);
        engine::DrawOver(tile, engine::Stain(80, 60, seed + 2), 30, kTileHeight - 95, 0.9f);
        engine::DrawOver(tile, engine::Dust(90, 60, seed + 3), kTileWidth - 110, 30, 0.8f);
        return tile;
    });
}

engine::SpritePtr CleanRoomSprite(engine::Engine& engine, int room) {
    return Registered(engine, "HouseMap/RoomClean" + std::to_string(room), [room] {
        Picture tile = RoomTile(room);
        const Picture sparkle = engine::EmojiPicture("\xE2\x9C\xA8", 80);  // ✨
        engine::DrawOver(tile, sparkle, 16, 14);
        engine::DrawOver(tile, sparkle, kTileWidth - 96, 20);
        engine::DrawOver(tile, engine::CheckMark(96), kTileWidth - 110, kTileHeight - 112);
        return tile;
    });
}

engine::SpritePtr LockedOverlaySprite(engine::Engine& engine) {
    return Registered(engine, "HouseMap/Locked", [] {
        engine::RoundedRectStyle veil;
        veil.width = kTileWidth;
        veil.height = kTileHeight;
        // Same corner radius as the tile's wall, so the veil does not stick out at the corners.
        veil.radius = 30.0f;
        veil.fill = Color::Hex(0x3D2C4F, 0.55f);
        Picture picture = engine::RoundedRect(veil);
        engine::DrawFitted(picture, engine::Lock(130), kTileWidth * 0.5f, kTileHeight * 0.5f, 130);
        return picture;
    });
}

engine::SpritePtr HouseWallSprite(engine::Engine& engine) {
    return Registered(engine, "HouseMap/Wall", [] {
        engine::RoundedRectStyle wall;
        wall.width = 1340;
        wall.height = 650;
        wall.radius = 26.0f;
        wall.fill = palette::kWallYellow;
        wall.fillBottom = palette::kWallPeach;
        wall.outlineWidth = 12.0f;
        wall.outline = palette::kWood;
        wall.shadow = engine::ShadowStyle{};
        return engine::RoundedRect(wall);
    });
}

engine::SpritePtr HouseRoofSprite(engine::Engine& engine) {
    return Registered(engine, "HouseMap/Roof", [] {
        constexpr int kWidth = 1500;
        constexpr int kHeight = 250;
        Picture picture(kWidth, kHeight + 10);
        engine::RoundedRectStyle chimney;
        chimney.width = 90;
        chimney.height = 150;
        chimney.radius = 10.0f;
        chimney.fill = Color::Hex(0xB5534A);
        chimney.outlineWidth = 5.0f;
        chimney.outline = Color::Hex(0x7A2E2E);
        // Drawn before the roof, which then hides its foot. The chimney ends at row 160, and the
        // slope reaches its right side at about row 150, so no gap shows below it.
        engine::DrawOver(picture, engine::RoundedRect(chimney), 1080, 10);
        engine::DrawOver(picture, Roof(kWidth, kHeight, Color::Hex(0xE5534B)), 0, 10);
        return picture;
    });
}

engine::SpritePtr MapEmojiSprite(engine::Engine& engine, const std::string& utf8, int size) {
    engine::EmojiStyle style;
    // The outline grows with the picture: size 192 gives 8. It follows from the size, so the path
    // needs only the text and the size to tell sprites apart.
    style.outline = size / 24.0f;
    return engine::SpriteLibrary::Of(engine).Obtain(
        "HouseMap/Emoji_" + utf8 + "_" + std::to_string(size),
        engine::EmojiRecipe(utf8, size, style));
}
