/*
 * Passes a click on to the scene's GameManager, whose ResetMap does the actual clearing; when no
 * manager is found the click does nothing.
 */
#include "garden/button_reset_map_on_click.h"

#include "garden/game_manager.h"
#include "platform/core/engine.h"

namespace CleaningGarden {

void ButtonResetMapOnClick::OnClick() {
    if (GameManager* manager = GameManager::instance(engine())) {
        manager->ResetMap();
    }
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
