/*
 * Plays the garden's click, effects and music through audio sources that are assigned from
 * outside. Before playing, the play methods check that the source has a clip and that the matching
 * switch is 1. The switches are kept per game outside this class, so they are reached through the
 * engine and not through an instance.
 */
#include "garden/sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace CleaningGarden {

namespace {
constexpr float kMusicFadeStep = 0.005f;
}  // namespace

SoundManager* SoundManager::Instance(engine::Engine& engine) {
    return GameComponentOf<SoundManager>(engine, GameKind::Garden, GameRole::SoundManager);
}

// Returns a reference, so callers can change the switch as well as read it.
int& SoundManager::musicOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::Garden).musicOn;
}
int& SoundManager::soundOn(engine::Engine& engine) {
    return SoundSwitchesOf(engine, GameKind::Garden).soundOn;
}

// Both switches are set to 1 on each start, whatever they held before. The music can therefore
// start directly, without asking its switch.
void SoundManager::Start() {
    SurviveAndKeepAwake();
    musicOn(engine()) = 1;
    soundOn(engine()) = 1;
    if (SoundManager* instance = Instance(engine()); instance && HasClip(instance->gameplayMusic)) {
        instance->gameplayMusic->Play();
    }
}

void SoundManager::PlaySound(const engine::Ref<engine::AudioSource>& source) {
    if (HasClip(source) && soundOn(engine()) == 1) {
        source->Play();
    }
    engine::Log::Write("SoundPlay");
}

void SoundManager::Play_ButtonClick() {
    if (HasClip(buttonClick) && soundOn(engine()) == 1) {
        buttonClick->Play();
    }
}

void SoundManager::Play_GameplayMusic() {
    // The playing check keeps a repeated call from starting the tune again from the beginning.
    if (HasClip(gameplayMusic) && musicOn(engine()) == 1 && !IsPlaying(gameplayMusic)) {
        gameplayMusic->Play();
    }
}

void SoundManager::Stop_GameplayMusic() {
    if (HasClip(gameplayMusic) && musicOn(engine()) == 1) {
        // The music fades out in small steps through a routine, so it is still audible when this
        // method returns.
        StartRoutine(FadeOut(gameplayMusic, kMusicFadeStep));
    }
}

const engine::MessageTable& SoundManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Play_ButtonClick", &SoundManager::Play_ButtonClick);
        t.On("Play_GameplayMusic", &SoundManager::Play_GameplayMusic);
        t.On("Stop_GameplayMusic", &SoundManager::Stop_GameplayMusic);
        t.On("MuteAllSounds", &SoundManager::MuteAllSounds);
        t.On("UnmuteAllSounds", &SoundManager::UnmuteAllSounds);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
