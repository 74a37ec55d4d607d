// Synth: turns a short sound recipe (tone, sweep, noise, envelope, filters, echo, layers) into an
// AudioClip of 16-bit mono samples at AudioClip::kSampleRate.
//
// Synthesis is pure: the same recipe (noise seed included) gives the same samples on every run and
// machine. Nothing is cached here; the ClipLibrary keeps each clip once made (each game's
// scenes/sounds.cpp holds the named sounds it plays, written with sound_kit.h). Output never clips:
// a mix that would exceed full scale is scaled down to fit, and every voice ends on its release, so
// clips end in silence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

enum class Waveform { kSine, kSquare, kTriangle, kSaw, kNoise };

// Attack, decay and release in seconds; sustain is the level (0..1) held between decay and release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;
};

// An extra sine above the fundamental, at `ratio` times its pitch.
struct Partial {
    float ratio = 2.0f;
    float amplitude = 0.5f;
};

struct SoundRecipe {
    Waveform wave = Waveform::kSine;
    float startHz = 440.0f;
    float endHz = 0.0f;     // pitch at the end (an exponential glide); 0 keeps startHz
    float duration = 0.2f;  // seconds of this voice, release included
    Envelope envelope;
    float volume = 0.6f;  // 0..1 of full scale
    float duty = 0.5f;    // square waves: fraction of the cycle that is high
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // semitones
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;      // 0..1 of the loudness
    float noiseMix = 0.0f;          // 0 pure tone .. 1 pure noise
    float lowPassHz = 0.0f;         // 0 for no low-pass
    float lowPassEndHz = 0.0f;      // cut-off at the end (a filter sweep); 0 keeps lowPassHz
    float highPassHz = 0.0f;        // 0 for no high-pass
    std::vector<float> formantsHz;  // resonances that make a tone voice-like ("aa", "ee")
    std::vector<Partial> partials;
    float echoDelay = 0.0f;  // seconds between repeats; 0 for no echo
    float echoDecay = 0.4f;  // loudness of each repeat relative to the previous
    int echoCount = 3;
    std::uint32_t seed = 1;  // noise seed
    float peak = 0.0f;       // if above 0: the finished mix is scaled so its loudest sample is
                             // this fraction of full scale (keeps a family of sounds level)
    float delay = 0.0f;      // when used as a layer: start time in the parent sound
    std::vector<SoundRecipe> layers;  // more voices mixed in at their own delays
};

// The samples of `recipe`, named `name`. A voice with no duration or volume adds nothing; a
// recipe with nothing audible gives an empty clip.
AudioClip Synthesize(const SoundRecipe& recipe, std::string name = {});
// How long Synthesize's clip will be, in seconds (voice, echo tail and layers).
float RecipeLength(const SoundRecipe& recipe);
// The frequency in Hz of MIDI note `midi` (69 is A4, 440 Hz).
float MidiToHz(float midi);

}  // namespace engine
