// MenuManager: the pop-up manager of the house-and-hub template ("MainScene", "Map", "Room").
//
// Besides PopUpMenuManager's pop-ups: outside "MainScene" each open and close plays the pop-up
// sound (0.05 s after opening, 0.4 s after closing); outside "Room" each pop-up pushes
// "ClosePopUpMenuEsc*<name>" on the back-key stack and each close pops one entry. At start it
// clears `activeMenu`, runs the rate offer in "Home" and in "MainScene" (there only at the first
// hub start of a run, never on a return from a game) and hides `disabledObjects`.
#pragma once

#include <string>

#include "kit/menu_manager_core.h"

class MenuManager : public PopUpMenuManager {
  public:
    // The class-wide name of the open pop-up ("" when none) of `engine`.
    static std::string& activeMenu(engine::Engine& engine);

    void Start() override;
    std::string TypeName() const override { return "MenuManager"; }

  protected:
    std::string& ActiveMenu() override { return activeMenu(engine()); }
    void AfterShow(engine::GameObject& menu) override;
    void AfterClose(engine::GameObject& menu) override;
};
