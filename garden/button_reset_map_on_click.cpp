#include "garden/button_reset_map_on_click.h"

#include "garden/game_manager.h"
#include "kit/parental_gate.h"
#include "platform/core/engine.h"

namespace CleaningGarden {

void ButtonResetMapOnClick::OnClick() {
    // Wiping every stone a child has won is a grown-up's decision: a child's taps on the bin
    // only open the gate, which lets only a grown-up who reads its number through.
    engine::Engine& gameEngine = engine();
    AskParentalGate(gameEngine, [&gameEngine] {
        if (GameManager* manager = GameManager::instance(gameEngine)) {
            manager->ResetMap();
        }
    });
}

const engine::MessageTable& ButtonResetMapOnClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &ButtonResetMapOnClick::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
