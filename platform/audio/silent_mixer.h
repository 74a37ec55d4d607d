// SilentMixer: the audio back end that makes no sound, for headless runs, tests and machines
// without an audio device. The AudioSystem still keeps time for every voice, so isPlaying and
// playback time behave as with a real device.
#pragma once

#include "platform/audio/audio_system.h"

namespace engine {

class SilentMixer : public AudioBackend {
  public:
    std::string name() const override { return "silent"; }
    int voiceCapacity() const override { return 256; }
    bool StartVoice(VoiceId, const AudioClipPtr&, const VoiceMix&, float) override { return true; }
    void SetVoiceVolume(VoiceId, float) override {}
    void PauseVoice(VoiceId, bool) override {}
    void StopVoice(VoiceId) override {}
    void PauseAll(bool) override {}
};

}  // namespace engine
