// RewardVideoPanel: the reward pop-up's controller (watch a video to unlock something).
//
// At most one of the four menu references is set in a scene; the panel opens and closes its
// pop-up through the first one that is set, in the order menu, menuAquarium, menuCleaningGarden,
// menuBabySitter. The menus are reached as panels of the shared template (BasicMenu for the
// house/hub and baby copies, AnimatorFlagMenu for the garden and aquarium copies).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BasicMenu;
class AnimatorFlagMenu;

class RewardVideoPanel : public engine::Component {
  public:
    engine::Ref<BasicMenu> menu;                       // the hub and house template's menu
    engine::Ref<AnimatorFlagMenu> menuAquarium;        // Aquarium::Menu
    engine::Ref<AnimatorFlagMenu> menuCleaningGarden;  // CleaningGarden::Menu
    engine::Ref<BasicMenu> menuBabySitter;             // BabySitter::Menu

    // Opens the pop-up through the first set menu; none set: nothing happens.
    void OpenDialog();
    // Closes through the first set menu; through menuAquarium it also hides this panel's object.
    void CloseDialog();
    // Asks the advert facade for a rewarded video (the watch button).
    void ShowVideo();
    // Clears the facade's OnRewardComplete, closes the dialog, then hides `dialog` when given.
    void ClosePanel(engine::GameObject* dialog = nullptr);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "RewardVideoPanel"; }

  private:
    void ClosePanelMessage() { ClosePanel(nullptr); }
};
