// The sleeping minigame played through drags, swipes and taps: the four preparations in any
// order, each counted once, the blanket and the lamp undone, and the rocking that counts only
// when all four are in place.
#include <gtest/gtest.h>

#include "babysitter/items/item_action.h"
#include "babysitter/sleeping/minigame3.h"
#include "babysitter/tests/minigame_play.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"

namespace {

// Wraps the gestures of the sleeping game so that the tests read as a play-through. The helpers
// let time run on after a gesture, because the effects are checked only once the movement has
// settled.
class Sleeping : public BabyMinigamePlay {
  protected:
    // The same index that Minigame3 sets in its constructor.
    void SetUp() override { OpenMinigame(2); }
    BabySitter::Minigame3& Game() { return *engine().FindObjectOfType<BabySitter::Minigame3>(); }
    // A failed assertion here leaves this helper but not the test that called it, so the step
    // checks after it still run and fail as well.
    void Give(const std::string& button, const std::string& point) {
        ASSERT_TRUE(world.Drag(button, point, 0.8f));
        world.Step(0.8f);
    }
    engine::Vec2 At(const std::string& path) { return world.ScreenPointOf(*world.Find(path)); }
    void Blanket(bool up) {
        // The position is read afresh for each pull, as the blanket lies elsewhere once it has
        // been pulled up.
        const engine::Vec2 from = At("Canvas/Cradle/Blanket");
        world.DragAt(from, from + engine::Vec2{0.0f, up ? 200.0f : -200.0f}, 0.4f);
        world.Step(1.5f);
    }
    void Lamp() {
        ASSERT_TRUE(world.Tap("LampHandle"));
        world.Step(0.6f);
    }
    // Sideways swipes on the cradle, left and right.
    void Rock(int swipes) {
        for (int i = 0; i < swipes; ++i) {
            const engine::Vec2 at = At("CradleFront");
            // Even swipes go left and odd ones right, so six swipes make three full pairs.
            world.DragAt(at, at + engine::Vec2{i % 2 == 0 ? -260.0f : 260.0f, 0.0f}, 0.4f);
            world.Step(0.8f);
        }
    }
};

TEST_F(Sleeping, PlaysThePreparationsInAnyOrderThenRocksTheBabyToSleep) {
    // Starts with the lamp, the last in hint order, to show that the order of the hints does not
    // bind the player.
    Lamp();
    EXPECT_EQ(Steps(), 1);
    EXPECT_NEAR(Bar(), 1.0f / 5.0f, 1e-3f);
    Blanket(true);
    EXPECT_EQ(Steps(), 2) << "the blanket counts once for its whole way up";
    Give("Toy1", "ToyPoint");
    EXPECT_EQ(Steps(), 3);
    Give("Toy2", "ToyPoint");
    EXPECT_EQ(Steps(), 3) << "a second toy changes nothing";
    Give("Pacifier", "Cucla");
    EXPECT_EQ(Steps(), 4);
    EXPECT_NEAR(Bar(), 4.0f / 5.0f, 1e-3f);
    Rock(6);
    EXPECT_EQ(Steps(), 5);
    EXPECT_TRUE(world.Find("psSleeping") != nullptr);
    LeaveWithNext(2);
}

TEST_F(Sleeping, UndoingTheBlanketOrTheLampTakesAStepBackAndStopsTheCounting) {
    Give("Toy1", "ToyPoint");
    Give("Pacifier", "Cucla");
    EXPECT_EQ(Steps(), 2);
    // These are the same six swipes that finish the game at the end of this test; here two
    // preparations are missing, so they must leave no trace.
    Rock(6);
    EXPECT_EQ(Steps(), 2) << "rocking before the preparations does not count";
    Blanket(true);
    Lamp();
    EXPECT_EQ(Steps(), 4);
    EXPECT_TRUE(Game().Cradle->bCradleCountEnabled);
    // A second tap on the lamp undoes it: four steps become three and the swing counting closes at
    // once.
    Lamp();
    EXPECT_EQ(Steps(), 3);
    EXPECT_NEAR(Bar(), 3.0f / 5.0f, 1e-3f);
    EXPECT_FALSE(Game().Cradle->bCradleCountEnabled);
    Blanket(false);
    EXPECT_EQ(Steps(), 2);
    Blanket(true);
    Lamp();
    EXPECT_EQ(Steps(), 4);
    Rock(6);
    EXPECT_EQ(Steps(), 5);
}

TEST_F(Sleeping, ATeddyOnTheFaceIsAToyAndThePacifierStillCounts) {
    Give("Toy1", "Cucla");  // the teddy, dropped on the baby's mouth
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Game().bToy);
    EXPECT_FALSE(Game().bPacifier);
    EXPECT_NE(world.Find("Canvas/Cradle/ToyPoint/Toy1"), nullptr) << "the teddy sits in the cradle";
    // Checks the other half of the rule: the toy was counted, and it must not also hang at the
    // mouth.
    EXPECT_EQ(world.Find("Cucla")->transform().childCount(), 0) << "nothing in the mouth";

    Give("Pacifier", "ToyPoint");  // the pacifier, dropped beside the toy
    EXPECT_EQ(Steps(), 2);
    EXPECT_TRUE(Game().bPacifier);
    EXPECT_EQ(world.Find("Cucla")->transform().childCount(), 1) << "the pacifier is in the mouth";
    EXPECT_NE(world.Find("Canvas/Cradle/ToyPoint/Toy1"), nullptr) << "and the teddy stays";
}

TEST_F(Sleeping, TheBotPutsTheBabyToSleep) {
    auto bot = engine().GetSystem<engine::AutoplayRegistry>().Create("babysitter");
    ASSERT_TRUE(bot);
    engine::Finger finger(engine());
    // At most 3600 frames of 1/60 s, one minute of play; the Next button ends the loop earlier.
    // Without the limit a stuck bot would hang the test.
    for (int frame = 0; frame < 60 * 60 && world.Find("ButtonNext") == nullptr; ++frame) {
        // The bot is asked for a new gesture only when the last one is over, so gestures do not
        // overlap.
        if (!finger.busy()) {
            bot->Drive(engine(), finger);
        }
        finger.Pump(1.0f / 60.0f);
        world.StepFrames(1);
    }
    EXPECT_EQ(Steps(), 5) << bot->Progress();
    EXPECT_NE(world.Find("ButtonNext"), nullptr);
}

}  // namespace
