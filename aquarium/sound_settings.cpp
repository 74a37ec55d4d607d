/*
 * Keeps three things in step: the switches held by SoundManager, the stored preferences and the
 * pop-up's "off" marks. Start goes from preferences to switches to marks; a toggle changes its
 * switch, then its mark, then stores both switches through StoreSwitches.
 */
#include "aquarium/sound_settings.h"

#include "aquarium/sound_manager.h"
#include "kit/sound_settings.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace Aquarium {

namespace {

void StoreSwitches(engine::Engine& engine) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt("SoundOn", SoundManager::soundOn(engine));
    preferences.SetInt("MusicOn", SoundManager::musicOn(engine));
    preferences.Save();
}

}  // namespace

void SoundSettings::Start() {
    engine::Engine& e = engine();
    engine::Preferences& preferences = engine::PreferencesOf(e);
    // Testing one key is enough, since StoreSwitches writes both; a missing "SoundOn" falls back
    // to 1.
    if (preferences.HasKey("MusicOn")) {
        SoundManager::musicOn(e) = preferences.GetInt("MusicOn", 1);
        SoundManager::soundOn(e) = preferences.GetInt("SoundOn", 1);
    }
    SetImageEnabled(e, "MusicOnOff", SoundManager::musicOn(e) != 1);
    SetImageEnabled(e, "SoundOnOff", SoundManager::soundOn(e) != 1);
}

void SoundSettings::SoundOnOff() {
    int& soundOn = SoundManager::soundOn(engine());
    if (soundOn == 1) {
        soundOn = 0;
    } else {
        soundOn = 1;
        // The switch must already be 1 here, or the click would be suppressed.
        SoundManager::PlaySound(engine(), "ButtonClick");
    }
    SetImageEnabled(engine(), "SoundOnOff", soundOn == 0);
    StoreSwitches(engine());
}

void SoundSettings::MusicOnOff() {
    int& musicOn = SoundManager::musicOn(engine());
    if (musicOn == 1) {
        // Both tracks are stopped before the switch is cleared, because a stop operation acts only
        // while musicOn is 1; the other order would leave the music playing.
        SoundManager::StopSound(engine(), "MenuMusic");
        SoundManager::StopSound(engine(), "GameplayMusic");
        musicOn = 0;
    } else {
        musicOn = 1;
        SoundManager::PlaySound(engine(), "MenuMusic");
    }
    SetImageEnabled(engine(), "MusicOnOff", musicOn == 0);
    StoreSwitches(engine());
}

const engine::MessageTable& SoundSettings::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SoundOnOff", &SoundSettings::SoundOnOff);
        t.On("MusicOnOff", &SoundSettings::MusicOnOff);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
