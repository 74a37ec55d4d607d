/*
 * Three independent components that prepare a menu screen when they start. MenuAnimation switches
 * off its two buttons and the animators of its characters, and they stay off until a message or a
 * direct call reaches EnableObjectAnimation. ChooseRandomSprite picks an image at start and again
 * on each ChangeSprite message. PageScaler fits the canvas to the window's orientation once, at
 * start.
 */
#include "kit/menu_animation.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

// An unset reference is skipped, so a scene may wire only some of the buttons and animators.
template <class T>
void SetEnabledIfSet(const engine::Ref<T>& component, bool enabled) {
    if (component) {
        component->SetEnabled(enabled);
    }
}

}  // namespace

void MenuAnimation::Start() {
    SetEnabledIfSet(boyBtn, false);
    SetEnabledIfSet(girlBtn, false);
    SetEnabledIfSet(boyAnim, false);
    SetEnabledIfSet(girlAnim, false);
}

void MenuAnimation::EnableObjectAnimation() {
    SetEnabledIfSet(boyBtn, true);
    SetEnabledIfSet(girlBtn, true);
    SetEnabledIfSet(boyAnim, true);
    SetEnabledIfSet(girlAnim, true);
}

void MenuAnimation::PLaySound() {
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
        source->Play();
    }
}

const engine::MessageTable& MenuAnimation::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("EnableObjectAnimation", &MenuAnimation::EnableObjectAnimation);
        t.On("PLaySound", &MenuAnimation::PLaySound);
        return t;
    }();
    return table;
}

void ChooseRandomSprite::Start() {
    ChangeSprite();
}

void ChooseRandomSprite::ChangeSprite() {
    if (!imageSprite || sprites.empty()) {
        return;
    }
    // Drawn from 0 up to, not including, count - 1: the last sprite is never picked unless alone.
    const int count = static_cast<int>(sprites.size());
    // With four sprites Range(0, 3) gives 0, 1 or 2; with two it can only give 0. A single sprite
    // skips the draw.
    const int index = count == 1 ? 0 : engine().random().Range(0, count - 1);
    imageSprite->sprite = sprites[static_cast<std::size_t>(index)];
}

const engine::MessageTable& ChooseRandomSprite::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ChangeSprite", &ChooseRandomSprite::ChangeSprite);
        return t;
    }();
    return table;
}

void PageScaler::Start() {
    if (!ResolutionCanvas) {
        ResolutionCanvas = gameObject().GetComponent<engine::CanvasScaler>();
    }
    if (!ResolutionCanvas) {
        return;
    }
    const engine::Vec2 window = engine().GetSystem<engine::Screen>().windowSize();
    // The strict comparison makes a square window count as landscape.
    const bool portrait = window.x < window.y;
    ResolutionCanvas->referenceResolution =
        portrait ? engine::Vec2{1080.0f, 1920.0f} : engine::Vec2{1920.0f, 1080.0f};
    ResolutionCanvas->matchWidthOrHeight = 0.5f;
}
