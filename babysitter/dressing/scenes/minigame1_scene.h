// The dressing scene: a bright nursery, the crying baby in a dirty onesie and diaper, the laundry
// basket, the side column of the four layers and the top menu of clothes.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMiniGame1Scene(engine::Engine& engine);

}  // namespace BabySitter
