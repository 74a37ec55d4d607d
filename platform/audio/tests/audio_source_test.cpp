/*
 * Runs AudioSource inside a real Engine and checks what it reports (isPlaying, time) and what
 * reaches the audio back end. Each test builds a fresh engine through the fixture, makes sources
 * holding generated clips, then steps fixed frames of 1/60 s, so elapsed sound time is a frame
 * count and not wall-clock time. Tests about volumes, dropped voices or device pause first swap in
 * RecordingMixer, which logs the calls the AudioSystem makes. The timing checks stay a frame or
 * more away from the exact boundary, so rounding in the summed frame times can't flip them.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The length is cut to whole samples, and each sample has the same non-zero value because these
// tests look at timing and volume, not at the waveform. The name lets a recording back end tell
// clips apart.
AudioClipPtr ClipOfSeconds(float seconds, const char* name = "tone") {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 1000);
    return clip;
}

// A back end that remembers what the system asked of it.
class RecordingMixer : public AudioBackend {
  public:
    std::string name() const override { return "recording"; }
    // Well above the number of voices a test here starts, so voices are dropped only where a test
    // lowers the limit with SetMaxVoices.
    int voiceCapacity() const override { return 64; }
    // Returning true reports that the voice started. The entry in volumes is keyed by id, so later
    // volume changes overwrite it and a stop removes it.
    bool StartVoice(VoiceId id, const AudioClipPtr& clip, const VoiceMix& mix, float) override {
        started.push_back(clip->name);
        volumes[id] = mix.volume;
        return true;
    }
    void SetVoiceVolume(VoiceId id, float volume) override { volumes[id] = volume; }
    void PauseVoice(VoiceId, bool) override {}
    // The id goes into stopped in call order, which lets a test see which voice was dropped, and
    // leaves volumes so that map doesn't keep a stopped voice.
    void StopVoice(VoiceId id) override {
        stopped.push_back(id);
        volumes.erase(id);
    }
    void PauseAll(bool paused) override { devicePaused = paused; }

    std::vector<std::string> started;
    std::vector<VoiceId> stopped;
    // Ordered by id, so iterating visits voices in ascending id order; the one-shot volume test
    // compares against a list in that order.
    std::map<VoiceId, float> volumes;  // voices sounding now
    bool devicePaused = false;
};

class AudioSourceTest : public ::testing::Test {
  protected:
    // The source belongs to an object in the fixture's engine, so the returned reference must not
    // be used after that object is destroyed. The clip is assigned but not played; each test calls
    // Play itself.
    AudioSource& MakeSource(const char* name = "Source", float clipSeconds = 1.0f) {
        auto& source = engine.CreateObject(name).AddComponent<AudioSource>();
        source.clip = ClipOfSeconds(clipSeconds);
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(kFrame);
        }
    }
    // Hands the mixer to the AudioSystem and returns a reference to it. The reference is taken
    // before the move, since the unique_ptr is null afterwards, and it holds only while the system
    // keeps this back end. The tests call this before their first Play so that every voice start
    // is recorded.
    RecordingMixer& UseRecorder() {
        auto mixer = std::make_unique<RecordingMixer>();
        RecordingMixer& ref = *mixer;
        audio().SetBackend(std::move(mixer));
        return ref;
    }
    AudioSystem& audio() { return engine.GetSystem<AudioSystem>(); }

    Engine engine;
};

// One pitch and the frame at which a one-second clip should run out: 60 / pitch, so pitch 2 gives
// frame 30 and pitch 0.5 gives frame 120.
struct LengthCase {
    const char* name;
    float pitch;
    int lastPlayingFrame;  // the clip is one second long

    // GoogleTest finds this by argument-dependent lookup and prints the case name in failures
    // instead of the raw bytes of the struct.
    friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

class PlayLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PlayLengthTest, IsPlayingEndsAfterTheClipLengthOverPitch) {
    AudioSource& source = MakeSource();
    source.pitch = GetParam().pitch;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Stops two frames short of the end, then steps four to land two frames past it. At pitch 2
    // that is frame 28 (0.93 s into the clip, still playing) and frame 32 (1.07 s, over).
    Frames(GetParam().lastPlayingFrame - 2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(source.time(), 0.0f);
    Frames(4);
    EXPECT_FALSE(source.isPlaying());
    // A finished source reports time 0, not the clip length.
    EXPECT_EQ(source.time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Audio, PlayLengthTest,
                         ::testing::Values(LengthCase{"Normal", 1.0f, 60},
                                           LengthCase{"Double", 2.0f, 30},
                                           LengthCase{"Half", 0.5f, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    AudioSource& source = MakeSource();
    source.loop = true;
    source.Play();
    // 200 frames are 3.33 s, so the clip has wrapped three times and the time should be about 0.33
    // s.
    Frames(200);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 1.0f);

    source.loop = false;  // the current pass is the last
    // Clearing loop doesn't cut the sound: about 0.67 s of the pass is left, and 70 frames (1.17
    // s) are enough to finish it but would not end a looping voice.
    Frames(70);
    EXPECT_FALSE(source.isPlaying());
}

// A way of asking for the same half-second delay. The play member is a plain function pointer, so
// the lambdas given to it can't capture anything.
struct DelayCase {
    const char* name;
    void (*play)(AudioSource&);

    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class PlayDelayedTest : public AudioSourceTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(PlayDelayedTest, StartsHalfASecondLater) {
    AudioSource& source = MakeSource();
    GetParam().play(source);
    // A source waiting for its delay already counts as playing, while its time stays at 0 until
    // the sound begins.
    EXPECT_TRUE(source.isPlaying());
    Frames(25);  // 0.42 s: still waiting
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    Frames(10);  // 0.58 s
    EXPECT_GT(source.time(), 0.0f);
    // The one-second clip starts at 0.5 s and so ends at 1.5 s; the last two checks fall on either
    // side of that.
    Frames(50);  // 1.42 s
    EXPECT_TRUE(source.isPlaying());
    Frames(10);  // 1.58 s
    EXPECT_FALSE(source.isPlaying());
}

// The two cases share one set of expectations, so 22050 samples must last as long as 0.5 seconds.
INSTANTIATE_TEST_SUITE_P(
    Audio, PlayDelayedTest,
    ::testing::Values(DelayCase{"Seconds", [](AudioSource& s) { s.PlayDelayed(0.5f); }},
                      DelayCase{"Samples", [](AudioSource& s) { s.PlayDelayedSamples(22050); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, StopEndsAtOncePauseHoldsThePlace) {
    AudioSource& source = MakeSource();
    source.Play();
    Frames(30);
    source.Pause();
    const float heldAt = source.time();
    // Two seconds is longer than the half second of clip left, so a voice that kept running while
    // paused would have ended and lost its time.
    Frames(120);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_EQ(source.time(), heldAt);

    source.UnPause();
    // Brings the clip to about 0.83 s, still short of its end, so the Stop below acts on a voice
    // that is really playing.
    Frames(20);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    // The source reports the stop at once; the system's voice count is read after one more frame.
    Frames(1);
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoice) {
    AudioSource& source = MakeSource();
    source.Play();
    Frames(45);
    source.Play();
    Frames(45);  // 1.5 s since the first play, 0.75 s since the restart
    EXPECT_TRUE(source.isPlaying());
    // Without the restart the one-second clip would have ended at frame 60. The tolerance is
    // slightly more than one frame (0.0167 s).
    EXPECT_NEAR(source.time(), 0.75f, 0.02f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndScaleTheVolume) {
    RecordingMixer& mixer = UseRecorder();
    AudioSource& source = MakeSource("Source", 2.0f);
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(ClipOfSeconds(0.5f, "pop"), 0.5f);
    source.PlayOneShot(ClipOfSeconds(0.5f, "pop"), 1.0f);
    EXPECT_EQ(audio().soundingVoiceCount(), 3);
    std::vector<float> volumes;
    // The map yields voices by id, here the order they were started: the main voice at 0.5, then
    // the pops at 0.5 * 0.5 = 0.25 and 0.5 * 1.0 = 0.5.
    for (auto [id, volume] : mixer.volumes) {
        volumes.push_back(volume);
    }
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.25f, 0.5f}));

    // 40 frames are 0.67 s, past the 0.5 s pops but well within the 2 s main clip.
    Frames(40);  // the pops are over, the main voice goes on
    EXPECT_EQ(audio().soundingVoiceCount(), 1);
    source.Stop();
    source.PlayOneShot(ClipOfSeconds(0.5f, "pop"));
    EXPECT_TRUE(source.isPlaying());  // a one-shot alone counts as playing
    Frames(40);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VoiceLimitDropsTheOldestOneShotFirst) {
    RecordingMixer& mixer = UseRecorder();
    audio().SetMaxVoices(3);
    AudioSource& music = MakeSource("Music", 10.0f);
    music.loop = true;
    music.Play();
    AudioSource& effects = MakeSource("Effects");
    effects.PlayOneShot(ClipOfSeconds(1.0f, "first"));
    // Gives "first" an earlier start than the other one-shots, so it is clearly the oldest.
    Frames(1);
    effects.PlayOneShot(ClipOfSeconds(1.0f, "second"));
    // Music, "first" and "second" already fill the three voices, so this start is the one that
    // forces a voice out.
    effects.PlayOneShot(ClipOfSeconds(1.0f, "third"));

    EXPECT_EQ(audio().soundingVoiceCount(), 3);
    ASSERT_EQ(mixer.stopped.size(), 1u);
    EXPECT_EQ(mixer.stopped.front(),
              2u);  // "first"; the music (voice 1) is older but not a one-shot
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, MuteAndMasterVolumeReachTheMixerWhilePlaying) {
    RecordingMixer& mixer = UseRecorder();
    AudioSource& source = MakeSource();
    source.Play();
    ASSERT_EQ(mixer.volumes.size(), 1u);
    // Looks the voice up again on each call, so it reads the current value. It needs a non-empty
    // map, hence the ASSERT before it.
    auto volume = [&] { return mixer.volumes.begin()->second; };

    source.mute = true;
    // Settings changed on a playing source or on the system are checked after a frame has run,
    // here and below.
    Frames(1);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_TRUE(source.isPlaying());  // muted sound keeps its time

    source.mute = false;
    audio().SetMasterVolume(0.5f);
    Frames(1);
    EXPECT_EQ(volume(), 0.5f);
    audio().SetMasterMute(true);
    Frames(1);
    EXPECT_EQ(volume(), 0.0f);
}

TEST_F(AudioSourceTest, GamePauseKeepsSoundApplicationPauseHoldsIt) {
    RecordingMixer& mixer = UseRecorder();
    AudioSource& source = MakeSource();
    source.Play();
    // Stops game time only: the 30 frames still move the sound on by 0.5 s.
    engine.time().timeScale = 0.0f;
    Frames(30);
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);

    engine.SetApplicationPaused(true);
    EXPECT_TRUE(mixer.devicePaused);
    // Two seconds of frames would finish the clip if the application pause didn't hold it; the
    // time must stay where it was.
    Frames(120);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
    engine.SetApplicationPaused(false);
    EXPECT_FALSE(mixer.devicePaused);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingStopsEveryVoice) {
    AudioSource& first = MakeSource("First");
    first.Play();
    first.PlayOneShot(ClipOfSeconds(1.0f));
    first.gameObject().SetActive(false);
    // One-shots count as playing too, so this also shows that the one-shot ended with the main
    // voice.
    EXPECT_FALSE(first.isPlaying());

    AudioSource& second = MakeSource("Second");
    second.Play();
    engine.Destroy(&second.gameObject());
    // Frames run after Destroy before the count is read. Zero covers the voices of both objects,
    // the deactivated one included.
    Frames(2);
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndNullClipsPlayNothing) {
    GameObject& object = engine.CreateObject("Music");
    // The object is inactive while the clip and the flag are set, so it is the later activation
    // that starts the sound, with both in place.
    object.SetActive(false);
    auto& music = object.AddComponent<AudioSource>();
    music.clip = ClipOfSeconds(1.0f);
    music.playOnAwake = true;
    object.SetActive(true);
    EXPECT_TRUE(music.isPlaying());

    AudioSource& empty = MakeSource("Empty");
    empty.clip = nullptr;
    // Both ways of playing must accept a null clip and leave the source not playing.
    empty.Play();
    empty.PlayOneShot(nullptr);
    EXPECT_FALSE(empty.isPlaying());
}

}  // namespace
}  // namespace engine
