// HintRing: the hint's marker, a ring around what the hint points at.
//
// Drawn on the room's ground layer just above the room picture, so it lies under the thing it
// rings (and under the thing once that arrives). It follows the hinted task: the first item of
// the room's list when the marker is shown. It rings the thing itself, so a child sees what to
// pick up first; while the thing is carried it rings the thing's destination. As soon as that
// task is done (or the item is gone) the ring leaves. Sized to the hinted item, never smaller
// than its picture. On the marker.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class Item;

// Sorting order of the ring on the "Default" layer: over the room picture (-100), under things.
inline constexpr int kHintRingOrder = -50;

class HintRing : public engine::Component {
  public:
    void OnEnable() override;
    void LateUpdate() override;
    std::string TypeName() const override { return "HintRing"; }

    // The task the ring waits for (set when the marker is shown).
    engine::Ref<Item> target;
    // Where the task's thing goes (its place, or the bin), when it is something to carry.
    std::optional<engine::Vec2> destination;
};
