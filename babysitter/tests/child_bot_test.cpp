// The baby bot at a small child's pace and aim, from an empty data folder: it says so in the log,
// plays every minigame scene to its Next button and goes home, and no minigame keeps the child
// longer than three minutes of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "babysitter/tests/baby_world.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"

namespace {

engine::testing::WorldOptions ChildPaced() {
    engine::testing::WorldOptions options = BabyWorldOptions(7);
    options.settings.Set("bot.pace", "child");
    return options;
}

TEST(ChildPacedBabyBot, FinishesEveryMinigameWithinThreeMinutesEach) {
    engine::testing::World world{ChildPaced()};
    auto bot = world.engine().GetSystem<engine::AutoplayRegistry>().Create("babysitter");
    ASSERT_TRUE(bot);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    engine::Finger finger(world.engine());
    std::map<std::string, float> longest;  // per minigame scene, its longest stay
    std::string scene;
    float since = 0.0f;
    for (int frame = 0; frame < 60 * 1800 && !bot->Finished(); ++frame) {
        if (!finger.busy()) {
            bot->Drive(world.engine(), finger);
        }
        finger.Pump(1.0f / 60.0f);
        world.StepFrames(1);
        const std::string now = world.engine().scenes().ActiveSceneName();
        const float time = world.engine().time().time;
        if (now != scene) {
            scene = now;
            since = time;
        }
        if (scene.starts_with("BabySitterMinigame ")) {
            longest[scene] = std::max(longest[scene], time - since);
        }
    }
    EXPECT_TRUE(bot->Finished()) << bot->Progress();
    EXPECT_TRUE(world.log.Contains("Bot pace: child"));
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "MainScene");
    for (const char* minigame : {"1", "2", "3", "4", "5A", "5B", "6", "7", "8"}) {
        const std::string name = std::string("BabySitterMinigame ") + minigame;
        EXPECT_GE(std::ranges::count(world.analytics().EventNames(), "Mini Game " + name + " End"),
                  1)
            << name;
        ASSERT_TRUE(longest.contains(name)) << name;
        EXPECT_LT(longest[name], 180.0f) << name;
    }
}

}  // namespace
