/*
 * A sound request gets through only if its slot holds a clip and the matching switch is 1: musicOn
 * for the two music tracks, soundOn for the effects. The switches live in the house game's session
 * state and not in the manager, so a newer manager and the settings toggles work on the same
 * values. Start makes the object persistent, turns sound on and then asks for the gameplay music.
 * Messages lets scene objects reach these methods by name.
 */
#include "kit/sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace {
// Volume removed per frame, so the fade lasts a number of frames, not seconds: from volume 1.0 it
// takes about 200 frames, since 1.0 / 0.005 = 200.
constexpr float kMusicFadeStep = 0.005f;
}  // namespace

SoundManager* SoundManager::Instance(engine::Engine& engine) {
    return GameComponentOf<SoundManager>(engine, GameKind::House, GameRole::SoundManager);
}

int& SoundManager::musicOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::House).musicOn;
}
int& SoundManager::soundOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::House).soundOn;
}

void SoundManager::Start() {
    SurviveAndKeepAwake();
    UnmuteAllSounds();
    SetSound(true);
    // The music is requested from the registered manager, which need not be this one if another
    // woke later. The playing check in Play_GameplayMusic then keeps a second Start from
    // restarting the track.
    if (SoundManager* instance = Instance(engine())) {
        instance->Play_GameplayMusic();
    }
}

void SoundManager::SetSound(bool on) {
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    preferences.SetInt("SoundOn", on ? 1 : 0);
    SetMuteOfChildren(!on);
    // Read back from the preferences, so the live switch equals the stored value. musicOn is left
    // alone, although the mute flag above covers the music children too.
    soundOn(engine()) = preferences.GetInt("SoundOn", 0);
}

void SoundManager::Play_GameplayMusic() {
    if (HasClip(gameplayMusic) && musicOn(engine()) == 1 && !IsPlaying(gameplayMusic)) {
        gameplayMusic->Play();
    }
}

void SoundManager::Stop_GameplayMusic() {
    if (HasClip(gameplayMusic) && musicOn(engine()) == 1) {
        // FadeOut gives the source its earlier volume back once it has stopped, so the next Play
        // is not silent.
        StartRoutine(FadeOut(gameplayMusic, kMusicFadeStep));
    }
}

void SoundManager::Play_MenuMusic() {
    if (HasClip(menuMusic) && musicOn(engine()) == 1) {
        menuMusic->Play();
    }
}

void SoundManager::Stop_MenuMusic() {
    if (HasClip(menuMusic) && musicOn(engine()) == 1) {
        menuMusic->Stop();
    }
}

void SoundManager::PlayIfSoundOn(const engine::Ref<engine::AudioSource>& source) {
    if (HasClip(source) && soundOn(engine()) == 1) {
        source->Play();
    }
}

void SoundManager::Play_ButtonClick() {
    PlayIfSoundOn(buttonClick);
}
void SoundManager::Play_Error() {
    PlayIfSoundOn(error);
}
void SoundManager::Play_TaskCompleted() {
    PlayIfSoundOn(taskCompleted);
}
void SoundManager::Play_TimeCountdown() {
    PlayIfSoundOn(timeCountdown);
}

void SoundManager::Play_ToolClick() {
    if (!IsPlaying(toolClick)) {
        PlayIfSoundOn(toolClick);
    }
}

void SoundManager::Stop_TimeCountdown() {
    // Only the reference is tested, so a countdown begun with sound on can still be ended after
    // the switch goes to 0.
    if (timeCountdown) {
        timeCountdown->Stop();
    }
}

void SoundManager::Play_PopUp(float delay) {
    if (HasClip(popup) && soundOn(engine()) == 1) {
        StartRoutine(DelayedPopUp(delay));
    }
}

engine::Routine SoundManager::DelayedPopUp(float delay) {
    co_await engine::Wait(delay);
    // Checked again because the source may have been destroyed during the wait; the reference then
    // tests false.
    if (HasClip(popup)) {
        popup->Play();
    }
}

const engine::MessageTable& SoundManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // The message carries an int, so it goes through the adapter that treats any non-zero
        // value as on.
        t.On("SetSound", &SoundManager::SetSoundMessage);
        t.On("MuteAllSounds", &SoundManager::MuteAllSounds);
        t.On("UnmuteAllSounds", &SoundManager::UnmuteAllSounds);
        t.On("Play_GameplayMusic", &SoundManager::Play_GameplayMusic);
        t.On("Stop_GameplayMusic", &SoundManager::Stop_GameplayMusic);
        t.On("Play_MenuMusic", &SoundManager::Play_MenuMusic);
        t.On("Stop_MenuMusic", &SoundManager::Stop_MenuMusic);
        t.On("Play_ButtonClick", &SoundManager::Play_ButtonClick);
        t.On("Play_Error", &SoundManager::Play_Error);
        t.On("Play_TaskCompleted", &SoundManager::Play_TaskCompleted);
        t.On("Play_TimeCountdown", &SoundManager::Play_TimeCountdown);
        t.On("Play_ToolClick", &SoundManager::Play_ToolClick);
        t.On("Stop_TimeCountdown", &SoundManager::Stop_TimeCountdown);
        t.On("Play_PopUp", &SoundManager::Play_PopUp);
        return t;
    }();
    return table;
}
