// GameTimer: the countdown of a room, ticking once a second from the start of the scene.
//
// On the room controller's object. The last ten seconds blink and tick; at zero the room is lost
// ("OutOfTime" to its own object) unless a completion effect is still running, in which case the
// next tick looks again. "StopTimer" ends the ticking.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

class GameTimer : public engine::Component {
  public:
    engine::Ref<engine::GameObject> txtTimeLeft;
    engine::Ref<engine::GameObject> animTimeLeft;

    void Start() override;
    void TimerTick();
    void StopTimer();

    // "4:45", "0:09".
    static std::string FormatTime(int seconds);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "GameTimer"; }

  private:
    void ShowTime();
};
