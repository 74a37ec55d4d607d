// Polygon cut: a simple polygon split along a straight line into the pieces on either side.
//
// The line is infinite, given by a point and a direction; "left" is the side the direction turns
// to counter-clockwise. A concave polygon may give several pieces on one side. Pieces keep the
// polygon's winding and hold the points where the line crosses the outline. A line through a
// vertex cuts there; a line that only touches the polygon (at a vertex or along an edge) or misses
// it leaves the polygon whole, on its side. Points closer to the line than a millionth of the
// polygon's size count as on it, so no sliver pieces are made.
#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct PolygonCut {
    std::vector<std::vector<Vec2>> left;
    std::vector<std::vector<Vec2>> right;

    // True when the line went through the polygon: pieces lie on both sides.
    bool cut() const { return !left.empty() && !right.empty(); }
};

// The pieces of `polygon` on each side of the line through `linePoint` along `lineDirection`.
// A polygon of fewer than 3 distinct points or no area gives no pieces; a zero direction cuts
// nothing (the whole polygon comes back in `left`). An outline that crosses itself comes back
// whole, uncut.
PolygonCut CutPolygon(std::span<const Vec2> polygon, Vec2 linePoint, Vec2 lineDirection);

}  // namespace engine
