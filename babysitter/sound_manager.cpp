/*
 * Plays the game's sounds by slot name and keeps them in line with the sound and music switches.
 * Public calls look the slot up, check the matching switch and then act at once or start a routine
 * for delays and fades. The music has a switch of its own and a remembered volume, which fades
 * give back when they end. Start has to run before the music is played, because it reads that
 * volume from the source.
 */
#include "babysitter/sound_manager.h"

#include <algorithm>

#include "kit/per_engine_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace BabySitter {

namespace {

constexpr float kMusicFadeStep = 0.1f;
// Fading ends here rather than at exact zero; the rest is too quiet to be missed when the source
// stops.
constexpr float kFadeStopVolume = 0.05f;
constexpr const char* kMusicSlot = "gameplayMusic";

struct SoundStatics {
    bool forceTurnOff = false;
};

}  // namespace

SoundManager* SoundManager::Instance(engine::Engine& engine) {
    return GameComponentOf<SoundManager>(engine, GameKind::BabySitter, GameRole::SoundManager);
}
int& SoundManager::soundOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::BabySitter).soundOn;
}
int& SoundManager::musicOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::BabySitter).musicOn;
}
// Kept per engine instead of in a plain static, so two engines in one process do not share the
// flag.
bool& SoundManager::forceTurnOff(engine::Engine& engine) {
    return PerEngineState<SoundStatics>(engine).forceTurnOff;
}

void SoundManager::Start() {
    // Read before Play_Music below, which writes this value back to the source.
    if (auto music = Slot(kMusicSlot)) {
        OriginalMusicVolume = music->volume;
    }
    SurviveAndKeepAwake();
    UnmuteAllSounds();
    SetSound(true);
    Play_Music();
}

// An unknown name gives an empty reference instead of an error, so callers have to test the result
// before using it.
engine::Ref<engine::AudioSource> SoundManager::Slot(const std::string& slot) const {
    auto it = slots.find(slot);
    return it == slots.end() ? engine::Ref<engine::AudioSource>{} : it->second;
}

bool SoundManager::IsPlaying(const std::string& slot) const {
    return SoundManagerCore::IsPlaying(Slot(slot));
}

// A sound that is still running is left to finish; StopAndPlay_Sound is the one that cuts it off
// and starts again.
void SoundManager::Play_Sound(const std::string& slot) {
    if (SoundAllowed() && !IsPlaying(slot)) {
        Restart(Slot(slot));
    }
}

void SoundManager::Play_Sound(const std::string& slot, float delay) {
    if (SoundAllowed()) {
        StartRoutine(DelayedPlay(slot, delay, false));
    }
}

void SoundManager::StopAndPlay_Sound(const std::string& slot, float pitch) {
    engine::Ref<engine::AudioSource> source = Slot(slot);
    if (!source) {
        return;
    }
    // Stops before the switch is checked, so a running sound ends even when sound is off. A pitch
    // of zero or less keeps the current one, and a new pitch stays on the source for later plays.
    source->Stop();
    if (pitch > 0.0f) {
        source->pitch = pitch;
    }
    if (SoundAllowed()) {
        Restart(source);
    }
}

void SoundManager::StopAndPlay_SoundDelayed(const std::string& slot, float delay) {
    if (SoundAllowed()) {
        StartRoutine(DelayedPlay(slot, delay, true));
    }
}

// The name is taken by value because the routine outlives the call, and a reference to the
// caller's string could dangle after the wait.
engine::Routine SoundManager::DelayedPlay(std::string slot, float delay, bool restart) {
    co_await engine::Wait(delay);
    // Checked again, since the sound may have been switched off during the delay.
    if (!SoundAllowed()) {
        co_return;
    }
    if (restart) {
        StopAndPlay_Sound(slot);
    } else {
        Play_Sound(slot);
    }
}

void SoundManager::Stop_Sound(const std::string& slot) {
    if (auto source = Slot(slot); source && source->isPlaying()) {
        source->Stop();
    }
}

void SoundManager::Play_ButtonClick() {
    if (HasClip(Slot("ButtonClick")) && SoundAllowed()) {
        Slot("ButtonClick")->Play();
    }
}

void SoundManager::PlayPopUp(const std::string& slot, float delay) {
    if (!HasClip(Slot(slot)) || !SoundAllowed()) {
        return;
    }
    // Without a delay the sound plays within this call; otherwise the routine restarts it later.
    if (delay <= 0.0f) {
        Slot(slot)->Play();
        return;
    }
    StartRoutine(DelayedPlay(slot, delay, true));
}

void SoundManager::Play_PopUpShow(float delay) {
    PlayPopUp("PopUpShow", delay);
}
void SoundManager::Play_PopUpHide(float delay) {
    PlayPopUp("PopUpHide", delay);
}

void SoundManager::Play_Music() {
    engine::Ref<engine::AudioSource> music = Slot(kMusicSlot);
    if (HasClip(music) && musicOn(engine()) == 1 && !music->isPlaying()) {
        // A volume change may have left the source quieter, so the remembered level is set before
        // playing.
        music->volume = OriginalMusicVolume;
        music->Play();
    }
}

void SoundManager::Stop_Music() {
    engine::Ref<engine::AudioSource> music = Slot(kMusicSlot);
    if (HasClip(music) && musicOn(engine()) == 1) {
        StartRoutine(FadeOutMusic(music, kMusicFadeStep));
    }
}

engine::Routine SoundManager::FadeOutMusic(engine::Ref<engine::AudioSource> source, float step) {
    const float remembered = OriginalMusicVolume;
    // Drops by one step per frame: from 0.5 it takes about five frames. The source is tested each
    // round because it can disappear between frames.
    while (source && source->volume > kFadeStopVolume) {
        source->volume = std::max(0.0f, source->volume - step);
        co_await engine::NextFrame();
    }
    if (source) {
        source->Stop();
        // Restored after the stop, so the next play is not silent and the change is not heard.
        source->volume = remembered;
    }
}

void SoundManager::ChangeSoundVolume(const std::string& slot, float time, float value) {
    const float target = std::clamp(value, 0.0f, 1.0f);
    // The music follows its own switch, so it can be faded while the other sounds are off.
    const bool allowed = slot == kMusicSlot ? musicOn(engine()) == 1 : SoundAllowed();
    if (allowed && Slot(slot)) {
        StartRoutine(ChangeVolume(Slot(slot), time, target));
    }
}

engine::Routine SoundManager::ChangeVolume(engine::Ref<engine::AudioSource> source, float time,
                                           float value) {
    float t = 0.0f;
    while (source && t < 1.0f) {
        co_await engine::FixedStep();
        // A time of zero or less makes t 1 at once, and the volume reaches its target in one step.
        t += time > 0.0f ? engine().time().fixedDeltaTime / time : 1.0f;
        if (source) {
            // Moves by a growing share of the remaining gap, so the change is not linear. With t
            // rising by 0.2, a way from 0 to 1 passes 0.2, 0.52, 0.808 and 0.9616 before t = 1
            // closes the gap.
            source->volume += (value - source->volume) * std::clamp(t, 0.0f, 1.0f);
        }
    }
}

void SoundManager::SetSound(bool on) {
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    preferences.SetInt("SoundOn", on ? 1 : 0);
    SetMuteOfChildren(!on);
    // Read back from the preferences after the write, so the switch in memory shows what is stored
    // there. The music switch is not touched.
    soundOn(engine()) = preferences.GetInt("SoundOn", 1);
}

void SoundManager::AddStopOnExit(const std::string& slot) {
    // A slot is listed once however often it is added.
    if (std::find(listStopSoundOnExit_.begin(), listStopSoundOnExit_.end(), slot) ==
        listStopSoundOnExit_.end()) {
        listStopSoundOnExit_.push_back(slot);
    }
}

void SoundManager::StopActiveSoundsOnExitAndClearList() {
    for (const std::string& slot : listStopSoundOnExit_) {
        Stop_Sound(slot);
    }
    // Emptied so that the next exit does not stop sounds listed for this one.
    listStopSoundOnExit_.clear();
}

const engine::MessageTable& SoundManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetSound", &SoundManager::SetSoundMessage);
        t.On("MuteAllSounds", &SoundManager::MuteAllSounds);
        t.On("UnmuteAllSounds", &SoundManager::UnmuteAllSounds);
        t.On("Play_ButtonClick", &SoundManager::Play_ButtonClick);
        t.On("Play_PopUpShow", &SoundManager::PlayPopUpShowMessage);
        t.On("Play_PopUpHide", &SoundManager::PlayPopUpHideMessage);
        t.On("Play_Music", &SoundManager::Play_Music);
        t.On("Stop_Music", &SoundManager::Stop_Music);
        t.On("StopActiveSoundsOnExitAndClearList",
             &SoundManager::StopActiveSoundsOnExitAndClearList);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
