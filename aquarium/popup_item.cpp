/*
 * Carries out a tap on a pop-up design in a fixed order, the closing of the panel last, and skips
 * the sound, the answer or the closing when its name or reference is empty.
 */
#include "aquarium/popup_item.h"

#include "aquarium/doctor_tutorial.h"
#include "aquarium/hold_item_over_item.h"
#include "aquarium/level_manager.h"
#include "aquarium/menu_manager.h"
#include "platform/core/engine.h"

namespace Aquarium {

void PopupItem::Choose() {
    if (!popupItemSound.empty()) {
        SendAquariumSound(engine(), "Play_" + popupItemSound);
    }
    if (HoldItemOverItem* item = itemForThisPopup.Get()) {
        // A wait of 0 stands for no waiting: a timeWait of 2 is passed as 0 while needsWaitTime is
        // off.
        item->AnswerFromPopUp(popupItemSprite, needsWaitTime ? timeWait : 0.0f);
    }
    DoctorStateOf(engine()).dragBlockedUntil = 0.0f;
    if (engine::GameObject* panel = popup.Get()) {
        if (auto* menus = engine().FindObjectOfType<MenuManager>()) {
            menus->ClosePopUpMenu(*panel);
        }
    }
}

const engine::MessageTable& PopupItem::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Choose", &PopupItem::Choose);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
