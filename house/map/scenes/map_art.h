// Map art: the pictures of the house map "Map", as sprites of the engine's library.
//
// Each function registers its recipe on first call (the picture is made when first drawn) and
// returns the shared sprite; paths start with "HouseMap/". Art never fails: a missing emoji font
// gives the art kit's placeholder.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"

// What one room of the house looks like on the map.
struct MapRoomLook {
    const char* title;  // "Bedroom"
    const char* emoji;  // the room's big picture
    unsigned wall;      // 0xRRGGBB
    unsigned floor;
};
// The look of `room` (1..8; room 1's for any other number).
const MapRoomLook& MapRoomLookOf(int room);

// The room's tile as it is before cleaning: cobweb, dirt and a stain over the room's picture.
engine::SpritePtr DirtyRoomSprite(engine::Engine& engine, int room);
// The same tile clean and shining: no dirt, sparkles and a green tick.
engine::SpritePtr CleanRoomSprite(engine::Engine& engine, int room);
// The locked overlay over a tile or a game button: a dark veil with a padlock.
engine::SpritePtr LockedOverlaySprite(engine::Engine& engine);
// The house around the rooms: the wall and the roof with its chimney.
engine::SpritePtr HouseWallSprite(engine::Engine& engine);
engine::SpritePtr HouseRoofSprite(engine::Engine& engine);
// Round icon buttons: the face, and the sound on / off icons.
engine::SpritePtr MapEmojiSprite(engine::Engine& engine, const std::string& utf8, int size);
