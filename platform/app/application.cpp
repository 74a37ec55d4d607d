#include "platform/app/application.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <iostream>
#include <random>

#include "platform/app/app_lifecycle.h"
#include "platform/app/command_line.h"
#include "platform/app/headless_front_end.h"
#include "platform/app/offscreen_renderer.h"
#include "platform/app/run_driver.h"
#include "platform/app/scene_dump.h"
#include "platform/app/script.h"
#include "platform/app/standard_systems.h"
#include "platform/app/window_front_end.h"
#include "platform/bot/autoplay.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/art_sheet.h"
#include "platform/render/png_file.h"
#include "platform/render/sprite.h"
#include "platform/services/data_folder.h"

namespace engine {

namespace {

// SDL for one run: initialised with what the run needs, shut down when the run ends.
class SdlSession {
  public:
    // Hints go in before SDL_Init so that they hold from the start: no touch events made up from
    // the mouse, Android's back button delivered as a key, no screensaver. A headless run passes
    // 0, which starts no subsystem.
    explicit SdlSession(bool window) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
        const Uint32 systems = window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0;
        ok_ = SDL_Init(systems) == 0;
        if (!ok_) {
            Log::Write(std::string("Cannot start SDL: ") + SDL_GetError());
        }
    }
    // Runs after a failed SDL_Init as well, which SDL permits.
    ~SdlSession() { SDL_Quit(); }
    // A copy would call SDL_Quit a second time while the other session is still in use.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

// Pictures are large and come and go with scenes. glibc raises its threshold for serving
// blocks from their own mappings after the first large block is freed, and from then on keeps
// freed pictures in the heap, where the memory stays with the process; a fixed threshold gives
// every picture's memory back when the picture goes.
void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    // 262144 bytes: a picture of 256x256 pixels at four bytes each already reaches the threshold.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// False when SDL found no display and fell back on a driver that shows nothing (its off-screen
// or dummy one): a window there would run unseen. Asking for such a driver by name is allowed.
bool ShowsOnADisplay() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (current == nullptr) {
        return false;
    }
    const std::string driver = current;
    if (driver != "offscreen" && driver != "dummy") {
        return true;
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && driver == asked;
}

// Two 32-bit draws make one 64-bit seed. The cast comes before the shift because shifting a 32-bit
// value by 32 is undefined.
std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Needs the content registered first, since the sheet is made from the engine's sprite library.
int WriteArtSheet(Engine& engine, const std::string& file) {
    const Picture sheet = ArtSheet(SpriteLibrary::Of(engine));
    if (!SavePng(sheet, file)) {
        return kExitFailure;
    }
    Log::Write("Art sheet written: " + file);
    return kExitOk;
}

// An empty configured name, for the demo too, falls back to the scene at build number 0. Neither a
// missing scene nor a failed load ends the run: both are logged and the loop starts anyway.
void StartFirstScene(Engine& engine, const ApplicationConfig& config, bool demo) {
    SceneManager& scenes = engine.scenes();
    std::string name = demo ? config.demoScene : config.firstScene;
    if (name.empty()) {
        name = scenes.NameAt(0);
    }
    if (name.empty()) {
        Log::Write("No scene is registered; running an empty scene");
        return;
    }
    if (const SceneLoadResult result = scenes.LoadScene(name); !result) {
        Log::Write("Can't load scene: " + result.error);
    }
}

}  // namespace

Application::Application(ApplicationConfig config) : config_(std::move(config)) {}

int Application::Run(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Run(args);
}

int Application::Run(const std::vector<std::string>& args) {
    const auto started = std::chrono::steady_clock::now();
    KeepLargeBlocksMapped();
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "little-helpers: " << parsed.error << " (see --help)\n";
        return kExitBadArguments;
    }
    const CommandLineOptions& options = parsed.options;
    if (options.help) {
        std::cout << CommandLineHelp("little-helpers");
        return kExitOk;
    }
    if (options.version) {
        std::cout << config_.title << " " << config_.version << "\n";
        return kExitOk;
    }
    RunPlan plan;
    plan.headless = options.headless;
    plan.seconds = options.seconds;
    if (options.scriptFile) {
        ScriptParseResult script = LoadScript(*options.scriptFile);
        if (!script.ok()) {
            std::cerr << "little-helpers: bad script: " << script.error << "\n";
            return kExitBadArguments;
        }
        plan.script = std::move(script.steps);
    }

    const std::filesystem::path dataFolder = ResolveDataFolder(options.dataDir);
    if (options.dumpScene) {
        // Standard output carries the JSON alone; the log goes to a file in the data folder.
        Log::SetFile((dataFolder / "log.txt").string());
        Log::SetEcho(false);
    }
    Settings settings = Settings::LoadFile(dataFolder / kSettingsFileName);
    for (const std::string& override : options.settings) {
        settings.ApplyOverride(override);
    }

    SdlSession sdl(!options.headless);
    if (!options.headless && (!sdl.ok() || !ShowsOnADisplay())) {
        std::cerr << "little-helpers: no display: use --headless, or set DISPLAY\n";
        return kExitBadArguments;
    }
    if (!sdl.ok()) {
        return kExitFailure;
    }
    Engine engine(options.seed.value_or(FreshSeed()));
    InstallStandardSystems(engine, options.headless ? AudioOutput::Silent : AudioOutput::Device);
    ProvideServices(engine,
                    std::make_shared<Services>(CreateServices(dataFolder, std::move(settings))));
    auto capture = std::make_shared<OffscreenRenderer>(engine);
    engine.services().Provide<FrameCapture>(capture);
    if (config_.registerContent) {
        config_.registerContent(engine);
    }
    if (options.artSheet) {
        return WriteArtSheet(engine, *options.artSheet);
    }
    if (options.autoplay) {
        plan.bot = engine.GetSystem<AutoplayRegistry>().Create(*options.autoplay);
        if (!plan.bot) {
            std::cerr << "little-helpers: no autoplay bot '" << *options.autoplay << "'\n";
            return kExitBadArguments;
        }
    }
    StartFirstScene(engine, config_, options.demo);

    AppLifecycle lifecycle(engine);
    RunDriver driver(engine, std::move(plan), *capture);
    if (options.headless) {
        RunHeadless(engine, driver, started);
    } else {
        WindowFrontEnd window(engine, lifecycle);
        if (!window.Open(config_.title, options.fullscreen)) {
            return kExitFailure;
        }
        window.Run(driver, started);
    }
    driver.Report();
    int status = driver.ExitStatus();
    if (!lifecycle.Quit()) {
        // Nothing failed for the player: the store has logged why, and what was played before
        // this run is kept.
        Log::Write("Quit: the last changes could not be saved in " + dataFolder.string());
    }
    if (options.screenshot && !capture->SaveScreenshot(*options.screenshot)) {
        status = kExitFailure;
    }
    if (options.dumpScene) {
        std::cout << DumpSceneJson(engine) << "\n";
    }
    return status;
}

}  // namespace engine
