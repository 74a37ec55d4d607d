// ParticlesController: the three sparkles that fly from a finished task to the task counter.
//
// On the room's scene object referenced by RoomScene::psController; PS1..PS3 are its sparkle
// objects (shown while they fly). A sparkle is reused once it has landed; with all three busy a
// new task sends none. The last sparkle to land lets the room's task effect end (bTaskAnim).
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

class ParticlesController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> PS1, PS2, PS3;
    bool bPS1Active = false;
    bool bPS2Active = false;
    bool bPS3Active = false;

    void Awake() override;
    // Flies the first idle sparkle from `start` to `end` (world points).
    void ShootPS(engine::Vec2 start, engine::Vec2 end);
    std::string TypeName() const override { return "ParticlesController"; }

  private:
    engine::Routine Fly(int index, engine::Vec2 start, engine::Vec2 end);
    bool& Busy(int index);
    engine::GameObject* System(int index) const;
};
