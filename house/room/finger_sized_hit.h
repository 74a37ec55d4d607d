// Every thing a child touches in a room answers over at least a fingertip's width, whatever its
// picture: 130 design pixels across (a little more, in world units), on the item's own collider.
#pragma once

namespace engine {
class GameObject;
}

// 132 design pixels at 108 pixels per world unit.
inline constexpr float kFingerUnits = 132.0f / 108.0f;

// Widens the box collider of `item` so that it covers kFingerUnits in both directions on
// screen, at the item's scale now; a larger box is left as it is.
void EnsureFingerSizedHitArea(engine::GameObject& item);
