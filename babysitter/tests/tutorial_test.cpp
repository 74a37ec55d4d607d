// The hint pointer: it shows the step's gesture, hides, repeats, and stops when the child starts
// using the item it points at.
#include "babysitter/tutorial.h"

#include <gtest/gtest.h>

#include "babysitter/tests/baby_world.h"
#include "platform/ui/canvas_group.h"

namespace {

using BabySitter::Tutorial;

class Hints : public ::testing::Test {
  protected:
    Tutorial& Pointer() { return *Tutorial::Instance(world.engine()); }
    // The hand object is looked up first, so the Tutorial, which Pointer() dereferences without a
    // check, is asked only once the hand exists.
    bool OnScreen() {
        const engine::GameObject* hand = world.Find("Canvas/TutorialHolder/Pointer");
        return hand != nullptr && Pointer().bActive;
    }
    // Steps until the pointer's on-screen state is `shown`; the seconds it took, or -1.
    float Until(bool shown, float limit) {
        // The frame is stepped before the check, and t counts the frames before the matching one:
        // a match on the first frame returns 0, on the 61st about 1. The checks for more than 0
        // therefore also fail on a first-frame match.
        for (float t = 0.0f; t < limit; t += 1.0f / 60.0f) {
            world.StepFrames(1);
            if (OnScreen() == shown) {
                return t;
            }
        }
        return -1.0f;
    }
    engine::testing::World world{BabyWorldOptions()};
};

TEST_F(Hints, TheTapHintShowsOnTheTaskHidesAndComesBack) {
    ASSERT_TRUE(world.LoadScene("BabySitterMinigame 2"));
    const float shown = Until(true, 5.0f);
    ASSERT_GT(shown, 1.0f) << "the first hint waits for the curtain and its delay";
    world.Step(0.1f);
    const engine::Vec2 hand = world.Find("Canvas/TutorialHolder/Pointer")->transform().position();
    const engine::Vec2 task = world.Find("Canvas/ShowerTap")->transform().position();
    EXPECT_NEAR(hand.x, task.x, 0.01f);
    EXPECT_NEAR(hand.y, task.y, 0.01f);
    EXPECT_GT(engine::CanvasGroup::AlphaOf(*world.Find("Canvas/TutorialHolder")), 0.5f);

    // TapRoutine keeps the hand up for 0.8 + 1.0 seconds and HidePointer adds 0.2 before clearing
    // bActive, so about 2 seconds fit within the limit of 3.
    EXPECT_GT(Until(false, 3.0f), 0.0f);
    EXPECT_EQ(Pointer().lastTutorial, "TapOnPosition");
    EXPECT_GT(Until(true, 5.0f), 1.5f) << "it repeats after a pause";
}

TEST_F(Hints, AHintStoppedAsItAppearsLeavesNoPointerBehind) {
    ASSERT_TRUE(world.LoadScene("BabySitterMinigame 2"));
    ASSERT_GT(Until(true, 5.0f), 0.0f);
    // The holder's alpha may still be under HidePointer's threshold here, in which case its checks
    // of the animation state's name have to catch the fade-in.
    Pointer().StopTutorial();  // the frame it shows, while it is still fading in
    world.Step(1.0f);
    EXPECT_FALSE(Pointer().bActive);
    EXPECT_LT(engine::CanvasGroup::AlphaOf(*world.Find("Canvas/TutorialHolder")), 0.05f);
}

TEST_F(Hints, PausingStopsOnlyTheHintThatPointsAtTheItemInUse) {
    // Hits are set against near misses: menu 1 stops phase 2 but menu 2 does not, and "RightMenu "
    // stops phase 1 but not 3.
    const struct {
        const char* scene;
        int phase;
        const char* source;
        bool stops;
    } cases[] = {
        {"BabySitterMinigame 1", 2, "TopMenu 1", true},
        {"BabySitterMinigame 1", 2, "TopMenu 2", false},
        {"BabySitterMinigame 1", 9, "TopMenu 4", true},
        {"BabySitterMinigame 2", 1, "RightMenu ", true},
        {"BabySitterMinigame 2", 3, "RightMenu ", false},
        {"BabySitterMinigame 4", 5, "spoon", true},
        {"BabySitterMinigame 8", 0, "TopMenu 7", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(world.LoadScene(c.scene));
        world.Step(0.1f);
        // StopTutorial clears lastTutorial, so seeding it with a name makes an empty string
        // afterwards the sign that the hint was stopped.
        Pointer().lastTutorial = "TapOnPosition";
        Pointer().phase = c.phase;
        Pointer().PauseTutorial(c.source);
        EXPECT_EQ(Pointer().lastTutorial.empty(), c.stops)
            << c.scene << " phase " << c.phase << " " << c.source;
    }
}

TEST(HintTable, EveryMinigameSceneHasItsStepsAndOthersNone) {
    EXPECT_EQ(BabySitter::HintsOfScene("BabySitterMinigame 1").size(), 10u);
    EXPECT_EQ(BabySitter::HintsOfScene("BabySitterMinigame 2").size(), 9u);
    // List positions are step numbers, so an entry added or dropped in the middle would shift the
    // hints of the later steps.
    EXPECT_EQ(BabySitter::HintsOfScene("BabySitterMinigame 2")[2].from, "TP2FS");
    EXPECT_EQ(BabySitter::HintsOfScene("BabySitterMinigame 5A")[3].delay, 6.0f);
    EXPECT_EQ(BabySitter::HintsOfScene("BabySitterMinigame 7")[1].kind, BabySitter::HintKind::Tap);
    EXPECT_TRUE(BabySitter::HintsOfScene("BabySitterSelectMinigame").empty());
}

}  // namespace
