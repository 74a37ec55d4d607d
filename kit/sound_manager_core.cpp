#include "kit/sound_manager_core.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"

void SoundManagerCore::Awake() {
    // A game is entered when its first manager wakes: whatever another game left sounding (the
    // hub's music under a game entered from the hub) goes, so one game's switches govern all
    // that is heard.
    for (GameKind other :
         {GameKind::House, GameKind::Garden, GameKind::BabySitter, GameKind::Aquarium}) {
        if (other == game_) {
            continue;
        }
        if (engine::GameObject* previous = GameObjectOf(engine(), other, GameRole::SoundManager)) {
            engine().Destroy(previous);
        }
    }
    // The newest manager of a game takes over; an older one stays until its game is left.
    SetGameObject(engine(), game_, GameRole::SoundManager, gameObject());
}

void SoundManagerCore::SurviveAndKeepAwake() {
    engine().DontDestroyOnLoad(gameObject());
    engine().GetSystem<engine::Screen>().SetKeepAwake(true);
}

void SoundManagerCore::SetMuteOfChildren(bool mute) {
    for (engine::Transform* child : transform().children()) {
        if (auto* source = child->gameObject().GetComponent<engine::AudioSource>()) {
            source->mute = mute;
        }
    }
}

void SoundManagerCore::MuteAllSounds() {
    SetMuteOfChildren(true);
}
void SoundManagerCore::UnmuteAllSounds() {
    SetMuteOfChildren(false);
}

engine::Routine SoundManagerCore::FadeOut(engine::Ref<engine::AudioSource> source, float step) {
    if (!source) {
        co_return;
    }
    const float remembered = source->volume;
    while (source && source->volume > 0.0f) {
        source->volume = std::max(0.0f, source->volume - step);
        if (source->volume > 0.0f) {
            co_await engine::NextFrame();
        }
    }
    if (source) {
        source->Stop();
        source->volume = remembered;
    }
}

bool SoundManagerCore::HasClip(const engine::Ref<engine::AudioSource>& source) {
    return source && source->clip != nullptr;
}

bool SoundManagerCore::IsPlaying(const engine::Ref<engine::AudioSource>& source) {
    return source && source->isPlaying();
}

void SoundManagerCore::Restart(const engine::Ref<engine::AudioSource>& source) {
    if (HasClip(source)) {
        source->Play();
    }
}
