/*
 * Checks Synthesize by measuring the samples it returns: length, peak, loudness over a range and
 * zero crossings, instead of comparing with stored audio. The last tests build a clip with the
 * sound kit and use it for the per-engine ClipLibrary and for a WAV save and load.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/sound_kit.h"
#include "platform/audio/wav_file.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {
namespace {

// Widening to int first matters for -32768, whose absolute value doesn't fit in 16 bits.
int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

// Root mean square over [from, to). The caller must keep from <= to, since the unsigned difference
// would wrap; an empty range gives 0 because the divisor is at least 1.
double Rms(const AudioClip& clip, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to && i < clip.samples.size(); ++i) {
        sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    return std::sqrt(sum / std::max<std::size_t>(1, to - from));
}

TEST(Synth, SameRecipeSameSamplesOtherSeedOtherNoise) {
    SoundRecipe noisy;
    noisy.wave = Waveform::kNoise;
    noisy.duration = 0.1f;
    const AudioClip a = Synthesize(noisy);
    EXPECT_EQ(a.samples, Synthesize(noisy).samples);
    noisy.seed = 2;
    EXPECT_NE(a.samples, Synthesize(noisy).samples);
}

TEST(Synth, LengthMatchesDurationEchoAndLayers) {
    SoundRecipe tone;
    tone.duration = 0.25f;
    EXPECT_EQ(Synthesize(tone).SampleCount(), std::size_t(0.25 * AudioClip::kSampleRate));
    tone.echoDelay = 0.1f;
    tone.echoCount = 2;
    // The voice plus one delay per repeat: 0.25 + 2 * 0.1 = 0.45 s.
    EXPECT_NEAR(Synthesize(tone).Length(), 0.45f, 1e-3f);
    SoundRecipe group;
    group.duration = 0.1f;
    // Copied before group gets its layers, so the layer has none of its own. It ends at 0.5 + 0.1
    // = 0.6 s, well after the parent voice.
    SoundRecipe late = group;
    late.delay = 0.5f;
    group.layers = {late};
    EXPECT_NEAR(RecipeLength(group), 0.6f, 1e-6f);
    EXPECT_NEAR(Synthesize(group).Length(), 0.6f, 1e-3f);
}

TEST(Synth, LoudMixesAreScaledInsteadOfClipping) {
    SoundRecipe loud;
    loud.wave = Waveform::kSquare;
    loud.volume = 1.0f;
    loud.partials = {{2.0f, 1.0f}, {3.0f, 1.0f}};
    // The list copies loud while its layers are still empty, so this makes three voices, each with
    // two full-strength partials, and the sum is far above full scale.
    loud.layers = {loud, loud};
    const AudioClip clip = Synthesize(loud);
    EXPECT_LE(Peak(clip), 32767);
    EXPECT_GT(Peak(clip), 30000);  // scaled to just under full scale, not squashed
    for (std::int16_t s : clip.samples) {
        ASSERT_GT(s, -32768);
    }
}

TEST(Synth, EnvelopeEndsInSilenceAndNothingIsEmpty) {
    SoundRecipe tone;
    tone.duration = 0.3f;
    // Full sustain keeps the tone loud until the release, so a quiet ending can only come from the
    // release itself.
    tone.envelope.sustain = 1.0f;
    const AudioClip clip = Synthesize(tone);
    EXPECT_EQ(clip.samples.back(), 0);
    // The last 40 samples must be under 1% of full scale, while the first half is clearly audible.
    EXPECT_LT(Rms(clip, clip.SampleCount() - 40, clip.SampleCount()), 300.0);
    EXPECT_GT(Rms(clip, 0, clip.SampleCount() / 2), 5000.0);
    SoundRecipe silent;
    silent.volume = 0.0f;
    EXPECT_TRUE(Synthesize(silent).samples.empty());
}

TEST(Synth, SweepRaisesThePitch) {
    // Count zero crossings in the first and last thirds of an upward glide.
    SoundRecipe glide;
    glide.startHz = 200.0f;
    glide.endHz = 800.0f;
    glide.duration = 0.6f;
    const AudioClip clip = Synthesize(glide);
    auto crossings = [&](std::size_t from, std::size_t to) {
        int count = 0;
        for (std::size_t i = from + 1; i < to; ++i) {
            // Counts sign changes; zero counts as positive. The loop starts at from + 1 because it
            // looks back one sample.
            count += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0) ? 1 : 0;
        }
        return count;
    };
    const std::size_t third = clip.SampleCount() / 3;
    // The glide covers a factor of 4, so each third raises the pitch by about 1.59 and the last
    // third averages about 1.59 * 1.59 = 2.5 times the first, above the factor of 2 required.
    EXPECT_GT(crossings(2 * third, 3 * third), 2 * crossings(0, third));
}

AudioClip Coin() {
    return Synthesize(Group({Chime(988.0f, 0.12f, 0.5f), At(Chime(1319.0f, 0.3f, 0.5f), 0.08f)}),
                      "sfx/coin");
}

TEST(ClipLibrary, EachEngineKeepsItsOwnClips) {
    Engine first;
    Engine second;
    ClipLibrary::Of(first).Register("sfx/click", [] { return Coin(); });
    EXPECT_TRUE(ClipLibrary::Of(first).Has("sfx/click"));
    EXPECT_FALSE(ClipLibrary::Of(second).Has("sfx/click"));
    // Asking for a name that was never registered gives null.
    EXPECT_EQ(ClipLibrary::Of(second).Get("sfx/click"), nullptr);
}

TEST(WavFile, RoundTripsSamples) {
    const AudioClip clip = Coin();
    // Setting this variable sends the file to a chosen path, for example to listen to it;
    // otherwise it goes to the test's temporary directory.
    const char* out = std::getenv("LH_SYNTH_WAV");
    const std::string path =
        out ? out : (std::filesystem::path(::testing::TempDir()) / "coin.wav").string();
    ASSERT_TRUE(SaveWav(clip, path));
    // Only samples are compared, because LoadWav names the clip after its path.
    EXPECT_EQ(LoadWav(path).samples, clip.samples);
    Log::Capture capture;
    EXPECT_TRUE(LoadWav("/nonexistent/x.wav").samples.empty());
    EXPECT_TRUE(capture.Contains("WAV not loaded"));
}

}  // namespace
}  // namespace engine
