// End to end: the garden bot plays from an empty data folder, from the hub through all map
// levels and minigames and back to the hub, with everything stored; run as the application, it
// leaves its events in analytics.jsonl and one picture in the pictures folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "garden/garden_bot.h"
#include "garden/tests/garden_test_world.h"
#include "launcher/content.h"
#include "platform/app/application.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/services/json.h"
#include "platform/services/local_analytics_client.h"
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

// Sets an environment variable for one scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_.empty()) {
            ::unsetenv(name_);
        } else {
            ::setenv(name_, old_.c_str(), 1);
        }
    }

  private:
    const char* name_;
    std::string old_;
};

bool IsGardenPlayScene(const std::string& name) {
    return name.starts_with("CleaningGarden") || name.starts_with("GardenDecoration") ||
           name == "GardeningFlowers";
}

bool IsMiniGameScene(const std::string& name) {
    return name == "CleaningGardenMemoryGame" || name == "CleaningGardenMiniGameFruitSlice";
}

TEST(GardenBotEndToEnd, TheApplicationRunLeavesEveryScenesEventsAndOnePicture) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lh-garden-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const std::filesystem::path data = root / "data";
    const std::filesystem::path pictures = root / "pictures";
    std::filesystem::create_directories(data);
    ScopedEnvironment xdg("XDG_PICTURES_DIR", pictures.string());
    engine::ApplicationConfig config;
    config.registerContent = RegisterAllContent;
    const std::vector<std::string> args = {"--headless",  "--seed",     "3",     "--data-dir",
                                           data.string(), "--autoplay", "garden"};
    ASSERT_EQ(engine::Application(std::move(config)).Run(args), engine::kExitOk);

    // The events, in the order they happened.
    std::vector<std::string> views;  // garden screen views
    std::vector<std::string> trail;  // garden screen views and minigame starts and ends
    std::ifstream lines(data / engine::kAnalyticsFileName);
    for (std::string line; std::getline(lines, line);) {
        const auto event = engine::ParseJson(line);
        ASSERT_TRUE(event) << line;
        const std::string name = engine::JsonString(*event, "event");
        if (name == engine::kAnalyticsEventScreenView) {
            const std::string screen =
                engine::JsonString((*event)["params"], engine::kAnalyticsParamScreenName);
            if (IsGardenPlayScene(screen)) {
                views.push_back(screen);
                trail.push_back("view " + screen);
            }
        } else if (name.starts_with("Mini Game ")) {
            trail.push_back(name);
        }
    }
    ASSERT_GE(views.size(), 2u);
    EXPECT_EQ(views[0], "CleaningGardenSplash");
    EXPECT_EQ(views[1], "CleaningGardenMap");
    // Every level and minigame is seen from the map: two different play scenes never follow
    // each other without the map between them (a minigame played again reloads itself).
    int levels = 0;
    for (std::size_t i = 1; i < views.size(); ++i) {
        const bool play = views[i] != "CleaningGardenMap" && views[i] != "CleaningGardenHome";
        levels += play && !IsMiniGameScene(views[i]) ? 1 : 0;
        if (play && views[i] != views[i - 1]) {
            EXPECT_EQ(views[i - 1], "CleaningGardenMap") << "before " << views[i] << " at " << i;
        }
    }
    EXPECT_GE(levels, 24);
    // Each minigame scene shows its screen view, then its start, later its end, before any other
    // garden scene is seen.
    int miniGames = 0;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        const std::string& entry = trail[i];
        if (!entry.starts_with("Mini Game ") || !entry.ends_with(" Start")) {
            continue;
        }
        ++miniGames;
        const std::string scene = entry.substr(10, entry.size() - 16);
        ASSERT_GT(i, 0u);
        EXPECT_EQ(trail[i - 1], "view " + scene);
        ASSERT_LT(i + 1, trail.size());
        EXPECT_EQ(trail[i + 1], "Mini Game " + scene + " End");
    }
    EXPECT_GE(miniGames, 20) << "a minigame opens each stone from 5 to 24";

    // One picture of a decorated garden, in the album under its capture name.
    const std::filesystem::path album = pictures / "Little Helpers" / "ScreenShots";
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path(), album);
            EXPECT_GT(entry.file_size(), 0u);
            saved.push_back(entry.path().filename().string());
        }
    }
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        saved[0], std::regex(R"(Garden Decoration \d\d-\d\d-\d{4} \d\d-\d\d-\d\d\.png)")))
        << saved[0];
    std::filesystem::remove_all(root);
}

}  // namespace
