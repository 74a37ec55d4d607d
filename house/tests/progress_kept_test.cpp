// Progress is stored the moment it is made: a game killed right after a room is won finds the
// room won when it starts again, and a data folder that cannot be written still shows it and
// sends no first-install event a second time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "house/game_data.h"
#include "house/house_content.h"
#include "house/map/scenes/map_art.h"
#include "house/room/room_scene.h"
#include "house/tutorial/tutorial.h"
#include "kit/attribution_controller.h"
#include "launcher/content.h"
#include "platform/app/standard_systems.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/memory_attribution_client.h"
#include "platform/services/service_access.h"
#include "platform/services/services.h"
#include "platform/testing/read_only_folder.h"
#include "platform/ui/image.h"

namespace {

// One run of the game on the real services of `dataFolder`, from the splash scene, as a start
// of the application would be; attribution events are recorded in memory to be looked at.
class GameRun {
  public:
    explicit GameRun(const std::filesystem::path& dataFolder) {
        services_ = std::make_shared<engine::Services>(engine::CreateServices(dataFolder, {}));
        auto attribution = std::make_unique<engine::MemoryAttributionClient>();
        attribution_ = attribution.get();
        services_->attribution = std::move(attribution);
        engine_ = std::make_unique<engine::Engine>(7);
        engine::InstallStandardSystems(*engine_, engine::AudioOutput::Silent);
        engine::ProvideServices(*engine_, services_);
        RegisterHubScenesAndContent(*engine_);
        engine_->scenes().Register(kHouseMapScene, BuildMapScene);
        engine_->scenes().Register(kHouseRoomScene, BuildRoomScene);
        RegisterHouseRoomContent(*engine_);
        RegisterHouseMapContent(*engine_);
        finger_ = std::make_unique<engine::Finger>(*engine_);
    }
    ~GameRun() {
        finger_.reset();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    const std::vector<std::string>& AttributionTokens() const { return attribution_->Tokens(); }

    void Frame() {
        finger_->Pump(1.0f / 60.0f);
        engine_->Frame(1.0f / 60.0f);
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Frame();
        }
    }
    // Starts as the application does: the splash scene, then the hub.
    bool Start() {
        if (!engine_->scenes().LoadScene("Splash")) {
            return false;
        }
        Step(1.5f);
        return engine_->scenes().ActiveSceneName() == "MainScene";
    }
    // The house bot plays from the hub until room 1 is won (or `maxSeconds` of play pass).
    bool PlayUntilFirstRoomWon(float maxSeconds) {
        auto bot = engine_->GetSystem<engine::AutoplayRegistry>().Create("house");
        if (!bot) {
            return false;
        }
        const engine::Preferences& preferences = engine::PreferencesOf(*engine_);
        for (float t = 0.0f; t < maxSeconds; t += 1.0f / 60.0f) {
            if (!finger_->busy()) {
                bot->Drive(*engine_, *finger_);
            }
            Frame();
            if (preferences.GetInt(GameData::LevelKey(1), 0) == 1) {
                return true;
            }
        }
        return false;
    }
    // Whether the map shows room 1 clean.
    bool MapShowsFirstRoomClean() {
        if (!engine_->scenes().LoadScene("Map")) {
            return false;
        }
        Step(0.5f);
        engine::GameObject* on = engine_->Find("Canvas/House/Rooms/Room1/on");
        const auto* image = on ? on->GetComponent<engine::Image>() : nullptr;
        return image != nullptr && image->sprite == CleanRoomSprite(*engine_, 1);
    }

  private:
    std::shared_ptr<engine::Services> services_;
    engine::MemoryAttributionClient* attribution_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Finger> finger_;
};

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        (name + "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    return folder;
}

// A child process starts the game on `folder`, plays until room 1 is won and says so through a
// pipe; it is killed with SIGKILL the moment it has said it, as a crash would end it. False when
// the child never won the room.
bool KillRightAfterFirstRoomIsWon(const std::filesystem::path& folder) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return false;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        engine::Log::SetEcho(false);
        GameRun run(folder);
        const char won = run.Start() && run.PlayUntilFirstRoomWon(600.0f) ? 1 : 0;
        if (::write(pipeEnds[1], &won, 1) != 1) {
            ::_exit(1);
        }
        while (true) {
            ::pause();  // no further frame, no pause or quit handler: the kill ends it here
        }
    }
    ::close(pipeEnds[1]);
    char won = 0;
    const bool heard = ::read(pipeEnds[0], &won, 1) == 1;
    ::close(pipeEnds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return heard && won == 1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int LinesContaining(const engine::Log::Capture& log, std::string_view text) {
    const std::vector<std::string> lines = log.Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.find(text) != std::string::npos;
    }));
}

TEST(ProgressKept, RoomWonIsStoredWhenTheGameIsKilledRightAfter) {
    const std::filesystem::path folder = FreshFolder("lh-house-kill");
    ASSERT_TRUE(KillRightAfterFirstRoomIsWon(folder));
    {
        GameRun again(folder);
        ASSERT_TRUE(again.Start());
        EXPECT_EQ(engine::PreferencesOf(again.engine()).GetInt(GameData::LevelKey(1), 0), 1);
        EXPECT_EQ(engine::PreferencesOf(again.engine()).GetInt("TUTORIAL", 0), 1);
        EXPECT_TRUE(again.MapShowsFirstRoomClean());
    }
    std::filesystem::remove_all(folder);
}

TEST(ProgressKept, ReadOnlyDataFolderShowsTheProgressAndSendsNoFirstEventAgain) {
    const std::filesystem::path folder = FreshFolder("lh-house-read-only");
    ASSERT_TRUE(KillRightAfterFirstRoomIsWon(folder));
    {
        // One more ordinary start closes the store cleanly: no write-ahead log is left to read.
        GameRun tidy(folder);
        ASSERT_TRUE(tidy.Start());
    }
    ASSERT_FALSE(
        std::filesystem::exists(folder / (std::string(engine::kPreferencesFileName) + "-wal")));
    const std::optional<int> result = engine::testing::RunInReadOnlyFolder(folder, [&] {
        engine::Log::SetEcho(false);
        engine::Log::Capture log;
        {
            GameRun run(folder);
            EXPECT_TRUE(run.Start());
            const AttributionTokens& tokens = AttributionController::Tokens(run.engine());
            const std::vector<std::string>& sent = run.AttributionTokens();
            auto wasSent = [&](const std::string& token) {
                return std::find(sent.begin(), sent.end(), token) != sent.end();
            };
            EXPECT_FALSE(wasSent(tokens.first_app_open));
            EXPECT_FALSE(wasSent(tokens.first_app_laod));
            EXPECT_TRUE(wasSent(tokens.app_open)) << "the every-start event still goes";
            EXPECT_TRUE(run.MapShowsFirstRoomClean());
        }
        EXPECT_EQ(LinesContaining(log, "Progress cannot be saved"), 1)
            << ::testing::PrintToString(log.Lines());
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    if (!result) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "this machine cannot make a folder read-only for a test";
    }
    EXPECT_EQ(*result, 0) << "see the failures of the child above";
    std::filesystem::remove_all(folder);
}

}  // namespace
