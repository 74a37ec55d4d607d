// Room pictures: the painted room backgrounds ("BGCompressed/Room<n>") and the sprites of the
// room's items and overlay, registered in the engine's sprite library.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"

// World size of the room picture: the screen plus a margin for the per-room shift.
inline constexpr engine::Vec2 kRoomPictureSize{2048.0f / 108.0f, 1280.0f / 108.0f};
// Design pixels per world unit of the room picture.
inline constexpr float kRoomPicturePixelsPerUnit = 108.0f;

// Registers every room picture and item sprite (once per engine).
void RegisterRoomSprites(engine::Engine& engine);
// The vertical shift of room `room`'s picture in world units (the room picture holder is
// squeezed to 0.8 of its height, so the shift is too).
float RoomPictureWorldShift(int room);
// The sprite path of an item template's picture.
std::string ItemSpritePath(int room, const std::string& name);
