// End to end: the aquarium bot opens the aquarium from the hub, cleans the tank through finger
// gestures alone, and goes back to the hub, on the real services of a fresh data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "aquarium/bot.h"
#include "aquarium/global_variables.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/bot/finger.h"
#include "platform/app/standard_systems.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

const char* const kFaultWords[] = {"rror",         "issing",         "has no",
                                   "Unknown",      "Can't load",     "no active object",
                                   "not readable", "Could not write"};

TEST(AquariumBotEndToEnd, CleansTheTankFromTheHubAndBackAndTheCoinsAreSaved) {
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
        for (int frame = 0; frame < 60 * 400 && !bot->Finished(); ++frame) {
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
    EXPECT_EQ(data->coins, 60);
    // The same bytes as the published layout built by hand.
    EXPECT_EQ(aquarium_test::ReadFile(saved),
              aquarium_test::SaveStream(std::vector<std::int32_t>(20, 0),
                                        std::vector<std::int32_t>(5, -1), 60, false));
    std::filesystem::remove_all(folder);
}

}  // namespace
