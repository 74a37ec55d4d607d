// Menu: the pop-up panel of the house-and-hub template (see BasicMenu for the behaviour); it
// writes "Menu opened" and "Menu closed" when its animations end.
#pragma once

#include <string>

#include "kit/menu_panel.h"

class Menu : public BasicMenu {
  public:
    Menu() : BasicMenu(true) {}
    std::string TypeName() const override { return "Menu"; }
};
