/*
 * Keeps a doctor item locked until its mini-game is won. SetUsable switches graphics, dragging and
 * hold-over behaviour together, so they stay in step; Awake applies it from the completed flag and
 * SwapGraphicsWhenMiniGameIsCompleted applies it again after setting that flag. Until then a press
 * on the item goes to OpenMiniGame, which can also be reached by message name.
 */
#include "aquarium/doctor/click_item.h"

#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/item_drag_script.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/menu_manager.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace Aquarium {

void ClickItem::Awake() {
    SetUsable(miniGameCompleted);
}

void ClickItem::Start() {
    if (auto* drag = gameObject().GetComponent<ItemDragScript>()) {
        drag->OnPress = [this] {
            // The flag is read at each press, so the handler can stay attached after the game is
            // won and then does nothing.
            if (!miniGameCompleted) {
                OpenMiniGame();
            }
        };
    }
}

void ClickItem::SetUsable(bool usable) {
    if (engine::GameObject* locked = lockedGraphics.Get()) {
        locked->SetActive(!usable);
    }
    if (engine::GameObject* real = realGraphics.Get()) {
        real->SetActive(usable);
    }
    if (auto* drag = gameObject().GetComponent<ItemDragScript>()) {
        drag->dragEnabled = usable;
    }
    if (auto* hold = gameObject().GetComponent<HoldItemOverItem>()) {
        hold->SetEnabled(usable);
    }
}

void ClickItem::OpenMiniGame() {
    engine::GameObject* game = miniGame.Get();
    // A game already on screen is not opened twice, and a press while the doctor items are blocked
    // is ignored.
    if (game == nullptr || game->activeSelf() || !DoctorItemsDraggable(engine())) {
        return;
    }
    BlockDoctorItems(engine(), 0.4f);
    if (auto* menus = engine().FindObjectOfType<MenuManager>()) {
        menus->ShowPopUpMenu(*game);
    }
}

void ClickItem::SwapGraphicsWhenMiniGameIsCompleted() {
    miniGameCompleted = true;
    SetUsable(true);
    // The real graphics are the item's first child: the item's animations play on them now.
    if (engine::GameObject* real = realGraphics.Get()) {
        // HoldItemOverItem looks up child 0 each time it plays a state, so the new order takes
        // effect at once.
        real->transform().SetSiblingIndex(0);
    }
}

const engine::MessageTable& ClickItem::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OpenMiniGame", &ClickItem::OpenMiniGame);
        t.On("SwapGraphicsWhenMiniGameIsCompleted",
             &ClickItem::SwapGraphicsWhenMiniGameIsCompleted);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
