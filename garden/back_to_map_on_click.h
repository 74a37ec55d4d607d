// CleaningGarden::BackToMapOnClick: the button that leaves a level for the map through the
// transition scene. It asks for an interstitial, reports the map level's `Win_level_NN` (levels 1
// to 20), records a decoration level as finished, stops the countdown and the level set-up
// handler, and hands its two interstitial flags to the transition.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class BackToMapOnClick : public engine::Component {
  public:
    bool showBackInterStitial = false;
    bool showCheckInterStitial = false;

    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.BackToMapOnClick"; }
};

}  // namespace CleaningGarden
