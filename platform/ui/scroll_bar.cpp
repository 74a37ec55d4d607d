/*
 * Turns a scroll view's position and visible share into the anchors of a thumb, and a finger on
 * the track back into a scroll position. While no press is held, each LateUpdate pulls value and
 * size from the linked view; from a press until release or disable the flow reverses, and
 * FollowFinger pushes the finger's place out through SetValue. Both directions end in LayOutThumb,
 * which draws from value_ and size_.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <array>

#include "platform/core/game_object.h"
#include "platform/ui/scroll_rect.h"

namespace engine {

namespace {

float Along(Vec2 v, bool horizontal) {
    return horizontal ? v.x : v.y;
}

}  // namespace

void ScrollBar::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    const bool changed = clamped != value_;
    value_ = clamped;
    LayOutThumb();
    if (ScrollRect* scroll = scrollRect.Get()) {
        horizontal ? scroll->SetHorizontalNormalizedPosition(value_)
                   : scroll->SetVerticalNormalizedPosition(value_);
    }
    // Listeners run last, when the thumb and the scroll view have already moved. Setting the same
    // value again stays silent here, though the position is still sent to the view.
    if (changed) {
        onValueChanged.Invoke(value_);
    }
}

void ScrollBar::SetSize(float size) {
    // The inner clamp keeps the lower bound at or below 1, because std::clamp needs its low bound
    // not to exceed its high one.
    size_ = std::clamp(size, std::clamp(minimumSize, 0.0f, 1.0f), 1.0f);
    LayOutThumb();
}

void ScrollBar::Start() {
    ReadScrollRect();
}

void ScrollBar::LateUpdate() {
    // A press also freezes size_, so grabOffset_ keeps the scale it was measured in.
    if (!following_) {
        ReadScrollRect();
    }
}

void ScrollBar::ReadScrollRect() {
    const ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || !scroll->content) {
        LayOutThumb();
        return;
    }
    const RectTransform* view = scroll->viewport
                                    ? scroll->viewport.Get()
                                    : scroll->gameObject().GetComponent<RectTransform>();
    const float contentLength = Along(scroll->content->rect().size(), horizontal);
    const float viewLength = view ? Along(view->rect().size(), horizontal) : contentLength;
    // A view of 250 over content of 1000 gives 0.25; over content of 5000 it gives 0.05, which the
    // default minimumSize lifts to 0.15. Empty content counts as fully shown, which also avoids
    // dividing by zero.
    size_ = std::clamp(contentLength > 0.0f ? viewLength / contentLength : 1.0f,
                       std::clamp(minimumSize, 0.0f, 1.0f), 1.0f);
    const Vec2 position = scroll->normalizedPosition();
    value_ = std::clamp(horizontal ? position.x : position.y, 0.0f, 1.0f);
    LayOutThumb();
}

void ScrollBar::LayOutThumb() const {
    RectTransform* thumb = handleRect.Get();
    if (thumb == nullptr) {
        return;
    }
    // The value spans only the track the thumb leaves free: with size 0.2, value 0.5 covers 0.4 to
    // 0.6 and value 1 covers 0.8 to 1, so the thumb never runs off the end.
    const float start = value_ * (1.0f - size_);
    const Vec2 anchorMin = horizontal ? Vec2{start, 0.0f} : Vec2{0.0f, start};
    const Vec2 anchorMax = horizontal ? Vec2{start + size_, 1.0f} : Vec2{1.0f, start + size_};
    // Read back every frame: a thumb already in place is left alone, so a still catalogue
    // costs the layout nothing.
    if (thumb->anchorMin() == anchorMin && thumb->anchorMax() == anchorMax &&
        thumb->offsetMin() == Vec2{} && thumb->offsetMax() == Vec2{}) {
        return;
    }
    thumb->SetAnchors(anchorMin, anchorMax);
    thumb->SetOffsetMin({});
    thumb->SetOffsetMax({});
}

float ScrollBar::TrackFraction(Vec2 worldPoint) const {
    const auto* track = gameObject().GetComponent<RectTransform>();
    if (track == nullptr) {
        return 0.0f;
    }
    const std::array<Vec2, 4> corners = track->GetWorldCorners();
    const float from = Along(corners[0], horizontal);
    const float to = Along(corners[2], horizontal);
    // Not clamped: a finger beyond the track gives less than 0 or more than 1, and SetValue limits
    // the result. A track of no length reads 0.
    return to != from ? (Along(worldPoint, horizontal) - from) / (to - from) : 0.0f;
}

bool ScrollBar::OnThumb(Vec2 worldPoint) const {
    const RectTransform* thumb = handleRect.Get();
    return thumb != nullptr && thumb->ContainsWorldPoint(worldPoint);
}

void ScrollBar::OnPointerDown(PointerEvent& event) {
    if (!interactable) {
        return;
    }
    following_ = true;
    const float thumbStart = value_ * (1.0f - size_);
    // Keeping the grab point stops the thumb from jumping. With size 0.2 and value 0.5 the thumb
    // starts at 0.4; a press at 0.45 stores 0.05, and FollowFinger gets (0.45 - 0.05) / 0.8 = 0.5
    // again.
    grabOffset_ = OnThumb(event.worldPosition) ? TrackFraction(event.worldPosition) - thumbStart
                                               : size_ * 0.5f;
    FollowFinger(event.worldPosition);
}

void ScrollBar::OnBeginDrag(PointerEvent& event) {
    event.used = true;
}

void ScrollBar::OnDrag(PointerEvent& event) {
    if (!interactable || !following_) {
        return;
    }
    FollowFinger(event.worldPosition);
}

void ScrollBar::OnPointerUp(PointerEvent& /*event*/) {
    following_ = false;
}

void ScrollBar::OnDisable() {
    following_ = false;
}

void ScrollBar::FollowFinger(Vec2 worldPoint) {
    const float room = 1.0f - size_;
    // A thumb that fills the track has nowhere to go, and the division below would be by zero.
    if (room <= 0.0f) {
        return;
    }
    SetValue((TrackFraction(worldPoint) - grabOffset_) / room);
}

}  // namespace engine
