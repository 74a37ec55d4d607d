// PointerHandler: pointer callbacks for components that want touch and mouse input.
//
// A component that also derives from PointerHandler receives the pointer events routed to its
// object by the event system (platform/ui/event_system.h): on a UI graphic that accepts rays, or
// on an object with a 2D collider. Positions are given in screen pixels, design pixels and world
// units, so game code never converts by hand.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 screenPosition;  // window pixels
    Vec2 position;        // design pixels (1920 x 1080 landscape), origin bottom-left
    Vec2 worldPosition;   // world units
    Vec2 delta;           // design pixels moved since the last event of this pointer
    Vec2 pressPosition;   // design pixels where the press began
    Vec2 pressWorldPosition;
    bool dragging = false;
    Ref<GameObject> pressTarget;  // the object that received the press
    Ref<GameObject> dragTarget;   // the object being dragged, if any
    bool used = false;            // set by a handler to say it consumed the event
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
    virtual void OnPointerClick(PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    virtual void OnPointerExit(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
    // Sent to the object under the pointer when a drag ends over it.
    virtual void OnDrop(PointerEvent& /*event*/) {}
};

}  // namespace engine
