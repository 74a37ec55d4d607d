// CleaningGarden::RewardVideoScript: the watch-video button of the garden's reward panel; it plays
// the button click on its first tap only.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class RewardVideoScript : public engine::Component {
  public:
    bool clicked = false;

    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.RewardVideoScript"; }
};

}  // namespace CleaningGarden
