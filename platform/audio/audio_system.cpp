/*
 * Keeps the list of voices and a playback clock for each, so voices end on time even when the back
 * end makes no sound. StartVoice creates a voice, Sound hands it to the back end (at once, or from
 * Advance when its delay has run out), and End stops it there and marks it. OnAfterUpdate advances
 * the voices, then sends changed volumes, then removes the ended ones. Code that calls Sound has
 * to call MakeRoom first, or the bound on voices is not kept.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/silent_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {

constexpr float kMaxPitch = 3.0f;

}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : System(engine), backend_(std::make_unique<SilentMixer>()) {}

AudioSystem::~AudioSystem() {
    for (Voice& voice : voices_) {
        // Voices still waiting for their delay are passed over: the back end has not been told
        // their ids.
        if (voice.started && !voice.ended) {
            backend_->StopVoice(voice.id);
        }
    }
}

// Started voices are stopped while the old back end still exists, then started on the new one at
// their current clip time. Their ids and order stay the same, so the ids held by sources remain
// valid. Waiting voices reach the new back end later, through Sound.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    for (const Voice& voice : voices_) {
        if (voice.started && !voice.ended) {
            backend_->StopVoice(voice.id);
        }
    }
    backend_ = backend ? std::move(backend) : std::make_unique<SilentMixer>();
    Log::Write("Audio: using the " + backend_->name() + " mixer");
    // std::clamp needs a low bound no higher than its high one, so a back end has to report a
    // capacity of at least 1.
    maxVoices_ = std::clamp(maxVoices_, 1, backend_->voiceCapacity());
    for (Voice& voice : voices_) {
        if (!voice.started || voice.ended) {
            continue;
        }
        const VoiceMix mix = MixOf(voice);
        voice.sentVolume = mix.volume;
        backend_->StartVoice(voice.id, voice.clip, mix, static_cast<float>(voice.time));
        if (voice.paused) {
            backend_->PauseVoice(voice.id, true);
        }
    }
    if (devicePaused_) {
        backend_->PauseAll(true);
    }
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetMasterMute(bool mute) {
    masterMute_ = mute;
}

// Lowering the bound ends nothing by itself; MakeRoom trims the excess when the next voice is
// about to sound.
void AudioSystem::SetMaxVoices(int count) {
    maxVoices_ = std::clamp(count, 1, backend_->voiceCapacity());
}

int AudioSystem::soundingVoiceCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
        return v.started && !v.ended && !v.paused;
    }));
}

int AudioSystem::voiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

// --- voices ----------------------------------------------------------------------------------

VoiceId AudioSystem::StartVoice(AudioSource& source, AudioClipPtr clip, float volumeScale,
                                bool oneShot, double delay) {
    Voice voice;
    voice.id = nextId_++;
    voice.source = Ref<AudioSource>(source);
    voice.owner = &source;
    voice.clip = std::move(clip);
    voice.volumeScale = volumeScale;
    voice.pitch = std::clamp(source.pitch, 0.0f, kMaxPitch);
    voice.oneShot = oneShot;
    voice.delay = delay;
    // A voice started during this frame's update does not advance until the next frame.
    voice.startFrame = engine().time().frameCount;
    // A waiting voice takes no channel yet; Advance makes room for it when its delay runs out.
    if (delay <= 0.0) {
        MakeRoom();
    }
    voices_.push_back(std::move(voice));
    if (delay <= 0.0) {
        Sound(voices_.back(), 0.0f);
    }
    return voices_.back().id;
}

void AudioSystem::Sound(Voice& voice, float offsetSeconds) {
    voice.started = true;
    voice.order = nextOrder_++;
    const VoiceMix mix = MixOf(voice);
    voice.sentVolume = mix.volume;
    backend_->StartVoice(voice.id, voice.clip, mix, offsetSeconds);
}

// Marking instead of erasing keeps the indices and references used by loops over voices_ valid. A
// second call does nothing.
void AudioSystem::End(Voice& voice) {
    if (voice.ended) {
        return;
    }
    if (voice.started) {
        backend_->StopVoice(voice.id);
    }
    voice.ended = true;
}

void AudioSystem::MakeRoom() {
    // Voices holding a channel (paused ones too) count towards the bound.
    auto holding = [](const Voice& v) { return v.started && !v.ended; };
    int held = static_cast<int>(std::count_if(voices_.begin(), voices_.end(), holding));
    // maxVoices_ is at least 1, so whenever this loop runs some voice holds a channel and a victim
    // is found.
    while (held >= maxVoices_) {
        Voice* victim = nullptr;
        for (Voice& v : voices_) {
            if (!holding(v)) {
                continue;
            }
            // The oldest one-shot goes first; only when none is left the oldest voice.
            const bool better = victim == nullptr || (v.oneShot && !victim->oneShot) ||
                                (v.oneShot == victim->oneShot && v.order < victim->order);
            // With a bound of 2, a main voice of order 1 and a one-shot of order 2, the one-shot
            // is ended although it is younger.
            if (better) {
                victim = &v;
            }
        }
        End(*victim);
        --held;
    }
}

void AudioSystem::StopVoice(VoiceId id) {
    if (Voice* voice = FindVoice(id)) {
        End(*voice);
    }
}

void AudioSystem::StopVoicesOf(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.owner == &source) {
            End(voice);
        }
    }
}

void AudioSystem::PauseVoicesOf(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.owner != &source || voice.ended || voice.paused == paused) {
            continue;
        }
        voice.paused = paused;
        // A waiting voice only gets the flag, which freezes its delay because OnAfterUpdate does
        // not advance paused voices.
        if (voice.started) {
            backend_->PauseVoice(voice.id, paused);
        }
    }
}

const AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id) const {
    for (const Voice& voice : voices_) {
        if (voice.id == id && !voice.ended) {
            return &voice;
        }
    }
    return nullptr;
}

AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id) {
    return const_cast<Voice*>(static_cast<const AudioSystem*>(this)->FindVoice(id));
}

bool AudioSystem::HasVoicesOf(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == &source && !v.ended; });
}

void AudioSystem::SetVoiceTime(VoiceId id, double seconds) {
    Voice* voice = FindVoice(id);
    if (voice == nullptr || !voice->started) {
        return;
    }
    voice->time = std::clamp(seconds, 0.0, static_cast<double>(voice->clip->Length()));
    // AudioBackend has no seek call, so the voice is stopped and started again under the same id
    // at the new offset. Its order is kept, and with it its age in MakeRoom.
    backend_->StopVoice(voice->id);
    const VoiceMix mix = MixOf(*voice);
    voice->sentVolume = mix.volume;
    backend_->StartVoice(voice->id, voice->clip, mix, static_cast<float>(voice->time));
    if (voice->paused) {
        backend_->PauseVoice(voice->id, true);
    }
}

VoiceMix AudioSystem::MixOf(const Voice& voice) const {
    VoiceMix mix;
    const AudioSource* source = voice.source.Get();
    const bool silent = source == nullptr || source->mute || masterMute_;
    // A source volume of 0.5, a scale of 1.5 and a master of 0.8 give 0.6. A muted voice gets 0
    // but still keeps time.
    mix.volume =
        silent ? 0.0f : std::clamp(source->volume * voice.volumeScale * masterVolume_, 0.0f, 1.0f);
    mix.pitch = voice.pitch;
    mix.loop = !voice.oneShot && source != nullptr && source->loop;
    return mix;
}

// --- the frame -------------------------------------------------------------------------------

void AudioSystem::Advance(Voice& voice, double realSeconds) {
    if (!voice.started) {
        // With 0.010 s left, a frame of 0.016 s and a pitch of 2, the delay becomes -0.006 and the
        // voice starts 0.012 s into its clip.
        voice.delay -= realSeconds;
        if (voice.delay > 0.0) {
            return;
        }
        // The part of the frame after the delay ran out already counts as played.
        voice.time = -voice.delay * voice.pitch;
        voice.delay = 0.0;
        MakeRoom();
        Sound(voice, static_cast<float>(voice.time));
    } else {
        voice.time += realSeconds * voice.pitch;
    }
    const double length = voice.clip->Length();
    if (voice.time < length) {
        return;
    }
    // A looping clip of 2 s that reaches 2.3 goes on from 0.3. An empty clip ends even when
    // looping, which also keeps a zero length out of fmod.
    if (MixOf(voice).loop && length > 0.0) {
        voice.time = std::fmod(voice.time, length);
        return;
    }
    End(voice);
}

void AudioSystem::OnAfterUpdate(float /*deltaTime*/) {
    // Sound runs on real time: a game paused with timeScale 0 still plays its sounds.
    const Time& time = engine().time();
    const bool advancing = !engine().applicationPaused();
    // Index loop: starting a delayed voice may end others, but never adds or removes entries.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (voice.ended) {
            continue;
        }
        if (!voice.source) {
            End(voice);
            continue;
        }
        if (advancing && !voice.paused && voice.startFrame != time.frameCount) {
            Advance(voice, time.unscaledDeltaTime);
        }
    }
    for (Voice& voice : voices_) {
        if (!voice.started || voice.ended) {
            continue;
        }
        // Source volume, mute and the master settings are picked up here, so changing them needs
        // no call to the back end.
        const float volume = MixOf(voice).volume;
        if (volume != voice.sentVolume) {
            voice.sentVolume = volume;
            backend_->SetVoiceVolume(voice.id, volume);
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void AudioSystem::OnApplicationPause(bool paused) {
    devicePaused_ = paused;
    backend_->PauseAll(paused);
}

}  // namespace engine
