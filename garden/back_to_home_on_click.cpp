/*
 * Handles the tap on the garden's home button: the click sound is asked for while the sound
 * manager still exists, TearDownGame then ends the garden's session objects, and the hub scene is
 * loaded last.
 */
#include "garden/back_to_home_on_click.h"

#include "garden/sound_manager.h"
#include "kit/game_session.h"
#include "kit/goto_other_game.h"
#include "platform/core/engine.h"

namespace CleaningGarden {

void BackToHomeOnClick::OnClick() {
    engine::Engine& e = engine();
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->Play_ButtonClick();
    }
    TearDownGame(e, GameKind::Garden);
    LoadSceneLogged(e, "MainScene");
}

const engine::MessageTable& BackToHomeOnClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &BackToHomeOnClick::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
