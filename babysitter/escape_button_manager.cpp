/*
 * Fills in what the shared back-key stack leaves to this game: the entries a scene starts with,
 * one entry handled here, and the menu manager found on the canvas.
 */
#include "babysitter/escape_button_manager.h"

#include "babysitter/menu_manager.h"
#include "platform/core/engine.h"

namespace BabySitter {

void EscapeButtonManager::ResetForScene(const std::string& sceneName) {
    std::vector<std::string>& stack = Stack();
    stack.clear();
    if (sceneName == "HomeScene") {
        stack.emplace_back("ExitGame");
    }
}

bool EscapeButtonManager::HandleOwnEntry(const std::string& entry) {
    if (entry != "CloseDailyReward") {
        return false;
    }
    if (engine::GameObject* reward = engine().Find("PopUps/DailyReward")) {
        reward->SendMessage("CollectReward", engine::SendMessageOptions::DontRequireReceiver);
    }
    // The entry counts as handled even when the panel is not found.
    return true;
}

MenuManagerCore* EscapeButtonManager::OwnMenuManager() {
    engine::GameObject* canvas = engine().Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
}

}  // namespace BabySitter
