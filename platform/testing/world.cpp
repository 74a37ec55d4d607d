/*
 * Runs a headless engine for one test and turns test calls into simulated input. The constructor
 * builds the temporary folder, the services, the engine and the finger in that order, since each
 * later one uses an earlier one, and the destructor takes them down in reverse. Every gesture is
 * queued on the finger and then played out by stepping frames, so when a helper returns the game
 * has already seen the input. Time moves only in StepFrames, which all the stepping helpers go
 * through.
 */
#include "platform/testing/world.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <system_error>

#include "platform/bot/finger.h"
#include "platform/app/headless_front_end.h"
#include "platform/app/offscreen_renderer.h"
#include "platform/app/standard_systems.h"

namespace engine::testing {

namespace {

constexpr float kFrame = kHeadlessFrameSeconds;
constexpr float kSceneLoadLimitSeconds = 5.0f;

// Process id, clock stamp and counter together keep folder names apart between parallel test
// processes and between Worlds made in the same clock tick.
std::filesystem::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("lh-world-" + std::to_string(getpid()) + "-" +
                                    std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

World::World(WorldOptions options) : dataFolder_(MakeTempFolder()) {
    doubles_ = CreateTestServices(dataFolder_, std::move(options.settings));
    // The service set moves into the shared object, while doubles_ keeps its typed pointers to the
    // doubles inside.
    services_ = std::make_shared<Services>(std::move(doubles_.services));
    if (options.sqlitePreferences) {
        services_->preferences =
            std::make_unique<SqlitePreferences>(dataFolder_ / kPreferencesFileName);
        // Replacing the preferences destroys the in-memory double, so the typed pointer to it is
        // cleared.
        doubles_.preferences = nullptr;
    }
    engine_ = std::make_unique<Engine>(options.seed);
    InstallStandardSystems(*engine_, AudioOutput::Silent);
    ProvideServices(*engine_, services_);
    engine_->services().Provide<FrameCapture>(std::make_shared<OffscreenRenderer>(*engine_));
    finger_ = std::make_unique<Finger>(*engine_);
    // Content is registered last, so the callback already finds the systems, services and frame
    // capture in place.
    if (options.registerContent) {
        options.registerContent(*engine_);
    }
}

World::World(std::function<void(Engine&)> registerContent)
    : World([&] {
          WorldOptions options;
          options.registerContent = std::move(registerContent);
          return options;
      }()) {}

World::~World() {
    // The finger goes first because it was built on the engine, and the folder goes last, once the
    // World has let go of the services that may keep files in it.
    finger_.reset();
    engine_.reset();
    services_.reset();
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(dataFolder_, ignored);
}

bool World::LoadScene(const std::string& name) {
    const SceneLoadResult result = engine_->scenes().LoadScene(name);
    if (!result) {
        ADD_FAILURE() << "LoadScene(\"" << name << "\"): " << result.error;
        return false;
    }
    // At least one frame runs before the check. LoadPending matters when the active scene is
    // loaded again: its name matches from the start.
    for (float waited = 0; waited < kSceneLoadLimitSeconds; waited += kFrame) {
        StepFrames(1);
        if (!engine_->scenes().LoadPending() && engine_->scenes().ActiveSceneName() == name) {
            return true;
        }
    }
    ADD_FAILURE() << "LoadScene(\"" << name << "\"): still not active after "
                  << kSceneLoadLimitSeconds << " s (active: " << engine_->scenes().ActiveSceneName()
                  << ")";
    return false;
}

void World::Step(float seconds) {
    // Rounds to the nearest frame: 2.0 s gives 120 frames, 0.02 s is 1.2 frames and gives 1, and 0
    // still gives 1.
    const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5f));
    StepFrames(frames);
}

void World::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The finger acts first, so the input it pushes is waiting when this frame runs.
        finger_->Pump(kFrame);
        engine_->Frame(kFrame);
    }
}

// The guard ends the wait after 36,000 frames, ten minutes of game time, so a stuck gesture cannot
// hang the test.
void World::Play() {
    // Long enough for any queued drag; a finger never stays busy for ever.
    for (int guard = 0; finger_->busy() && guard < 60 * 600; ++guard) {
        StepFrames(1);
    }
}

bool World::Tap(std::string_view path) {
    // True means only that the object existed and the gesture was played, not that anything
    // reacted to it.
    if (Find(path) == nullptr) {
        ADD_FAILURE() << "Tap: no active object \"" << path << "\"";
        return false;
    }
    finger_->Tap(std::string(path));
    Play();
    return true;
}

void World::TapAt(Vec2 design) {
    finger_->TapAt(design);
    Play();
}

bool World::Drag(std::string_view fromPath, std::string_view toPath, float seconds) {
    if (Find(fromPath) == nullptr || Find(toPath) == nullptr) {
        // Names the end that is missing; when both are, the start is named.
        ADD_FAILURE() << "Drag: no active object \"" << (Find(fromPath) ? toPath : fromPath)
                      << "\"";
        return false;
    }
    finger_->Drag(std::string(fromPath), std::string(toPath), seconds);
    Play();
    return true;
}

bool World::Drag(std::string_view fromPath, Vec2 toDesign, float seconds) {
    if (Find(fromPath) == nullptr) {
        ADD_FAILURE() << "Drag: no active object \"" << fromPath << "\"";
        return false;
    }
    finger_->Drag(std::string(fromPath), toDesign, seconds);
    Play();
    return true;
}

void World::DragAt(Vec2 fromDesign, Vec2 toDesign, float seconds) {
    finger_->DragAt(fromDesign, toDesign, seconds);
    Play();
}

void World::Back() {
    finger_->Back();
    Play();
}

GameObject* World::Find(std::string_view path) const {
    return engine_->Find(path);
}

Vec2 World::ScreenPointOf(const GameObject& object) {
    return DesignPointOf(*engine_, object);
}

bool World::Screenshot(const std::string& path) {
    auto* capture = dynamic_cast<OffscreenRenderer*>(engine_->services().Find<FrameCapture>());
    return capture != nullptr && capture->SaveScreenshot(path);
}

}  // namespace engine::testing
