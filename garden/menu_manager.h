// CleaningGarden::MenuManager: the garden's pop-up manager (FlagMenuManager).
//
// Differences from the house copy: no `activeMenu` and no back-key stack. A pop-up plays the
// garden's `popUp` sound at once when shown; closing plays `buttonClick`, turns "IsOpen" off and
// hides the panel 1.2 s later. In "CleaningGardenHome" the start runs the rate offer (interval 3
// by default, 5 after an offer made at 3) and starts the gameplay music when it is not playing.
#pragma once

#include <string>

#include "kit/menu_manager_core.h"

namespace CleaningGarden {

class MenuManager : public FlagMenuManager {
  public:
    void Start() override;
    // One-shot handlers for the next scene load: they only unregister themselves (the check
    // handler also logs "HANDLER SHOW CHECK INTERSTITIAL").
    void ShowBackInterstitial();
    void ShowCheckInterstitial();
    // Registers ShowBackInterstitial / ShowCheckInterstitial for the next scene load.
    void RegisterBackInterstitial();
    void RegisterCheckInterstitial();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.MenuManager"; }

  protected:
    float HideDelay() const override { return 1.2f; }
    void BeforeShow() override;
    void BeforeClose() override;

  private:
    static void BackInterstitialDone(engine::Engine& engine);
    static void CheckInterstitialDone(engine::Engine& engine);
};

}  // namespace CleaningGarden
