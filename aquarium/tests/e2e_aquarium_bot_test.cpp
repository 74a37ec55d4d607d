// End to end: the aquarium bot opens the aquarium from the hub, cleans the tank, decorates it
// (tutorial, a fish and two decorations) and cures every patient of the doctor it can pay for,
// through finger gestures alone, and goes back to the hub, on the real services of a fresh data
// folder, reporting each scene and mode to analytics.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "aquarium/bot.h"
#include "aquarium/global_variables.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/app/standard_systems.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/json.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace {

const char* const kFaultWords[] = {"rror",         "issing",         "has no",
                                   "Unknown",      "Can't load",     "no active object",
                                   "not readable", "Could not write"};

TEST(AquariumBotEndToEnd, PlaysEveryModeFromTheHubAndBackSavingTheTankAndReportingEachScene) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("lh-aquarium-e2e-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    {
        engine::Log::Capture log;
        auto services = std::make_shared<engine::Services>(engine::CreateServices(folder, {}));
        engine::Engine engine(7);
        engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
        engine::ProvideServices(engine, services);
        aquarium_test::AquariumContent(engine);
        engine::Finger finger(engine);
        std::unique_ptr<engine::AutoplayBot> bot =
            engine.GetSystem<engine::AutoplayRegistry>().Create("aquarium");
        ASSERT_NE(bot, nullptr);
        ASSERT_TRUE(engine.scenes().LoadScene("MainScene"));
        for (int frame = 0; frame < 60 * 900 && !bot->Finished(); ++frame) {
            if (!finger.busy()) {
                bot->Drive(engine, finger);
            }
            finger.Pump(1.0f / 60.0f);
            engine.Frame(1.0f / 60.0f);
        }
        ASSERT_TRUE(bot->Finished()) << bot->Progress();
        EXPECT_EQ(engine.scenes().ActiveSceneName(), "MainScene");
        for (const std::string& line : log.Lines()) {
            for (const char* word : kFaultWords) {
                // The hub's cross-promotion list has no server in a test run.
                if (line.find(word) != std::string::npos && line.find("CrossAd") == 0) {
                    continue;
                }
                EXPECT_EQ(line.find(word), std::string::npos) << line;
            }
        }
    }
    const std::filesystem::path saved = folder / "SavkeFile.dat";
    std::string error;
    const std::optional<Aquarium::SaveData> data = Aquarium::ReadSaveFile(saved, error);
    ASSERT_TRUE(data.has_value()) << error;
    // 50 to start, 10 for the cleaning, 5 for each of the five cures; 5 for the fish, 5 + 5 for
    // the castle and the coral, 10 + 15 + 20 for the three locked patients.
    EXPECT_EQ(data->coins, 50 + 10 + 5 * 5 - 5 - 10 - 45);
    EXPECT_TRUE(data->decoTutorialShown);
    std::vector<std::int32_t> fish(20, 0);
    fish[0] = 1;
    const std::vector<std::int32_t> deco{0, 4, -1, -1, -1};
    EXPECT_EQ(*data->fishIndexes, fish);
    EXPECT_EQ(*data->decoIndexes, deco);
    // The same bytes as the published layout built by hand.
    EXPECT_EQ(aquarium_test::ReadFile(saved), aquarium_test::SaveStream(fish, deco, 25, true));

    // What the aquarium told analytics, in order: each scene's screen view, each mode's start
    // and end.
    std::vector<std::string> reported;
    std::ifstream lines(folder / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
        const engine::Json event = engine::Json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        const std::string name = event.value("event", "");
        const std::string screen = event["params"].value("screen_name", "");
        if (name == "screen_view" && screen.starts_with("Aquarium")) {
            reported.push_back(screen);
        } else if (name.starts_with("Mini Game Aquarium")) {
            reported.push_back(name);
        }
    }
    const std::vector<std::string> expected = {"AquariumMainScene",
                                               "AquariumCleaning",
                                               "Mini Game AquariumCleaning Start",
                                               "Mini Game AquariumCleaning End",
                                               "AquariumMainScene",
                                               "AquariumDecoration",
                                               "Mini Game AquariumDecoration Start",
                                               "Mini Game AquariumDecoration End",
                                               "AquariumMainScene",
                                               "AquariumDoctor",
                                               "Mini Game AquariumDoctor Start",
                                               "Mini Game AquariumDoctor End",
                                               "AquariumMainScene"};
    EXPECT_EQ(reported, expected);
    std::filesystem::remove_all(folder);
}

// A small child's pace and aim: one gesture every 2 s, each up to 80 px off. From an empty data
// folder it still finishes the three modes, and the tank cleaning takes under six minutes of game
// time.
TEST(AquariumBotEndToEnd, AtAChildsPaceEveryModeIsFinishedAndTheCleaningTakesUnderSixMinutes) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("lh-aquarium-child-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    {
        engine::Log::Capture log;
        engine::Settings settings;
        settings.Set("bot.pace", "child");
        auto services =
            std::make_shared<engine::Services>(engine::CreateServices(folder, settings));
        engine::Engine engine(7);
        engine::InstallStandardSystems(engine, engine::AudioOutput::Silent);
        engine::ProvideServices(engine, services);
        aquarium_test::AquariumContent(engine);
        engine::Finger finger(engine);
        std::unique_ptr<engine::AutoplayBot> bot =
            engine.GetSystem<engine::AutoplayRegistry>().Create("aquarium");
        ASSERT_NE(bot, nullptr);
        ASSERT_TRUE(engine.scenes().LoadScene("MainScene"));
        int cleaningStart = -1;
        int cleaningEnd = -1;
        int frame = 0;
        for (; frame < 60 * 3600 && !bot->Finished(); ++frame) {
            if (!finger.busy()) {
                bot->Drive(engine, finger);
            }
            finger.Pump(1.0f / 60.0f);
            engine.Frame(1.0f / 60.0f);
            const bool cleaning = engine.scenes().ActiveSceneName() == "AquariumCleaning";
            if (cleaning && cleaningStart < 0) {
                cleaningStart = frame;
            }
            if (cleaning && cleaningEnd < 0 &&
                Aquarium::GlobalVariables::State(engine).coins > 50) {
                cleaningEnd = frame;
            }
        }
        ASSERT_TRUE(bot->Finished()) << bot->Progress();
        EXPECT_TRUE(log.Contains("Bot pace: child"));
        ASSERT_GE(cleaningStart, 0);
        ASSERT_GT(cleaningEnd, cleaningStart) << "the tank was never cleaned";
        const float cleaningSeconds = static_cast<float>(cleaningEnd - cleaningStart) / 60.0f;
        std::cout << "Tank cleaning at a child's pace: " << cleaningSeconds << " s of game time; "
                  << "all three modes: " << static_cast<float>(frame) / 60.0f << " s\n";
        EXPECT_LT(cleaningSeconds, 6.0f * 60.0f);
    }
    std::string error;
    const std::optional<Aquarium::SaveData> data =
        Aquarium::ReadSaveFile(folder / "SavkeFile.dat", error);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_TRUE(data->decoTutorialShown);
    std::filesystem::remove_all(folder);
}

}  // namespace
