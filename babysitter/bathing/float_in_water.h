// BabySitter::FloatInWater: a bath toy bobbing on the water, and sinking out of sight with it
// while the tub drains.
//
// Each frame the local position is tmpPos + (a2 sin(time f2), a sin(time f)). While the class-wide
// bEmptyWater is set, tmpPos moves from StartPos to EndPos over 2 s (time2 grows by half the
// frame time); past the end the flag is cleared, so every toy sinks once per draining.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace BabySitter {

class FloatInWater : public engine::Component {
  public:
    // The water is draining (one flag per engine, shared by every toy).
    static bool& bEmptyWater(engine::Engine& engine);

    engine::Vec2 StartPos{};
    engine::Vec2 EndPos{0.0f, -1000.0f};
    engine::Vec2 tmpPos{};
    float f = 2.0f;
    float a = 3.0f;
    float f2 = 0.5f;
    float a2 = 2.0f;
    float time = 0.0f;
    float time2 = 0.0f;

    void Start() override;
    void Update() override;

    std::string TypeName() const override { return "BabySitter.FloatInWater"; }
};

}  // namespace BabySitter
