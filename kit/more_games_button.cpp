/*
 * Keeps one ready flag per engine and copies it to the button's active state in LateUpdate,
 * calling SetActive only when the two differ.
 */
#include "kit/more_games_button.h"

#include "kit/per_engine_state.h"
#include "platform/core/game_object.h"

namespace {

struct MoreGamesList {
    bool ready = false;
};

}  // namespace

bool& MoreGamesReady(engine::Engine& engine) {
    return PerEngineState<MoreGamesList>(engine).ready;
}

void MoreGamesButton::LateUpdate() {
    engine::GameObject* target = button.Get();
    const bool show = MoreGamesReady(engine());
    if (target != nullptr && target->activeSelf() != show) {
        target->SetActive(show);
    }
}
