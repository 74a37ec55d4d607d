// BabySitter::Rate: the baby game's rate pop-up; behaves as the house Rate, closing through
// the baby game's MenuManager.
#pragma once

#include <string>

#include "babysitter/menu_manager.h"
#include "kit/rate.h"

namespace BabySitter {

class Rate : public RateOf<MenuManager> {
  public:
    std::string TypeName() const override { return "BabySitter.Rate"; }
};

}  // namespace BabySitter
