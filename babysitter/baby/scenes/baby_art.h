// The baby game's pictures, all drawn at start-up: the four babies' sprite sets, the menu items
// (diapers, onesies, socks and bibs in many colours and patterns), the minigame icons, the
// curtain, the rooms and the small interface pieces.
//
// Paths: "Baby/Baby1/<entry>" ... "Baby/Baby4/<entry>" (entries of SetBabyAtlas),
// "MenuItems/diaper/<name>", "MenuItems/diaper-2/<name>", "MenuItems/Onesie/<name>",
// "BabySitter/Icons/<minigame>", "BabySitter/<piece>". Nothing is drawn until first used.
#pragma once

#include <string>

#include "babysitter/baby/set_baby_atlas.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"

namespace BabySitter {

// The library the baby game's sprites live in (one place to change when libraries become
// per-engine).
engine::SpriteLibrary& BabySprites(engine::Engine& engine);

// Registers every picture above into `library`.
void RegisterBabySitterArt(engine::SpriteLibrary& library);

// The sprite set of "Baby1" ... "Baby4".
BabySpriteSet BabySpriteSetOf(engine::Engine& engine, int set);
// "BabySitter/<piece>" or any other registered path; null (logged) when missing.
engine::SpritePtr BabySprite(engine::Engine& engine, const std::string& path);
// A square emoji sprite of the baby game (registered on first use).
engine::SpritePtr BabyEmoji(engine::Engine& engine, const std::string& emoji, int size = 160);

}  // namespace BabySitter
