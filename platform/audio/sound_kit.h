// Sound kit: the small building blocks every game's sound table writes its recipes with (tones,
// filtered noise, envelopes, delayed layers, chimes, voice blips). Pure functions on recipes;
// nothing is synthesised here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/synth.h"

namespace engine {

// A tone of `wave` gliding from `hz` to `endHz` (0: no glide) over `duration` seconds.
SoundRecipe Tone(Waveform wave, float hz, float endHz, float duration, float volume, Envelope env);
// Noise band-passed between `highPassHz` and `lowPassHz`, repeatable through `seed`.
SoundRecipe NoiseBurst(float duration, float volume, float lowPassHz, float highPassHz,
                       Envelope env, std::uint32_t seed);
// A struck, quickly fading envelope.
Envelope Pluck(float decay, float release = 0.02f);
// A held envelope with soft ends.
Envelope Soft(float attack, float release, float sustain = 0.8f);
// `r` starting `delay` seconds into the sound it is layered in.
SoundRecipe At(SoundRecipe r, float delay);
// A silent carrier for layers only.
SoundRecipe Group(std::vector<SoundRecipe> layers);
// A warm, bell-ish note for musical cues (success, fanfare).
SoundRecipe Chime(float hz, float duration, float volume);
// A short voice-like blip ("he", "ha") at `hz`, shaped by two formants.
SoundRecipe VoiceBlip(float hz, float endHz, float duration, float f1, float f2, float volume);

}  // namespace engine
