// The garden game's content: its scenes (garden/scenes/garden_scenes.h, listed by the
// application's scene table) and the resources the scenes use.
#pragma once

#include "garden/scenes/garden_scenes.h"
#include "platform/core/engine.h"

// Registers the garden's sounds (the garden sound manager's slots) and its bot
// (`--autoplay garden`).
void RegisterGardenContent(engine::Engine& engine);
