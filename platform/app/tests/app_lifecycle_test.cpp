/*
 * Takes one engine through pause, resume and quit, and checks both what reaches the preferences
 * file and what components are told. A second SqlitePreferences opened on the same file sees only
 * what was written to disk, not what the first still holds in memory.
 */
#include "platform/app/app_lifecycle.h"

#include <gtest/gtest.h>

#include "platform/testing/world.h"

namespace engine {
namespace {

class PauseProbe : public Component {
  public:
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
    std::vector<std::string> events;
};

TEST(AppLifecycleTest, PauseSavesPreferencesAndResumeContinues) {
    testing::WorldOptions options;
    options.sqlitePreferences = true;
    testing::World world(options);
    auto& probe = world.engine().CreateObject("Probe").AddComponent<PauseProbe>();
    world.StepFrames(1);
    world.preferences().SetInt("LastLevel", 4);

    AppLifecycle lifecycle(world.engine());
    ASSERT_TRUE(lifecycle.Pause());
    EXPECT_TRUE(lifecycle.Pause());  // a second focus loss changes nothing
    EXPECT_TRUE(world.engine().applicationPaused());
    {
        // What a killed-and-restarted app would read.
        SqlitePreferences reopened(world.dataFolder() / kPreferencesFileName);
        EXPECT_EQ(reopened.GetInt("LastLevel"), 4);
    }
    lifecycle.Resume();
    EXPECT_FALSE(world.engine().applicationPaused());
    // Set after the pause has saved, so that earlier save cannot account for finding it in the
    // file below.
    world.preferences().SetString("alreadyRated", "yes");
    ASSERT_TRUE(lifecycle.Quit());
    EXPECT_TRUE(lifecycle.Quit());
    {
        SqlitePreferences reopened(world.dataFolder() / kPreferencesFileName);
        EXPECT_EQ(reopened.GetString("alreadyRated"), "yes");
    }
    // Pause and Quit were each called twice, yet each may notify components only once.
    EXPECT_EQ(probe.events, (std::vector<std::string>{"pause", "resume", "quit"}));
}

}  // namespace
}  // namespace engine
