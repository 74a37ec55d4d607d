// Runs the built application headless from an empty data folder, twice, and reads what the
// attribution client wrote. Skipped when the application has not been built next to this test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/attribution_controller.h"
#include "platform/core/engine.h"

namespace {

namespace fs = std::filesystem;

fs::path ApplicationPath() {
    if (const char* configured = std::getenv("LH_APP")) {
        return configured;
    }
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path().parent_path() / "launcher" / "little-helpers";
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "token" member of every line of attribution.jsonl, in order.
std::vector<std::string> Tokens(const fs::path& dataFolder) {
    std::vector<std::string> tokens;
    std::ifstream in(dataFolder / "attribution.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto key = line.find("\"token\":\"");
        if (key == std::string::npos) {
            continue;
        }
        const auto start = key + 9;
        tokens.push_back(line.substr(start, line.find('"', start) - start));
    }
    return tokens;
}

class HeadlessRun : public ::testing::Test {
  protected:
    void SetUp() override {
        app = ApplicationPath();
        if (app.empty() || !fs::exists(app)) {
            GTEST_SKIP() << "little-helpers not built at " << app;
        }
        data = fs::temp_directory_path() /
               ("lh-hub-run-" + std::to_string(getpid()) + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(data);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    // Runs three game seconds headless; returns the exit status and keeps the output in `output`.
    int Run() {
        // Both paths are ours (the build folder and a fresh temporary folder), quoted for the
        // shell.
        const std::string command = "'" + app.string() + "' --headless --data-dir '" +
                                    data.string() + "' --seconds 3 > '" +
                                    (data / "run.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        output = ReadFile(data / "run.log");
        return status;
    }

    fs::path app;
    fs::path data;
    std::string output;
};

TEST_F(HeadlessRun, FirstRunSendsFourLaunchTokensLaterRunsTwo) {
    engine::Engine reference;
    const AttributionTokens& tokens = AttributionController::Tokens(reference);

    ASSERT_EQ(Run(), 0) << output;
    EXPECT_EQ(Tokens(data), (std::vector<std::string>{tokens.first_app_open, tokens.app_open,
                                                      tokens.first_app_laod, tokens.app_load}))
        << output;
    EXPECT_EQ(output.find("Can't load scene"), std::string::npos) << output;

    // The second start of the hub offers the rate pop-up, whose open animation ends with its line.
    ASSERT_EQ(Run(), 0) << output;
    EXPECT_NE(output.find("Menu opened"), std::string::npos) << output;
    const std::vector<std::string> all = Tokens(data);
    ASSERT_EQ(all.size(), 6u) << output;
    EXPECT_EQ(std::vector<std::string>(all.begin() + 4, all.end()),
              (std::vector<std::string>{tokens.app_open, tokens.app_load}));
}

}  // namespace
