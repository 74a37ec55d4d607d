/*
 * Keeps the baby game's sound and music switches, their saved keys and their "off" marks in step,
 * and passes each change to the baby sound manager by message. Awake fills the switches in memory
 * from the saved keys. Each toggle then decides from memory alone and writes both keys back as its
 * last step.
 */
#include "babysitter/sound_settings.h"

#include "babysitter/menu_manager.h"
#include "kit/game_session.h"
#include "kit/sound_settings.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace BabySitter {

namespace {

// Returns a reference, so a toggle's write lands in the shared switches, which StoreSwitches then
// reads back.
SoundSwitches& Switches(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::BabySitter);
}

void StoreSwitches(engine::Engine& engine) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt("SoundOn", Switches(engine).soundOn);
    preferences.SetInt("MusicOn", Switches(engine).musicOn);
}

}  // namespace

void SoundSettings::Awake() {
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    SoundSwitches& switches = Switches(engine());
    switches.musicOn = preferences.GetInt("MusicOn", 1);
    switches.soundOn = preferences.GetInt("SoundOn", 1);
    // Only a switch that is off touches its mark; otherwise the mark stays as the scene built it.
    if (switches.soundOn == 0) {
        SetImageEnabled(engine(), "SoundOnOff", true);
    }
    if (switches.musicOn == 0) {
        SetImageEnabled(engine(), "MusicOnOff", true);
    }
}

void SoundSettings::SoundOnOff() {
    SoundSwitches& switches = Switches(engine());
    // Only 1 counts as on: any other value takes the else branch and becomes 1.
    if (switches.soundOn == 1) {
        switches.soundOn = 0;
        SetImageEnabled(engine(), "SoundOnOff", true);
        SendBabySound(engine(), "MuteAllSounds");
    } else {
        switches.soundOn = 1;
        SetImageEnabled(engine(), "SoundOnOff", false);
        SendBabySound(engine(), "UnmuteAllSounds");
        // The click goes last, since the manager plays sounds only while the sound switch is 1 and
        // its sources were muted until now.
        SendBabySound(engine(), "Play_ButtonClick");
    }
    StoreSwitches(engine());
}

void SoundSettings::MusicOnOff() {
    SendBabySound(engine(), "Play_ButtonClick");
    SoundSwitches& switches = Switches(engine());
    if (switches.musicOn == 1) {
        // Stop first: the manager only fades the music out while the music switch is on.
        SendBabySound(engine(), "Stop_Music");
        switches.musicOn = 0;
        SetImageEnabled(engine(), "MusicOnOff", true);
    } else {
        switches.musicOn = 1;
        SetImageEnabled(engine(), "MusicOnOff", false);
        SendBabySound(engine(), "Play_Music");
    }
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

}  // namespace BabySitter
