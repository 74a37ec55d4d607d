// The selection scene "BabySitterSelectMinigame": three babies on their little stages, each with
// the picture of its minigame above it, and the corner buttons (home to the hub, more games, the
// grown-ups' home screen).
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildSelectMinigameScene(engine::Engine& engine);

}  // namespace BabySitter
