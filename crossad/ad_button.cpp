/*
 * Keeps a tappable picture in step with its public fields and with the engine's shared AdCover.
 * Awake adds the collider and looks up once whether the object belongs to the grid; SyncCollider
 * then runs again from SetSprite and every LateUpdate, so a field written directly counts from the
 * next LateUpdate. A tap travels from the collider through OnPointerClick to Click and onClick.
 */
#include "crossad/ad_button.h"

#include <algorithm>
#include <cmath>

#include "crossad/ad_cover.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace CrossAd {

namespace {

// Eases the slide out (fast start, soft landing), as a finger-friendly panel moves.
float EaseOut(float t) {
    // t must stay within 0 to 1: 0.5 gives 1 - 0.25 = 0.75 of the way, but 1.5 would also give
    // 0.75, sliding back.
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

engine::Routine SlideLocal(engine::Ref<engine::GameObject> target, engine::Vec2 from,
                           engine::Vec2 to, float seconds) {
    for (float elapsed = 0.0f; elapsed < seconds;) {
        co_await engine::NextFrame();
        if (!target) {
            co_return;
        }
        elapsed += target->engine().time().deltaTime;
        target->transform().SetLocalPosition(
            engine::Vec2::Lerp(from, to, EaseOut(std::min(1.0f, elapsed / seconds))));
    }
    // Also the whole job when seconds is zero or less: the loop, with its division, is skipped and
    // the target jumps to the end.
    if (target) {
        target->transform().SetLocalPosition(to);
    }
}

void AdButton::Awake() {
    inGrid_ = InGrid(gameObject());
    auto& box = gameObject().AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    collider_ = &box;
    SyncCollider();
}

void AdButton::SetSprite(engine::SpritePtr picture) {
    sprite = std::move(picture);
    SyncCollider();
}

void AdButton::Click() {
    if (onClick) {
        // A copy: the action may replace itself.
        const std::function<void()> action = onClick;
        action();
    }
}

void AdButton::SlideTo(engine::Vec2 localTarget, float seconds) {
    // Two slides at once would both write the local position, so the old one stops first; the new
    // one starts from wherever it left the object.
    if (slide_) {
        StopRoutine(slide_);
    }
    slide_ = StartRoutine(SlideLocal(engine::Ref<engine::GameObject>(&gameObject()),
                                     transform().localPosition(), localTarget, seconds));
}

void AdButton::LateUpdate() {
    SyncCollider();
}

void AdButton::SyncCollider() {
    engine::BoxCollider2D* box = collider_.Get();
    if (box == nullptr) {
        return;
    }
    box->size = size;
    const bool hit = tappable && sprite != nullptr && CoverOf(engine()).TapsAllowed(inGrid_) &&
                     (!clipArea || InsideClip(transform().position()));
    if (box->enabled() != hit) {
        box->SetEnabled(hit);
    }
}

bool AdButton::InsideClip(engine::Vec2 worldPoint) const {
    const engine::GameObject* area = clipArea.Get();
    if (area == nullptr) {
        return true;
    }
    // Measured in the area's own space, so its movement and scale count; a clipSize of 200 by 100
    // accepts x from -100 to 100 and y from -50 to 50, edges included.
    const engine::Vec2 local = area->transform().InverseTransformPoint(worldPoint);
    return std::abs(local.x) <= clipSize.x * 0.5f && std::abs(local.y) <= clipSize.y * 0.5f;
}

void AdButton::Draw(engine::DrawContext& context) {
    if (!sprite || !sprite->picture || !CoverOf(engine()).Shows(inGrid_)) {
        return;
    }
    std::optional<engine::ClipRect> clip;
    if (const engine::GameObject* area = clipArea.Get()) {
        // A negative scale swaps the two corners, hence the min and max below.
        const engine::Vec2 a = area->transform().TransformPoint(clipSize * -0.5f);
        const engine::Vec2 b = area->transform().TransformPoint(clipSize * 0.5f);
        clip = engine::ClipRect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    const engine::Vec2 half = size * 0.5f;
    engine::DrawSpriteRect(context.list, *sprite, transform().LocalToWorld(), -half, half, color,
                           false, false, sliced && sprite->Sliced(), 1.0f, context.key, clip);
}

engine::SortKey AdButton::MakeKey(const engine::RenderSystem& system,
                                  std::uint64_t sequence) const {
    engine::SortKey key = Renderer::MakeKey(system, sequence);
    key.group = 1;
    key.layer = kAdSortingLayer;
    // sortingOrder shifts an advert from the shared base: 5 gives 30005.
    key.order = kAdSortingOrder + sortingOrder;
    return CoverOf(engine()).KeyFor(inGrid_, key);
}

void AdButton::OnPointerClick(engine::PointerEvent& event) {
    event.used = true;
    Click();
}

}  // namespace CrossAd
