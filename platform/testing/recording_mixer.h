// RecordingMixer: a silent audio back end for tests that keeps the name of every clip the audio
// system really started, so a test hears what a child would have heard (a muted or missing sound
// is not there).
//
//     auto& played = engine::testing::RecordingMixer::Install(world.engine());
//     ...
//     EXPECT_EQ(played.Count("sfx/error"), 1);
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace engine::testing {

class RecordingMixer final : public AudioBackend {
  public:
    // Replaces the engine's back end by a new recording one and returns it (owned by the engine).
    static RecordingMixer& Install(Engine& engine) {
        auto mixer = std::make_unique<RecordingMixer>();
        RecordingMixer& installed = *mixer;
        engine.GetSystem<AudioSystem>().SetBackend(std::move(mixer));
        return installed;
    }

    std::string name() const override { return "recording"; }
    int voiceCapacity() const override { return 256; }
    bool StartVoice(VoiceId, const AudioClipPtr& clip, const VoiceMix& mix, float) override {
        if (clip != nullptr && mix.volume > 0.0f) {
            played_.push_back(clip->name);
        }
        return true;
    }
    void SetVoiceVolume(VoiceId, float) override {}
    void PauseVoice(VoiceId, bool) override {}
    void StopVoice(VoiceId) override {}
    void PauseAll(bool) override {}

    // Audible clips started so far ("sfx/click", "music/twinkle", ...), in order.
    const std::vector<std::string>& played() const { return played_; }
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(played_.begin(), played_.end(), clip));
    }
    void Clear() { played_.clear(); }

  private:
    std::vector<std::string> played_;
};

}  // namespace engine::testing
