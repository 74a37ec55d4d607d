/*
 * Plays voices on SDL_mixer channels from cached, already resampled chunks. Starting a voice
 * fetches or builds its chunk, takes the first free channel and records the voice id there; the
 * later volume, pause and stop calls find the channel again by that id. Channels, pause flags and
 * tails are parallel arrays indexed by channel. The mixer reads sample memory on its own thread,
 * so a channel is halted before the memory it plays is released.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace engine {

namespace {

// A pitch of 1.07 gives lround(21.4) = 21 and so plays at 1.05.
constexpr int kPitchSteps = 20;  // pitch variants are cached per 0.05
constexpr int kBufferFrames = 1024;
constexpr float kMinOffsetSeconds = 0.05f;  // shorter offsets start from the beginning

std::string SdlError() {
    return SDL_GetError();
}

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(int channels) {
    bool ownsAudio = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Write("Audio: no sound device (" + SdlError() + "); sound stays silent");
            return nullptr;
        }
        // Remembered so that only a subsystem started here is shut down again, leaving one that
        // was already running to its owner.
        ownsAudio = true;
    }
    // No allowed changes: SDL converts to the device, so chunks are always 44100 Hz 16-bit stereo.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) !=
        0) {
        Log::Write("Audio: cannot open the sound device (" + SdlError() + "); sound stays silent");
        if (ownsAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }
    // These hold the requested values in case the query fails; otherwise ChunkFor resamples to the
    // rate and channel count reported here.
    int frequency = AudioClip::kSampleRate;
    Uint16 format = AUDIO_S16SYS;
    int deviceChannels = 2;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    channels = std::max(1, channels);
    Mix_AllocateChannels(channels);
    return std::unique_ptr<SdlMixerBackend>(
        new SdlMixerBackend(channels, ownsAudio, frequency, deviceChannels));
}

SdlMixerBackend::SdlMixerBackend(int channels, bool ownsAudioSubsystem, int deviceFrequency,
                                 int deviceChannels)
    : channels_(channels),
      ownsAudioSubsystem_(ownsAudioSubsystem),
      deviceFrequency_(deviceFrequency),
      deviceChannels_(std::max(1, deviceChannels)),
      channelVoice_(static_cast<std::size_t>(channels), 0),
      channelPaused_(static_cast<std::size_t>(channels), false),
      tails_(static_cast<std::size_t>(channels)) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels read the chunks on the audio thread: stop them before the chunks go.
    Mix_HaltChannel(-1);
    // Tails point into the sample bytes of the cached chunks, so they go first.
    tails_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    if (ownsAudioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Returns the chunk for this clip at the rounded pitch, building it on first use. The cache owns
// the result, and null means an empty clip or a chunk SDL could not make.
Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
    const int pitchKey = std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)));
    const auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        return it->second.chunk.get();
    }
    if (clip->samples.empty()) {
        return nullptr;
    }
    // Resample once: `step` source samples per device frame (pitch and rate difference).
    const double step =
        static_cast<double>(pitchKey) / kPitchSteps * AudioClip::kSampleRate / deviceFrequency_;
    const std::size_t sourceCount = clip->samples.size();
    const auto frames =
        static_cast<std::size_t>(std::ceil(static_cast<double>(sourceCount) / step));
    // Map entries do not move when others are added, so pointers to this chunk stay valid. Holding
    // the clip also keeps its address, which is part of the key, from being reused by another
    // clip.
    CachedChunk& cached = chunks_[key];
    cached.clip = clip;
    cached.bytes.resize(frames * static_cast<std::size_t>(deviceChannels_) * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(cached.bytes.data());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        // Linear interpolation between neighbouring samples; the clamped indexes repeat the last
        // sample where a neighbour would lie past the end.
        const double a = clip->samples[std::min(index, sourceCount - 1)];
        const double b = clip->samples[std::min(index + 1, sourceCount - 1)];
        const auto sample = static_cast<Sint16>(std::lround(a + (b - a) * fraction));
        // The source is mono, so each device channel gets the same value.
        for (int c = 0; c < deviceChannels_; ++c) {
            *out++ = sample;
        }
    }
    // SDL_mixer does not copy these bytes, so they must stay unchanged and in place for as long as
    // the chunk exists.
    cached.chunk.reset(
        Mix_QuickLoad_RAW(cached.bytes.data(), static_cast<Uint32>(cached.bytes.size())));
    if (!cached.chunk) {
        Log::Write("Audio: cannot prepare clip " + clip->name + " (" + SdlError() + ")");
        // Dropping the entry lets a later request try again.
        chunks_.erase(key);
        return nullptr;
    }
    return cached.chunk.get();
}

// A channel whose sound has run out still counts as taken until StopVoice clears its slot.
int SdlMixerBackend::FreeChannel() const {
    for (int channel = 0; channel < channels_; ++channel) {
        if (channelVoice_[static_cast<std::size_t>(channel)] == 0) {
            return channel;
        }
    }
    return -1;
}

// Zero marks a free channel, so a voice needs a non-zero id to be found here.
int SdlMixerBackend::ChannelOf(VoiceId id) const {
    for (int channel = 0; channel < channels_; ++channel) {
        if (channelVoice_[static_cast<std::size_t>(channel)] == id) {
            return channel;
        }
    }
    return -1;
}

bool SdlMixerBackend::StartVoice(VoiceId id, const AudioClipPtr& clip, const VoiceMix& mix,
                                 float offsetSeconds) {
    if (!clip) {
        return false;
    }
    // The floor of 0.05 is the lowest pitch the cache can key, and it keeps the division for the
    // offset below away from zero.
    Mix_Chunk* chunk = ChunkFor(clip, std::max(mix.pitch, 1.0f / kPitchSteps));
    if (chunk == nullptr) {
        return false;
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Write("Audio: no free channel for " + clip->name);
        return false;
    }
    const auto slot = static_cast<std::size_t>(channel);
    Mix_Chunk* playing = chunk;
    tails_[slot].reset();
    if (offsetSeconds >= kMinOffsetSeconds && !mix.loop) {
        // Offsets are in clip seconds; the chunk runs faster or slower by its pitch.
        const double deviceSeconds = offsetSeconds / std::max(mix.pitch, 1.0f / kPitchSteps);
        const Uint32 frameBytes = static_cast<Uint32>(deviceChannels_) * sizeof(Sint16);
        // Whole frames are counted before converting to bytes, so the tail starts on a frame
        // boundary and left and right stay in place. An offset of 1 s at pitch 2 is 0.5 s of
        // chunk: 22050 frames, or 88200 bytes in 16-bit stereo at 44100 Hz.
        const auto skip = static_cast<Uint32>(deviceSeconds * deviceFrequency_) * frameBytes;
        if (skip >= chunk->alen) {
            // Counts as started but holds no channel, so later calls for this id do nothing.
            return true;  // already past its end: nothing left to hear
        }
        // Mix_FreeChunk releases the struct with SDL's allocator, so it has to come from there
        // too.
        auto* tail = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        if (tail == nullptr) {
            return false;
        }
        tail->allocated = 0;  // the samples belong to the cached chunk
        tail->abuf = chunk->abuf + skip;
        tail->alen = chunk->alen - skip;
        tail->volume = MIX_MAX_VOLUME;
        tails_[slot].reset(tail);
        playing = tail;
    }
    // Set before playing so the first samples already have the right level; 0.5 maps to 64 of 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, playing, mix.loop ? -1 : 0) < 0) {
        Log::Write("Audio: cannot play " + clip->name + " (" + SdlError() + ")");
        tails_[slot].reset();
        return false;
    }
    channelVoice_[slot] = id;
    channelPaused_[slot] = false;
    // A voice started during a global pause waits. Its own flag stays false, so PauseAll(false)
    // sets it going.
    if (allPaused_) {
        Mix_Pause(channel);
    }
    return true;
}

void SdlMixerBackend::SetVoiceVolume(VoiceId id, float volume) {
    if (const int channel = ChannelOf(id); channel >= 0) {
        Mix_Volume(channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

void SdlMixerBackend::PauseVoice(VoiceId id, bool paused) {
    const int channel = ChannelOf(id);
    if (channel < 0) {
        return;
    }
    // The flag is stored even during a global pause; resuming then takes effect only when
    // PauseAll(false) reads it.
    channelPaused_[static_cast<std::size_t>(channel)] = paused;
    if (paused) {
        Mix_Pause(channel);
    } else if (!allPaused_) {
        Mix_Resume(channel);
    }
}

void SdlMixerBackend::StopVoice(VoiceId id) {
    const int channel = ChannelOf(id);
    if (channel < 0) {
        return;
    }
    // Halting comes first because the channel may still be reading the tail released below.
    Mix_HaltChannel(channel);
    const auto slot = static_cast<std::size_t>(channel);
    channelVoice_[slot] = 0;
    channelPaused_[slot] = false;
    tails_[slot].reset();
}

void SdlMixerBackend::PauseAll(bool paused) {
    allPaused_ = paused;
    for (int channel = 0; channel < channels_; ++channel) {
        const auto slot = static_cast<std::size_t>(channel);
        if (channelVoice_[slot] == 0) {
            continue;
        }
        if (paused) {
            // The voice's own flag is left alone here, so voices paused one by one stay paused
            // when the rest resume.
            Mix_Pause(channel);
        } else if (!channelPaused_[slot]) {
            Mix_Resume(channel);
        }
    }
}

}  // namespace engine
