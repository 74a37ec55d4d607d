// A finger for the garden tests: pointer down, moves and up at design points, each followed by a
// frame, so a test can look at the scene in the middle of a drag.
#pragma once

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/testing/world.h"
#include "platform/ui/event_system.h"

namespace garden_testing {

class Touch {
  public:
    explicit Touch(engine::testing::World& world) : world_(world) {}

    void Down(engine::Vec2 design) { Push(engine::PointerPhase::Down, design); }
    // Moves in small steps from the last point, a frame each, so every piece on the way is entered.
    void MoveTo(engine::Vec2 design, int steps = 8) {
        const engine::Vec2 from = at_;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Push(engine::PointerPhase::Move, from + (design - from) * t);
        }
    }
    void Up() { Push(engine::PointerPhase::Up, at_); }
    // Down on `from`, moves to `to`, up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
        Down(from);
        MoveTo(to, steps);
        Up();
    }
    engine::Vec2 at() const { return at_; }

  private:
    void Push(engine::PointerPhase phase, engine::Vec2 design) {
        at_ = design;
        engine::Engine& engine = world_.engine();
        engine.GetSystem<engine::EventSystem>().PushPointer(
            phase, 0, engine.GetSystem<engine::Screen>().DesignToWindow(design));
        world_.StepFrames(1);
    }

    engine::testing::World& world_;
    engine::Vec2 at_{};
};

// Design pixels of a world point.
inline engine::Vec2 DesignOf(engine::testing::World& world, engine::Vec2 worldPoint) {
    return world.engine().GetSystem<engine::Screen>().WorldToDesign(worldPoint);
}

}  // namespace garden_testing
