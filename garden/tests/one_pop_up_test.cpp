// One pop-up at a time in the garden: a pop-up that comes while another is open (the memory
// game's "Time's up!" while the child looks at "go to the map?") waits until that one is closed.
#include <gtest/gtest.h>

#include "garden/start_mini_game.h"
#include "garden/tests/garden_test_world.h"
#include "platform/testing/world.h"

namespace {

using garden_testing::PopUpShown;

TEST(GardenOnePopUp, TimesUpWaitsForTheOpenQuestionAndThenShows) {
    engine::testing::World world(garden_testing::GardenWorldOptions());
    CleaningGarden::StartMiniGame::memoryGame(world.engine()).startingTime = 30.0f;
    ASSERT_TRUE(world.LoadScene("CleaningGardenMemoryGame"));
    world.Step(1.0f);
    world.Back();
    world.Step(0.5f);
    ASSERT_TRUE(PopUpShown(world, "PopUpDialog"));
    // Long enough for the clock to run out, were it running.
    for (int second = 0; second < 60; ++second) {
        world.Step(1.0f);
        ASSERT_FALSE(PopUpShown(world, "PopUpTimeUp")) << "behind the question, " << second << " s";
    }
    world.Back();
    for (int second = 0; second < 200 && !PopUpShown(world, "PopUpTimeUp"); ++second) {
        world.Step(1.0f);
    }
    EXPECT_TRUE(PopUpShown(world, "PopUpTimeUp"));
    EXPECT_FALSE(PopUpShown(world, "PopUpDialog"));
}

}  // namespace
