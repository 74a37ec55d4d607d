// The aquarium's sound table: one synthesiser recipe per sound slot of Aquarium::SoundManager,
// and its two tunes (a calm underwater one for play, a livelier one for the menu).
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"

namespace Aquarium {

// Registers "aquarium/<slot name>" for every sound slot (lazy: synthesised on first use).
void RegisterAquariumSounds(engine::Engine& engine);
// The clip of the slot called `slotName` ("GetWater"); null with a log line when unknown.
engine::AudioClipPtr AquariumClip(engine::Engine& engine, const std::string& slotName);

}  // namespace Aquarium
