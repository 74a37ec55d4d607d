// Application: the program around the engine, from the command line to the last saved byte.
//
// It parses the command line, resolves the data folder and settings, creates the Engine with the
// standard systems and the real services, lets the content register its scenes, templates and
// bots, and runs the window loop (SDL2) or the headless loop (fixed 1/60 s frames, no window, no
// audio device). Pausing (focus lost, minimised) and quitting save Preferences. The launcher's
// main() is a few lines:
//
//     int main(int argc, char** argv) {
//         engine::ApplicationConfig config;
//         config.registerContent = [](engine::Engine& e) { RegisterHubContent(e); ... };
//         return engine::Application(std::move(config)).Run(argc, argv);
//     }
//
// One Application runs once; Run returns the process exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct ApplicationConfig {
    std::string title = "Little Helpers";
    std::string version = "0.1.0";
    // Registers every scene, template, sprite and bot of the content into a fresh engine.
    std::function<void(Engine&)> registerContent;
    // The scene to start with; empty: the scene at build number 0.
    std::string firstScene;
    // The scene `--demo` starts (registered by the content).
    std::string demoScene = "Demo";
};

// Exit statuses of Run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;       // a bot did not finish, a screenshot was not written
inline constexpr int kExitBadArguments = 2;  // a bad option or script line; no display for a window

class Application {
  public:
    explicit Application(ApplicationConfig config);

    // Runs the program with the process arguments (argv[0] is the program name).
    int Run(int argc, char** argv);
    // The same with the arguments after the program name (tests).
    int Run(const std::vector<std::string>& args);

  private:
    ApplicationConfig config_;
};

}  // namespace engine
