/*
 * Keeps the bath's bubbles as references to their animators, so that one call can fade them all
 * and remove them.
 */
#include "babysitter/bathing/bubbles_list_holder.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {
constexpr float kFadeSeconds = 2.0f;
}  // namespace

void BubblesListHolder::Add(engine::GameObject& bubble) {
    // A bubble without an animator is not listed, so WashBubbles leaves it alone.
    if (auto* animator = bubble.GetComponent<engine::Animator>()) {
        bubblesAnim.emplace_back(*animator);
    }
}

engine::GameObject* BubblesListHolder::FirstBubble() const {
    for (const auto& bubble : bubblesAnim) {
        if (bubble) {
            return &bubble->gameObject();
        }
    }
    return nullptr;
}

void BubblesListHolder::WashBubbles() {
    for (const auto& bubble : bubblesAnim) {
        if (!bubble) {
            continue;
        }
        bubble->SetTrigger("tHide");
        engine().Destroy(&bubble->gameObject(), kFadeSeconds);
    }
    // Emptied at once, though the objects live on for the fade, so FirstBubble cannot return a
    // fading bubble.
    bubblesAnim.clear();
}

const engine::MessageTable& BubblesListHolder::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("WashBubbles", &BubblesListHolder::WashBubbles);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
