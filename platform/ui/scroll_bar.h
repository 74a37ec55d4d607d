// ScrollBar: a track with a thumb that shows where a ScrollRect's content is and moves it.
//
// The bar's own rectangle is the track; `handleRect` (the thumb, a child of the track) is laid
// out by anchors: it covers the fraction `size` of the track at the position `value` (0 at the
// left/bottom end, 1 at the right/top). Linked to `scrollRect`, every LateUpdate the bar reads
// the scroll view's normalised position on its axis and the share of the content the viewport
// shows (the thumb's size, never below `minimumSize` so a small finger can still catch it).
// Pressing the thumb and dragging moves it with the finger; pressing the track elsewhere brings
// the thumb's middle under the finger at once, then it follows. Each move sets the scroll view's
// position and tells onValueChanged. While not `interactable` the bar only shows. Owned by its
// object.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"
#include "platform/ui/action_list.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class ScrollRect;

class ScrollBar : public Component, public PointerHandler {
  public:
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> handleRect;
    bool horizontal = true;
    float minimumSize = 0.15f;
    bool interactable = true;
    ActionList<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }
    // Moves the thumb (clamped to 0..1) and, when linked, the scroll view with it.
    void SetValue(float value);
    // The thumb's share of the track (clamped to minimumSize..1); a linked bar recomputes it.
    void SetSize(float size);

    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDisable() override;
    std::string TypeName() const override { return "ScrollBar"; }

  private:
    // Where along the track (0..1 of its length) a world point lies.
    float TrackFraction(Vec2 worldPoint) const;
    bool OnThumb(Vec2 worldPoint) const;
    void FollowFinger(Vec2 worldPoint);
    void ReadScrollRect();
    void LayOutThumb() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    float grabOffset_ = 0.0f;  // track fraction from the thumb's start to the finger
    bool following_ = false;
};

}  // namespace engine
