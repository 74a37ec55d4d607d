// SoundManager: the house-and-hub sound manager (one AudioSource child per slot).
//
// When created it becomes the house game's Instance. Before its first update it survives scene
// loads, unmutes every child, calls SetSound(true) (so every new manager stores "SoundOn" = 1),
// starts the gameplay music and keeps the screen awake. Scenes make one with EnsureSoundManager
// (kit/scenes/template_builders.h), which also fills the slots with the synth catalogue's clips.
#pragma once

#include <string>

#include "kit/sound_manager_core.h"

class SoundManager : public SoundManagerCore {
  public:
    SoundManager() : SoundManagerCore(GameKind::House) {}

    // The manager created last in `engine`, or null.
    static SoundManager* Instance(engine::Engine& engine);
    // The class-wide switches (1 on, 0 off).
    static int& musicOn(engine::Engine& engine);
    static int& soundOn(engine::Engine& engine);

    engine::Ref<engine::AudioSource> buttonClick, toolClick, error, taskCompleted, timeCountdown,
        popup, gameplayMusic, menuMusic;

    void Start() override;

    // Stores "SoundOn" = 1 and unmutes every child source, or 0 and mutes them; then soundOn =
    // stored "SoundOn".
    void SetSound(bool on);
    void Play_GameplayMusic();
    void Stop_GameplayMusic();
    void Play_MenuMusic();
    void Stop_MenuMusic();
    void Play_ButtonClick();
    void Play_Error();
    void Play_TaskCompleted();
    void Play_TimeCountdown();
    // Not restarted while it still plays.
    void Play_ToolClick();
    // Stops the countdown whatever the switches.
    void Stop_TimeCountdown();
    // Plays the pop-up sound after `delay` seconds.
    void Play_PopUp(float delay);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "SoundManager"; }

  private:
    void SetSoundMessage(int on) { SetSound(on != 0); }
    void PlayIfSoundOn(const engine::Ref<engine::AudioSource>& source);
    engine::Routine DelayedPopUp(float delay);
};
