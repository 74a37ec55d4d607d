/*
 * Answers "Finish" with a sound, a won level and a save, in that order.
 */
#include "garden/placeholder_level.h"

#include "garden/game_manager.h"
#include "garden/sound_manager.h"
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
    // Saved last, so that preferences changed by FinishLevel are written too. It runs even when
    // there is no SoundManager or GameManager.
    engine::PreferencesOf(e).Save();
}

const engine::MessageTable& PlaceholderLevel::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Finish", &PlaceholderLevel::Finish);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
