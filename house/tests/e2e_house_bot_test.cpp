// End to end: the house bot plays the whole house game headless, from the hub and back, on the
// real services of a data folder, and a second run on that folder finds every room clean.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "house/bot.h"
#include "house/game_data.h"
#include "house/house_content.h"
#include "house/map/scenes/map_art.h"
#include "house/room/room_scene.h"
#include "house/tutorial/tutorial.h"
#include "launcher/content.h"
#include "platform/app/standard_systems.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace {

// Words that mark a log line as a fault (a missing object, receiver, scene or resource).
const char* const kFaultWords[] = {"rror",       "issing", "has no",          "Unknown",
                                   "Can't load", "failed", "no active object"};

// One run of the application's loop on the real services of `dataFolder`.
class HouseRun {
  public:
    // The order matters: the systems and services are installed on the engine before any scene or
    // content is registered, and the finger comes last because it is built on the finished engine.
    // Loading is left to Load, so a new run has no scene requested yet.
    explicit HouseRun(const std::filesystem::path& dataFolder) {
        services_ = std::make_shared<engine::Services>(engine::CreateServices(dataFolder, {}));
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
    // Preferences are saved first, while the engine they are reached through still exists. The
    // finger goes before the engine it was built on; the run's own hold on the services is
    // released last, when the members are destroyed after this body.
    ~HouseRun() {
        engine::PreferencesOf(*engine_).Save();
        finger_.reset();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    engine::Finger& finger() { return *finger_; }
    // Declared ahead of the pointers, so it is constructed before the constructor body runs and
    // the set-up is covered as well as the play.
    engine::Log::Capture log;

    // Advances in fixed frames of 1/60 s, whatever the wall clock says. The finger is pumped
    // before each frame so that the frame sees its input. A part frame is rounded up: 0.01 s still
    // runs one frame, while zero or less runs none.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            finger_->Pump(1.0f / 60.0f);
            engine_->Frame(1.0f / 60.0f);
        }
    }
    // False if the load is refused, or if another scene is active once the frames have run, so a
    // scene that moves straight on to another also counts as a failure.
    bool Load(const std::string& scene) {
        if (!engine_->scenes().LoadScene(scene)) {
            return false;
        }
        Step(0.2f);
        return engine_->scenes().ActiveSceneName() == scene;
    }
    // Matching is by case-sensitive substring. Words without their first letter catch both
    // spellings: "rror" finds "Error" and "error".
    std::vector<std::string> FaultLines() const {
        std::vector<std::string> faults;
        for (const std::string& line : log.Lines()) {
            for (const char* word : kFaultWords) {
                if (line.find(word) != std::string::npos) {
                    faults.push_back(line);
                    // One match is enough; a line such as "Error: load failed" holds two of the
                    // words but is listed once.
                    break;
                }
            }
        }
        return faults;
    }

  private:
    std::shared_ptr<engine::Services> services_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Finger> finger_;
};

// The clock's tick count sets the folder's name apart from those of earlier runs, so the test
// starts without saved progress. The caller removes the folder.
std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        (name + "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(HouseBotEndToEnd, PlaysEveryRoomFromTheHubAndBackThenTheMapShowsThemClean) {
    const std::filesystem::path folder = FreshFolder("lh-house-e2e");
    {
        // The block's end destroys this run, which writes the preferences before the second run
        // opens the same folder.
        HouseRun run(folder);
        ASSERT_TRUE(run.Load("MainScene"));
        auto bot = run.engine().GetSystem<engine::AutoplayRegistry>().Create("house");
        ASSERT_NE(bot, nullptr);
        const auto started = std::chrono::steady_clock::now();
        const bool finished = engine::RunAutoplay(run.engine(), *bot, run.finger(), 1500.0f);
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("house bot: %.1f s of game time in %.2f s wall time\n",
                    run.engine().time().unscaledTime, seconds);
        ASSERT_TRUE(finished) << bot->Progress();

        // The cast is unchecked and relies on the registry's "house" entry creating a HouseBot.
        const auto& houseBot = static_cast<const HouseBot&>(*bot);
        EXPECT_EQ(houseBot.roomsWon(), 8);
        EXPECT_EQ(houseBot.roomsLost(), 0);
        EXPECT_EQ(run.engine().scenes().ActiveSceneName(), "MainScene");
        engine::Preferences& preferences = engine::PreferencesOf(run.engine());
        for (int room = 1; room <= 8; ++room) {
            // The fallback 0 makes a room with no saved value fail.
            EXPECT_EQ(preferences.GetInt(GameData::LevelKey(room), 0), 1) << "room " << room;
        }
        EXPECT_EQ(preferences.GetInt("TUTORIAL", 0), 1);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the offending lines.
        EXPECT_EQ(run.FaultLines(), std::vector<std::string>{});
    }
    {
        // A new engine shares nothing in memory with the first run's, so the clean rooms must come
        // from what the folder kept.
        HouseRun again(folder);
        ASSERT_TRUE(again.Load("Map"));
        again.Step(0.5f);
        for (int room = 1; room <= 8; ++room) {
            const std::string path = "Canvas/House/Rooms/Room" + std::to_string(room);
            engine::GameObject* on = again.engine().Find(path + "/on");
            // Must stop the test on null, as the object is dereferenced next.
            ASSERT_NE(on, nullptr) << path;
            EXPECT_EQ(on->GetComponent<engine::Image>()->sprite,
                      CleanRoomSprite(again.engine(), room))
                << path;
            // A clean room needs both halves: "on" found with its clean sprite, and no "off" found
            // beside it.
            EXPECT_EQ(again.engine().Find(path + "/off"), nullptr) << path;
        }
        EXPECT_EQ(again.FaultLines(), std::vector<std::string>{});
    }
    // Both runs have ended by now, so the second one's closing save cannot come after the removal.
    std::filesystem::remove_all(folder);
}

}  // namespace
