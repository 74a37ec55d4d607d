/*
 * Runs the analytics components in small registered scenes and reads back what reached the
 * simulated analytics client. The manager accepts events only after a delayed dependency check, so
 * tests that expect events step the clock first. It also outlives scene loads, which lets a test
 * prepare it in "Analytics" and then load the scene under test.
 */
#include <gtest/gtest.h>

#include "kit/analytics_game_launch_counter.h"
#include "kit/analytics_manager.h"
#include "kit/analytics_send_event.h"
#include "platform/services/analytics_client.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

// Names of the events that reached the client, in sending order; dropped events do not appear.
std::vector<std::string> Names(World& world) {
    return world.analytics().EventNames();
}

// A scene with the analytics manager and, when asked, a launch counter and a screen-view sender.
void AnalyticsScene(engine::Engine& engine, bool counter, bool miniGame, bool screenView) {
    // Every scene built here brings its own manager, so a second load always produces a duplicate
    // that has to give way to the first.
    engine.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    engine::GameObject& probe = engine.CreateObject("Probe");
    if (counter) {
        probe.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = miniGame;
    }
    if (screenView) {
        probe.AddComponent<AnalyticsSendEvent>();
    }
}

// Passed to the World constructor so that the scenes can be loaded by name. "Empty" creates
// nothing, which makes it a way to leave a scene without starting another counter or sender.
void RegisterAnalyticsScenes(engine::Engine& engine) {
    engine.scenes().Register("Empty", [](engine::Engine&) {});
    engine.scenes().Register("Analytics",
                             [](engine::Engine& e) { AnalyticsScene(e, false, false, false); });
    engine.scenes().Register("Minigame",
                             [](engine::Engine& e) { AnalyticsScene(e, true, true, false); });
    engine.scenes().Register("Launcher",
                             [](engine::Engine& e) { AnalyticsScene(e, true, false, false); });
    engine.scenes().Register("Home",
                             [](engine::Engine& e) { AnalyticsScene(e, false, false, true); });
    engine.scenes().Register("CleaningGardenMap",
                             [](engine::Engine& e) { AnalyticsScene(e, false, false, true); });
}

TEST(AnalyticsManager, DropsEventsUntilTheDependencyCheckAnswers) {
    World world(RegisterAnalyticsScenes);
    ASSERT_TRUE(world.LoadScene("Analytics"));
    AnalyticsManager* manager = AnalyticsManager::instance(world.engine());
    ASSERT_NE(manager, nullptr);
    manager->SendEvent("early");
    world.Step(0.1f);
    // Only 0.1 s has been stepped, so the check is still pending and this overload must drop its
    // event as well.
    manager->SendEvent("still early", "value", 3);
    EXPECT_FALSE(manager->initialized());
    EXPECT_TRUE(Names(world).empty());

    world.Step(0.25f);
    ASSERT_TRUE(manager->initialized());
    manager->SendEvent("late", "value", 4);
    // After 0.35 s in total the check has answered. The list holds the manager's own "AppStart"
    // and the new event, which shows that the two early ones were discarded and not queued for
    // later.
    EXPECT_EQ(Names(world), (std::vector<std::string>{"AppStart", "late"}));
}

TEST(AnalyticsManager, AFailedCheckLogsTheStatusAndDropsEverything) {
    World world(RegisterAnalyticsScenes);
    // Set before the scene loads, because the manager created there asks for this status.
    world.analytics().SetDependencyStatus(engine::AnalyticsDependencyStatus::Unavailable);
    ASSERT_TRUE(world.LoadScene("Analytics"));
    // Well beyond the 0.35 s that suffices for a successful check, so the missing events come from
    // the failure and not from a pending answer.
    world.Step(1.0f);
    AnalyticsManager::instance(world.engine())->SendEvent("lost");
    EXPECT_TRUE(Names(world).empty());
    EXPECT_TRUE(world.log.Contains("unavailable"));
}

TEST(AnalyticsManager, ALaterDuplicateRemovesItselfAndTheFirstSurvivesLoads) {
    World world(RegisterAnalyticsScenes);
    ASSERT_TRUE(world.LoadScene("Analytics"));
    AnalyticsManager* first = AnalyticsManager::instance(world.engine());
    ASSERT_TRUE(world.LoadScene("Analytics"));
    // The pointer must be the one from the first load, which shows both that the object survived
    // and that the later copy withdrew.
    EXPECT_EQ(AnalyticsManager::instance(world.engine()), first);
    EXPECT_EQ(world.engine().FindObjectsOfType<AnalyticsManager>().size(), 1u);
}

// Scene names and reported screen names differ for most scenes; "CleaningGardenMap" covers a name
// that is reported unchanged.
TEST(AnalyticsManager, ScreenNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Splash", "FirstScene"},
        {"Room", "CleanHomeRoom"},
        {"Map", "CleanHomeMap"},
        {"Home", "CleanHomeHome"},
        {"GameSplash", "CleanHomeSplash"},
        {"MainScene", "MainMenu"},
        {"CleaningGardenMap", "CleaningGardenMap"},
    };
    for (const auto& [scene, screen] : cases) {
        EXPECT_EQ(AnalyticsManager::SceneName(scene), screen) << scene;
    }
}

TEST(AnalyticsSendEvent, ReportsTheScreenOfTheScene) {
    World world(RegisterAnalyticsScenes);
    ASSERT_TRUE(world.LoadScene("Analytics"));
    // Lets the check finish first; otherwise the screen views sent by the next two scenes would be
    // dropped.
    world.Step(0.5f);
    ASSERT_TRUE(world.LoadScene("Home"));
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    std::vector<std::string> screens;
    for (const auto& event : world.analytics().Events()) {
        if (event.name == engine::kAnalyticsEventScreenView) {
            // The screen name is expected as the first parameter and as a string; at() and
            // std::get throw if either is not so.
            screens.push_back(std::get<std::string>(event.parameters.at(0).value));
        }
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"CleanHomeHome", "CleaningGardenMap"}));
}

// The stored count starts at 5. "Minigame" raises it to 6 and reports two events with 6; leaving
// it reports the end, still with 6. "Launcher" is no mini-game, so it raises the count to 7 and
// sends just "Start Game". "Empty" adds nothing, which leaves four events and a count of 7.
TEST(AnalyticsGameLaunchCounter, CountsSceneStartsAndReportsMinigameStartAndEnd) {
    World world(RegisterAnalyticsScenes);
    world.preferences().SetInt("GameLaunchCount", 5);
    ASSERT_TRUE(world.LoadScene("Analytics"));
    world.Step(0.5f);
    // Removes "AppStart", so only the counter's events are compared below.
    world.analytics().Clear();

    ASSERT_TRUE(world.LoadScene("Minigame"));
    ASSERT_TRUE(world.LoadScene("Launcher"));
    ASSERT_TRUE(world.LoadScene("Empty"));

    EXPECT_EQ(world.preferences().GetInt("GameLaunchCount"), 7);
    const auto events = world.analytics().Events();
    // An assertion and not an expectation, because the loop uses the event index on the four-entry
    // table.
    ASSERT_EQ(events.size(), 4u);
    // The order matters too: the end of the mini-game must come before the start reported by the
    // next scene. The middle word of the mini-game events is the scene's name.
    const std::pair<const char*, std::int64_t> expected[] = {{"Start Game", 6},
                                                             {"Mini Game Minigame Start", 6},
                                                             {"Mini Game Minigame End", 6},
                                                             {"Start Game", 7}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].first);
        ASSERT_EQ(events[i].parameters.size(), 1u);
        EXPECT_EQ(events[i].parameters[0].name, engine::kAnalyticsParamValue);
        EXPECT_EQ(std::get<std::int64_t>(events[i].parameters[0].value), expected[i].second);
    }
}

}  // namespace
