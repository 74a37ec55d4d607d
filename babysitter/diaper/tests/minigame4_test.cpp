// The diaper-changing minigame played through drags and taps: the dirty diaper into the basket, a
// clean diaper, the tissue, the cream tube, the rubbing and the toothbrush, each only at its step.
#include <gtest/gtest.h>

#include "babysitter/tests/minigame_play.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"

namespace {

// Plays minigame 3 of the line-up, opened afresh for each test. A test reads the step count and
// the progress bar after its gestures, so each helper also lets enough game time pass for the
// routines behind a gesture to finish.
class Diaper : public BabyMinigamePlay {
  protected:
    void SetUp() override { OpenMinigame(3); }
    // The wait matters as much as the drag: several steps count when an animation ends, not when
    // the finger lifts. A failed ASSERT here leaves only this helper, so the test body goes on.
    void Drag(const std::string& from, const std::string& to, float wait = 1.0f) {
        ASSERT_TRUE(world.Drag(from, to, 0.8f));
        world.Step(wait);
    }
    void Rub() {
        // The spot must already exist, since the result of Find is dereferenced at once. Call this
        // after the cream has faded in.
        const engine::Vec2 at = world.ScreenPointOf(*world.Find("RubCream"));
        for (int i = 0; i < 3; ++i) {
            world.DragAt(at + engine::Vec2{-120.0f, 0.0f}, at + engine::Vec2{120.0f, 60.0f}, 0.6f);
        }
        world.Step(1.0f);
    }
    float TeethDirt() { return world.Find("DirtyTeeth")->GetComponent<engine::Image>()->color.a; }
    // Short brushing strokes to the teeth, each lifted off again, until the step is done.
    void Brush() {
        // Stops as soon as the sixth step counts. The cap of 40 strokes ends the loop even when
        // brushing never completes, so the test fails on its step check instead of hanging.
        for (int stroke = 0; stroke < 40 && Steps() < 6; ++stroke) {
            ASSERT_TRUE(world.Drag("ToothbrushButton", "MouthPoint", 1.6f));
            world.Step(0.4f);
        }
    }
};

TEST_F(Diaper, PlaysFromTheDirtyDiaperToNextAndRotatesTheLineUp) {
    // The longer wait covers the flight into the basket, which lasts one second of fixed time and
    // reports the step at its end.
    Drag("DirtyDiaper", "TargetPoint", 1.8f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_NEAR(Bar(), 1.0f / 6.0f, 1e-3f);
    Drag("M01_03", "DropPoint1");
    EXPECT_EQ(Steps(), 2);
    world.Step(0.6f);  // the side menu slides in
    Drag("TissueBox", "NosePoint", 2.0f);
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(world.Find("CleanWithTissue"), nullptr) << "the nose is clean";
    EXPECT_EQ(world.Find("RubCream"), nullptr);
    ASSERT_TRUE(world.Tap("CreamTubeImage"));
    EXPECT_EQ(Steps(), 4);
    // The two waits sit on either side of the fade: after 0.2 s the spots cannot be rubbed yet,
    // after 0.8 s in all they can.
    world.Step(0.2f);
    EXPECT_EQ(world.Find("RubCream"), nullptr) << "the cream spots are still fading in";
    world.Step(0.6f);
    ASSERT_NE(world.Find("RubCream"), nullptr);
    ASSERT_TRUE(world.Tap("CreamTubeImage"));
    EXPECT_EQ(Steps(), 4) << "the tube counts once";
    Rub();
    EXPECT_EQ(Steps(), 5);
    EXPECT_NEAR(Bar(), 5.0f / 6.0f, 1e-3f);
    EXPECT_EQ(world.Find("SpotsHolderHead/Spot1"), nullptr) << "the rash is gone";
    const float dirt = TeethDirt();
    Brush();
    EXPECT_EQ(Steps(), 6);
    EXPECT_LT(TeethDirt(), dirt);
    LeaveWithNext(3);
}

TEST_F(Diaper, ToolsWaitForTheirStepAndACleanDiaperAgainDoesNotCount) {
    Drag("DirtyDiaper", "TargetPoint", 1.8f);
    world.Step(0.6f);
    Drag("M01_03", "DropPoint1");
    world.Step(0.6f);
    Drag("ToothbrushButton", "MouthPoint", 1.0f);
    EXPECT_EQ(Steps(), 2);
    EXPECT_FLOAT_EQ(TeethDirt(), 1.0f) << "the toothbrush waits for the cream";
    // The step for a clean diaper has been counted, so this one replaces the diaper worn and
    // leaves the count at 2. The single child under the drop point shows that the first copy was
    // removed.
    Drag("M01_05", "DropPoint1");
    EXPECT_EQ(Steps(), 2);
    ASSERT_EQ(world.Find("DropPoint1")->transform().childCount(), 1);
    EXPECT_EQ(world.Find("DropPoint1")->transform().GetChild(0)->gameObject().name(), "M01_05");
}

TEST_F(Diaper, TheTissueWipesTheNoseAndGoesWhenItsWipeEnds) {
    Drag("DirtyDiaper", "TargetPoint", 1.8f);
    world.Step(0.6f);
    Drag("M01_03", "DropPoint1");
    world.Step(0.6f);
    ASSERT_TRUE(world.Drag("TissueBox", "NosePoint", 0.8f));
    // Stops in the middle of the wipe, when the tissue object still exists and the count is still
    // 2. The further 1.5 s carry it past the end of the animation.
    world.Step(0.7f);
    const engine::GameObject* tissue = world.Find("TissueBoxItem");
    ASSERT_NE(tissue, nullptr) << "the tissue is wiping";
    EXPECT_EQ(tissue->GetComponent<engine::Animator>()->currentStateName(), "TissueClean");
    EXPECT_EQ(Steps(), 2);
    world.Step(1.5f);
    EXPECT_EQ(Steps(), 3) << "the wipe's end cleans the nose";
    EXPECT_EQ(world.Find("CleanWithTissue"), nullptr);
}

TEST_F(Diaper, TappingTheRattleShakesIt) {
    ASSERT_TRUE(world.Tap("Rattle"));
    world.Step(0.2f);
    EXPECT_EQ(world.Find("Rattle")->GetComponent<engine::Animator>()->currentStateName(), "Zvecka");
    world.Step(1.0f);
    EXPECT_EQ(world.Find("Rattle")->GetComponent<engine::Animator>()->currentStateName(), "Idle");
    EXPECT_EQ(Steps(), 0) << "a toy, not a step";
}

TEST_F(Diaper, TheTissueWaitsForTheCleanDiaper) {
    Drag("DirtyDiaper", "TargetPoint", 1.8f);
    EXPECT_EQ(Steps(), 1);
    world.Step(0.6f);
    ASSERT_NE(world.Find("TissueBox"), nullptr);
    // The box is already there but the clean diaper is not on, so the full wipe time passes and
    // the nose stays dirty.
    Drag("TissueBox", "NosePoint", 2.0f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_NE(world.Find("CleanWithTissue"), nullptr);
}

}  // namespace
