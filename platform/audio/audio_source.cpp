/*
 * Turns play, pause and stop requests on a component into voices of the AudioSystem, which does
 * the timing and mixing. The source keeps the id of its main voice, a paused flag and a pointer to
 * the system, looked up on first use. While that pointer is null no voice of this source can
 * exist, so stopping and querying have nothing to do.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

AudioSource::~AudioSource() {
    if (system_ != nullptr) {
        system_->StopVoicesOf(*this);
    }
}

AudioSystem& AudioSource::system() {
    if (system_ == nullptr) {
        system_ = &engine().GetSystem<AudioSystem>();
    }
    return *system_;
}

void AudioSource::Awake() {
    system();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::StartMain(double delaySeconds) {
    if (!isActiveAndEnabled()) {
        Log::Write("AudioSource: cannot play a disabled audio source (" + gameObject().name() +
                   ")");
        return;
    }
    // The old main voice goes before the clip is checked, so playing a null clip silences it but
    // leaves one-shots running. The id may belong to a voice that has already ended; ids are not
    // reused, so the call then finds nothing.
    if (mainVoice_ != 0) {
        system().StopVoice(mainVoice_);
        mainVoice_ = 0;
    }
    if (paused_) {
        // Playing again resumes the one-shots that Pause held.
        paused_ = false;
        system().PauseVoicesOf(*this, false);
    }
    if (!clip) {
        return;
    }
    mainVoice_ = system().StartVoice(*this, clip, 1.0f, false, std::max(0.0, delaySeconds));
}

void AudioSource::Play() {
    StartMain(0.0);
}

void AudioSource::PlayDelayed(float seconds) {
    StartMain(seconds);
}

// A count of 22050 samples becomes a delay of 0.5 s.
void AudioSource::PlayDelayedSamples(std::uint64_t samples) {
    StartMain(static_cast<double>(samples) / AudioClip::kSampleRate);
}

void AudioSource::Stop() {
    if (system_ != nullptr) {
        system_->StopVoicesOf(*this);
    }
    mainVoice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    system().PauseVoicesOf(*this, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    system().PauseVoicesOf(*this, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Write("AudioSource: cannot play a disabled audio source (" + gameObject().name() +
                   ")");
        return;
    }
    system().StartVoice(*this, oneShotClip, std::max(0.0f, volumeScale), true, 0.0);
}

bool AudioSource::isPlaying() const {
    return system_ != nullptr && !paused_ && system_->HasVoicesOf(*this);
}

bool AudioSource::isPaused() const {
    return system_ != nullptr && paused_ && system_->HasVoicesOf(*this);
}

float AudioSource::time() const {
    if (system_ == nullptr) {
        return 0.0f;
    }
    // Id 0 matches no voice, as ids count from 1. A voice still waiting for its delay reports 0.
    const auto* voice = system_->FindVoice(mainVoice_);
    return voice != nullptr ? static_cast<float>(voice->time) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (system_ != nullptr) {
        system_->SetVoiceTime(mainVoice_, seconds);
    }
}

}  // namespace engine
