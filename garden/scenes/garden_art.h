// The garden's pictures, made with the art kit the first time they are asked for and kept in the
// garden's sprite library under "Garden/...".
#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace engine {
class Engine;
class SpriteLibrary;
}  // namespace engine

namespace CleaningGarden {

// The sprite library the garden's pictures live in.
engine::SpriteLibrary& GardenSprites(engine::Engine& engine);

// A round stepping stone of the map path, "Garden/Stone".
engine::SpritePtr StoneSprite(engine::Engine& engine);
// A small pebble between two stones, "Garden/Pebble".
engine::SpritePtr PebbleSprite(engine::Engine& engine);
// The patch of grass under a level stone that takes the taps, "Garden/GrassPatch".
engine::SpritePtr GrassPatchSprite(engine::Engine& engine);
// A padlock, "Garden/Lock".
engine::SpritePtr LockSprite(engine::Engine& engine);
// A dark soil patch for a flower lot, "Garden/Lot".
engine::SpritePtr LotSprite(engine::Engine& engine);
// The emoji `utf8` as a sticker of `size` pixels, "Garden/Emoji_<utf8>_<size>".
engine::SpritePtr GardenEmoji(engine::Engine& engine, const std::string& utf8, int size = 256);

}  // namespace CleaningGarden
