#include "hub/hub_content.h"

#include "hub/scenes/hub_scenes.h"
#include "kit/scenes/sounds.h"

void RegisterHubContent(engine::Engine& engine) {
    RegisterHubSounds(engine);
    // The application's first scene: its pictures are painted while the window opens.
    engine.scenes().PrepareWith(kSplashScene, PaintSplashAhead);
}
