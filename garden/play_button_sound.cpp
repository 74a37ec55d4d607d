/*
 * Answers "OnClick" by asking the garden's SoundManager for its click, and does nothing when there
 * is no such manager.
 */
#include "garden/play_button_sound.h"

#include "garden/sound_manager.h"
#include "platform/core/engine.h"

namespace CleaningGarden {

void PlayButtonSound::OnClick() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
}

const engine::MessageTable& PlayButtonSound::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &PlayButtonSound::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
