#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/sound_catalogue.h"
#include "platform/audio/wav_file.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {
namespace {

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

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
    EXPECT_NEAR(Synthesize(tone).Length(), 0.45f, 1e-3f);
    SoundRecipe group;
    group.duration = 0.1f;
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
    tone.envelope.sustain = 1.0f;
    const AudioClip clip = Synthesize(tone);
    EXPECT_EQ(clip.samples.back(), 0);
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
            count += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0) ? 1 : 0;
        }
        return count;
    };
    const std::size_t third = clip.SampleCount() / 3;
    EXPECT_GT(crossings(2 * third, 3 * third), 2 * crossings(0, third));
}

class CatalogueSound : public ::testing::TestWithParam<std::string> {};

TEST_P(CatalogueSound, IsAudibleShortUnclippedAndEndsQuietly) {
    const AudioClip clip = Synthesize(NamedSound(GetParam()));
    ASSERT_GT(clip.SampleCount(), 100u);
    EXPECT_LT(clip.Length(), 2.5f);
    EXPECT_LE(Peak(clip), 32767);
    EXPECT_GT(Peak(clip), 2000);
    EXPECT_LT(std::abs(clip.samples.back()), 200);
}

INSTANTIATE_TEST_SUITE_P(Synth, CatalogueSound, ::testing::ValuesIn(SoundNames()),
                         [](const auto& info) { return info.param; });

// A rough sound fingerprint: length, and per quarter of the clip its loudness and brightness
// (zero-crossing rate), so tones, noises, sweeps and rhythms all tell apart.
std::vector<double> Fingerprint(const AudioClip& clip) {
    std::vector<double> f{clip.Length() * 10.0};
    const std::size_t quarter = clip.SampleCount() / 4;
    for (std::size_t q = 0; q < 4; ++q) {
        int crossings = 0;
        for (std::size_t i = q * quarter + 1; i < (q + 1) * quarter; ++i) {
            crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0) ? 1 : 0;
        }
        f.push_back(
            crossings *
            (AudioClip::kSampleRate / static_cast<double>(std::max<std::size_t>(1, quarter))) /
            2000.0);
        f.push_back(Rms(clip, q * quarter, (q + 1) * quarter) / 3000.0);
    }
    return f;
}

TEST(Synth, CatalogueSoundsAreClearlyDifferentFromEachOther) {
    const std::vector<std::string>& names = SoundNames();
    std::vector<std::vector<double>> prints;
    for (const std::string& name : names) {
        prints.push_back(Fingerprint(Synthesize(NamedSound(name))));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            double distance = 0.0;
            for (std::size_t k = 0; k < prints[i].size(); ++k) {
                distance += std::fabs(prints[i][k] - prints[j][k]);
            }
            EXPECT_GT(distance, 1.0) << names[i] << " vs " << names[j];
        }
    }
}

TEST(Synth, UnknownNameLogsAndFallsBackToTap) {
    Log::Capture capture;
    const AudioClip fallback = Synthesize(NamedSound("no_such_sound"));
    EXPECT_EQ(fallback.samples, Synthesize(NamedSound("tap")).samples);
    EXPECT_TRUE(capture.Contains("Sound not in the catalogue: no_such_sound"));
    EXPECT_FALSE(FindSound("no_such_sound").has_value());
}

TEST(Synth, CatalogueRegistersLazilyByName) {
    ClipLibrary library;
    RegisterSynthCatalogue(library);
    EXPECT_TRUE(library.Has("sfx/click"));
    EXPECT_TRUE(library.Has("sfx/level_complete"));
    EXPECT_TRUE(library.Has("music/twinkle"));
    const AudioClipPtr pop = library.Get("sfx/pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->name, "sfx/pop");
    EXPECT_EQ(library.Get("sfx/pop").get(), pop.get());
}

TEST(ClipLibrary, EachEngineKeepsItsOwnClips) {
    Engine first;
    Engine second;
    RegisterSynthCatalogue(ClipLibrary::Of(first));
    EXPECT_TRUE(ClipLibrary::Of(first).Has("sfx/click"));
    EXPECT_FALSE(ClipLibrary::Of(second).Has("sfx/click"));
    EXPECT_EQ(ClipLibrary::Of(second).Get("sfx/click"), nullptr);
}

TEST(WavFile, RoundTripsSamples) {
    const AudioClip clip = Synthesize(NamedSound("coin"));
    const char* out = std::getenv("LH_SYNTH_WAV");
    const std::string path =
        out ? out : (std::filesystem::path(::testing::TempDir()) / "coin.wav").string();
    ASSERT_TRUE(SaveWav(clip, path));
    EXPECT_EQ(LoadWav(path).samples, clip.samples);
    Log::Capture capture;
    EXPECT_TRUE(LoadWav("/nonexistent/x.wav").samples.empty());
    EXPECT_TRUE(capture.Contains("WAV not loaded"));
}

}  // namespace
}  // namespace engine
