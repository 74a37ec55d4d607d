// Aquarium::Menu: the aquarium's pop-up panel, driven by the animator boolean "IsOpen".
#pragma once

#include <string>

#include "kit/menu_panel.h"

namespace Aquarium {

class Menu : public AnimatorFlagMenu {
  public:
    std::string TypeName() const override { return "Aquarium.Menu"; }
};

}  // namespace Aquarium
