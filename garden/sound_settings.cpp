/*
 * Keeps the stored "SoundOn" value, the garden's sound switch in memory and the two images in
 * step. ShowState copies from the preferences to the switch and then to the images, so a toggle
 * has to write the preference before calling it.
 */
#include "garden/sound_settings.h"

#include "garden/sound_manager.h"
#include "kit/sound_settings.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace CleaningGarden {

void SoundSettings::Awake() {
    ShowState();
}

void SoundSettings::ShowState() {
    // A reference, so the assignment below changes the shared switch itself.
    int& soundOn = SoundManager::soundOn(engine());
    soundOn = engine::PreferencesOf(engine()).GetInt("SoundOn", 1);
    SetImageEnabled(engine(), "SoundOn", soundOn != 0);
    SetImageEnabled(engine(), "SoundOff", soundOn == 0);
}

void SoundSettings::MuteUnMute() {
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    int& soundOn = SoundManager::soundOn(engine());
    // May be null; the toggle is then still stored and shown, just without touching any sources.
    SoundManager* sounds = SoundManager::Instance(engine());
    if (soundOn == 1) {
        soundOn = 0;
        preferences.SetInt("SoundOn", 0);
        if (sounds != nullptr) {
            sounds->MuteAllSounds();
        }
    } else {
        soundOn = 1;
        preferences.SetInt("SoundOn", 1);
        if (sounds != nullptr) {
            sounds->UnmuteAllSounds();
            sounds->Play_GameplayMusic();
        }
    }
    // Reads back the value just set; with the old value still stored, this would undo the flip.
    ShowState();
    if (sounds != nullptr) {
        sounds->Play_ButtonClick();
    }
    preferences.Save();
}

const engine::MessageTable& SoundSettings::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("MuteUnMute", &SoundSettings::MuteUnMute);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
