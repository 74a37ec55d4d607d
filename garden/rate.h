// CleaningGarden::Rate: the garden's rate pop-up; behaves as the house Rate, closing through
// the garden's MenuManager.
#pragma once

#include <string>

#include "garden/menu_manager.h"
#include "kit/rate.h"

namespace CleaningGarden {

class Rate : public RateOf<MenuManager> {
  public:
    std::string TypeName() const override { return "CleaningGarden.Rate"; }
};

}  // namespace CleaningGarden
