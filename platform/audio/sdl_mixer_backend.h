// SdlMixerBackend: the audio back end that plays voices through SDL_mixer.
//
// Open() initialises SDL's audio subsystem (if needed) and opens the device at 44100 Hz; the
// back end owns the device until it is destroyed. Each clip is converted to a Mix_Chunk once and
// cached (keyed by the clip and its pitch rounded to 0.05, a pitched variant being the clip
// resampled once); each voice plays on a channel of its own. A voice's pitch is fixed when it
// starts; a looping voice asked to start part-way starts from the beginning of its clip. Use it
// from the engine thread only.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/audio_system.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
  public:
    // Opens the audio device with `channels` mixing channels. Null (with a log line naming SDL's
    // error) when there is no device; the caller then keeps the silent mixer.
    static std::unique_ptr<SdlMixerBackend> Open(int channels = 32);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string name() const override { return "sdl_mixer"; }
    int voiceCapacity() const override { return channels_; }
    bool StartVoice(VoiceId id, const AudioClipPtr& clip, const VoiceMix& mix,
                    float offsetSeconds) override;
    void SetVoiceVolume(VoiceId id, float volume) override;
    void PauseVoice(VoiceId id, bool paused) override;
    void StopVoice(VoiceId id) override;
    void PauseAll(bool paused) override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct CachedChunk {
        AudioClipPtr clip;  // keeps the samples' owner alive while the chunk lives
        std::vector<std::uint8_t> bytes;
        ChunkPtr chunk;
    };

    SdlMixerBackend(int channels, bool ownsAudioSubsystem, int deviceFrequency, int deviceChannels);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    int FreeChannel() const;
    int ChannelOf(VoiceId id) const;

    int channels_;
    bool ownsAudioSubsystem_;
    int deviceFrequency_;
    int deviceChannels_;
    std::vector<VoiceId> channelVoice_;  // channel -> voice (0: free)
    std::vector<bool> channelPaused_;    // paused by PauseVoice (kept through PauseAll)
    std::vector<ChunkPtr> tails_;        // channel -> the part of a chunk it plays from an offset
    bool allPaused_ = false;
    std::map<std::pair<const AudioClip*, int>, CachedChunk> chunks_;
};

}  // namespace engine
