// AudioSource: a component that plays clips on its object.
//
// A source has one main voice (Play, PlayDelayed, PlayDelayedSamples) and any number of one-shot
// voices (PlayOneShot) that overlap it and each other. Its volume and mute apply to all of them and
// may be changed while they play; pitch is taken when a voice starts (a pitch of 2 plays twice as
// fast and ends in half the time), loop is read while the main voice plays. Playback time advances
// with real (unscaled) time, so pausing the game with timeScale 0 does not stop sound, while
// pausing the application does. Disabling the component, deactivating or destroying its object
// stops every voice of the source. A null clip plays nothing. The voices are mixed by the engine's
// AudioSystem; with the silent back end (the default, and headless) they play without sound but
// keep time, so isPlaying() ends after the clip's length.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    float volume = 1.0f;       // 0..1
    float pitch = 1.0f;        // playback speed, clamped to 0..3
    bool mute = false;         // muted voices keep playing silently
    bool loop = false;         // the main voice repeats until stopped
    bool playOnAwake = false;  // plays `clip` each time the component is enabled

    ~AudioSource() override;

    // Plays `clip` from the start on the main voice, restarting it if it was playing.
    void Play();
    // Plays the main voice after `seconds` of real time (restarting it); isPlaying() is true
    // while it waits.
    void PlayDelayed(float seconds);
    // The same with the delay counted in samples at the clip rate (44100 per second).
    void PlayDelayedSamples(std::uint64_t samples);
    // Stops the main voice and every one-shot of this source.
    void Stop();
    // Pauses every voice of this source; UnPause resumes them where they were.
    void Pause();
    void UnPause();
    // Plays `oneShotClip` once over whatever else plays, at `volumeScale` times the source volume.
    // A null clip plays nothing.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);

    // True while the main voice or a one-shot plays or waits for its delay; false while paused by
    // Pause (an application pause leaves it true).
    bool isPlaying() const;
    // True while paused by Pause with a voice to resume.
    bool isPaused() const;
    // Playback position of the main voice in seconds (0 when it does not play).
    float time() const;
    // Moves the main voice to `seconds` (clamped to the clip); ignored when it does not play.
    void SetTime(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "AudioSource"; }

  private:
    friend class AudioSystem;

    AudioSystem& system();
    void StartMain(double delaySeconds);

    AudioSystem* system_ = nullptr;
    std::uint64_t mainVoice_ = 0;  // 0: none
    bool paused_ = false;
};

}  // namespace engine
