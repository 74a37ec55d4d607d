// CleaningGarden::RestartButtonOnClick: the button that plays the level in play again: an
// interstitial request, the click, the trigger "Pressed" on the button's animation, then the level
// controller's RestartLevel.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class RestartButtonOnClick : public engine::Component {
  public:
    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.RestartButtonOnClick"; }
};

}  // namespace CleaningGarden
