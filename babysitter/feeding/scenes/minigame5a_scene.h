// The blender meal's kitchen: the baby in its high chair, the blender with its jug and button on
// the counter, three fruits in front of it, and the dish that pops up once the mash is made.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMinigame5AScene(engine::Engine& engine);

}  // namespace BabySitter
