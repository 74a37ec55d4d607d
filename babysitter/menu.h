// BabySitter::Menu: the baby game's pop-up panel; the house panel's behaviour without log lines.
#pragma once

#include <string>

#include "kit/menu_panel.h"

namespace BabySitter {

class Menu : public BasicMenu {
  public:
    Menu() : BasicMenu(false) {}
    std::string TypeName() const override { return "BabySitter.Menu"; }
};

}  // namespace BabySitter
