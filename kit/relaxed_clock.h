// The grown-ups' "relaxed clock": while it is on, the house rooms' countdown stands still, so a
// room can never be lost and a young child finishes at their own pace.
//
// Stored as "RelaxedClock" (0 or 1, off when absent). RelaxedClockToggle sits on the clock button
// of the sound settings pop-up: a tap asks the parental gate first, and only a grown-up who
// passes it flips the setting; the button's "RelaxedClockOn" mark shows it while it is on.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"

bool RelaxedClockOn(engine::Engine& engine);
void SetRelaxedClock(engine::Engine& engine, bool on);

class RelaxedClockToggle : public engine::Component {
  public:
    void Awake() override { ShowMark(); }
    // Asks the gate; a pass flips the setting.
    void RelaxedClockOnOff();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "RelaxedClockToggle"; }

  private:
    void ShowMark();
};
