/*
 * Looks up the main camera by tag and the height limit by name on each call and keeps nothing
 * between calls, so the result follows the scene as it is at that moment.
 */
#include "babysitter/items/item_messages.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace BabySitter {

void SendToController(engine::Engine& engine, const std::string& name,
                      const engine::MessageArg& arg, bool optional) {
    engine::GameObject* camera = engine.FindWithTag("MainCamera");
    if (camera == nullptr) {
        return;
    }
    camera->SendMessage(name, arg,
                        optional ? engine::SendMessageOptions::DontRequireReceiver
                                 : engine::SendMessageOptions::RequireReceiver);
}

std::optional<float> TopMovementLimit(engine::Engine& engine) {
    if (engine::GameObject* limit = engine.Find("TopMovementLimit")) {
        return limit->transform().position().y;
    }
    return std::nullopt;
}

engine::Vec2 BelowTopLimit(engine::Engine& engine, engine::Vec2 target) {
    if (const std::optional<float> limit = TopMovementLimit(engine)) {
        // Only the upper side is bounded: with a limit of 3, a target at y 5 comes down to 3,
        // while one at y -2 stays.
        target.y = std::min(target.y, *limit);
    }
    return target;
}

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace BabySitter
