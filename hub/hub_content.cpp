#include "hub/hub_content.h"

#include "hub/scenes/sounds.h"

void RegisterHubContent(engine::Engine& engine) {
    RegisterHubSounds(engine);
}
