// The aquarium game's content so far: its placeholder entry scene "AquariumSplash" (a friendly
// picture and a big home button back to "MainScene").
#pragma once

#include "platform/core/engine.h"

// Builds the placeholder entry scene "AquariumSplash" into the scene being loaded; the
// application's scene table lists it.
void BuildAquariumSplashScene(engine::Engine& engine);
