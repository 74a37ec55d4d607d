// The aquarium game's content so far: its placeholder entry scene "AquariumSplash" (a friendly
// picture and a big home button back to "MainScene").
#pragma once

#include "platform/core/engine.h"

void RegisterAquariumContent(engine::Engine& engine);
