// Room layouts: what each of the eight house rooms looks like and where its anchors are.
//
// A layout is the room picture (wallpaper, floor and furniture, painted once into the sprite
// "BGCompressed/Room<n>") and every start ("A1", ...) and end ("E1", ...) anchor its table names,
// in world units of the room as the player sees it. Start anchors are spread so that no two
// items overlap; end anchors sit where things belong (a shelf, a hook, a drawer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

enum class FurnitureKind { kBox, kWindow, kRug, kShelf, kCircle, kEmoji, kTiles, kMirror };

struct Furniture {
    FurnitureKind kind = FurnitureKind::kBox;
    float x = 0, y = 0, w = 1, h = 1;  // centre and size, world units
    std::uint32_t color = 0xC98B4F;
    const char* emoji = nullptr;
    std::uint32_t accent = 0x8F5B2E;  // outline or second colour
};

struct AnchorSpot {
    std::string name;
    engine::Vec2 position;
    // Spread by the layout rather than placed by hand; one on the wall gets a little shelf.
    bool scattered = false;
    float reach = 0.0f;  // half the size of the item that starts here
};

struct RoomLayout {
    int room = 0;
    std::uint32_t wallColor = 0xFFE1C6;
    std::uint32_t wallAccent = 0xFFD0A8;
    int wallPattern = 0;  // WallpaperPattern
    bool tiledFloor = false;
    std::uint32_t floorColor = 0xC98B4F;
    std::vector<Furniture> furniture;
    std::vector<AnchorSpot> anchors;
    // Per template: degrees the picture is turned by so that it reads upright where it ends up.
    std::vector<std::pair<std::string, float>> preRotations;

    // The spot of anchor `name`, or null.
    const AnchorSpot* Find(const std::string& name) const;
    float PreRotation(const std::string& templateName) const;
};

// The layout of `room` (1..8); room 1's for any other number.
const RoomLayout& LayoutOf(int room);

// World rectangle where items may lie: left of the tool panel, below the top bar.
inline constexpr float kRoomLeft = -8.5f, kRoomRight = 6.6f, kRoomBottom = -4.8f, kRoomTop = 4.0f;
// Nothing starts above this line: the room's top bar (pause, options, clock, task counter) reaches
// down to 155 design pixels from the top of a 16:9 screen, 3.56 world units above the centre.
inline constexpr float kStartTop = 3.5f;
// The floor line between wall and floor.
inline constexpr float kFloorLine = -1.6f;
// Where the rubbish bin stands in every room.
inline constexpr engine::Vec2 kBinPosition{5.9f, -3.9f};
