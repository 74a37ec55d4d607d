// RecordingMixer: a silent audio back end for tests that keeps the name of every clip the audio
// system really started, so a test hears what a child would have heard (a muted or missing sound
// is not there), and the voices sounding now with their gain.
//
//     auto& played = engine::testing::RecordingMixer::Install(world.engine());
//     ...
//     EXPECT_EQ(played.Count("sfx/error"), 1);
//     EXPECT_EQ(played.Audible(), std::vector<std::string>{"music/twinkle"});
#pragma once

#include <algorithm>
#include <map>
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
    bool StartVoice(VoiceId id, const AudioClipPtr& clip, const VoiceMix& mix, float) override {
        if (clip != nullptr && mix.volume > 0.0f) {
            played_.push_back(clip->name);
        }
        if (clip != nullptr) {
            live_[id] = {clip->name, mix.volume, false};
        }
        return true;
    }
    void SetVoiceVolume(VoiceId id, float volume) override {
        if (auto found = live_.find(id); found != live_.end()) {
            found->second.volume = volume;
        }
    }
    void PauseVoice(VoiceId id, bool paused) override {
        if (auto found = live_.find(id); found != live_.end()) {
            found->second.paused = paused;
        }
    }
    void StopVoice(VoiceId id) override { live_.erase(id); }
    void PauseAll(bool paused) override { allPaused_ = paused; }

    // The clips of the voices a listener hears now (started, not stopped or paused, gain above
    // 0), in the order they started.
    std::vector<std::string> Audible() const {
        std::vector<std::string> names;
        if (allPaused_) {
            return names;
        }
        for (const auto& [id, voice] : live_) {
            if (!voice.paused && voice.volume > 0.0f) {
                names.push_back(voice.clip);
            }
        }
        return names;
    }

    // Audible clips started so far ("sfx/click", "music/twinkle", ...), in order.
    const std::vector<std::string>& played() const { return played_; }
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(played_.begin(), played_.end(), clip));
    }
    void Clear() { played_.clear(); }

  private:
    struct LiveVoice {
        std::string clip;
        float volume = 0.0f;
        bool paused = false;
    };
    std::vector<std::string> played_;
    std::map<VoiceId, LiveVoice> live_;  // ids grow, so the map keeps start order
    bool allPaused_ = false;
};

}  // namespace engine::testing
