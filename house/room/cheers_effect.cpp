/*
 * Starts the cheer, the confetti and the animation whenever the panel is enabled, and ends them
 * through two messages that come from the animation or, without one, from timers. Hiding
 * deactivates the panel's own object, so the next showing runs the whole start again.
 */
#include "house/room/cheers_effect.h"

#include "house/room/room_links.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

const engine::MessageTable& CheersEffect::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // These names must stay the same as the ones given to Invoke in OnEnable.
        t.On("StopParticle", &CheersEffect::StopParticle);
        t.On("HideCheerPanel", &CheersEffect::HideCheerPanel);
        return t;
    }();
    return table;
}

void CheersEffect::OnEnable() {
    auto* cheer = gameObject().GetComponent<engine::AudioSource>();
    if (cheer != nullptr && SoundIsOn(engine())) {
        cheer->Play();
    }
    if (engine::GameObject* confetti = particle.Get()) {
        confetti->SetActive(true);
    }
    PlayState(&gameObject(), "Cheers");
    // Without an animation on the panel its events come from these timers instead.
    if (!HasAnimator(&gameObject())) {
        // With the default length of 2 s, the confetti stops after 1 s and the panel hides after 2
        // s.
        Invoke("StopParticle", cheersLength * 0.5f);
        Invoke("HideCheerPanel", cheersLength);
    }
}

void CheersEffect::StopParticle() {
    if (engine::GameObject* confetti = particle.Get()) {
        confetti->SetActive(false);
    }
}

void CheersEffect::HideCheerPanel() {
    if (auto* cheer = gameObject().GetComponent<engine::AudioSource>()) {
        cheer->Stop();
    }
    gameObject().SetActive(false);
}
