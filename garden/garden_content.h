// The garden game's content so far: its placeholder entry scene "CleaningGardenSplash" (a friendly
// picture and a big home button back to "MainScene") and the garden's template classes.
#pragma once

#include "platform/core/engine.h"

void RegisterGardenContent(engine::Engine& engine);
