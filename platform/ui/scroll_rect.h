// ScrollRect: a scroll view: the `content` rectangle moves inside the `viewport` (this object's
// rectangle when unset) when the child drags it, horizontally and/or vertically.
//
// Dragging moves the content with the pointer; with `movementType` Elastic the content may be
// pulled past its edges and springs back (`elasticity` seconds), Clamped stops at the edges,
// Unrestricted never stops. After release it glides on with `inertia`, slowing by
// `decelerationRate` per second. normalizedPosition reads and sets the scroll position (0..1 on
// each axis: 0 left/bottom, 1 right/top). Drags that start on buttons inside the content scroll
// it. Runs in LateUpdate with unscaled time, so it works while the game is paused. Owned by its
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

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Tells the new normalized position whenever the content moves.
    ActionList<Vec2> onValueChanged;

    // 0..1 per axis; an axis where the content is not larger than the viewport reads 0.
    Vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    // Moves the content to the position (clamped to 0..1) and stops any glide.
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Content speed in parent units per second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    std::string TypeName() const override { return "ScrollRect"; }

  private:
    RectTransform* Viewport() const;
    // The viewport's and the content's bounds in the space of the content's parent (the space of
    // anchoredPosition), the content as it would be at `contentPosition`.
    Rect ViewBounds() const;
    Rect ContentBounds(Vec2 contentPosition) const;
    // How far the content at `contentPosition` must move to sit inside the view (zero for an axis
    // that does not scroll, and always zero when Unrestricted).
    Vec2 Overshoot(Vec2 contentPosition) const;
    Vec2 ToContentSpace(Vec2 worldPoint) const;
    void MoveContent(Vec2 contentPosition);

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 lastContentPosition_;
    bool haveLast_ = false;
};

}  // namespace engine
