/*
 * Labels turn their text into a sprite, the blocker keeps its flag, alpha and colliders in step,
 * buttons forward a finished tap as a named message, and bursts play from the age they add up each
 * frame.
 */
#include "house/room_widgets.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render/text_rasterizer.h"

void RoomLabel::Awake() {
    Rebuild();
}

void RoomLabel::SetText(const std::string& value) {
    // The sprite test matters when `text` was assigned directly: the value is then equal but no
    // picture exists yet, so it must still be built.
    if (value == text && sprite) {
        return;
    }
    text = value;
    Rebuild();
}

void RoomLabel::Rebuild() {
    if (text.empty()) {
        sprite = nullptr;
        return;
    }
    engine::TextStyle style;
    style.outlineWidth = outlineWidth;
    // One design pixel per picture pixel: the camera shows 108 design pixels per world unit.
    sprite = engine::MakeSprite(engine::SharedTextPicture(text, sizePixels, textColor, style), text,
                                108.0f);
}

void InputBlocker::SetBlocking(bool block) {
    blocksRaycasts = block;
    alpha = block ? 1.0f : 0.0f;
    for (engine::Collider2D* collider : gameObject().GetComponents<engine::Collider2D>()) {
        collider->SetEnabled(block);
    }
}

void TapButton::OnPointerDown(engine::PointerEvent& /*event*/) {
    transform().SetLocalScale(restScale_ * 0.9f);
}

void TapButton::OnPointerUp(engine::PointerEvent& /*event*/) {
    transform().SetLocalScale(restScale_);
}

void TapButton::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (engine::GameObject* receiver = target.Get()) {
        receiver->SendMessage(operation);
    }
}

void BurstFade::Update() {
    age_ += engine().time().deltaTime;
    const float t = std::min(age_ / seconds, 1.0f);
    // Halfway through the default 0.6 seconds, t is 0.5, the scale 1.0 and alpha 0.5.
    transform().SetLocalScale(engine::Vec2{1.0f, 1.0f} * (0.6f + 0.8f * t));
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->color.a = 1.0f - t;
    }
}
