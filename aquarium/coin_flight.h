// Aquarium::FlyCoinsToCounter: a coin reward a child can see without reading. Coins rise from
// the middle of the screen one after another and fly into the coin counter "Canvas/Coins" over
// everything else (the reward message stays open beneath them); when the last one lands the
// counter shows the new total and bounces (within 2 s for ten coins, 1.4 s for five). With no
// counter in the scene nothing is shown.
#pragma once

#include <cstdint>

#include "platform/core/engine.h"

namespace Aquarium {

// Flies one coin per coin earned (at most a handful) from the screen's middle into the counter,
// which then shows `total`.
void FlyCoinsToCounter(engine::Engine& engine, std::int32_t earned, std::int32_t total);

}  // namespace Aquarium
