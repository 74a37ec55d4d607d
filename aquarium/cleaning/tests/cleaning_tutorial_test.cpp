// The cleaning's pointing hand and the animation events of the tools.
#include <gtest/gtest.h>

#include <set>

#include "aquarium/anim_events.h"
#include "aquarium/cleaning/cleaning_tutorial.h"
#include "aquarium/cleaning_item.h"
#include "aquarium/sound_manager.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

// Gives each test a fresh cleaning scene, so the hand's waiting time starts from zero.
class CleaningHand : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.LoadScene("AquariumCleaning")); }
    // Find passes over hidden objects, so null means the hand is away.
    bool HandShown() { return world.Find("Tutorial/Hand") != nullptr; }
    World world{aquarium_test::AquariumContent};
};

TEST_F(CleaningHand, ComesOnTheToolThenPointsAtTheTank) {
    world.Step(2.9f);
    EXPECT_FALSE(HandShown());
    // Steps single frames from 2.9 seconds on, for at most half a second more, so that the hand is
    // seen on the frame it appears and its start is read before it has moved far from the tool.
    for (int frame = 0; frame < 30 && !HandShown(); ++frame) {
        world.StepFrames(1);
    }
    ASSERT_TRUE(HandShown());
    EXPECT_TRUE(world.Find("Indicator0") != nullptr) << "the tank is lit";
    const engine::Vec2 start = world.Find("Tutorial/Hand")->transform().position();
    const engine::Vec2 net = world.Find("PlayerObjects/FishNet")->transform().position();
    EXPECT_LT((start - net).Length(), 0.5f);
    world.Step(1.2f);
    const engine::Vec2 tank = world.Find("Tank")->transform().position();
    EXPECT_LT((world.Find("Tutorial/Hand")->transform().position() - tank).Length(), 0.2f);
}

// The wait starts again when the finger lifts: the hand is still away 2.9 seconds after the tap
// and is back at 3.1.
TEST_F(CleaningHand, HidesWhileTheFingerIsDownAndReturnsThreeSecondsAfterItLifts) {
    world.Step(3.5f);
    ASSERT_TRUE(HandShown());
    world.TapAt({960.0f, 1000.0f});
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(world.Find("Indicator0"), nullptr);
    world.Step(2.9f);
    EXPECT_FALSE(HandShown());
    world.Step(0.2f);
    EXPECT_TRUE(HandShown());
}

TEST_F(CleaningHand, ATargetAboveTwoPutsOutTheLight) {
    world.Step(3.5f);
    auto* hand = world.engine().FindObjectOfType<Aquarium::CleaningTutorial>();
    // The light moves instead of being added: lighting one target puts out the one before.
    hand->SetTarget(2);
    EXPECT_NE(world.Find("Indicator2"), nullptr);
    EXPECT_EQ(world.Find("Indicator0"), nullptr);
    hand->SetTarget(3);
    EXPECT_EQ(world.Find("Indicator2"), nullptr);
}

// The messages go to the moving child, as its animations would send them, while the flag is read
// on the tool above it and the drawing order on the picture below it.
TEST_F(CleaningHand, ToolAnimationEventsSetTheToolsFlagsOrderAndSounds) {
    engine::GameObject& motion = *world.Find("PlayerObjects/FishNet/Motion");
    auto* tool = world.Find("PlayerObjects/FishNet")->GetComponent<Aquarium::CleaningItem>();
    motion.SendMessage("IsAnimating");
    EXPECT_TRUE(tool->isAnimating);
    motion.SendMessage("NotAnimating");
    EXPECT_FALSE(tool->isAnimating);
    motion.SendMessage("OrderInLayer", 9);
    EXPECT_EQ(world.Find("PlayerObjects/FishNet/Motion/Picture")
                  ->GetComponent<engine::SpriteRenderer>()
                  ->sortingOrder,
              9);
    auto* sounds = Aquarium::SoundManager::Instance(world.engine());
    // The silent case comes first. After a real click the source could still be playing, and this
    // check would say nothing.
    motion.SendMessage("PlayButtonClickSound", 0);
    EXPECT_FALSE(sounds->source("ButtonClick")->isPlaying());
    motion.SendMessage("PlayButtonClickSound", 1);
    EXPECT_TRUE(sounds->source("ButtonClick")->isPlaying());
    motion.SendMessage("PlaySound", std::string("Splash"));
    EXPECT_TRUE(sounds->source("Splash")->isPlaying());
    // There is nothing to check afterwards; the test only shows that an unknown name does no harm.
    motion.SendMessage("PlaySound", std::string("BigParticle"));  // no such sound: nothing
}

// Goes through the whole slot table in the main scene, so a new slot without a clip of its own
// fails here.
TEST(AquariumSounds, EverySlotHasItsOwnAudibleClip) {
    World world(aquarium_test::AquariumContent);
    ASSERT_TRUE(world.LoadScene("AquariumMainScene"));
    auto* sounds = Aquarium::SoundManager::Instance(world.engine());
    ASSERT_NE(sounds, nullptr);
    std::set<const engine::AudioClip*> clips;
    for (const Aquarium::SoundSlot& slot : Aquarium::kSoundSlots) {
        const engine::AudioSource* source = sounds->source(slot.name).Get();
        ASSERT_NE(source, nullptr) << slot.name;
        ASSERT_NE(source->clip, nullptr) << slot.name;
        EXPECT_GT(source->clip->Length(), 0.04f) << slot.name;
        // A set keeps each clip once: if two slots shared one, it would end up smaller than the
        // table.
        clips.insert(source->clip.get());
    }
    EXPECT_EQ(clips.size(), Aquarium::kSoundSlots.size());
    EXPECT_TRUE(sounds->source("MenuMusic")->isPlaying());
}

}  // namespace
