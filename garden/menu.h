// CleaningGarden::Menu: the garden's pop-up panel, driven by the animator boolean "IsOpen"
// (no blocker, no open/close operations).
#pragma once

#include <string>

#include "kit/menu_panel.h"

namespace CleaningGarden {

class Menu : public AnimatorFlagMenu {
  public:
    std::string TypeName() const override { return "CleaningGarden.Menu"; }
};

}  // namespace CleaningGarden
