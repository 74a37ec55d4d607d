/*
 * Connects the stored sound and music choices, the house switches and the two "off" marks. Awake
 * loads the stored values into the switches and shows the marks; each toggle then changes its
 * switch first and derives both the mark and the stored values from it.
 */
#include "kit/sound_settings.h"

#include "kit/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/services/service_access.h"

void SetImageEnabled(engine::Engine& engine, const std::string& name, bool enabled) {
    // The search includes inactive objects because the settings pop-up is built hidden, and its
    // marks must be reachable before it opens.
    engine::GameObject* object = engine.FindIncludingInactive(name);
    if (object == nullptr) {
        return;
    }
    if (auto* picture = object->GetComponent<engine::Renderer>()) {
        picture->SetEnabled(enabled);
    }
}

namespace {

// Writes both keys whichever switch changed, so the first toggle of sound also creates "MusicOn"
// with its current value.
void StoreSwitches(engine::Engine& engine) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt("SoundOn", SoundManager::soundOn(engine));
    preferences.SetInt("MusicOn", SoundManager::musicOn(engine));
    preferences.Save();
}

}  // namespace

void SoundSettings::Awake() {
    InitialiseSoundSettings();
}

void SoundSettings::InitialiseSoundSettings() {
    engine::Engine& e = engine();
    engine::Preferences& preferences = engine::PreferencesOf(e);
    if (preferences.HasKey("SoundOn")) {
        // Every house sound manager stores "SoundOn" before "MusicOn" was ever written: an absent
        // music switch means music on, or the first look at the settings would turn music off.
        SoundManager::musicOn(e) = preferences.GetInt("MusicOn", 1);
        SoundManager::soundOn(e) = preferences.GetInt("SoundOn", 1);
    }
    // Marks are only turned on here; a switch at 1 leaves its mark as the scene built it.
    if (SoundManager::soundOn(e) == 0) {
        SetImageEnabled(e, "SoundOnOff", true);
    }
    if (SoundManager::musicOn(e) == 0) {
        SetImageEnabled(e, "MusicOnOff", true);
    }
}

void SoundSettings::SoundOnOff() {
    int& soundOn = SoundManager::soundOn(engine());
    // Any value other than 1 counts as off and becomes 1, so the switch holds 0 or 1 after a
    // toggle.
    soundOn = soundOn == 1 ? 0 : 1;
    SetImageEnabled(engine(), "SoundOnOff", soundOn == 0);
    StoreSwitches(engine());
}

void SoundSettings::MusicOnOff() {
    int& musicOn = SoundManager::musicOn(engine());
    musicOn = musicOn == 1 ? 0 : 1;
    SetImageEnabled(engine(), "MusicOnOff", musicOn == 0);
    StoreSwitches(engine());
}

const engine::MessageTable& SoundSettings::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("InitialiseSoundSettings", &SoundSettings::InitialiseSoundSettings);
        t.On("SoundOnOff", &SoundSettings::SoundOnOff);
        t.On("MusicOnOff", &SoundSettings::MusicOnOff);
        return t;
    }();
    return table;
}
