/*
 * Builds recipes by filling in SoundRecipe fields, with the richer sounds starting from a plain
 * tone and adding filters, partials or formants. Recipes are passed and returned by value, so a
 * caller can nest them freely.
 */
#include "platform/audio/sound_kit.h"

#include <utility>

namespace engine {

SoundRecipe Tone(Waveform wave, float hz, float endHz, float duration, float volume, Envelope env) {
    SoundRecipe r;
    r.wave = wave;
    r.startHz = hz;
    r.endHz = endHz;
    r.duration = duration;
    r.volume = volume;
    r.envelope = env;
    return r;
}

SoundRecipe NoiseBurst(float duration, float volume, float lowPassHz, float highPassHz,
                       Envelope env, std::uint32_t seed) {
    // The 440 Hz is only a placeholder, as the noise wave has no pitch.
    SoundRecipe r = Tone(Waveform::kNoise, 440.0f, 0.0f, duration, volume, env);
    r.lowPassHz = lowPassHz;
    r.highPassHz = highPassHz;
    r.seed = seed;
    return r;
}

Envelope Pluck(float decay, float release) {
    // A sustain of zero lets the sound die away even before its release.
    return {0.002f, decay, 0.0f, release};
}
Envelope Soft(float attack, float release, float sustain) {
    return {attack, 0.05f, sustain, release};
}

SoundRecipe At(SoundRecipe r, float delay) {
    r.delay = delay;
    return r;
}

SoundRecipe Group(std::vector<SoundRecipe> layers) {
    SoundRecipe r;
    // With no duration or volume the carrier renders nothing itself, and its layers alone set the
    // length.
    r.duration = 0.0f;
    r.volume = 0.0f;
    r.layers = std::move(layers);
    return r;
}

SoundRecipe Chime(float hz, float duration, float volume) {
    // The envelope scales with the note: a 1 s chime decays over 0.6 s towards a quarter level and
    // fades out in its last 0.35 s.
    SoundRecipe r = Tone(Waveform::kTriangle, hz, 0.0f, duration, volume,
                         {0.004f, duration * 0.6f, 0.25f, duration * 0.35f});
    r.partials = {{2.0f, 0.3f}, {3.0f, 0.1f}};
    return r;
}

SoundRecipe VoiceBlip(float hz, float endHz, float duration, float f1, float f2, float volume) {
    SoundRecipe r =
        Tone(Waveform::kSaw, hz, endHz, duration, volume, {0.012f, 0.03f, 0.8f, duration * 0.45f});
    r.formantsHz = {f1, f2};
    r.lowPassHz = 3800.0f;  // a child's voice, not a buzzer: no fizz above the formants
    r.vibratoHz = 9.0f;
    r.vibratoDepth = 0.3f;
    return r;
}

}  // namespace engine
