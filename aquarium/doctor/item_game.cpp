/*
 * Closes a doctor mini-game exactly once per opening and passes the result to the level manager,
 * the pop-up and the unlocked item. Enabling the object rearms it, so a reopened game starts from
 * zero pieces.
 */
#include "aquarium/doctor/item_game.h"

#include "aquarium/doctor/click_item.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/menu_manager.h"
#include "platform/core/engine.h"

namespace Aquarium {

void ItemGame::OnEnable() {
    piecesFound = 0;
    finished_ = false;
}

void ItemGame::PieceFound() {
    // With piecesToFind at 3, the first two calls return here and the third starts the delayed
    // finish.
    if (finished_ || ++piecesFound < piecesToFind) {
        return;
    }
    StartRoutine(FinishSoon());
}

engine::Routine ItemGame::FinishSoon() {
    co_await engine::Wait(finishDelay);
    GameFinished();
}

void ItemGame::GameFinished() {
    if (finished_) {
        return;
    }
    finished_ = true;
    LevelManager* level = LevelManagerOf(engine());
    if (level != nullptr) {
        level->PlayPatient("CharacterIdle");
        level->PlaySuccess();
    }
    if (engine::GameObject* panel = popUp.Get()) {
        if (auto* menus = engine().FindObjectOfType<MenuManager>()) {
            menus->ClosePopUpMenu(*panel);
        }
    }
    if (ClickItem* item = clickItem.Get()) {
        item->SwapGraphicsWhenMiniGameIsCompleted();
    }
    // ItemFinished cures the patient within the call when this was the last item needed, so
    // allItemsDone is already up to date on the next line.
    if (partOfPhase && level != nullptr) {
        level->ItemFinished();
        if (DoctorStateOf(engine()).allItemsDone) {
            level->ShowCharSelectButton();
        }
    }
}

const engine::MessageTable& ItemGame::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("GameFinished", &ItemGame::GameFinished);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
