// The baby sound manager: plays that do not restart, restarts, delayed plays and the sound
// switch, the sounds stopped when a scene is left, and the music switch.
#include "babysitter/sound_manager.h"

#include <gtest/gtest.h>

#include "babysitter/level_transition.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/tests/baby_world.h"
#include "platform/audio/audio_source.h"

namespace {

using BabySitter::SoundManager;
using engine::testing::World;

// The tests call the sound manager that comes with the home scene, step time and then look at the
// audio source behind a slot name. Delays and fades advance only while the world is stepped, so
// checks made without a step see the immediate effect of a call. The sound switch and the music
// switch are separate states, and both belong to the engine's world. Source dereferences the slot
// unchecked, so it needs a name the manager knows.
class BabySounds : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("BabySitterHomeScene"));
        world.Step(0.1f);
        ASSERT_NE(Sounds(), nullptr);
    }
    SoundManager* Sounds() { return SoundManager::Instance(world.engine()); }
    engine::AudioSource& Source(const std::string& slot) { return *Sounds()->Slot(slot); }

    World world{BabyWorldOptions()};
};

TEST_F(BabySounds, EverySlotHasItsOwnClipAndTheMusicLoopsFromTheStart) {
    std::set<std::string> clips;
    for (const auto& [slot, source] : Sounds()->slots) {
        ASSERT_TRUE(source && source->clip) << slot;
        EXPECT_GT(source->clip->SampleCount(), 0u) << slot;
        // A clip without a name is entered under its slot, or all unnamed clips would collapse
        // into one entry. Two slots sharing a named clip make the set smaller than the slot list
        // and fail the count below.
        clips.insert(source->clip->name.empty() ? slot : source->clip->name);
    }
    EXPECT_EQ(clips.size(), Sounds()->slots.size());
    EXPECT_TRUE(Source("gameplayMusic").isPlaying());
    EXPECT_TRUE(Source("gameplayMusic").loop);
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 1);
}

TEST_F(BabySounds, PlayDoesNotRestartAPlayingSoundButStopAndPlayDoes) {
    Sounds()->Play_Sound("BabyCry");
    world.Step(0.5f);
    const float played = Source("BabyCry").time();
    ASSERT_GT(played, 0.3f);
    Sounds()->Play_Sound("BabyCry");
    // No time is stepped since the position was read, so a restart would show as a value near 0
    // instead of about 0.5 s.
    EXPECT_GE(Source("BabyCry").time(), played);
    Sounds()->StopAndPlay_Sound("BabyCry");
    EXPECT_TRUE(Source("BabyCry").isPlaying());
    EXPECT_LT(Source("BabyCry").time(), 0.05f);
}

TEST_F(BabySounds, ADelayedPlayEndingAfterSoundWasSwitchedOffStaysSilent) {
    Sounds()->Play_Sound("Towel", 0.5f);
    Sounds()->StopAndPlay_SoundDelayed("Bubble", 0.5f);
    world.Step(0.2f);
    // Switched off at 0.2 s, between the request and its end at 0.5 s, so the switch has to be
    // looked at when the delay runs out and not only when the play is asked for.
    Sounds()->SetSound(false);
    world.Step(0.6f);
    EXPECT_FALSE(Source("Towel").isPlaying());
    EXPECT_FALSE(Source("Bubble").isPlaying());
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 0);
    EXPECT_TRUE(Source("ButtonClick").mute);

    Sounds()->Play_Sound("Towel");
    Sounds()->Play_ButtonClick();
    EXPECT_FALSE(Source("Towel").isPlaying()) << "nothing plays while sound is off";
    EXPECT_FALSE(Source("ButtonClick").isPlaying());

    Sounds()->SetSound(true);
    Sounds()->Play_Sound("Towel", 0.3f);
    world.Step(0.4f);
    EXPECT_TRUE(Source("Towel").isPlaying());
}

TEST_F(BabySounds, LeavingASceneStopsTheRegisteredSoundsOnly) {
    Sounds()->Play_Sound("Blender");
    Sounds()->AddStopOnExit("Blender");
    Sounds()->Play_Sound("BabyCry");  // registered by every baby figure
    Sounds()->Play_Sound("Chimes");
    ASSERT_TRUE(Source("Blender").isPlaying());
    BabySitter::LevelTransition::Instance(world.engine())
        ->HideSceneAndLoadNext("BabySitterSelectMinigame");
    // Far too short for the scene to change: the registered sounds stop as the curtain is
    // requested. Chimes was never registered and plays on.
    world.Step(0.05f);
    EXPECT_FALSE(Source("Blender").isPlaying());
    EXPECT_FALSE(Source("BabyCry").isPlaying());
    EXPECT_TRUE(Source("Chimes").isPlaying());
    EXPECT_TRUE(Sounds()->listStopSoundOnExit().empty());
}

TEST_F(BabySounds, TheMusicSwitchOffLeavesFadesAndVolumeChangesWithoutEffect) {
    engine::AudioSource& music = Source("gameplayMusic");
    SoundManager::musicOn(world.engine()) = 0;
    Sounds()->Stop_Music();
    Sounds()->ChangeSoundVolume("gameplayMusic", 0.5f, 0.0f);
    // Outlasts the 0.5 s volume change, so an effect that was merely late would be seen.
    world.Step(1.0f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, Sounds()->OriginalMusicVolume);

    SoundManager::musicOn(world.engine()) = 1;
    Sounds()->ChangeSoundVolume("gameplayMusic", 0.5f, 0.0f);
    world.Step(0.6f);
    EXPECT_NEAR(music.volume, 0.0f, 0.01f);
    Sounds()->ChangeSoundVolume("gameplayMusic", 0.5f, 3.0f);  // clamped to full volume
    world.Step(0.6f);
    EXPECT_NEAR(music.volume, 1.0f, 0.01f);
    Sounds()->Stop_Music();
    world.Step(0.5f);
    // The volume had been raised to 1.0 just before, so the last check shows that stopping
    // restores the original volume and leaves neither the faded nor the raised one.
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, Sounds()->OriginalMusicVolume)
        << "the fade gives the volume back";
}

}  // namespace
