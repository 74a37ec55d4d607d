// BabySitter::MenuManager: the baby game's pop-up manager (PopUpMenuManager).
//
// Differences from the house copy: showing a pop-up sets `bPopUpVisible` and plays the baby sound
// PopUpShow at once; closing plays PopUpHide after 0.4 s, clears `bPopUpVisible` and pops one
// back-key entry whenever the stack is not empty. Pop-ups push their back-key entry in every
// scene but "BabySitterRoom". The baby sound manager is reached through the game session and
// answers by name ("Play_PopUpShow", "Play_PopUpHide", "Play_ButtonClick"); without one every
// sound is skipped. The start's rate offer runs only in "BabySitterHomeScene".
#pragma once

#include <string>

#include "kit/menu_manager_core.h"

namespace BabySitter {

class MenuManager : public PopUpMenuManager {
  public:
    static std::string& activeMenu(engine::Engine& engine);
    static bool& bPopUpVisible(engine::Engine& engine);

    void Start() override;
    // Plays the baby button click.
    void btnClicked_PlaySound();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.MenuManager"; }

  protected:
    std::string& ActiveMenu() override { return activeMenu(engine()); }
    void AfterShow(engine::GameObject& menu) override;
    void AfterClose(engine::GameObject& menu) override;
};

// Sends `operation` (with `delay` seconds when not negative) to the baby sound manager; skipped
// silently when the baby game has none.
void SendBabySound(engine::Engine& engine, const std::string& operation, float delay = -1.0f);

}  // namespace BabySitter
