// little-helpers: the four games behind the hub, in a window or headless (see --help).
// SDL_main.h renames main() where the platform needs it (Android's SDLActivity calls SDL_main).
#include <SDL_main.h>

#include "launcher/content.h"
#include "launcher/demo_scene.h"
#include "platform/app/application.h"

int main(int argc, char** argv) {
    engine::ApplicationConfig config;
    config.registerContent = RegisterAllContent;
    config.demoScene = kDemoScene;
    return engine::Application(std::move(config)).Run(argc, argv);
}
