// The baby figure: which sprite set each baby shows, how a minigame dresses it, the crying
// schedule, and the eyes following the finger.
#include <gtest/gtest.h>

#include <cmath>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/baby_eyes_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/baby/set_baby_atlas.h"
#include "babysitter/tests/baby_world.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace {

using BabySitter::BabyController;
using BabySitter::FindInFigure;
using engine::testing::World;

// A scene with one baby figure on a canvas, nothing else.
void FigureScene(engine::Engine& engine) {
    // The canvas comes first because the figure is built as its child. The name "Baby" gives the
    // path "Canvas/Baby" that Root() looks up.
    BuildMainCamera(engine);
    engine::GameObject& canvas = BuildTemplateCanvas(engine);
    BabySitter::BuildBabyFigure(canvas, {.name = "Baby"});
}

class BabyFigure : public ::testing::Test {
  protected:
    // ASSERT_TRUE stops the set-up when the scene does not load, before anything is stepped. The
    // short step lets the figure run some frames before a test touches it.
    void SetUp() override {
        world.engine().scenes().Register("Figure", FigureScene);
        ASSERT_TRUE(world.LoadScene("Figure"));
        world.Step(0.1f);
    }
    engine::GameObject& Root() { return *world.Find("Canvas/Baby"); }
    BabyController& Baby() { return *Root().GetComponent<BabyController>(); }
    BabySitter::SetBabyAtlas& Atlas() { return *Root().GetComponent<BabySitter::SetBabyAtlas>(); }
    engine::Animator& Anim() { return *Root().GetComponent<engine::Animator>(); }
    // Reads the part's own active flag, so a hidden parent makes no difference. A part that does
    // not exist counts as hidden, which means a false result alone does not prove the part is
    // there.
    bool Shown(const std::string& part) {
        engine::GameObject* object = FindInFigure(Root(), part);
        return object != nullptr && object->activeSelf();
    }
    // The image must exist on the figure, because the search result is used without a null check.
    engine::SpritePtr SpriteOf(const std::string& image) {
        return FindInFigure(Root(), image)->GetComponent<engine::Image>()->sprite;
    }
    // Steps frame by frame until the animator enters `state`; the seconds it took, or -1.
    float SecondsUntil(const std::string& state, float limit) {
        // Each round steps first and then looks, and returns the time before that step. A state
        // entered in the very first frame gives 0, and one entered in the 91st gives about 1.5.
        for (float t = 0.0f; t < limit; t += 1.0f / 60.0f) {
            world.StepFrames(1);
            if (Anim().currentStateName() == state) {
                return t;
            }
        }
        return -1.0f;
    }

    World world{BabyWorldOptions(21)};
};

TEST_F(BabyFigure, BabyZeroShowsTheFourthSetAndTheOthersTheirOwn) {
    // Baby 0 is the only one whose number differs from its set, which is why the pairs are written
    // out.
    const struct {
        int baby;
        int set;
    } cases[] = {{0, 4}, {1, 1}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        Atlas().SetBaby(c.baby);
        const BabySitter::BabySpriteSet set = BabySitter::BabySpriteSetOf(world.engine(), c.set);
        // The samples cover the start of the table, the second name of a shared row and two rows
        // after the empty entry 9, so a shifted row would show up.
        EXPECT_EQ(SpriteOf("Head"), set[0]) << "baby " << c.baby;
        EXPECT_EQ(SpriteOf("EyeBallRight"), set[2]) << "baby " << c.baby;
        EXPECT_EQ(SpriteOf("CryMouth0"), set[16]) << "baby " << c.baby;
        EXPECT_EQ(SpriteOf("Nose"), set[18]) << "baby " << c.baby;
    }
    // If two sets held the same head, the head checks above could pass with the wrong set.
    EXPECT_NE(BabySitter::BabySpriteSetOf(world.engine(), 1)[0],
              BabySitter::BabySpriteSetOf(world.engine(), 2)[0]);
}

TEST_F(BabyFigure, EachMinigameDressesTheFigureAndAnUnknownOneChangesNothing) {
    // Minigame 3 is the row with rash, diaper, nose and poop but no clothes.
    Atlas().SetMinigame(3);
    EXPECT_FALSE(Shown("BabyClothes"));
    EXPECT_TRUE(Shown("RedSpots1"));
    EXPECT_TRUE(Shown("RedSpots2"));
    EXPECT_TRUE(Shown("Poop"));
    EXPECT_TRUE(Shown("CleanNose"));
    EXPECT_TRUE(Shown("BabyDiaper"));
    // 8 is the first index past the table, so the parts shown for minigame 3 must still be there.
    Atlas().SetMinigame(8);
    EXPECT_TRUE(Shown("RedSpots1")) << "index 8 is ignored";
    // Going straight from 3 to 4 also proves that parts of the earlier minigame are taken off
    // again.
    Atlas().SetMinigame(4);
    EXPECT_TRUE(Shown("Bib"));
    EXPECT_FALSE(Shown("Poop"));
    Atlas().SetMinigame(7);
    EXPECT_TRUE(Shown("BabyClothes"));
    EXPECT_FALSE(Shown("BabyDiaper"));
}

TEST_F(BabyFigure, ACryingBabyWailsFirstAfterOneAndAHalfToFourSecondsThenEveryFewSeconds) {
    Baby().BabyCryingIdle();
    EXPECT_TRUE(Anim().GetBool("bCrying"));
    const float first = SecondsUntil("BabyCryOpenMouth", 5.0f);
    EXPECT_GE(first, 1.5f);
    // The slack of 0.05 s is three frames, to allow for the frame steps.
    EXPECT_LE(first, 4.0f + 0.05f);
    world.Step(1.3f);  // the wail ends, the baby goes on crying
    EXPECT_EQ(Anim().currentStateName(), "BabyCryingIdle");
    // The 1.3 s already stepped are added back, so the gap is counted from the start of the first
    // wail. If no wail came, the sum would be -1 + 1.3 = 0.3 and fail the lower bound.
    const float second = SecondsUntil("BabyCryOpenMouth", 13.0f) + 1.3f;
    EXPECT_GE(second, 4.5f - 0.05f);
    EXPECT_LE(second, 12.0f + 0.05f);

    Baby().BabyIdle();
    EXPECT_FALSE(Anim().GetBool("bCrying"));
    // 13 s is longer than the longest gap of 12 s, so a schedule still running would be caught
    // here.
    EXPECT_EQ(SecondsUntil("BabyCryOpenMouth", 13.0f), -1.0f) << "another mood ends the wails";
}

TEST_F(BabyFigure, MoodsShowTheirFaces) {
    const struct {
        void (BabyController::*mood)();
        const char* state;
        const char* mouth;
    } moods[] = {
        {&BabyController::BabySleeping, "Sleeping", "EatMouth6"},
        {&BabyController::BabyWaitToEat, "BabyWaitEatAnimation", "EatMouth2"},
        {&BabyController::BabyWaitToBrushTeeth, "BrushTeethWait", "MouthBT1"},
        {&BabyController::BabyBath, "BabyBath", "IdleMouth3"},
    };
    // The moods follow one another on the same figure with no reset, so each must also take over
    // from the one before.
    for (const auto& mood : moods) {
        (Baby().*mood.mood)();
        world.Step(0.1f);
        EXPECT_EQ(Anim().currentStateName(), mood.state);
        EXPECT_TRUE(Shown(mood.mouth)) << mood.state;
    }
    Baby().BabyBrushTeeth(true);
    Baby().BabyWaitToBrushTeeth();
    // Checked without a step in between: the call itself has to clear the flag, not a later frame.
    EXPECT_FALSE(Anim().GetBool("bBrushingTeeth"));
    Baby().BabyBrushTeeth(true);
    world.Step(0.1f);
    EXPECT_EQ(Anim().currentStateName(), "BrushTeeth");
}

TEST_F(BabyFigure, TheEyesFollowTheFingerAndComeBackWhenItLifts) {
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    engine::GameObject& leftBall = FindInFigure(Root(), "EyeLeft")
                                       ->transform()
                                       .Find("Eye_Left/EyeWhite/EyeBallHolder/EyeBall")
                                       ->gameObject();
    // Far to the right of the baby, level with its eyes.
    const engine::Vec2 right =
        events.WorldToScreenPoint(leftBall.transform().position() + engine::Vec2{3.0f, 0.0f});
    // The finger goes down and stays down, so the eyes have a whole second to reach their offset
    // before it is read.
    events.PushPointer(engine::PointerPhase::Down, 0, right);
    world.Step(1.0f);
    const engine::Vec2 looking = BabySitter::EyeOffset(leftBall);
    EXPECT_GT(looking.x, 8.0f);
    EXPECT_NEAR(looking.y, 0.0f, 1.0f);

    // The lift is sent at the same point, so only the end of the touch can bring the eyes back to
    // the middle.
    events.PushPointer(engine::PointerPhase::Up, 0, right);
    world.Step(2.0f);
    EXPECT_NEAR(BabySitter::EyeOffset(leftBall).x, 0.0f, 0.5f);

    const engine::Vec2 below =
        events.WorldToScreenPoint(leftBall.transform().position() + engine::Vec2{0.0f, -3.0f});
    // The second touch uses the same pointer id 0, so following must start anew after a lift.
    events.PushPointer(engine::PointerPhase::Down, 0, below);
    world.Step(1.0f);
    EXPECT_LT(BabySitter::EyeOffset(leftBall).y, -8.0f) << "a later touch is followed again";
    events.PushPointer(engine::PointerPhase::Up, 0, below);
}

}  // namespace
