// The house's sounds beyond the template's: the room's cheer and reward star, and the cleaning
// (scrub sponge_squish dust_puff broom towel spray shower trash_drop door_close drawer_slide
// light_switch camera_shutter), critter (buzz swat), water (splash bubble plop whoosh) and tool
// (dryer laser hammer electroshock beep) sounds, each its own recipe. Loops (shower, dryer,
// buzz, scrub, towel) start and end softly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth.h"

namespace engine {
class Engine;
}

// Every sound name of the table, in a stable order.
const std::vector<std::string>& HouseSoundNames();
// The recipe called `name`; nullopt if the table has none.
std::optional<engine::SoundRecipe> HouseSoundRecipe(std::string_view name);
// Registers "sfx/<name>" for every sound in the engine's ClipLibrary. Nothing is
// synthesised until a clip is asked for.
void RegisterHouseSounds(engine::Engine& engine);
