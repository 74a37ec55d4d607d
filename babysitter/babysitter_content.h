// The baby-sitter game's content so far: its placeholder entry scene "BabySitterSplash" (a
// friendly picture and a big home button back to "MainScene").
#pragma once

#include "platform/core/engine.h"

// Builds the placeholder entry scene "BabySitterSplash" into the scene being loaded; the
// application's scene table lists it.
void BuildBabySitterSplashScene(engine::Engine& engine);
