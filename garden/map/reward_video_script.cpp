/*
 * Plays the click sound on the first tap and ignores later ones; the flag is set before the sound
 * manager is looked up, so a silent first tap counts too.
 */
#include "garden/map/reward_video_script.h"

#include "garden/sound_manager.h"
#include "platform/core/engine.h"

namespace CleaningGarden {

void RewardVideoScript::OnClick() {
    if (clicked) {
        return;
    }
    clicked = true;
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
}

const engine::MessageTable& RewardVideoScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &RewardVideoScript::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
