// The music corner: records dropped on the gramophone, the summed playing time driving the baby
// and the bar, the lamp needed as well, and the time counted without a sound manager.
#include <gtest/gtest.h>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/item_action.h"
#include "babysitter/music/minigame8.h"
#include "babysitter/progress_bar.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tests/baby_world.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace {

using engine::testing::World;

// GoogleTest builds a new fixture for each test, so the world, the lamp and the playing time start
// afresh every time. The helpers let engine time pass after their gesture, and that time counts
// towards the totals the tests compare.
class MusicCorner : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("BabySitterMinigame 8"));
        world.Step(2.5f);
        controller = world.engine().FindObjectOfType<BabySitter::Minigame8>();
        ASSERT_NE(controller, nullptr);
    }
    void DropRecord(int number) {
        // A failed ASSERT in a helper leaves just the helper, so the test body goes on and may
        // report further failures after this one.
        ASSERT_TRUE(world.Drag("M07_0" + std::to_string(number), "GramophoneDrop", 0.8f));
        world.Step(0.6f);
    }
    bool RecordPlays(int number) {
        // Records are numbered from 1 and the list from 0, so record 3 reads entry 2. Passing 0
        // would turn -1 into a huge index.
        return controller->RecordsSounds[static_cast<std::size_t>(number - 1)]->isPlaying();
    }
    void TapLamp() {
        ASSERT_TRUE(world.Tap("LampHandle"));
        world.Step(0.5f);
    }
    World world{BabyWorldOptions(3)};
    BabySitter::Minigame8* controller = nullptr;
};

TEST_F(MusicCorner, ASecondRecordReplacesTheFirstAndTheTimeGoesOn) {
    DropRecord(1);
    EXPECT_EQ(controller->PlayingRecordNo, 1);
    EXPECT_TRUE(RecordPlays(1));
    EXPECT_NE(world.Find("psGramophone1"), nullptr) << "notes rise from the horn";
    EXPECT_GT(world.Find("Gramophone/Horn/Sparkles")
                  ->GetComponent<engine::ParticleSystem>()
                  ->particleCount(),
              0)
        << "the horn's beat puffs sparkles";
    world.Step(3.0f);
    const float before = controller->recordPlayingTime;
    // The 0.6 s inside DropRecord and the 3 s step make about 3.6 s, which puts the fill near
    // 0.24.
    EXPECT_GT(before, 3.0f);
    EXPECT_EQ(controller->phase, 2) << "sleepy after 3 s";
    EXPECT_NEAR(controller->progressBar->Fill(), before / 15.0f, 0.01f) << "no smoothing";
    DropRecord(3);
    EXPECT_EQ(controller->PlayingRecordNo, 3);
    EXPECT_FALSE(RecordPlays(1));
    EXPECT_TRUE(RecordPlays(3));
    // A count restarted by the second record would stand near 0.6 here, far below the earlier
    // value of more than 3.
    EXPECT_GT(controller->recordPlayingTime, before);
}

TEST_F(MusicCorner, ARecordDroppedElsewhereFadesAndPlaysNothing) {
    ASSERT_TRUE(world.Drag("M07_02", engine::Vec2{300.0f, 300.0f}, 0.8f));
    world.Step(1.0f);
    EXPECT_EQ(controller->PlayingRecordNo, 0);
    EXPECT_EQ(world.Find("ActiveItemHolder")->transform().childCount(), 0) << "the copy is gone";
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(controller->recordPlayingTime, 0.0f);
}

TEST_F(MusicCorner, TheLampSwitchedOnAndOffBeforeTheEndLeavesItOff) {
    TapLamp();
    EXPECT_TRUE(controller->bLamp);
    TapLamp();
    EXPECT_FALSE(controller->bLamp);
}

TEST_F(MusicCorner, FifteenSecondsOfMusicAndTheLampFinishToTheNextButton) {
    DropRecord(2);
    // With the 0.6 s from DropRecord the total comes to about 15.6 s, just past the 15 s needed.
    world.Step(15.0f);
    EXPECT_NE(world.Find("psSleeping"), nullptr) << "asleep at 15 s";
    EXPECT_FLOAT_EQ(controller->progressBar->Fill(), 1.0f);
    world.Step(1.5f);
    // About 2.1 s have passed since the music reached 15 s, longer than the 1.7 s allowed after
    // the lamp below, so a missing button is down to the lamp and not to a delay.
    EXPECT_EQ(world.Find("ButtonNext"), nullptr) << "the lamp is still off";
    TapLamp();
    world.Step(1.2f);
    ASSERT_NE(world.Find("ButtonNext"), nullptr);
    EXPECT_EQ(controller->babyC->anim->currentStateName(), "Sleeping") << "asleep stays asleep";
    EXPECT_NE(world.Find("psSleeping"), nullptr);
    ASSERT_TRUE(world.Tap("ButtonNext"));
    // Checked before the next step, while the minigame scene that holds the controller has not yet
    // been replaced.
    EXPECT_FALSE(RecordPlays(2)) << "leaving stops the record";
    EXPECT_EQ(world.Find("psGramophone1"), nullptr);
    world.Step(1.6f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "BabySitterSelectMinigame");
}

TEST_F(MusicCorner, WithoutASoundManagerTheTimeIsStillCounted) {
    world.engine().Destroy(&BabySitter::SoundManager::Instance(world.engine())->gameObject());
    // The step lets the destruction take effect before Instance is asked again.
    world.Step(0.1f);
    ASSERT_EQ(BabySitter::SoundManager::Instance(world.engine()), nullptr);
    DropRecord(4);
    EXPECT_EQ(controller->PlayingRecordNo, 4);
    EXPECT_FALSE(RecordPlays(4));
    world.Step(2.0f);
    EXPECT_GT(controller->recordPlayingTime, 2.0f);
}

}  // namespace
