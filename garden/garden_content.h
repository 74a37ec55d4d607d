// The garden game's content so far: its placeholder entry scene "CleaningGardenSplash" (a friendly
// picture and a big home button back to "MainScene") and the garden's template classes.
#pragma once

#include "platform/core/engine.h"

// Builds the placeholder entry scene "CleaningGardenSplash" into the scene being loaded; the
// application's scene table lists it.
void BuildGardenSplashScene(engine::Engine& engine);
