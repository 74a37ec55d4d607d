/*
 * Checks the tune notation and the rendering of tunes to clips. Notes are parsed from
 * comma-separated text into MIDI numbers and beats, and the built-in tunes then go through the
 * same parser so their beat totals can be compared with the length of the rendered clip. The
 * remaining tests look at the samples themselves, for the loop seam, the level and repeatability,
 * and at the failure path, which gives an empty clip and a log line.
 */
#include "platform/audio/music.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.h"

namespace engine {
namespace {

TEST(Music, ParsesPitchesOctavesAccidentalsRestsAndLengths) {
    // Covers each length letter, a dotted half (2 * 1.5 = 3 beats), a triplet eighth (1/3 beat)
    // and a comma with no space after it.
    const auto notes = ParseTune("C4 q, A4 h, F#5 e, Bb3 s, R q, G2 h., E4 et,C0 w");
    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->size(), 8u);
    // C4 is 60 and an octave is 12, so F#5 is 72 + 6 = 78 and Bb3 is 48 + 10 = 58. A rest has -1.
    const int midi[] = {60, 69, 78, 58, -1, 43, 64, 12};
    const float beats[] = {1.0f, 2.0f, 0.5f, 0.25f, 1.0f, 3.0f, 1.0f / 3.0f, 4.0f};
    for (std::size_t i = 0; i < notes->size(); ++i) {
        EXPECT_EQ((*notes)[i].midi, midi[i]) << i;
        EXPECT_NEAR((*notes)[i].beats, beats[i], 1e-6f) << i;
    }
    EXPECT_TRUE((*notes)[4].IsRest());
}

TEST(Music, RejectsBadNotesWithALogLine) {
    // In order: unknown letter, no octave, unknown length, octave out of range, two accidentals,
    // no length, two dots.
    for (const char* bad : {"H4 q", "C q", "C4 x", "C9 q", "C#b4 q", "C4", "C4 q.."}) {
        // A new capture for each case, so a line logged for an earlier note can't satisfy this
        // one.
        Log::Capture capture;
        // A valid note comes first, which shows that one bad note rejects the whole tune.
        EXPECT_FALSE(ParseTune(std::string("C4 q, ") + bad).has_value()) << bad;
        EXPECT_TRUE(capture.Contains(std::string("Tune note not understood: \"") + bad + "\""))
            << bad;
    }
}

TEST(Music, EveryTuneParsesAndRendersToWholeBars) {
    for (const Tune& tune : Tunes()) {
        const auto notes = ParseTune(tune.notes);
        ASSERT_TRUE(notes.has_value()) << tune.name;
        float beats = 0.0f;
        for (const TuneNote& n : *notes) {
            beats += n.beats;
        }
        // 3/4 and 6/8 tunes fill bars of 3 beats, the others bars of 4.
        EXPECT_TRUE(std::fmod(beats, 4.0f) < 1e-3f || std::fmod(beats, 3.0f) < 1e-3f)
            << tune.name << " " << beats;
        const AudioClip clip = RenderTune(tune.name);
        // Beats * 60 / bpm is the length in seconds: 48 beats at 120 bpm give 24 s. The ring of
        // the last note must not add to it.
        EXPECT_NEAR(clip.Length(), beats * 60.0f / tune.bpm, 1e-3f) << tune.name;
        EXPECT_EQ(clip.name, "music/" + tune.name);
    }
}

TEST(Music, LoopSeamIsSmooth) {
    // The tail of the last note wraps into the start, so the jump across the seam is no bigger
    // than an ordinary step between neighbouring samples.
    const AudioClip clip = RenderTune("twinkle", Instrument::MusicBox());
    // Must hold before front() and back() are used, as they need a non-empty clip.
    ASSERT_GT(clip.SampleCount(), 1000u);
    int largestStep = 0;
    for (std::size_t i = 1; i < clip.SampleCount(); ++i) {
        largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
    }
    const int seam = std::abs(clip.samples.front() - clip.samples.back());
    EXPECT_LE(seam, largestStep);
    int peak = 0;
    for (std::int16_t s : clip.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // Rules out a nearly silent clip, for which the seam check would mean little.
    EXPECT_GT(peak, 3000);
    EXPECT_LE(peak, 32767);
}

TEST(Music, InstrumentsSoundDifferentAndRenderingIsDeterministic) {
    const AudioClip box = RenderTune("frere_jacques", Instrument::MusicBox());
    EXPECT_EQ(box.samples, RenderTune("frere_jacques", Instrument::MusicBox()).samples);
    EXPECT_NE(box.samples, RenderTune("frere_jacques", Instrument::Marimba()).samples);
    EXPECT_NE(box.samples, RenderTune("frere_jacques", Instrument::Flute()).samples);
}

TEST(Music, UnknownTuneGivesEmptyClipAndLogLine) {
    Log::Capture capture;
    EXPECT_TRUE(RenderTune("no_such_tune").samples.empty());
    EXPECT_TRUE(capture.Contains("Tune not found: no_such_tune"));
    // The number of built-in tunes; adding or removing one means changing this.
    EXPECT_EQ(TuneNames().size(), 8u);
}

}  // namespace
}  // namespace engine
