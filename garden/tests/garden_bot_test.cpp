// End to end: the garden bot plays from an empty data folder, from the hub through all map
// levels and minigames and back to the hub, with everything stored.
#include <gtest/gtest.h>

#include <memory>

#include "garden/garden_bot.h"
#include "garden/tests/garden_test_world.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/testing/world.h"

namespace {

TEST(GardenBotEndToEnd, PlaysEveryMapLevelFromTheHubAndBack) {
    engine::testing::WorldOptions options = garden_testing::GardenWorldOptions();
    options.sqlitePreferences = true;
    engine::testing::World world(options);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    auto bot = world.engine().GetSystem<engine::AutoplayRegistry>().Create("garden");
    ASSERT_NE(bot, nullptr);
    engine::Finger finger(world.engine(), 1);
    ASSERT_TRUE(engine::RunAutoplay(world.engine(), *bot, finger, 1800.0f)) << bot->Progress();
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "MainScene");
    std::string all;
    for (int level = 1; level <= 24; ++level) {
        all += std::to_string(level) + ",";
    }
    EXPECT_EQ(world.preferences().GetString("Finished"), all);
    EXPECT_EQ(world.preferences().GetInt("LastFinished"), 24);
    EXPECT_FALSE(world.log.Contains("Can't load scene"));
}

}  // namespace
