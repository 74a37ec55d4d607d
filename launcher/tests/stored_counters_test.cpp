// Stored counters at the limits of int: every start and every screen that counts reads them from
// a store a player (or an old version) may have filled with anything. Counting on from the limit
// stays at the limit; nothing wraps to a negative number (the sanitizer build aborts on an
// overflow, so this table runs each case through the scenes that count).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "launcher/content.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/services/preferences.h"
#include "platform/testing/world.h"

namespace {

struct CounterCase {
    std::string key;
    std::string scene;  // loaded with the stored value in place
    float seconds;      // of play in it (its splash passes on to the next scene)
    int stored;
    int expected;
    friend void PrintTo(const CounterCase& c, std::ostream* os) {
        *os << c.key << " " << c.stored << " in " << c.scene;
    }
};

class StoredCounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(StoredCounterTest, CountingOnStopsAtTheLimit) {
    const CounterCase& c = GetParam();
    engine::testing::World world(RegisterAllContent);
    world.preferences().SetInt(c.key, c.stored);
    world.preferences().Save();
    ASSERT_TRUE(world.LoadScene(c.scene));
    world.Step(c.seconds);
    EXPECT_EQ(world.preferences().GetInt(c.key, -7), c.expected);
}

constexpr int kMax = INT_MAX;

INSTANTIATE_TEST_SUITE_P(
    Limits, StoredCounterTest,
    ::testing::Values(
        // The hub: its splash counts a run, its main scene a launch and a start (a start at or
        // past the offer's interval shows the rate offer and begins the count again).
        CounterCase{"runtime", "Splash", 0.5f, kMax, kMax},
        CounterCase{"runtime", "Splash", 0.5f, kMax - 1, kMax},
        CounterCase{"runtime", "Splash", 0.5f, INT_MIN, INT_MIN + 1},
        CounterCase{"GameLaunchCount", "MainScene", 0.5f, kMax, kMax},
        CounterCase{"GameLaunchCount", "MainScene", 0.5f, kMax - 1, kMax},
        CounterCase{"appStartedNumber", "MainScene", 0.5f, kMax, 0},
        // Each game's splash counts a start of its own.
        CounterCase{"appStartedNumber", "GameSplash", 0.5f, kMax, kMax},
        CounterCase{"appStartedNumber", "GameSplash", 0.5f, kMax - 1, kMax},
        CounterCase{"appStartedNumber", "CleaningGardenSplash", 0.5f, kMax, kMax},
        CounterCase{"appStartedNumber", "BabySitterSplash", 0.5f, kMax, kMax},
        CounterCase{"appStartedNumber", "AquariumSplash", 0.5f, kMax, kMax}));

// The garden's last finished level and next level at the limit: the map and the bot read the
// level after them.
TEST(StoredCounterTest, GardenLevelsAtTheLimit) {
    for (const char* key : {"LastFinished", "Next"}) {
        SCOPED_TRACE(key);
        engine::testing::World world(RegisterAllContent);
        world.preferences().SetInt(key, kMax);
        world.preferences().Save();
        ASSERT_TRUE(world.LoadScene("CleaningGardenSplash"));
        world.Step(8.0f);
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        world.Step(2.0f);
        world.Tap("Canvas/MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/Levels/Level24");
        world.Step(1.0f);
        auto bot = world.engine().GetSystem<engine::AutoplayRegistry>().Create("garden");
        ASSERT_NE(bot, nullptr);
        engine::Finger finger(world.engine(), 9);
        engine::RunAutoplay(world.engine(), *bot, finger, 5.0f);
        EXPECT_EQ(world.preferences().GetInt(key, -7), kMax);
    }
}

}  // namespace
