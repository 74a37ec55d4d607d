// The sleeping scene: a night bedroom, the crying baby in its cradle under a mobile, the blanket
// at the cradle's foot, the night lamp and the top menu of toys and the pacifier.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMinigame3Scene(engine::Engine& engine);

}  // namespace BabySitter
