// The application run headless for 70 s of game time against the development server: the hub
// with every placement, the show events of two refreshes in analytics.jsonl, and a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "crossad/crossad_content.h"
#include "crossad/tests/cross_ad_world.h"
#include "launcher/content.h"
#include "platform/app/application.h"
#include "platform/services/json.h"
#include "platform/services/local_analytics_client.h"

namespace {

TEST(CrossAdsHeadlessRun, SeventySecondsInTheHubShowEveryPlacementTwice) {
    crossad_server::ServerOptions serverOptions;
    serverOptions.folder = crossad_test::SampleFolder();
    crossad_server::DevServer server(serverOptions);
    ASSERT_NE(server.Start(), 0);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("lh-crossad-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // LH_CROSSAD_SCREENSHOT keeps the picture somewhere a person can look at it.
    const char* keep = std::getenv("LH_CROSSAD_SCREENSHOT");
    const std::string screenshot = keep ? keep : (data / "hub.png").string();

    engine::ApplicationConfig config;
    config.registerContent = [](engine::Engine& engine) {
        RegisterHubScenesAndContent(engine);
        RegisterCrossAdContent(engine);
    };
    const std::vector<std::string> args = {
        "--headless",
        "--seconds",
        "70",
        "--data-dir",
        data.string(),
        "--screenshot",
        screenshot,
        "--set",
        "crossad.server_url=" + server.BaseUrl(),
        "--set",
        "crossad.vertical_active=true",
        "--set",
        "crossad.quad_active=true",
        "--set",
        "crossad.vertical_scenes=0#1",
        "--set",
        "crossad.quad_scenes=0#1",
    };
    ASSERT_EQ(engine::Application(std::move(config)).Run(args), engine::kExitOk);

    std::map<std::string, int> shows;
    std::ifstream lines(data / engine::kAnalyticsFileName);
    for (std::string line; std::getline(lines, line);) {
        const auto event = engine::ParseJson(line);
        ASSERT_TRUE(event) << line;
        const std::string name = engine::JsonString(*event, "event");
        const std::size_t show = name.find("_ad_show_");
        if (show != std::string::npos) {
            ++shows[name.substr(0, show)];
        }
    }
    // Refills at 0.2 s, 30.2 s and 60.2 s: each re-picks the banner, the icon and the ten slots;
    // the grid is built once (seven candidates and seven repeats).
    EXPECT_GE(shows["cross_banner"], 2);
    EXPECT_GE(shows["cross_icon"], 2);
    EXPECT_GE(shows["cross_vertical"], 10);
    EXPECT_GE(shows["cross_horizontal"], 10);
    EXPECT_EQ(shows["cross_quad"], 14);
    EXPECT_TRUE(std::filesystem::exists(screenshot));
    if (!keep) {
        std::filesystem::remove_all(data);
    }
}

}  // namespace
