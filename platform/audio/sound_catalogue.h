// Sound catalogue: the named, child-friendly sound effects the games play, as synth recipes, and
// the registration of every effect and tune into a ClipLibrary.
//
// Each name has its own recipe so a child hears a different sound for a click, an error, a
// finished task or a countdown. The names:
//   interface: click tap pop error success level_complete win countdown_tick last_seconds_tick
//              hint unlock coin star sparkle cheer popup_show popup_hide tool_click pickup drop
//   cleaning:  scrub sponge_squish dust_puff broom towel spray shower trash_drop door_close
//              drawer_slide light_switch camera_shutter
//   critters:  buzz swat
//   water:     splash bubble plop whoosh
//   tools:     dryer laser hammer electroshock beep
// Loops (shower, dryer, buzz, scrub, towel) start and end softly.
// Registration is lazy: a clip is synthesised the first time the library is asked for it, then kept
// for the process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace engine {

// The recipe called `name` ("click", "pop", "level_complete", ...); nullopt if there is none.
std::optional<SoundRecipe> FindSound(std::string_view name);
// The recipe called `name`; for an unknown name, one log line and the "tap" recipe, so a
// misnamed slot still gives feedback.
SoundRecipe NamedSound(std::string_view name);
// Every name in the catalogue, in a stable order.
const std::vector<std::string>& SoundNames();

// Registers "sfx/<name>" for every catalogue sound and "music/<tune>" for every tune (music box
// voice, see music.h) in `library`. Nothing is synthesised until a clip is asked for.
void RegisterSynthCatalogue(ClipLibrary& library);

}  // namespace engine
