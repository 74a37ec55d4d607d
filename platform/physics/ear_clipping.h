// Ear clipping: triangles covering a simple polygon.
//
// Works on simple polygons of either winding, convex or not, with collinear or repeated points.
// Triangles of zero area are left out, so a polygon of n points gives at most n - 2 triangles.
// Each triangle keeps the winding of the polygon. A polygon that is not simple (its outline
// crosses itself) gives the triangles found before clipping got stuck; nothing overlaps.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// Three indices into the polygon's points.
using TriangleIndices = std::array<std::uint32_t, 3>;

// The triangles of `polygon`, as indices into it. Empty for fewer than 3 points or no area.
std::vector<TriangleIndices> TriangulateEarClipping(std::span<const Vec2> polygon);

// Twice the signed area of the triangle (positive when counter-clockwise).
inline float TriangleArea2(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace engine
