/*
 * Checks how pop-ups open, close and block input, and when the rate pop-up is offered and what its
 * answers store. The first group calls the menu manager directly and steps part of an animation to
 * see the blocked state, then the rest to see it released. The rate tests write preferences before
 * loading a scene, because the load itself counts the start and decides on the offer. The answers
 * are then judged by the stored values, the pop-ups left on screen and the links opened after the
 * parental gate.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "hub/tests/hub_test_scenes.h"
#include "kit/menu.h"
#include "kit/menu_manager.h"
#include "kit/rate.h"
#include "kit/testing/parental_gate_steps.h"
#include "platform/render/renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

using engine::testing::World;

// Loads the Plain scene for each test and wraps the lookups. The accessors use what they find
// without a check, so they only work while that scene's canvas and pop-ups exist.
class PopUps : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.LoadScene("Plain")); }

    MenuManager& Manager() { return *world.Find("Canvas")->GetComponent<MenuManager>(); }
    // A closed pop-up is inactive, so the lookup has to include inactive objects for the tests to
    // ask about it.
    engine::GameObject& PopUp(const std::string& name) {
        return *world.engine().FindIncludingInactive("PopUps/" + name);
    }
    bool Blocking() {
        return world.Find("Canvas/BlockAll")->GetComponent<engine::CanvasGroup>()->blocksRaycasts;
    }
    // Returns the manager's own string for this engine, not a copy. It is empty after the active
    // pop-up has been closed.
    std::string& ActiveMenu() { return MenuManager::activeMenu(world.engine()); }
    std::string TextAt(const std::string& path) {
        return world.engine().FindIncludingInactive(path)->GetComponent<engine::Text>()->text;
    }

    World world{RegisterTestContent};
};

TEST_F(PopUps, OpeningBlocksInputUntilTheOpenAnimationEnds) {
    Manager().ShowPopUpMenu(PopUp("PopUpPause"));
    // Two frames are enough to activate the pop-up but not to finish its animation, so the blocker
    // must be on and the log must not yet say it opened.
    world.StepFrames(2);
    EXPECT_TRUE(PopUp("PopUpPause").activeSelf());
    EXPECT_TRUE(Blocking());
    EXPECT_EQ(ActiveMenu(), "PopUpPause");
    EXPECT_FALSE(world.log.Contains("Menu opened"));
    world.Step(0.4f);
    EXPECT_TRUE(world.log.Contains("Menu opened"));
    EXPECT_FALSE(Blocking());
}

TEST_F(PopUps, ClosingBlocksUntilTheCloseAnimationHidesThePopUp) {
    Manager().ShowPopUpMenu(PopUp("PopUpPause"));
    world.Step(0.5f);
    Manager().ClosePopUpMenu(PopUp("PopUpPause"));
    world.StepFrames(2);
    EXPECT_TRUE(Blocking());
    // The name is cleared as soon as closing begins, while the pop-up itself stays until its
    // animation ends.
    EXPECT_EQ(ActiveMenu(), "");
    world.Step(0.4f);
    EXPECT_TRUE(world.log.Contains("Menu closed"));
    EXPECT_FALSE(Blocking());
    EXPECT_FALSE(PopUp("PopUpPause").activeSelf());
}

// Closing a pop-up may clear the active name only if it is its own. Here PopUpPause closes while
// PopUpHelp holds the name, so nothing about PopUpHelp may change.
TEST_F(PopUps, ClosingAnEarlierPopUpKeepsTheLaterOneActive) {
    Manager().ShowPopUpMenu(PopUp("PopUpPause"));
    Manager().ShowPopUpMenu(PopUp("PopUpHelp"));
    world.Step(0.5f);
    EXPECT_EQ(ActiveMenu(), "PopUpHelp");
    Manager().ClosePopUpMenu(PopUp("PopUpPause"));
    world.Step(0.5f);
    EXPECT_EQ(ActiveMenu(), "PopUpHelp");
    EXPECT_TRUE(PopUp("PopUpHelp").activeSelf());
}

TEST_F(PopUps, TheMessagePopUpShowsItsTitleAndText) {
    Manager().ShowPopUpMessageTitleText("Only a title");
    // Setting the title alone must not bring up the pop-up; the call with a title and a text does
    // that and replaces the earlier title.
    EXPECT_FALSE(PopUp("PopUpMessage").activeSelf());
    Manager().ShowPopUpMessage("Oops", "Video not available at the moment");
    world.Step(0.5f);
    EXPECT_TRUE(PopUp("PopUpMessage").activeSelf());
    EXPECT_EQ(TextAt("PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "Oops");
    EXPECT_EQ(TextAt("PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"),
              "Video not available at the moment");
    ASSERT_TRUE(world.Tap("PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk"));
    world.Step(0.5f);
    EXPECT_FALSE(PopUp("PopUpMessage").activeSelf());
}

// Closing and reopening within two frames leaves the pop-up in the middle of an animation. If the
// tap reached ButtonOk, the pop-up would close, as in the test above, so finding it still active
// at the end shows that the tap was stopped.
TEST_F(PopUps, TheBlockerStopsTapsWhileAPopUpAnimates) {
    Manager().ShowPopUpMenu(PopUp("PopUpMessage"));
    world.Step(0.5f);
    Manager().ClosePopUpMenu(PopUp("PopUpMessage"));
    world.StepFrames(1);
    Manager().ShowPopUpMenu(PopUp("PopUpMessage"));
    world.StepFrames(1);
    // Still opening: a tap on its button must not reach it.
    world.TapAt(world.ScreenPointOf(*world.engine().FindIncludingInactive(
        "PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk")));
    world.Step(0.5f);
    EXPECT_TRUE(PopUp("PopUpMessage").activeSelf());
}

// --- rate offer -----------------------------------------------------------------------------

struct OfferCase {
    const char* name;
    const char* scene;
    // An empty value leaves the preference unwritten, which is not the same as storing 0: the code
    // under test then falls back to its own default.
    std::optional<int> storedCount, storedInterval, storedRated;
    bool offered;
    int count, interval;  // stored afterwards ("ShowRatePanelIntervals" read with default 2)

    friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class RateOffer : public ::testing::TestWithParam<OfferCase> {};

// The preferences must be in place before the scene loads, since loading is what counts the start.
// Afterwards the pop-up's presence and both stored numbers are compared with the row.
TEST_P(RateOffer, FollowsTheSchedule) {
    const OfferCase& c = GetParam();
    World world(RegisterTestContent);
    engine::Preferences& preferences = world.preferences();
    if (c.storedCount)
        preferences.SetInt("appStartedNumber", *c.storedCount);
    if (c.storedInterval)
        preferences.SetInt("ShowRatePanelIntervals", *c.storedInterval);
    if (c.storedRated)
        preferences.SetInt("alreadyRated", *c.storedRated);
    ASSERT_TRUE(world.LoadScene(c.scene));
    world.Step(0.5f);
    EXPECT_EQ(world.Find("PopUps/PopUpRate") != nullptr, c.offered);
    EXPECT_EQ(preferences.GetInt("appStartedNumber"), c.count);
    EXPECT_EQ(preferences.GetInt("ShowRatePanelIntervals", 2), c.interval);
}

// In HubSecondStart the stored 1 becomes 2 and meets the default interval of 2, so the offer
// appears, the count goes back to 0 and the interval becomes 10. HubBeforeTen only gets from 8 to
// 9 and waits. HubAlreadyRated counts on to 6 without an offer, and OtherScene does not count at
// all.
INSTANTIATE_TEST_SUITE_P(
    HubAndHome, RateOffer,
    ::testing::Values(OfferCase{"HubFirstStart", "MainScene", {}, {}, {}, false, 1, 2},
                      OfferCase{"HubSecondStart", "MainScene", 1, {}, {}, true, 0, 10},
                      OfferCase{"HubBeforeTen", "MainScene", 8, 10, 0, false, 9, 10},
                      OfferCase{"HubAtTen", "MainScene", 9, 10, 0, true, 0, 10},
                      OfferCase{"HubAlreadyRated", "MainScene", 5, {}, 1, false, 6, 2},
                      // A game's home counts the start but never offers by itself.
                      OfferCase{"HomeIntervalThree", "Home", 2, 3, {}, false, 3, 3},
                      OfferCase{"HomeIntervalTwo", "Home", 1, 2, {}, false, 2, 2},
                      OfferCase{"OtherScene", "Plain", 7, {}, {}, false, 7, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// --- star answers ---------------------------------------------------------------------------

struct StarCase {
    int stars;
    // How many stars are lit shortly after the answer; the test counts them and does not check
    // which ones they are.
    int lit;
    bool thanked;
    // Also says whether the gate must appear, because the store link is only reached through it.
    bool storeOpened;
    int alreadyRated;
    int interval;  // "ShowRatePanelIntervals" afterwards (default 2)
    bool closed;

    friend void PrintTo(const StarCase& c, std::ostream* os) { *os << "stars " << c.stars; }
};

class StarAnswer : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarAnswer, RecordsTheAnswer) {
    const StarCase& c = GetParam();
    World world(RegisterTestContent);
    ASSERT_TRUE(world.LoadScene("Plain"));
    auto* manager = world.Find("Canvas")->GetComponent<MenuManager>();
    manager->ShowPopUpMenu(*world.engine().FindIncludingInactive("PopUps/PopUpRate"));
    world.Step(0.5f);
    const std::string starButton =
        "PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG";
    // Only 1 to 5 have a button to tap. The values 0 and 6 go straight to RateClicked, to show
    // that an answer out of range changes nothing.
    if (c.stars >= 1 && c.stars <= 5) {
        ASSERT_TRUE(world.Tap(starButton + std::to_string(c.stars)));
    } else {
        world.Find("PopUpRate")->GetComponent<Rate>()->RateClicked(c.stars);
    }
    // A short step, so that the stars are counted before the longer wait below lets the pop-up
    // close.
    world.Step(0.2f);
    int lit = 0;
    for (int i = 1; i <= 5; ++i) {
        const std::string path = starButton + std::to_string(i) + "/Star" + std::to_string(i);
        lit +=
            world.engine().FindIncludingInactive(path)->GetComponent<engine::Renderer>()->enabled()
                ? 1
                : 0;
    }
    EXPECT_EQ(lit, c.lit);
    world.Step(1.5f);
    EXPECT_EQ(world.Find("PopUps/PopUpMessage") != nullptr, c.thanked);
    // The store waits behind the parental gate.
    EXPECT_TRUE(world.links().Opened().empty());
    EXPECT_EQ(GateShown(world), c.storeOpened);
    if (c.storeOpened) {
        EXPECT_TRUE(PassParentalGate(world));
    }
    EXPECT_EQ(world.links().Opened().size(), c.storeOpened ? 1u : 0u);
    if (c.storeOpened) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(world.links().Opened()[0].rfind("market://details?id=", 0), 0u);
    }
    EXPECT_EQ(world.preferences().GetInt("alreadyRated"), c.alreadyRated);
    EXPECT_EQ(world.preferences().GetInt("ShowRatePanelIntervals", 2), c.interval);
    EXPECT_EQ(world.Find("PopUps/PopUpRate") == nullptr, c.closed);
}

// One or three stars bring thanks and an interval of 10 with no store. Four or five lead to the
// store and set alreadyRated to 1, while the interval still reads as its default 2. With 0 or 6
// the pop-up stays open and nothing is stored.
INSTANTIATE_TEST_SUITE_P(Stars, StarAnswer,
                         ::testing::Values(StarCase{1, 1, true, false, 0, 10, true},
                                           StarCase{3, 3, true, false, 0, 10, true},
                                           StarCase{4, 4, false, true, 1, 2, true},
                                           StarCase{5, 5, false, true, 1, 2, true},
                                           StarCase{0, 0, false, false, 0, 2, false},
                                           StarCase{6, 0, false, false, 0, 2, false}),
                         [](const auto& info) {
                             return "Stars" + std::to_string(info.param.stars);
                         });

// Both visits to the hub happen in the same World, which stands for one run of the app. The first
// load may offer the rating, but a later return may not, however high the count is.
TEST(RateOfferOnReturn, AChildBackFromAGameMeetsNoRatePopUp) {
    World world(RegisterTestContent);
    world.preferences().SetInt("appStartedNumber", 1);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    world.Step(0.5f);
    ASSERT_NE(world.Find("PopUps/PopUpRate"), nullptr);  // the app's start offers it

    // Far above the interval, so the count alone would make an offer due. The splash raises it to
    // 21 and the hub to 22, which is the value checked at the end.
    world.preferences().SetInt("appStartedNumber", 20);
    ASSERT_TRUE(world.LoadScene("GameSplash"));
    ASSERT_TRUE(world.LoadScene("MainScene"));
    world.Step(0.5f);
    EXPECT_EQ(world.Find("PopUps/PopUpRate"), nullptr);
    // The game's splash and the hub both counted; the offer waits for the next app start.
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber"), 22);
}

TEST(RateNoThanks, WaitsTenStartsAndCloses) {
    World world(RegisterTestContent);
    ASSERT_TRUE(world.LoadScene("Plain"));
    world.Find("Canvas")->GetComponent<MenuManager>()->ShowPopUpMenu(
        *world.engine().FindIncludingInactive("PopUps/PopUpRate"));
    world.Step(0.5f);
    ASSERT_TRUE(world.Tap("PopUpRate/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks"));
    world.Step(0.5f);
    EXPECT_EQ(world.Find("PopUps/PopUpRate"), nullptr);
    EXPECT_EQ(world.preferences().GetInt("ShowRatePanelIntervals"), 10);
    // The default of -1 tells a stored 0 from a missing value, so this proves that the refusal was
    // written down.
    EXPECT_EQ(world.preferences().GetInt("alreadyRated", -1), 0);
}

}  // namespace
