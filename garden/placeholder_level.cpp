#include "garden/placeholder_level.h"

#include "garden/game_manager.h"
#include "garden/sound_manager.h"
#include "garden/start_mini_game.h"
#include "hub/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace CleaningGarden {

void PlaceholderLevel::Finish() {
    engine::Engine& e = engine();
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->PlaySound(sounds->particle);
    }
    if (GameManager* manager = GameManager::instance(e)) {
        manager->FinishLevel(true);
    }
    engine::PreferencesOf(e).Save();
}

void PlaceholderLevel::WinMiniGame() {
    engine::Engine& e = engine();
    const int level = miniGame == MiniGameType::Memory ? StartMiniGame::memoryGame(e).levelToUnlock
                                                       : StartMiniGame::fruitSlice(e).levelToUnlock;
    if (GameManager* manager = GameManager::instance(e); manager != nullptr && level > 0) {
        manager->UnlockLevel(level);
    }
    engine::PreferencesOf(e).Save();
    LoadSceneLogged(e, "CleaningGardenMap");
}

const engine::MessageTable& PlaceholderLevel::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Finish", &PlaceholderLevel::Finish);
        t.On("WinMiniGame", &PlaceholderLevel::WinMiniGame);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
