/*
 * Scrolls by changing the content's anchoredPosition, with view and content both measured in the
 * space of the content's parent. Drags and LateUpdate each propose a position, ask Overshoot how
 * far it lies past an edge, and hand the result to MoveContent, the one place that writes it.
 * While a drag lasts LateUpdate only measures the content's speed; after release it spends that
 * speed as a glide or springs the content back. It also reports changes, by comparing the position
 * with the one it saw last.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The result is the upright box around the four points, so a turned rectangle is measured by its
// full extent on each axis.
Rect Bounds(const std::array<Vec2, 4>& points) {
    Vec2 lo = points[0];
    Vec2 hi = points[0];
    for (const Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

// A critically damped spring towards `target` reached in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// How far a pull of `overStretch` past the edge shows: less and less as it grows.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // A pull of 100 in a view of 550 gives a ratio of 0.1 and shows 50 units. However long the
    // pull, the result stays below viewSize; the sign is put back afterwards.
    const float shown =
        (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return std::copysign(shown, overStretch);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* own = viewport.Get()) {
        return own;
    }
    return gameObject().GetComponent<RectTransform>();
}

// With no content, or content without a parent, world space is used as it is.
Vec2 ScrollRect::ToContentSpace(Vec2 worldPoint) const {
    const Transform* parent = content ? content->transform().parent() : nullptr;
    return parent != nullptr ? parent->InverseTransformPoint(worldPoint) : worldPoint;
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    if (view == nullptr) {
        return {};
    }
    // Corners are converted one by one because the viewport may be scaled or turned relative to
    // the content's parent.
    std::array<Vec2, 4> corners = view->GetWorldCorners();
    for (Vec2& corner : corners) {
        corner = ToContentSpace(corner);
    }
    return Bounds(corners);
}

Rect ScrollRect::ContentBounds(Vec2 contentPosition) const {
    const RectTransform* rect = content.Get();
    if (rect == nullptr) {
        return {};
    }
    std::array<Vec2, 4> corners = rect->GetLocalCorners();
    const Affine2 local = rect->transform().LocalMatrix();
    for (Vec2& corner : corners) {
        corner = local.Apply(corner);
    }
    Rect bounds = Bounds(corners);
    // The local matrix describes the content where it is now. Sliding the box by the difference
    // lets callers test a position before moving anything.
    const Vec2 shift = contentPosition - rect->anchoredPosition();
    bounds.x += shift.x;
    bounds.y += shift.y;
    // Content smaller than the view counts as view-sized, placed by its pivot, so it rests at
    // the side its pivot names instead of wobbling.
    const Rect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(view.size(), axis) - At(bounds.size(), axis);
        // With a view of 300, content of 200 and a vertical pivot of 1, the box grows by 100 and
        // its lower edge drops by 100, leaving the top edge in place. A pivot of 0 would leave the
        // lower edge in place.
        if (excess > 0.0f) {
            (axis == 0 ? bounds.x : bounds.y) -= excess * At(rect->pivot(), axis);
            (axis == 0 ? bounds.width : bounds.height) = At(view.size(), axis);
        }
    }
    return bounds;
}

Vec2 ScrollRect::Overshoot(Vec2 contentPosition) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds(contentPosition);
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) {
            continue;
        }
        const float minOffset = At(view.min(), axis) - At(bounds.min(), axis);
        const float maxOffset = At(view.max(), axis) - At(bounds.max(), axis);
        // For a view of 0..300, content at 20..520 leaves a gap at the low side and gives -20;
        // content at -220..280 leaves one at the high side and gives 20. ContentBounds is never
        // smaller than the view, so both gaps cannot be open at once. The thousandth of slack
        // hides rounding noise.
        if (minOffset < -0.001f) {
            At(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            At(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 contentPosition) {
    RectTransform* rect = content.Get();
    if (rect == nullptr) {
        return;
    }
    const Vec2 current = rect->anchoredPosition();
    // A locked axis keeps its present coordinate whatever the caller worked out, so callers need
    // not filter their results by axis.
    if (!horizontal) {
        contentPosition.x = current.x;
    }
    if (!vertical) {
        contentPosition.y = current.y;
    }
    if (contentPosition != current) {
        rect->SetAnchoredPosition(contentPosition);
    }
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content) {
        return {};
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds(content->anchoredPosition());
    Vec2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 0..300 and content at -175..825 there are 700 units of room, and 175 of
        // them are already scrolled: 0.25. While stretched past an edge the result falls outside
        // 0..1.
        const float room = At(bounds.size(), axis) - At(view.size(), axis);
        if (room > 0.001f) {
            At(normalized, axis) = (At(view.min(), axis) - At(bounds.min(), axis)) / room;
        }
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) {
        return;
    }
    const Rect view = ViewBounds();
    Vec2 target = content->anchoredPosition();
    const Rect bounds = ContentBounds(target);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = At(bounds.size(), axis) - At(view.size(), axis);
        if (room <= 0.001f) {
            continue;
        }
        // The reverse of normalizedPosition: 0.25 of 700 units wants the lower edge 175 below the
        // view's. Only the difference is added, because anchoredPosition need not coincide with
        // that edge.
        const float wantedMin = At(view.min(), axis) - Clamp01(At(position, axis)) * room;
        At(target, axis) += wantedMin - At(bounds.min(), axis);
    }
    // Without this, a glide or spring already under way would carry the content off the requested
    // position.
    velocity_ = {};
    MoveContent(target);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    // The other axis gets its own current value back, so it stays put, except that an overstretch
    // on it is clamped to the edge. The glide stops on both axes.
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::LateUpdate() {
    RectTransform* rect = content.Get();
    const float dt = engine().time().unscaledDeltaTime;
    // A zero step must leave here, since the drag speed below divides by dt.
    if (rect == nullptr || dt <= 0.0f) {
        return;
    }
    Vec2 position = rect->anchoredPosition();
    const Vec2 offset = Overshoot(position);
    // During a drag the pointer handlers own the position, so neither glide nor spring may touch
    // it.
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        const bool scrolls[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            if (!scrolls[axis]) {
                speed = 0.0f;
            } else if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                const float from = At(position, axis);
                // The spring aims at the edge itself, which is the current position plus the
                // overshoot, and carries on with the speed left from the drag or glide.
                At(position, axis) =
                    SmoothDamp(from, from + At(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) {
                    speed = 0.0f;
                }
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: 0.135
                // leaves 13.5 percent of the speed after one second, in 30 frames or in 60.
                speed *= std::pow(decelerationRate, dt);
                // Decay alone only creeps towards zero, so speeds under one unit per second are
                // cut off to let the content come to rest.
                if (std::fabs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                At(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide may have stepped over an edge this frame, so the new position is measured
            // afresh rather than with the earlier offset.
            position += Overshoot(position);
        }
        MoveContent(position);
    }
    const Vec2 now = rect->anchoredPosition();
    // Speed is blended over several frames to even out jerky input: a frame of 1/60 second counts
    // for about a sixth, one of 0.1 second or longer replaces it outright. Without haveLast_ the
    // first frame would read the starting position as a jump.
    if (dragging_ && inertia && haveLast_) {
        velocity_ =
            Vec2::Lerp(velocity_, (now - lastContentPosition_) / dt, std::min(1.0f, dt * 10.0f));
    }
    // Comparing positions catches moves from any source, including SetNormalizedPosition and code
    // that moves the content directly. The first frame only records.
    if (haveLast_ && now != lastContentPosition_) {
        onValueChanged.Invoke(normalizedPosition());
    }
    lastContentPosition_ = now;
    haveLast_ = true;
}

// The last seen position is kept, so a move made while disabled is reported at the next
// LateUpdate.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content || !isActiveAndEnabled()) {
        return;
    }
    dragging_ = true;
    velocity_ = {};
    // From the press point, so the content stays under the finger rather than lagging by the
    // drag threshold.
    dragStartPointer_ = ToContentSpace(event.pressWorldPosition);
    dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging_ || !content) {
        return;
    }
    // Each event starts again from where the drag began, so the rubber correction below never
    // compounds and the content returns exactly when the finger does.
    Vec2 position = dragStartContent_ + (ToContentSpace(event.worldPosition) - dragStartPointer_);
    const Vec2 offset = Overshoot(position);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0.0f) {
                // The position now sits at the edge, and the softened pull is put back on top: a
                // finger 100 past the edge of a 550 view leaves the content 50 past it.
                At(position, axis) -= RubberDelta(At(offset, axis), At(view.size(), axis));
            }
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEvent& /*event*/) {
    dragging_ = false;
}

}  // namespace engine
