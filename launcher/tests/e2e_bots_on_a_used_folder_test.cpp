// End to end: each game's bot, through the application's front end and real services, from a
// data folder the game was started in before. The hub greets the second start with the rate
// offer (then every tenth); a bot sends it away as a child would and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "launcher/content.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

int RunApplication(const std::filesystem::path& data, std::vector<std::string> args) {
    engine::ApplicationConfig config;
    config.registerContent = RegisterAllContent;
    args.insert(args.begin(), {"--headless", "--seed", "3", "--data-dir", data.string()});
    return engine::Application(std::move(config)).Run(args);
}

class BotOnAUsedFolderTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            c = c == '/' ? '-' : c;
        }
        folder_ = std::filesystem::temp_directory_path() / ("lh-used-folder-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        engine::Log::SetEcho(true);
    }
    std::filesystem::path folder_;
};

TEST_P(BotOnAUsedFolderTest, SendsTheRateOfferAwayAndFinishesItsGame) {
    // Past the hub's splash to its main scene, where a start is counted.
    ASSERT_EQ(RunApplication(folder_, {"--seconds", "3"}), engine::kExitOk);
    {
        engine::Log::Capture log;
        EXPECT_EQ(RunApplication(folder_, {"--autoplay", GetParam()}), engine::kExitOk);
        EXPECT_TRUE(log.Contains("Autoplay finished")) << ::testing::PrintToString(log.Lines());
    }
    // The offer was made and answered "no thanks": the next one waits ten starts.
    const engine::Services services = engine::CreateServices(folder_, {});
    EXPECT_EQ(services.preferences->GetInt("ShowRatePanelIntervals", -1), 10);
    EXPECT_EQ(services.preferences->GetInt("alreadyRated", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, BotOnAUsedFolderTest,
                         ::testing::Values("house", "garden", "babysitter", "aquarium"));

}  // namespace
