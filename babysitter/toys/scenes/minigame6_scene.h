// The playroom: three wooden shelves on the wall, each with a label showing the kind of toy it
// takes, and nine toys on the floor rug.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMinigame6Scene(engine::Engine& engine);

}  // namespace BabySitter
