// BabySitter::SoundManager: the baby game's sounds: one AudioSource child per slot (the slots of
// scenes/sounds.h), the looping music, delayed plays, and the sounds silenced at a scene change.
//
// When created it becomes the baby game's Instance (recorded in the game session, so leaving the
// game destroys it). Before its first update it survives scene loads, remembers the music volume,
// unmutes every source, calls SetSound(true) (so "SoundOn" is 1 at every start of the game),
// starts the music and keeps the screen awake. Slots are named by text ("BabyCry"); an unknown
// slot, or a slot without a clip, plays nothing. The switches soundOn / musicOn are the baby
// game's SoundSwitches. A delayed play checks the sound switch again when its delay ends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/sound_manager_core.h"

namespace BabySitter {

class SoundManager : public SoundManagerCore {
  public:
    SoundManager() : SoundManagerCore(GameKind::BabySitter) {}

    // The manager created last in `engine`, or null.
    static SoundManager* Instance(engine::Engine& engine);
    static int& soundOn(engine::Engine& engine);
    static int& musicOn(engine::Engine& engine);
    static bool& forceTurnOff(engine::Engine& engine);

    float OriginalMusicVolume = 1.0f;
    // Slot name -> its source (set by the builder).
    std::map<std::string, engine::Ref<engine::AudioSource>> slots;

    void Start() override;

    // The source of `slot`, or an empty handle.
    engine::Ref<engine::AudioSource> Slot(const std::string& slot) const;

    // Plays `slot` unless it already plays (sound on only).
    void Play_Sound(const std::string& slot);
    // After `delay` seconds, the same (tested again then).
    void Play_Sound(const std::string& slot, float delay);
    // Restarts `slot` (sound on only); `pitch` above 0 sets the source's pitch first.
    void StopAndPlay_Sound(const std::string& slot, float pitch = 0.0f);
    void StopAndPlay_SoundDelayed(const std::string& slot, float delay);
    void Stop_Sound(const std::string& slot);
    bool IsPlaying(const std::string& slot) const;
    void Play_ButtonClick();
    void Play_PopUpShow(float delay);
    void Play_PopUpHide(float delay);
    void Play_Music();
    // Fades the music out (step 0.1 a frame) while music is on.
    void Stop_Music();
    // Moves `slot`'s volume to `value` (clamped to 0..1) over `time` seconds of physics steps;
    // the music only while music is on, other slots only while sound is on.
    void ChangeSoundVolume(const std::string& slot, float time, float value);
    // Stores "SoundOn", mutes or unmutes every source, then soundOn = stored value.
    void SetSound(bool on);
    // Adds `slot` to the sounds stopped at the next scene change (once).
    void AddStopOnExit(const std::string& slot);
    void StopActiveSoundsOnExitAndClearList();
    const std::vector<std::string>& listStopSoundOnExit() const { return listStopSoundOnExit_; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.SoundManager"; }

  private:
    bool SoundAllowed() const { return soundOn(engine()) == 1; }
    void PlayPopUp(const std::string& slot, float delay);
    void PlayPopUpShowMessage(float delay) { Play_PopUpShow(delay); }
    void PlayPopUpHideMessage(float delay) { Play_PopUpHide(delay); }
    void SetSoundMessage(int on) { SetSound(on != 0); }
    engine::Routine DelayedPlay(std::string slot, float delay, bool restart);
    engine::Routine FadeOutMusic(engine::Ref<engine::AudioSource> source, float step);
    engine::Routine ChangeVolume(engine::Ref<engine::AudioSource> source, float time, float value);

    std::vector<std::string> listStopSoundOnExit_;
};

}  // namespace BabySitter
