/*
 * Plays a toy's configured animation when it is tapped, with the object's own Animator if none was
 * assigned, and adds a sound for one animation name.
 */
#include "babysitter/toy_click_animation.h"

#include "babysitter/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

void ToyClickAnimation::Awake() {
    if (!anim) {
        anim = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    }
}

void ToyClickAnimation::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (anim && !AnimationName.empty()) {
        anim->CrossFade(AnimationName, 0.1f, -1, 0.0f);
    }
    // The sound depends on the name alone, so it plays even when no animator was found.
    if (AnimationName == "Zvecka") {
        if (SoundManager* sounds = SoundManager::Instance(engine())) {
            sounds->Play_Sound("RattleToy");
        }
    }
}

}  // namespace BabySitter
