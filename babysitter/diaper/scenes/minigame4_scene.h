// The diaper-changing scene: a changing table, the crying baby with a dirty diaper, a runny nose,
// a rash and dirty teeth, the laundry basket, the cream tube, the top menu of diapers and the side
// menu with the tissue box and the toothbrush.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

void BuildMinigame4Scene(engine::Engine& engine);

}  // namespace BabySitter
