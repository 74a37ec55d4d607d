// How the baby game's items talk to the minigame: named messages to the scene's controller (the
// object of the main camera), and the height no dragged item may pass ("TopMovementLimit").
#pragma once

#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/message.h"

namespace BabySitter {

// Sends `name` (with `arg`) to the scene controller. `optional`: a controller without that
// operation is no error. Nothing happens in a scene without a main camera.
void SendToController(engine::Engine& engine, const std::string& name,
                      const engine::MessageArg& arg = {}, bool optional = false);
// The world height of "TopMovementLimit", if the scene has one.
std::optional<float> TopMovementLimit(engine::Engine& engine);
// `target` with its height lowered to the limit when it would pass it.
engine::Vec2 BelowTopLimit(engine::Engine& engine, engine::Vec2 target);
// Screen-plane distance.
float Distance(engine::Vec2 a, engine::Vec2 b);

}  // namespace BabySitter
