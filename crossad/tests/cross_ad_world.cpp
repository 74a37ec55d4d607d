/*
 * Runs the cross-promotion client against a local development server and lets tests wait for its
 * results. The constructor starts the server on a sample folder, points the settings at it, and
 * builds a world with one of three sets of content. Tests then load a scene and step frames; the
 * waiting helpers watch the HTTP client's open requests and the analytics log to tell when adverts
 * have appeared. The sample folder is shared by all worlds of one test program and removed when it
 * ends.
 */
#include "crossad/tests/cross_ad_world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "crossad/crossad_content.h"
#include "launcher/content.h"
#include "launcher/scene_table.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/services/http_client.h"
#include "platform/services/service_access.h"

namespace crossad_test {

namespace {

void CameraScene(engine::Engine& engine) {
    engine::GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
}

void RegisterTestContent(engine::Engine& engine) {
    // Registration order matters, as the scene settings pick scenes by position: "MainScene" must
    // come second to have index 1.
    for (const char* name : {"Splash", "MainScene", "Map", "Room"}) {
        engine.scenes().Register(name, CameraScene);
    }
    RegisterCrossAdContent(engine);
}

void RegisterRealHubContent(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    for (const char* name : {"Map", "Room"}) {
        engine.scenes().Register(name, CameraScene);
    }
    RegisterCrossAdContent(engine);
}

// Asking for the folder writes the sample on first use, so the files exist before the server is
// constructed.
crossad_server::ServerOptions Options() {
    crossad_server::ServerOptions options;
    options.folder = SampleFolder();
    return options;
}

// Lets the cleanup leave the disk alone when no test needed the sample.
bool sampleWritten = false;

// The process id keeps test programs that run side by side out of each other's folders.
std::filesystem::path SamplePath() {
    return std::filesystem::temp_directory_path() /
           ("lh-crossad-sample-" + std::to_string(::getpid()));
}

// Removes the sample folder when the test program ends.
class SampleCleanup final : public ::testing::Environment {
  public:
    void TearDown() override {
        if (sampleWritten) {
            // With an error code the removal does not throw, so a folder that cannot be deleted
            // does not fail the run.
            std::error_code ignored;
            std::filesystem::remove_all(SamplePath(), ignored);
        }
    }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const kSampleCleanup =
    ::testing::AddGlobalTestEnvironment(new SampleCleanup);

}  // namespace

const std::filesystem::path& SampleFolder() {
    // A function-local static, so the folder is written once however many worlds are built.
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = SamplePath();
        std::filesystem::remove_all(path);
        // Set before writing, so that even a partly written folder is removed at the end.
        sampleWritten = true;
        EXPECT_TRUE(crossad_server::WriteSampleFolder(path));
        // A file that is not a picture, for the hostile cases.
        std::ofstream(path / "images" / "garbage.png") << "this is not a png";
        return path;
    }();
    return folder;
}

// Builds two "#"-joined lists: scene names, and one "1" per build index. A last index of 3 gives
// "1#1#1#1". The table must not be empty, and its last row must hold the highest index.
std::vector<std::string> EveryPlacementEverywhere() {
    std::string list, names;
    for (const engine::SceneTableRow& row : ApplicationSceneTable()) {
        names += (names.empty() ? "" : "#") + row.name;
    }
    for (int i = 0; i <= ApplicationSceneTable().back().buildIndex; ++i) {
        list += i == 0 ? "1" : "#1";
    }
    std::vector<std::string> overrides;
    for (const char* kind : {"banner", "icon", "vertical", "horizontal", "quad"}) {
        const std::string key = std::string("crossad.") + kind;
        overrides.push_back(key + "_scenes=" + list);
        overrides.push_back(key + "_active=true");
        // The grid gets no list of scene names, unlike the other four kinds.
        if (std::string(kind) != "quad") {
            overrides.push_back(key + "_scenes_name=" + names);
        }
    }
    return overrides;
}

CrossAdWorld::CrossAdWorld(std::vector<std::string> overrides, bool startServer, bool realHub,
                           bool wholeApp)
    : server(Options()) {
    if (startServer) {
        EXPECT_NE(server.Start(), 0);
    }
    engine::Settings settings;
    // Without a server the address is a loopback port where normally nothing listens, so requests
    // fail instead of reaching a real host.
    settings.Set("crossad.server_url", startServer ? server.BaseUrl() : "http://127.0.0.1:1");
    for (const char* key :
         {"crossad.banner_scenes", "crossad.icon_scenes", "crossad.vertical_scenes",
          "crossad.horizontal_scenes", "crossad.quad_scenes"}) {
        // One flag per build index: off in scene 0, on in scene 1, which is "MainScene".
        settings.Set(key, "0#1");
    }
    settings.Set("crossad.vertical_active", "true");
    settings.Set("crossad.quad_active", "true");
    // Applied after the defaults so that a test's own values win. A line that is not accepted
    // fails the test.
    for (const std::string& line : overrides) {
        EXPECT_TRUE(settings.ApplyOverride(line)) << line;
    }
    engine::testing::WorldOptions options;
    // `wholeApp` takes precedence when both flags are set.
    options.registerContent = wholeApp  ? RegisterAllContent
                              : realHub ? RegisterRealHubContent
                                        : RegisterTestContent;
    options.settings = settings;
    world = std::make_unique<engine::testing::World>(std::move(options));
    world->engine().services().Provide<engine::HttpClient>(
        std::make_shared<engine::CurlHttpClient>());
}

void CrossAdWorld::Advance(float seconds) {
    // Rounds to the nearest frame and steps at least one: 0.6 s gives 36 frames, and 0 s still
    // gives 1.
    const int frames = std::max(1, static_cast<int>(seconds * 60.0f + 0.5f));
    for (int i = 0; i < frames; ++i) {
        // While answers are on their way, frames take their real 1/60 s, as in the game.
        const bool waiting = HttpInFlight() > 0;
        // `waiting` is read before the step, so a frame during which the last answer arrives still
        // takes its full real time.
        world->StepFrames(1);
        std::this_thread::sleep_for(waiting ? std::chrono::microseconds(16667)
                                            : std::chrono::microseconds(300));
    }
}

bool CrossAdWorld::AdvanceUntil(const std::function<bool()>& done, float limitSeconds) {
    // Past the limit, keep stepping while answers are still on their way (sanitizer builds
    // decode pictures slowly), but never for more than a few real seconds.
    const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto waiting = [&] { return HttpInFlight() > 0; };
    // `done` is tested before the first step, so a condition that already holds costs no frames.
    // The default limit of 5 s is about 300 frames.
    for (float waited = 0.0f; !done(); waited += 1.0f / 60.0f) {
        if (waited >= limitSeconds &&
            (!waiting() || std::chrono::steady_clock::now() > realLimit)) {
            break;
        }
        Advance(1.0f / 60.0f);
    }
    return done();
}

std::size_t CrossAdWorld::HttpInFlight() {
    return engine::HttpOf(engine()).InFlight();
}

// False means either that the scene did not load or that some show events were still missing when
// the wait ended.
bool CrossAdWorld::StartInHub() {
    if (!world->LoadScene("MainScene")) {
        return false;
    }
    return AdvanceUntil([this] { return FirstFillShown(); });
}

bool CrossAdWorld::OpenMoreGames() {
    if (world->Find("Canvas/ButtonMoreGames") == nullptr) {
        return false;
    }
    world->Tap("Canvas/ButtonMoreGames");
    Advance(0.6f);
    // The tap's own result is not used; what counts is that the pop-up can be found after 36
    // frames.
    return world->Find("PopUps/PopUpMoreGames") != nullptr;
}

// One refill shows 1 banner, 1 icon, 5 vertical and 5 horizontal adverts, so two need 2, 2, 10 and
// 10. The grid's 14 do not grow with `refills`.
bool CrossAdWorld::FirstFillShown(int refills) {
    const std::size_t n = static_cast<std::size_t>(refills);
    return EventsStartingWith("cross_banner_ad_show_").size() >= n &&
           EventsStartingWith("cross_icon_ad_show_").size() >= n &&
           EventsStartingWith("cross_vertical_ad_show_").size() >= 5 * n &&
           EventsStartingWith("cross_horizontal_ad_show_").size() >= 5 * n &&
           EventsStartingWith("cross_quad_ad_show_").size() >= 14;
}

std::vector<std::string> CrossAdWorld::EventsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& name : world->analytics().EventNames()) {
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        if (name.rfind(prefix, 0) == 0) {
            found.push_back(name);
        }
    }
    return found;
}

int CrossAdWorld::ListRequests() const {
    int count = 0;
    for (const std::string& path : server.RequestedPaths()) {
        // Counts only paths that begin with the list's address, so picture downloads are left out.
        count += path.rfind("/ads_v2/", 0) == 0 ? 1 : 0;
    }
    return count;
}

}  // namespace crossad_test
