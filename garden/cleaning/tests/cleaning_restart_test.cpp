// Restarting a cleaning garden from its "Well done!" pop-up sets the garden up afresh, as its
// first load did: the counters are full again, the pop-up is gone and the child can win it again.
#include <gtest/gtest.h>

#include "garden/cleaning/tests/cleaning_player.h"
#include "garden/game_manager.h"
#include "garden/tests/garden_test_world.h"
#include "platform/testing/world.h"

namespace {

using CleaningGarden::GameManager;
using CleaningGarden::ToolType;

TEST(CleaningRestart, TheRestartButtonOfWellDoneGivesAFreshGardenThatCanBeWonAgain) {
    engine::testing::World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    GameManager& manager = garden_testing::Manager(world);
    manager.levelType = CleaningGarden::LevelType::CleaningGarden;
    manager.levelNumber = 2;
    manager.mapLevelNumber = 2;
    manager.RegisterOnSceneLoaded();
    ASSERT_TRUE(world.LoadScene("CleaningGarden2"));
    world.Step(0.5f);
    const int trash = manager.LeftOfTrashType(ToolType::Hand);
    const int webs = manager.LeftOfTrashType(ToolType::Duster);
    ASSERT_GT(trash, 0);
    ASSERT_GT(webs, 0);

    ASSERT_TRUE(garden_testing::CleanTheGarden(world.engine()));
    world.Step(1.5f);
    ASSERT_EQ(manager.LeftOfTrashType(ToolType::Duster), 0);
    ASSERT_TRUE(world.Tap(
        "Canvas/PopUps/PopUpLevelCompleteGardenDecoration/AnimationHolder/Body/ButtonsHolder/"
        "ButtonRestart"));
    world.Step(2.0f);

    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGarden2");
    EXPECT_EQ(world.Find("PopUpLevelCompleteGardenDecoration"), nullptr);
    EXPECT_EQ(manager.LeftOfTrashType(ToolType::Hand), trash);
    EXPECT_EQ(manager.LeftOfTrashType(ToolType::Duster), webs);
    EXPECT_TRUE(garden_testing::CleanTheGarden(world.engine())) << "the restarted garden is won";
}

}  // namespace
