// CleaningGarden::PlaceholderLevel: stands in for a level kind whose play is still to come, so the
// flow around it can be played: "Finish" ends the level in play as won (with the level-complete
// pop-up).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class PlaceholderLevel : public engine::Component {
  public:
    void Finish();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.PlaceholderLevel"; }
};

}  // namespace CleaningGarden
