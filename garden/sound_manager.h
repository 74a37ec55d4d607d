// CleaningGarden::SoundManager: the garden's sound manager (one AudioSource child per slot).
//
// As the house manager, except that at start it neither unmutes the sources nor stores
// "SoundOn": it sets both garden switches to 1 and starts the gameplay music without checking
// whether it already plays. PlaySound logs "SoundPlay" on every request.
#pragma once

#include <string>

#include "kit/sound_manager_core.h"

namespace CleaningGarden {

class SoundManager : public SoundManagerCore {
  public:
    SoundManager() : SoundManagerCore(GameKind::Garden) {}

    // The manager created last in `engine`, or null.
    static SoundManager* Instance(engine::Engine& engine);
    static int& musicOn(engine::Engine& engine);
    static int& soundOn(engine::Engine& engine);

    engine::Ref<engine::AudioSource> buttonClick, gameplayMusic, trashDropSound, raking, brooming,
        clipping, spraying, wiping, buttonClick2, particle, shoveling, watering, fertilizing,
        reaping, popUp, alert, flowers, bomb, splashFruit, sliceFruit;

    void Start() override;

    // Plays `source` when it and its clip exist and soundOn is 1; logs "SoundPlay" in every case.
    void PlaySound(const engine::Ref<engine::AudioSource>& source);
    void Play_ButtonClick();
    void Play_GameplayMusic();
    void Stop_GameplayMusic();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.SoundManager"; }
};

}  // namespace CleaningGarden
