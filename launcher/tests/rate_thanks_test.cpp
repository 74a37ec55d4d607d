// A low rating is thanked through the message pop-up where the scene has one, and no pop-up is
// reported missing. (The hub is the only scene that offers the rating: the games' homes no longer
// make the offer by themselves.)
#include <gtest/gtest.h>

#include <string>

#include "launcher/content.h"
#include "platform/core/log.h"
#include "platform/testing/world.h"

namespace {

struct ThanksCase {
    std::string scene;
    int startsBefore;  // "appStartedNumber" that makes this scene's start offer the rating
    bool thanked;
    friend void PrintTo(const ThanksCase& c, std::ostream* os) { *os << c.scene; }
};

class RateThanksTest : public ::testing::TestWithParam<ThanksCase> {};

TEST_P(RateThanksTest, ALowRatingIsThankedOnlyWhereThereIsAMessage) {
    const ThanksCase& c = GetParam();
    engine::testing::World world(RegisterAllContent);
    world.preferences().SetInt("appStartedNumber", c.startsBefore);
    engine::Log::Capture log;
    ASSERT_TRUE(world.LoadScene(c.scene));
    world.Step(1.0f);
    ASSERT_NE(world.Find("PopUps/PopUpRate"), nullptr) << "the rating is offered";
    ASSERT_TRUE(world.Tap("PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG2"));
    world.Step(1.5f);
    EXPECT_EQ(world.Find("PopUps/PopUpMessage") != nullptr, c.thanked);
    EXPECT_FALSE(log.Contains("Pop-up not found")) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(world.preferences().GetInt("alreadyRated", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RateThanksTest,
                         ::testing::Values(ThanksCase{"MainScene", 1, true}));

}  // namespace
