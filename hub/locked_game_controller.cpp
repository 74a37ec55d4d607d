/*
 * Dresses a hub button as playable at start and, when tapped, reports the game and loads its
 * scene.
 */
#include "hub/locked_game_controller.h"

#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

void LockedGameController::Start() {
    // Without a picture there is also no lock to hide, as the lock is the picture's child.
    if (!buttonImage) {
        return;
    }
    // An unset play look keeps the sprite already there.
    if (playButton) {
        buttonImage->sprite = playButton;
    }
    if (engine::Transform* lock = buttonImage->transform().GetChild(0)) {
        lock->gameObject().SetActive(false);
    }
}

void LockedGameController::LoadScene() {
    if (!isUnlock) {
        return;
    }
    // Reported first, while this scene is still the current one.
    SendSceneName(gameName);
    LoadSceneLogged(engine(), gameName);
}

void LockedGameController::SendSceneName(const std::string& sceneName) {
    GotoOtherGame::ReportGameOpening(engine(), sceneName);
}

const engine::MessageTable& LockedGameController::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("LoadScene", &LockedGameController::LoadScene);
        t.On("SendSceneName", &LockedGameController::SendSceneName);
        return t;
    }();
    return table;
}
