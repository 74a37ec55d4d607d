// The bathing scene: a tiled bathroom with a tub, the baby sitting in it, the tap and the shower,
// the bath toys in the top menu, and the soap, shampoo, plug and towel waiting at the sides.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMinigame2Scene(engine::Engine& engine);

}  // namespace BabySitter
