// Sprite breaking: a sprite object with a physics body broken into pieces that fly apart.
//
// ShatterSprite breaks the object's outline into triangles (ear clipping); SliceSprite cuts it
// along a line into the pieces on each side. The outline is the object's own PolygonCollider2D,
// else its CircleCollider2D as 32 points evenly spaced on its radius (other colliders give none).
// Every piece becomes a new object named after the broken one with "_child" appended, under the
// same parent and layer, placed exactly where its part of the object was, with:
//   - a MeshRenderer showing its part of the picture, taken from the object's SpriteRenderer (or,
//     for a piece broken again, its MeshRenderer; on the object itself, else the first in its
//     children), in the same sorting layer, order and colour; no renderer when there is none;
//   - a Rigidbody2D with the broken body's settings (type, mass, gravity scale, drags,
//     constraints; a body whose mass comes from density gives each piece the mass of its area)
//     moving as the broken body's material did at the piece, then pushed with a force of magnitude
//     `force` at the piece's centre (a continuous force over the next physics step);
//   - an OffScreenDestroyer, so that it goes once it has left the view below or to the side (or
//     above, when no gravity pulls it back).
// The pieces of a slice also carry a PolygonCollider2D of their outline (with the broken
// collider's trigger flag, density, friction and bounciness), so they can be broken again; the
// triangles of a shatter carry none: three points are too few to break and they are removed by
// leaving the view. The broken object is destroyed at the end of the frame. An object already
// being destroyed is left alone (no second set of pieces). Main thread, during a frame.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {

// Breaks `object` into the triangles of its outline, each pushed away from the object's position.
// Returns the pieces (valid until the end of the frame). Without a Rigidbody2D on the object the
// line "Could not shatter sprite - no attached rigidbody" is logged and nothing happens; an
// outline of fewer than 4 points is not broken (no pieces, the object stays).
std::vector<GameObject*> ShatterSprite(GameObject& object, float force);

// Cuts `object` along the line through the world points `lineStart` and `lineEnd` (a swipe),
// each piece pushed away from the line on its side. Returns the pieces; none (the object stays)
// when the line misses or only touches the outline, or the outline has fewer than 3 points.
// Without a Rigidbody2D on the object the line "Could not slice sprite - no attached rigidbody" is
// logged and nothing happens.
std::vector<GameObject*> SliceSprite(GameObject& object, Vec2 lineStart, Vec2 lineEnd, float force);

}  // namespace engine
