// CleaningGarden::TimerScript: lets flower-shop objects pause and continue the level countdown.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class TimerScript : public engine::Component {
  public:
    void StopTimer();
    // Starts the countdown again from the time left.
    void Continue();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.TimerScript"; }
};

}  // namespace CleaningGarden
