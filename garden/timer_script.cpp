/*
 * Passes the messages "StopTimer" and "Continue" on to the engine's GameManager, which does the
 * actual stopping and starting; without a manager both do nothing.
 */
#include "garden/timer_script.h"

#include "garden/game_manager.h"

namespace CleaningGarden {

void TimerScript::StopTimer() {
    if (GameManager* manager = GameManager::instance(engine())) {
        manager->StopTimer();
    }
}

void TimerScript::Continue() {
    if (GameManager* manager = GameManager::instance(engine())) {
        manager->StartTimer();
    }
}

const engine::MessageTable& TimerScript::Messages() const {
    // Built on the first call, then shared by all instances.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("StopTimer", &TimerScript::StopTimer);
        t.On("Continue", &TimerScript::Continue);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
