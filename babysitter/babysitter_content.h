// The baby-sitter game's content so far: its placeholder entry scene "BabySitterSplash" (a
// friendly picture and a big home button back to "MainScene").
#pragma once

#include "platform/core/engine.h"

void RegisterBabySitterContent(engine::Engine& engine);
