// A stored value tampered to a megabyte of junk: the game skips it with a log line of bounded
// length and plays on.
#include <gtest/gtest.h>

#include <string>

#include "launcher/content.h"
#include "platform/core/log.h"
#include "platform/testing/world.h"

namespace {

TEST(TamperedValuesTest, AHugeStoredLevelIsLoggedCut) {
    engine::testing::World world(RegisterAllContent);
    world.preferences().SetString("Unlocked", "1," + std::string(1 << 20, 'x') + ",");
    engine::Log::Capture log;
    ASSERT_TRUE(world.LoadScene("CleaningGardenSplash"));
    world.Step(8.0f);
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    world.Step(1.0f);
    bool skipped = false;
    for (const std::string& line : log.Lines()) {
        EXPECT_LE(line.size(), engine::Log::kMaxLineBytes + 40);
        skipped = skipped || line.starts_with("Garden progress: skipped the stored level");
    }
    EXPECT_TRUE(skipped);
    EXPECT_NE(
        world.Find("Canvas/MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/Levels/Level1"),
        nullptr);
}

}  // namespace
