// Exact 2D overlap geometry for colliders in world space (circles and simple polygons, convex or
// not), and the split of a polygon into convex pieces for Box2D. Internal to the physics library.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider2d.h"

namespace engine {

struct WorldShape {
    bool isCircle = false;
    Vec2 center;               // circle
    float radius = 0.0f;       // circle
    std::vector<Vec2> points;  // polygon, counter-clockwise
    Bounds2D box;
    bool empty = true;  // degenerate: overlaps nothing
};

// Builds `shape` as the polygon `points` (any winding); empty when it has no area.
void SetPolygon(WorldShape& shape, std::vector<Vec2> points);
void SetCircle(WorldShape& shape, Vec2 center, float radius);

bool Contains(const WorldShape& shape, Vec2 point);
bool Overlaps(const WorldShape& a, const WorldShape& b);

// Twice the signed area of a polygon (positive when counter-clockwise).
float SignedArea2(const std::vector<Vec2>& points);
bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 point);
bool IsConvex(const std::vector<Vec2>& ccwPolygon);
// Counter-clockwise convex pieces (at most `maxVertices` points each) covering a simple polygon.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon, int maxVertices);
// Points of a circle outline, counter-clockwise from angle 0.
std::vector<Vec2> CirclePoints(Vec2 center, float radius, int count);

}  // namespace engine
