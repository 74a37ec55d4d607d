/*
 * Gives the core its per-scene base action and the pop-up manager it may close by the back key.
 */
#include "kit/escape_button_manager.h"

#include "kit/menu_manager.h"
#include "platform/core/engine.h"

void EscapeButtonManager::ResetForScene(const std::string& sceneName) {
    std::vector<std::string>& stack = Stack();
    stack.clear();
    if (sceneName == "Home") {
        stack.emplace_back("ExitGame");
    } else if (sceneName == "Map") {
        stack.emplace_back("btnBackClick");
    } else if (sceneName == "Room") {
        stack.emplace_back("btnPauseClick");
    }
}

// Null also when "Canvas" carries no MenuManager, and the core then goes on to the stack.
MenuManagerCore* EscapeButtonManager::OwnMenuManager() {
    engine::GameObject* canvas = engine().Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
}
