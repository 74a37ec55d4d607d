/*
 * Bobs an object by adding two sine offsets to a base point, which slides towards a far-off end
 * while the shared flag is up; Start must run first to record that base.
 */
#include "babysitter/bathing/float_in_water.h"

#include <algorithm>
#include <cmath>

#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

struct FloatInWaterStatics {
    bool bEmptyWater = false;
};

constexpr float kSinkRate = 0.5f;

}  // namespace

bool& FloatInWater::bEmptyWater(engine::Engine& engine) {
    return PerEngineState<FloatInWaterStatics>(engine).bEmptyWater;
}

void FloatInWater::Start() {
    StartPos = transform().localPosition();
    tmpPos = StartPos;
    EndPos = {0.0f, -1000.0f};
    bEmptyWater(engine()) = false;
}

void FloatInWater::Update() {
    const float dt = engine().time().deltaTime;
    time += dt;
    bool& draining = bEmptyWater(engine());
    if (draining) {
        time2 += kSinkRate * dt;
        // The clamp holds the last, overshooting frame on EndPos. At time2 = 0.25 a base from
        // (100, 200) is at (75, -100).
        tmpPos = StartPos + (EndPos - StartPos) * std::clamp(time2, 0.0f, 1.0f);
        if (time2 > 1.0f) {
            draining = false;
        }
    }
    transform().SetLocalPosition(tmpPos +
                                 engine::Vec2{a2 * std::sin(time * f2), a * std::sin(time * f)});
}

}  // namespace BabySitter
