/*
 * Runs the real SDL mixer back end under an Engine, with SDL's dummy audio driver in place of a
 * device. One test takes a voice through play, one-shot, seek, both kinds of pause and its natural
 * end, then removes the back end while a looping voice is playing.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

// SDL's dummy driver mixes into nothing, so the real back end runs without a sound card.
class SdlMixerBackendTest : public ::testing::Test {
  protected:
    // Runs before the test body, so the variable is set before Open starts SDL audio. The final 1
    // replaces a value already in the environment.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

AudioClipPtr Tone(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    for (int i = 0; i < static_cast<int>(seconds * AudioClip::kSampleRate); ++i) {
        // A sawtooth repeating every 100 samples, from -15000 to 14700, which fits in 16 bits.
        clip->samples.push_back(static_cast<std::int16_t>((i % 100) * 300 - 15000));
    }
    return clip;
}

TEST_F(SdlMixerBackendTest, PlaysVoicesThroughTheSystemAndKeepsTime) {
    auto backend = SdlMixerBackend::Open(8);
    ASSERT_NE(backend, nullptr);
    // Checked before the move below, which leaves this pointer null.
    EXPECT_EQ(backend->voiceCapacity(), 8);

    Engine engine;
    AudioSystem& audio = engine.GetSystem<AudioSystem>();
    audio.SetBackend(std::move(backend));
    EXPECT_EQ(audio.maxVoices(), 8);

    auto& source = engine.CreateObject("Source").AddComponent<AudioSource>();
    source.clip = Tone(0.5f);
    source.pitch = 1.37f;
    source.Play();
    source.PlayOneShot(Tone(0.2f), 0.5f);
    source.SetTime(0.2f);  // restarts the channel part-way through the chunk
    source.Pause();
    // The source is already paused when the application pauses and resumes, so the two kinds of
    // pause overlap.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    source.UnPause();
    // Half a second of frames. Even the whole clip lasts only 0.5 / 1.37 = 0.36 s at this pitch.
    for (int i = 0; i < 30; ++i) {
        engine.Frame(1.0f / 60.0f);
    }
    EXPECT_FALSE(source.isPlaying());

    // Looping keeps the voice from ending by itself, so the last check depends only on the change
    // of back end.
    source.loop = true;
    source.Play();
    engine.Frame(1.0f / 60.0f);
    EXPECT_TRUE(source.isPlaying());
    audio.SetBackend(nullptr);  // back to silence, the voice goes on
    EXPECT_EQ(audio.backend().name(), "silent");
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine
