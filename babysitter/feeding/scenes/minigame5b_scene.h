// The cereal meal's breakfast table: the baby in its high chair, the dish on the counter and
// beside it the milk, then the cereal box, then the fruit bowl, each coming in its turn.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMinigame5BScene(engine::Engine& engine);

}  // namespace BabySitter
