// The dark bedroom: the crying baby in bed, mosquitoes buzzing inside the flight area, the fly
// swatter, the cream tube and the bites, the window curtains and the night lamp.
#pragma once

#include "platform/core/engine.h"

namespace BabySitter {

inline constexpr const char* kMosquitoTemplate = "BabySitter/Mosquito";

void BuildMinigame7Scene(engine::Engine& engine);

}  // namespace BabySitter
