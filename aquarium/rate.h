// Aquarium::Rate: the aquarium's rate pop-up; behaves as the house Rate, closing through the
// aquarium's MenuManager.
#pragma once

#include <string>

#include "aquarium/menu_manager.h"
#include "kit/rate.h"

namespace Aquarium {

class Rate : public RateOf<MenuManager> {
  public:
    std::string TypeName() const override { return "Aquarium.Rate"; }
};

}  // namespace Aquarium
