// AudioSystem and AudioBackend: the engine's mixer of sound voices and the device behind it.
//
// The AudioSystem (engine.GetSystem<AudioSystem>()) keeps every voice that AudioSource components
// start: its clip, volume, pitch, loop flag, delay and playback time. Each frame, after Update, it
// advances every voice by the unscaled frame time times its pitch, ends voices that have passed
// their clip's length, starts delayed voices whose delay ran out, and tells the back end. At most
// maxVoices() voices sound at once: a new one drops the oldest one-shot first, else the oldest
// voice. While the application is paused nothing advances and the back end is paused.
// The back end is what makes sound: SilentMixer (the default; keeps no device) or SdlMixerBackend,
// chosen by the front end with SetBackend. The system owns its back end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace engine {

class AudioSource;

using VoiceId = std::uint64_t;

// What the back end needs to render one voice.
struct VoiceMix {
    float volume =
        1.0f;  // final gain 0..1 (source volume, one-shot scale, mute and master applied)
    float pitch = 1.0f;
    bool loop = false;
};

// A device that renders voices. Every call comes from the engine thread.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // A short name for logs ("silent", "sdl_mixer").
    virtual std::string name() const = 0;
    // The number of voices it can render at once.
    virtual int voiceCapacity() const = 0;
    // Starts voice `id` playing `clip` from `offsetSeconds`. False if it could not (the voice then
    // runs on silently; the reason is logged by the back end).
    virtual bool StartVoice(VoiceId id, const AudioClipPtr& clip, const VoiceMix& mix,
                            float offsetSeconds) = 0;
    // Changes the gain of a started voice. Unknown ids are ignored.
    virtual void SetVoiceVolume(VoiceId id, float volume) = 0;
    virtual void PauseVoice(VoiceId id, bool paused) = 0;
    // Stops a voice at once. Unknown ids are ignored.
    virtual void StopVoice(VoiceId id) = 0;
    // Pauses or resumes the whole device (application pause).
    virtual void PauseAll(bool paused) = 0;
};

class AudioSystem : public System {
  public:
    static constexpr int kDefaultMaxVoices = 24;

    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    int Order() const override { return 100; }
    void OnAfterUpdate(float deltaTime) override;
    void OnApplicationPause(bool paused) override;

    // Replaces the back end; voices playing now continue on the new one from where they are.
    // Null installs a SilentMixer.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    float masterVolume() const { return masterVolume_; }
    // Sets the gain applied over every voice, clamped to 0..1.
    void SetMasterVolume(float volume);
    bool masterMute() const { return masterMute_; }
    void SetMasterMute(bool mute);
    int maxVoices() const { return maxVoices_; }
    // Sets the bound on voices sounding at once (at least 1, at most the back end's capacity).
    void SetMaxVoices(int count);

    // Voices sounding now (started, not waiting for a delay, not paused).
    int soundingVoiceCount() const;
    // Every voice alive, sounding, waiting or paused.
    int voiceCount() const;

  private:
    friend class AudioSource;

    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        const AudioSource* owner = nullptr;  // identity only, for stopping a source's voices
        AudioClipPtr clip;
        float volumeScale = 1.0f;
        float pitch = 1.0f;
        bool oneShot = false;
        double delay = 0.0;    // real seconds left before it sounds
        double time = 0.0;     // clip seconds played
        bool started = false;  // handed to the back end
        bool paused = false;
        bool ended = false;  // finished or stopped; removed after the frame's update
        float sentVolume = -1.0f;
        long long startFrame = 0;
        std::uint64_t order = 0;  // when it began sounding
    };

    // Starts a voice of `source`; returns its id.
    VoiceId StartVoice(AudioSource& source, AudioClipPtr clip, float volumeScale, bool oneShot,
                       double delay);
    void StopVoice(VoiceId id);
    void StopVoicesOf(const AudioSource& source);
    void PauseVoicesOf(const AudioSource& source, bool paused);
    const Voice* FindVoice(VoiceId id) const;
    Voice* FindVoice(VoiceId id);
    bool HasVoicesOf(const AudioSource& source) const;
    void SetVoiceTime(VoiceId id, double seconds);

    void Advance(Voice& voice, double realSeconds);
    void Sound(Voice& voice, float offsetSeconds);
    void End(Voice& voice);
    void MakeRoom();
    VoiceMix MixOf(const Voice& voice) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    float masterVolume_ = 1.0f;
    bool masterMute_ = false;
    int maxVoices_ = kDefaultMaxVoices;
    bool devicePaused_ = false;
};

}  // namespace engine
