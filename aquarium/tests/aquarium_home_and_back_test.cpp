// The aquarium's ways home in the scenes as built: the home buttons ask for an interstitial, and
// so does a finished level.
#include <gtest/gtest.h>

#include <string>

#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

struct HomeCase {
    const char* scene;
    const char* button;
};

// A new World per case starts the advert count at zero, so the expected 1 belongs to this one
// button.
TEST(AquariumHome, EveryHomeButtonAsksForAnInterstitial) {
    const HomeCase cases[] = {
        {"AquariumMainScene", "Canvas/ButtonHome"},
        {"AquariumCleaning", "Canvas/ButtonBack"},
    };
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(c.scene);
        World world(aquarium_test::AquariumContent);
        // Marked as loaded before the scene starts, so that an advert is available to show by the
        // time the button is tapped.
        world.adverts().SetInterstitialLoaded(true);
        ASSERT_TRUE(world.LoadScene(c.scene));
        world.Step(1.0f);
        ASSERT_TRUE(world.Tap(c.button));
        world.Step(0.1f);
        EXPECT_EQ(world.adverts().InterstitialShows(), 1);
    }
}

TEST(AquariumHome, AFinishedLevelAsksForAnInterstitial) {
    World world(aquarium_test::AquariumContent);
    world.adverts().SetInterstitialLoaded(true);
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    // The message goes out by name and no Step follows, so the advert has to be requested within
    // the call itself, not by a later update.
    world.Find("Canvas")->SendMessage("ActionLevelFinished");
    EXPECT_EQ(world.adverts().InterstitialShows(), 1);
    EXPECT_FALSE(world.log.Contains("ActionLevelFinished"));
}

}  // namespace
