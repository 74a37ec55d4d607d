/*
 * Builds world-space circles and polygons and answers whether a point lies in one or two of them
 * overlap. SetPolygon and SetCircle fill in the box and the empty flag, which Contains and
 * Overlaps read first, so a shape has to pass through one of them before it is queried. The exact
 * tests then rest on two primitives, the squared distance to a segment and the sign of a cross
 * product. Touching counts as overlapping throughout. ConvexPieces is separate: it prepares an
 * outline for a consumer that takes only small convex polygons.
 */
#include "platform/physics/shape_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ear_clipping.h"

namespace engine {

namespace {

// Compared with twice the area, so an outline of less than 5e-9 square units counts as degenerate.
constexpr float kMinArea2 = 1e-8f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Clamping t keeps the nearest point on the segment. For p (3,4) and the segment (0,0)-(2,0), t is
// 6/4 clamped to 1, the nearest point is (2,0) and the result is 1 + 16 = 17. A segment of zero
// length takes t = 0, which avoids dividing by zero and measures to its single point.
float DistanceToSegmentSquared(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = ab.LengthSquared();
    const float t =
        lengthSquared > 0.0f ? std::clamp(Vec2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).LengthSquared();
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // d1 and d2 tell on which side of ab the points c and d lie, d3 and d4 the same for a and b
    // against cd. Opposite signs in both pairs mean a true crossing; a zero falls through to the
    // touch test.
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // Touching or collinear cases: an end point lying on the other segment.
    constexpr float kTouch = 1e-12f;
    return DistanceToSegmentSquared(c, a, b) <= kTouch ||
           DistanceToSegmentSquared(d, a, b) <= kTouch ||
           DistanceToSegmentSquared(a, c, d) <= kTouch ||
           DistanceToSegmentSquared(b, c, d) <= kTouch;
}

bool BoxesOverlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool CircleOverlapsPolygon(Vec2 center, float radius, const std::vector<Vec2>& polygon) {
    // Catches a small circle deep inside the polygon, which comes near no edge.
    if (PointInPolygon(polygon, center)) {
        return true;
    }
    const float radiusSquared = radius * radius;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (DistanceToSegmentSquared(center, polygon[i], polygon[(i + 1) % polygon.size()]) <=
            radiusSquared) {
            return true;
        }
    }
    return false;
}

// Both outlines need at least one point because of the front() calls; Overlaps ensures that by
// turning away empty shapes. When no edges meet, one vertex of each is enough to decide
// containment.
bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 a0 = a[i];
        const Vec2 a1 = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (SegmentsIntersect(a0, a1, b[j], b[(j + 1) % b.size()])) {
                return true;
            }
        }
    }
    // No edges cross: either one lies inside the other or they are apart.
    return PointInPolygon(b, a.front()) || PointInPolygon(a, b.front());
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        area += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return area;
}

void SetPolygon(WorldShape& shape, std::vector<Vec2> points) {
    shape.isCircle = false;
    const float area2 = SignedArea2(points);
    shape.empty = points.size() < 3 || std::fabs(area2) < kMinArea2;
    if (area2 < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    // The box below is built from shape.points, since `points` has been moved from.
    shape.points = std::move(points);
    if (shape.points.empty()) {
        shape.box = {};
        return;
    }
    shape.box = {shape.points.front(), shape.points.front()};
    for (Vec2 p : shape.points) {
        shape.box.min = {std::min(shape.box.min.x, p.x), std::min(shape.box.min.y, p.y)};
        shape.box.max = {std::max(shape.box.max.x, p.x), std::max(shape.box.max.y, p.y)};
    }
}

void SetCircle(WorldShape& shape, Vec2 center, float radius) {
    shape.isCircle = true;
    shape.center = center;
    // The box uses the clamped radius, so a negative one cannot turn min and max round; the shape
    // is still marked empty.
    shape.radius = std::max(radius, 0.0f);
    shape.points.clear();
    shape.empty = radius <= 0.0f;
    shape.box = {center - Vec2{shape.radius, shape.radius},
                 center + Vec2{shape.radius, shape.radius}};
}

bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    // Counts the edges crossed by a ray towards +x; an odd number means inside. Comparing with >
    // at both ends counts a shared vertex once and skips horizontal edges, so b.y - a.y is never
    // zero in the division. With no points, j wraps round but the loop does not run.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    if (inside) {
        return true;
    }
    // Points on the outline count as inside.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (DistanceToSegmentSquared(point, polygon[i], polygon[(i + 1) % polygon.size()]) <=
            1e-12f) {
            return true;
        }
    }
    return false;
}

bool Contains(const WorldShape& shape, Vec2 point) {
    if (shape.empty || !shape.box.Contains(point)) {
        return false;
    }
    if (shape.isCircle) {
        return (point - shape.center).LengthSquared() <= shape.radius * shape.radius;
    }
    return PointInPolygon(shape.points, point);
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.empty || b.empty || !BoxesOverlap(a.box, b.box)) {
        return false;
    }
    if (a.isCircle && b.isCircle) {
        const float reach = a.radius + b.radius;
        return (a.center - b.center).LengthSquared() <= reach * reach;
    }
    if (a.isCircle) {
        return CircleOverlapsPolygon(a.center, a.radius, b.points);
    }
    if (b.isCircle) {
        return CircleOverlapsPolygon(b.center, b.radius, a.points);
    }
    return PolygonsOverlap(a.points, b.points);
}

bool IsConvex(const std::vector<Vec2>& ccwPolygon) {
    const std::size_t n = ccwPolygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = ccwPolygon[i];
        const Vec2 b = ccwPolygon[(i + 1) % n];
        const Vec2 c = ccwPolygon[(i + 2) % n];
        // Only a right turn fails, so points in the middle of a straight edge are accepted. A
        // clockwise outline would be reported as not convex.
        if (Cross(b - a, c - b) < 0.0f) {
            return false;
        }
    }
    return true;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon, int maxVertices) {
    if (polygon.size() < 3) {
        return {};
    }
    if (SignedArea2(polygon) < 0.0f) {
        std::reverse(polygon.begin(), polygon.end());
    }
    // A convex outline with too many points is triangulated too: 32 circle points against a limit
    // of 8 become 30 triangles. The winding is put right first because IsConvex expects
    // counter-clockwise input.
    if (static_cast<int>(polygon.size()) <= maxVertices && IsConvex(polygon)) {
        return {std::move(polygon)};
    }
    std::vector<std::vector<Vec2>> triangles;
    for (const TriangleIndices& t : TriangulateEarClipping(polygon)) {
        triangles.push_back({polygon[t[0]], polygon[t[1]], polygon[t[2]]});
    }
    return triangles;
}

// The first point is not repeated at the end: count 4 and radius 1 give (1,0), (0,1), (-1,0),
// (0,-1).
std::vector<Vec2> CirclePoints(Vec2 center, float radius, int count) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

}  // namespace engine
