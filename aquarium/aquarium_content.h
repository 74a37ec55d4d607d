// The aquarium game's content: its pictures, sounds and bot. Its scenes are listed in the
// application's scene table (aquarium/scenes/aquarium_scenes.h).
#pragma once

#include "aquarium/scenes/aquarium_scenes.h"
#include "platform/core/engine.h"

// Registers the aquarium's pictures, sounds and bot (`--autoplay aquarium`).
void RegisterAquariumContent(engine::Engine& engine);
