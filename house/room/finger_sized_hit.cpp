/*
 * Grows an item's box collider, measured in local units, until it spans at least a fingertip in
 * world units on both axes.
 */
#include "house/room/finger_sized_hit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"

void EnsureFingerSizedHitArea(engine::GameObject& item) {
    auto* box = item.GetComponent<engine::BoxCollider2D>();
    if (box == nullptr) {
        return;
    }
    const engine::Vec2 scale = item.transform().lossyScale();
    // Dividing by a scale this near zero would give a huge box.
    if (std::fabs(scale.x) < 1e-4f || std::fabs(scale.y) < 1e-4f) {
        return;
    }
    // At scale 0.5 the least size is 1.22 / 0.5 = 2.44 local units; a box 3 wide keeps its 3.
    box->size = {std::max(box->size.x, kFingerUnits / std::fabs(scale.x)),
                 std::max(box->size.y, kFingerUnits / std::fabs(scale.y))};
}
