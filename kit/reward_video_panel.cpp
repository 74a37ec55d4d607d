/*
 * Drives a reward pop-up through whichever menu reference is set, requests the rewarded video and
 * drops the completion callback on closing. The message table lets buttons reach these operations
 * by name.
 */
#include "kit/reward_video_panel.h"

#include "kit/ad_controller.h"
#include "kit/menu_panel.h"
#include "platform/core/engine.h"

void RewardVideoPanel::OpenDialog() {
    if (menu) {
        menu->OpenMenu();
    } else if (menuAquarium) {
        menuAquarium->SetIsOpen(true);
    } else if (menuCleaningGarden) {
        menuCleaningGarden->SetIsOpen(true);
    } else if (menuBabySitter) {
        menuBabySitter->OpenMenu();
    }
}

void RewardVideoPanel::CloseDialog() {
    if (menu) {
        menu->CloseMenu();
    } else if (menuAquarium) {
        menuAquarium->SetIsOpen(false);
        gameObject().SetActive(false);
    } else if (menuCleaningGarden) {
        menuCleaningGarden->SetIsOpen(false);
    } else if (menuBabySitter) {
        menuBabySitter->CloseMenu();
    }
}

void RewardVideoPanel::ShowVideo() {
    RequestRewardAd(engine());
}

void RewardVideoPanel::ClosePanel(engine::GameObject* dialog) {
    // The callback is dropped before the dialog closes, so it does not outlast the open panel.
    // With no controller there is nothing to clear and only the closing is done.
    if (AdController* facade = AdController::instance(engine())) {
        facade->OnRewardComplete = nullptr;
    }
    CloseDialog();
    if (dialog != nullptr) {
        dialog->SetActive(false);
    }
}

const engine::MessageTable& RewardVideoPanel::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OpenDialog", &RewardVideoPanel::OpenDialog);
        t.On("CloseDialog", &RewardVideoPanel::CloseDialog);
        t.On("ShowVideo", &RewardVideoPanel::ShowVideo);
        // ClosePanel takes a pointer, so the table binds the wrapper that passes nullptr.
        t.On("ClosePanel", &RewardVideoPanel::ClosePanelMessage);
        return t;
    }();
    return table;
}
