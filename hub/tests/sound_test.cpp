/*
 * Runs the sound manager and the settings switches in a simulated game world and checks what can
 * be heard and what gets stored. The fixture loads a scene and fetches the manager before a test
 * body runs; the tests then call play, stop and toggle methods, step the world by frames or by
 * time, and read back playback state, volume, mute flags and preferences. Playback position and
 * volume only move when the world is stepped, so the order of calls and steps is part of each
 * timing check.
 */
#include <gtest/gtest.h>

#include "hub/tests/hub_test_scenes.h"
#include "kit/game_session.h"
#include "kit/sound_manager.h"
#include "kit/sound_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/testing/world.h"
#include "platform/ui/image.h"

namespace {

using engine::testing::World;

class Sounds : public ::testing::Test {
  protected:
    // A fatal assertion here keeps the test body from running, so the tests can use the manager
    // pointer without a null check.
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("Plain"));
        sounds = SoundManager::Instance(world.engine());
        ASSERT_NE(sounds, nullptr);
    }
    // Walks the manager's direct children, so each child object must carry an audio source: a
    // child without one would put a null into the list that the callers dereference.
    std::vector<engine::AudioSource*> Sources() {
        std::vector<engine::AudioSource*> found;
        for (engine::Transform* child : sounds->transform().children()) {
            found.push_back(child->gameObject().GetComponent<engine::AudioSource>());
        }
        return found;
    }

    // The test framework builds a new fixture for each test, so preferences written by one test do
    // not reach the next through this member.
    World world{RegisterTestContent};
    SoundManager* sounds = nullptr;
};

TEST_F(Sounds, ANewManagerStartsWithSoundOnAndTheGameplayMusic) {
    EXPECT_EQ(world.preferences().GetInt("SoundOn"), 1);
    EXPECT_EQ(SoundManager::soundOn(world.engine()), 1);
    EXPECT_TRUE(sounds->gameplayMusic->isPlaying());
    EXPECT_FALSE(sounds->menuMusic->isPlaying());
}

TEST_F(Sounds, SoundOffMutesEverySourceAndANewManagerTurnsItOnAgain) {
    sounds->SetSound(false);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 0);
    EXPECT_EQ(SoundManager::soundOn(world.engine()), 0);
    for (engine::AudioSource* source : Sources()) {
        EXPECT_TRUE(source->mute);
    }
    sounds->Play_ButtonClick();
    EXPECT_FALSE(sounds->buttonClick->isPlaying());

    // Leaving the house destroys the manager; the next house scene makes a fresh one.
    TearDownGame(world.engine(), GameKind::House);
    ASSERT_TRUE(world.LoadScene("Room"));
    // The old pointer refers to the manager destroyed by the teardown, so it must be fetched again
    // before Sources() follows it.
    sounds = SoundManager::Instance(world.engine());
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(world.preferences().GetInt("SoundOn"), 1);
    for (engine::AudioSource* source : Sources()) {
        EXPECT_FALSE(source->mute);
    }
}

TEST_F(Sounds, ToolClickIsNotRestartedWhileItPlaysButButtonClickIs) {
    sounds->Play_ToolClick();
    world.StepFrames(2);
    // A restart would put the position back to 0, below this saved time, so the later comparison
    // can tell a continued click from a restarted one. The check that it is above 0 keeps that
    // comparison meaningful.
    const float toolTime = sounds->toolClick->time();
    ASSERT_GT(toolTime, 0.0f);
    sounds->Play_ToolClick();
    EXPECT_GE(sounds->toolClick->time(), toolTime);

    sounds->Play_ButtonClick();
    world.StepFrames(2);
    ASSERT_GT(sounds->buttonClick->time(), 0.0f);
    sounds->Play_ButtonClick();
    EXPECT_EQ(sounds->buttonClick->time(), 0.0f);
}

TEST_F(Sounds, StopGameplayMusicFadesOverAbout200FramesAndRestoresTheVolume) {
    ASSERT_TRUE(sounds->gameplayMusic->isPlaying());
    sounds->gameplayMusic->volume = 1.0f;
    sounds->Stop_GameplayMusic();
    // With an even fade from 1.0 over 200 frames, 190 frames leave about 0.05, under the 0.1 limit
    // while still playing; 15 more make 205, past the end.
    world.StepFrames(190);
    EXPECT_TRUE(sounds->gameplayMusic->isPlaying());
    EXPECT_LT(sounds->gameplayMusic->volume, 0.1f);
    world.StepFrames(15);
    EXPECT_FALSE(sounds->gameplayMusic->isPlaying());
    EXPECT_FLOAT_EQ(sounds->gameplayMusic->volume, 1.0f);
}

TEST_F(Sounds, ThePopUpSoundWaitsItsDelay) {
    sounds->Play_PopUp(0.4f);
    // 0.3 falls short of the 0.4 delay; the next step brings the total to 0.5, past it.
    world.Step(0.3f);
    EXPECT_FALSE(sounds->popup->isPlaying());
    world.Step(0.2f);
    EXPECT_TRUE(sounds->popup->isPlaying());
}

TEST_F(Sounds, SettingsReadAnAbsentMusicSwitchAsOn) {
    world.engine().CreateObject("Settings").AddComponent<SoundSettings>();
    EXPECT_EQ(SoundManager::musicOn(world.engine()), 1);
    EXPECT_EQ(SoundManager::soundOn(world.engine()), 1);
}

TEST_F(Sounds, SettingsTogglesFlipTheSwitchesAndMarksButMuteNothing) {
    engine::GameObject& settings = world.engine().CreateObject("Settings");
    auto& toggles = settings.AddComponent<SoundSettings>();
    // Reads the enabled state of the named object's image. The object must exist and have an
    // image, since neither lookup is checked.
    auto mark = [&](const char* name) {
        return world.engine().FindIncludingInactive(name)->GetComponent<engine::Image>()->enabled();
    };
    engine::GameObject& soundMark = world.engine().CreateObject("SoundOnOff");
    // Both marks start disabled, so finding one enabled later proves that the toggle did it.
    soundMark.AddComponent<engine::Image>().SetEnabled(false);
    engine::GameObject& musicMark = world.engine().CreateObject("MusicOnOff");
    musicMark.AddComponent<engine::Image>().SetEnabled(false);

    toggles.SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn(world.engine()), 0);
    EXPECT_TRUE(mark("SoundOnOff"));
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 0);
    // The stored switch is now 0, yet the sources stay unmuted, unlike after SetSound(false).
    for (engine::AudioSource* source : Sources()) {
        EXPECT_FALSE(source->mute);
    }
    toggles.MusicOnOff();
    EXPECT_EQ(SoundManager::musicOn(world.engine()), 0);
    EXPECT_TRUE(mark("MusicOnOff"));
    EXPECT_EQ(world.preferences().GetInt("MusicOn", -1), 0);
    EXPECT_TRUE(sounds->gameplayMusic->isPlaying()) << "music already playing goes on";

    // The second flip brings the switch back to 1 and hides the mark again: a visible mark means
    // off.
    toggles.SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn(world.engine()), 1);
    EXPECT_FALSE(mark("SoundOnOff"));
}

}  // namespace
