// World: the test fixture, a fresh headless engine per test with everything a game runs on.
//
//     engine::testing::World world(RegisterHouseContent);
//     ASSERT_TRUE(world.LoadScene("Map"));
//     world.Tap("Canvas/Room1");
//     world.Step(2.0f);
//     EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "Room");
//     EXPECT_TRUE(world.log.Contains("Room 1 started"));
//
// Every standard system is installed (silent audio), the test-double services are provided
// (in-memory Preferences, recording analytics/attribution/links; or SQLite Preferences in the
// temporary data folder when asked), and a temporary data folder is created and removed with the
// World. Frames are 1/60 s. Input goes through the event system exactly as a finger's would.
// Helpers that cannot find their object add a GoogleTest failure naming the path and return false.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/services/services.h"

namespace engine {
class Finger;
}

namespace engine::testing {

struct WorldOptions {
    // Registers the content (scenes, templates, bots) into the fresh engine.
    std::function<void(Engine&)> registerContent{};
    std::uint64_t seed = 1;
    // True: SqlitePreferences in the temporary data folder instead of MemoryPreferences.
    bool sqlitePreferences = false;
    Settings settings{};
};

class World {
  public:
    explicit World(WorldOptions options = {});
    // A World with `registerContent` and the default options.
    explicit World(std::function<void(Engine&)> registerContent);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Every log line written since the World was made (declared first so it sees construction).
    Log::Capture log;

    Engine& engine() { return *engine_; }
    // The services the engine runs with, and typed access to the doubles among them.
    Services& services() { return *services_; }
    Preferences& preferences() { return *services_->preferences; }
    MemoryAnalyticsClient& analytics() { return *doubles_.analytics; }
    MemoryAttributionClient& attribution() { return *doubles_.attribution; }
    RecordingLinkOpener& links() { return *doubles_.links; }
    FakeHttpClient& http() { return *doubles_.http; }
    FakeAdvertClient& adverts() { return *doubles_.adverts; }
    FakeWebView& webView() { return *doubles_.webView; }
    MemoryGallery& gallery() { return *doubles_.gallery; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Loads `name` and steps until it is the active scene (at most 5 s). False (test failure)
    // if the scene is unknown or never became active.
    bool LoadScene(const std::string& name);
    // Steps frames of 1/60 s until `seconds` have passed (at least one frame).
    void Step(float seconds);
    void StepFrames(int frames);

    // Pointer down on the object at `path`, a frame, up, a frame.
    bool Tap(std::string_view path);
    void TapAt(Vec2 design);
    // Drags from the object at `fromPath` to the object at `toPath` (or a design point) in small
    // moves over `seconds`, then one frame.
    bool Drag(std::string_view fromPath, std::string_view toPath, float seconds = 0.5f);
    bool Drag(std::string_view fromPath, Vec2 toDesign, float seconds = 0.5f);
    void DragAt(Vec2 fromDesign, Vec2 toDesign, float seconds = 0.5f);
    // The back key, then one frame.
    void Back();

    // An active object by name or path; null if none.
    GameObject* Find(std::string_view path) const;
    // Design pixels of a UI object's rect centre or of a world object's position.
    Vec2 ScreenPointOf(const GameObject& object);
    // Writes the current frame as a PNG of the design size; false on failure.
    bool Screenshot(const std::string& path);

  private:
    // Steps until the finger has played every queued gesture.
    void Play();

    std::filesystem::path dataFolder_;
    std::shared_ptr<Services> services_;  // provided to the engine
    TestServices doubles_;  // typed pointers into *services_ (its own set is moved out)
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Finger> finger_;
};

}  // namespace engine::testing
