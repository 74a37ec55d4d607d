// The bathing minigame played through taps, drags and rubs: the tap fills the tub, a toy, the
// soap, the shampoo and its lather, the shower on and off, the plug and the towel, each only in
// its turn.
#include <gtest/gtest.h>

#include <vector>

#include "babysitter/bathing/bubbles_list_holder.h"
#include "babysitter/bathing/cleaning_tool.h"
#include "babysitter/bathing/minigame2.h"
#include "babysitter/items/item_messages.h"
#include "babysitter/tests/minigame_play.h"
#include "platform/anim/animator.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"

namespace {

using BabySitter::CleaningTool;
using BabySitter::Distance;
using engine::Vec2;

// Drives the scene through the pointer, as a player would, and reads the outcome from Minigame2,
// the bubbles list and the animators. FillTub, GiveToy, Soap, PourShampoo and Lather build on each
// other and must be called in this order, because the game takes each tool only in its turn. A
// failed ASSERT inside a helper leaves only that helper, not the test that called it.
class Bath : public BabyMinigamePlay {
  protected:
    void SetUp() override { OpenMinigame(1); }

    BabySitter::Minigame2& Game() { return *engine().FindObjectOfType<BabySitter::Minigame2>(); }
    int Phase() { return Game().phase; }
    CleaningTool& Tool(const char* name) { return *world.Find(name)->GetComponent<CleaningTool>(); }
    std::size_t Bubbles() { return Game().bubblesAnimHolder->bubblesAnim.size(); }
    Vec2 At(const char* path) { return world.ScreenPointOf(*world.Find(path)); }

    // A finger that stays down across several moves, for rubbing.
    void Press(Vec2 at) {
        Push(engine::PointerPhase::Down, at);
        world.StepFrames(1);
    }
    // Spreads the way over frames at 60 a second: 0.5 s gives 30 moves, and less than 1/60 s gives
    // none. `from` is copied first because each Push overwrites `finger_`, and the steps would
    // otherwise pile up on each other.
    void MoveTo(Vec2 to, float seconds) {
        const Vec2 from = finger_;
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 1; i <= frames; ++i) {
            Push(engine::PointerPhase::Move,
                 from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            world.StepFrames(1);
        }
    }
    // Sends no pointer event, so the finger stays down and still while time passes.
    void Hold(float seconds) { world.Step(seconds); }
    void Lift() {
        Push(engine::PointerPhase::Up, finger_);
        world.StepFrames(1);
    }
    // Picks up `tool`, brings it onto the baby and rubs left and right for `seconds`.
    void RubWith(const char* tool, float seconds) {
        Press(At(tool));
        MoveTo(At("BellyPoint"), 0.6f);
        // One pass is two strokes of half a second, so 6.0 gives six passes and 2.5 would give
        // three. The points are looked up anew for each stroke and so follow the baby if it moves.
        for (float rubbed = 0.0f; rubbed < seconds; rubbed += 1.0f) {
            MoveTo(At("BellyLeft"), 0.5f);
            MoveTo(At("BellyRight"), 0.5f);
        }
        Lift();
    }

    void FillTub() {
        ASSERT_TRUE(world.Tap("ShowerTap"));
        // The tap runs for 4 s; the fifth leaves room for the phase to change.
        world.Step(5.0f);
        ASSERT_EQ(Phase(), 2);
    }
    void GiveToy(const char* toy = "M05_01") {
        ASSERT_TRUE(world.Drag(toy, "ToyPoint", 0.8f));
        world.Step(1.0f);
    }
    void Soap() {
        RubWith("Soap", 6.0f);
        world.Step(1.5f);
        ASSERT_EQ(Phase(), 4);
    }
    void PourShampoo() {
        ASSERT_TRUE(world.Drag("Shampoo", "HeadArea", 1.2f));
        // The pour takes 1.4 s; the rest lets the bottle go home and the head become ready for
        // rubbing.
        world.Step(2.5f);
    }
    void Lather() {
        // Finding the patch works only after PourShampoo, since it is inactive until then.
        const Vec2 head = At("ShampooHead");
        Press(head + Vec2{-120.0f, 0.0f});
        for (int stroke = 0; stroke < 3; ++stroke) {
            MoveTo(head + Vec2{120.0f, 20.0f}, 0.5f);
            MoveTo(head + Vec2{-120.0f, 0.0f}, 0.5f);
        }
        Lift();
        world.Step(1.2f);
    }

  private:
    // The tests use design coordinates and the event system takes window ones. `finger_` keeps the
    // design point, so Lift lets go exactly where the last move ended.
    void Push(engine::PointerPhase phase, Vec2 design) {
        finger_ = design;
        engine().GetSystem<engine::EventSystem>().PushPointer(
            phase, 0, engine().GetSystem<engine::Screen>().DesignToWindow(design));
    }
    Vec2 finger_{};
};

// One whole game. Seven steps fill the bar, so it is checked against Steps / 7. The phase changes
// on its own schedule and is read separately.
TEST_F(Bath, PlaysFromTheTapToNextAndRotatesTheLineUp) {
    engine::GameObject* water = world.Find("BathWater");
    EXPECT_EQ(water, nullptr) << "the tub starts empty";
    ASSERT_TRUE(world.Tap("ShowerTap"));
    // The step counts before the phase moves on: after 2.3 s the 2 s rise is over, but phase 2 is
    // expected only after a further 2.5 s.
    world.Step(2.3f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_NEAR(Bar(), 1.0f / 7.0f, 1e-3f);
    water = world.Find("BathWater");
    ASSERT_NE(water, nullptr);
    world.Step(2.5f);
    ASSERT_EQ(Phase(), 2);
    // The tub front is at -330, so the limit is -250: the full water at -225 passes, the low water
    // at -365 would not.
    EXPECT_GT(water->transform().localPosition().y,
              world.Find("TubFront")->transform().localPosition().y + 80.0f)
        << "the water shows over the side of the tub";

    GiveToy();
    EXPECT_EQ(Steps(), 2);
    ASSERT_EQ(world.Find("ToyPoint")->transform().childCount(), 1);

    Soap();
    EXPECT_EQ(Steps(), 3);
    EXPECT_NEAR(Bar(), 3.0f / 7.0f, 1e-3f);
    EXPECT_EQ(Bubbles(), 50u) << "fifty soap bubbles end soaping";

    PourShampoo();
    EXPECT_EQ(Steps(), 3) << "pouring alone is not the lather";
    Lather();
    EXPECT_EQ(Steps(), 4);
    EXPECT_EQ(Bubbles(), 70u) << "the lather joins the soap bubbles";
    ASSERT_EQ(Phase(), 5);

    // Copied because the holder's list is emptied while the bubbles are still fading. The Refs in
    // the copy turn empty once the bubbles are destroyed, which is checked 2.1 s later.
    std::vector<engine::Ref<engine::Animator>> foam = Game().bubblesAnimHolder->bubblesAnim;
    ASSERT_TRUE(world.Tap("ShowerTap"));
    world.Step(1.2f);
    EXPECT_EQ(Phase(), 7);
    EXPECT_EQ(Bubbles(), 0u);
    ASSERT_TRUE(foam.front());
    EXPECT_EQ(foam.front()->currentStateName(), "Hide") << "the foam fades before it goes";
    world.Step(2.1f);
    EXPECT_FALSE(foam.front());
    EXPECT_FALSE(foam.back());
    ASSERT_TRUE(world.Tap("ShowerTap"));
    // Turning the shower on gave no step; turning it off gives one at once, before any time has
    // passed.
    EXPECT_EQ(Steps(), 5);
    world.Step(1.2f);
    ASSERT_EQ(Phase(), 9);

    const float toyHeight = world.Find("ToyPoint")->transform().localPosition().y;
    ASSERT_TRUE(world.Drag("Plug", "PlugOut", 1.0f));
    world.Step(1.5f);
    EXPECT_EQ(Steps(), 6);
    EXPECT_NEAR(Bar(), 6.0f / 7.0f, 1e-3f);
    // The step comes with the pulled plug, but phase 11 has to wait for the water, which takes 2.5
    // s to run out.
    world.Step(2.0f);
    ASSERT_EQ(Phase(), 11);
    EXPECT_LT(world.Find("ToyPoint")->transform().localPosition().y, toyHeight - 800.0f)
        << "the toys go down with the water";

    RubWith("BathTowel", 5.0f);
    EXPECT_EQ(Steps(), 7);
    for (const char* drops : {"psBabyWet1", "psBabyWet2", "psBabyWet3"}) {
        const auto* animator = world.Find(drops)->GetComponent<engine::Animator>();
        EXPECT_NE(animator->currentStateName(), "Drip") << drops << " still drips";
    }
    LeaveWithNext(1);
}

// Tries all four tools before the tub is filled, then the tap and a second toy out of turn. Steps,
// bubbles and the tools' places show that none of it counts.
TEST_F(Bath, EachToolWaitsForItsTurnAndGoesHome) {
    const struct {
        const char* tool;
        const char* spot;
    } tools[] = {
        {"Soap", "BellyPoint"},
        {"Shampoo", "HeadArea"},
        {"Plug", "PlugOut"},
        {"BathTowel", "BellyPoint"},
    };
    for (const auto& use : tools) {
        const Vec2 home = world.Find(use.tool)->transform().position();
        ASSERT_TRUE(world.Drag(use.tool, use.spot, 1.0f));
        world.Step(1.5f);
        EXPECT_FALSE(Tool(use.tool).bIskoriscen) << use.tool;
        EXPECT_NEAR(Distance(world.Find(use.tool)->transform().position(), home), 0.0f, 1e-3f)
            << use.tool << " stayed where it was";
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(Bubbles(), 0u);

    // The tap fills once; tapping again while it runs, or before the rinse, changes nothing.
    ASSERT_TRUE(world.Tap("ShowerTap"));
    world.Step(0.5f);
    ASSERT_TRUE(world.Tap("ShowerTap"));
    // Together with the 0.5 s above this is the same 5 s as in FillTub, so a second tap that
    // counted would show in Steps.
    world.Step(4.5f);
    EXPECT_EQ(Steps(), 1);
    GiveToy();
    ASSERT_TRUE(world.Tap("ShowerTap"));
    world.Step(1.0f);
    EXPECT_EQ(Phase(), 3);
    EXPECT_NE(world.Find("ShowerHolder")->GetComponent<engine::Animator>()->currentStateName(),
              "Showering");

    // A second toy still lands in the water but is no step.
    GiveToy("M05_02");
    EXPECT_EQ(Steps(), 2);
    // Still one child: the second toy has taken the place of the first.
    ASSERT_EQ(world.Find("ToyPoint")->transform().childCount(), 1);
    EXPECT_EQ(world.Find("ToyPoint")->transform().GetChild(0)->gameObject().name(), "M05_02");
}

TEST_F(Bath, TheSoapLathersOnlyWhileItMovesOverTheBaby) {
    FillTub();
    GiveToy();
    const Vec2 home = world.Find("Soap")->transform().position();
    Press(At("Soap"));
    MoveTo(At("BellyPoint"), 0.6f);
    MoveTo(At("BellyLeft"), 0.4f);
    Hold(0.2f);  // the last move still counts
    // Read after the short hold, so that bubbles from the last move are not mistaken for ones made
    // at rest.
    const std::size_t moving = Bubbles();
    EXPECT_GT(moving, 0u);
    Hold(1.5f);
    EXPECT_EQ(Bubbles(), moving) << "a still soap makes no bubbles";
    MoveTo(At("BellyRight"), 0.5f);
    EXPECT_GT(Bubbles(), moving);
    // Let go beside the baby: home again, the bubbles stay and soaping can go on.
    MoveTo(At("ShowerHead"), 0.5f);
    Lift();
    world.Step(1.0f);
    EXPECT_NEAR(Distance(world.Find("Soap")->transform().position(), home), 0.0f, 1e-3f);
    EXPECT_FALSE(Tool("Soap").bIskoriscen);
    EXPECT_EQ(Steps(), 2);
    Soap();
    EXPECT_EQ(Steps(), 3);
}

TEST_F(Bath, TheShampooPoursOnFirstTouchAndIsDoneWith) {
    FillTub();
    GiveToy();
    Soap();
    const Vec2 home = world.Find("Shampoo")->transform().position();
    Press(At("Shampoo"));
    MoveTo(At("HeadArea"), 1.0f);
    MoveTo(At("ShowerTap"), 0.5f);
    // The finger is by now at the tap, so a bottle that still followed it would be far from the
    // head.
    world.Step(0.3f);
    EXPECT_LT(Distance(world.Find("Shampoo")->transform().position(),
                       world.Find("HeadArea")->transform().position()),
              0.3f)
        << "it stays on the head, not on the finger";
    Lift();
    world.Step(2.5f);
    EXPECT_TRUE(Tool("Shampoo").bIskoriscen);
    EXPECT_NEAR(Distance(world.Find("Shampoo")->transform().position(), home), 0.0f, 1e-3f);
    ASSERT_TRUE(world.Drag("Shampoo", "HeadArea", 0.8f));
    world.Step(0.2f);
    EXPECT_NEAR(Distance(world.Find("Shampoo")->transform().position(), home), 0.0f, 1e-3f)
        << "a used bottle ignores the finger";
    // An inactive object is not found, so finding the patch shows that pouring has switched it on.
    ASSERT_NE(world.Find("ShampooHead"), nullptr) << "the head is ready for rubbing";
    EXPECT_EQ(Steps(), 3);
}

}  // namespace
