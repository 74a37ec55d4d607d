#include "platform/physics/ear_clipping.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Corners whose turn is below this share of the polygon's squared extent count as flat, so that
// rounding in points made by a cut does not leave needle triangles.
constexpr float kFlatTolerance = 1e-6f;

float SquaredExtent(std::span<const Vec2> polygon) {
    Vec2 low = polygon.front();
    Vec2 high = polygon.front();
    for (Vec2 p : polygon) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return (high - low).LengthSquared();
}

float SignedArea2(std::span<const Vec2> polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

// The remaining points of the polygon as a ring, clipped one ear at a time.
class Ring {
  public:
    Ring(std::span<const Vec2> polygon, float orientation, float flat)
        : points_(polygon), orientation_(orientation), flat_(flat) {
        const std::size_t n = polygon.size();
        prev_.resize(n);
        next_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            prev_[i] = static_cast<std::uint32_t>((i + n - 1) % n);
            next_[i] = static_cast<std::uint32_t>((i + 1) % n);
        }
        size_ = n;
    }

    std::size_t size() const { return size_; }
    std::uint32_t prev(std::uint32_t i) const { return prev_[i]; }
    std::uint32_t next(std::uint32_t i) const { return next_[i]; }

    // The corner's turn, positive where the polygon turns towards its inside.
    float Turn(std::uint32_t i) const {
        return orientation_ * TriangleArea2(points_[prev_[i]], points_[i], points_[next_[i]]);
    }
    bool IsFlat(std::uint32_t i) const { return std::fabs(Turn(i)) <= flat_; }

    // True when the corner at `i` can be cut off: it turns inwards and no other remaining point
    // lies in (or on) the triangle it makes. Only corners that do not turn inwards can lie there
    // in a simple polygon.
    bool IsEar(std::uint32_t i) const {
        if (Turn(i) <= flat_) {
            return false;
        }
        const std::uint32_t a = prev_[i];
        const std::uint32_t c = next_[i];
        for (std::uint32_t k = next_[c]; k != a; k = next_[k]) {
            if (Turn(k) > flat_) {
                continue;
            }
            const Vec2 p = points_[k];
            if (p == points_[a] || p == points_[i] || p == points_[c]) {
                continue;  // a pinch point of the outline, shared with the ear
            }
            if (InTriangle(p, points_[a], points_[i], points_[c])) {
                return false;
            }
        }
        return true;
    }

    void Remove(std::uint32_t i) {
        next_[prev_[i]] = next_[i];
        prev_[next_[i]] = prev_[i];
        --size_;
    }

  private:
    bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) const {
        return orientation_ * TriangleArea2(a, b, p) >= 0.0f &&
               orientation_ * TriangleArea2(b, c, p) >= 0.0f &&
               orientation_ * TriangleArea2(c, a, p) >= 0.0f;
    }

    std::span<const Vec2> points_;
    float orientation_;
    float flat_;
    std::vector<std::uint32_t> prev_;
    std::vector<std::uint32_t> next_;
    std::size_t size_ = 0;
};

}  // namespace

std::vector<TriangleIndices> TriangulateEarClipping(std::span<const Vec2> polygon) {
    std::vector<TriangleIndices> triangles;
    if (polygon.size() < 3) {
        return triangles;
    }
    const float flat = kFlatTolerance * SquaredExtent(polygon);
    const float area2 = SignedArea2(polygon);
    if (std::fabs(area2) <= flat) {
        return triangles;
    }
    Ring ring(polygon, area2 > 0.0f ? 1.0f : -1.0f, flat);
    triangles.reserve(polygon.size() - 2);
    auto emit = [&](std::uint32_t i) { triangles.push_back({ring.prev(i), i, ring.next(i)}); };

    // Straight runs and spikes go first, so points in the middle of edges add no triangles.
    std::uint32_t current = 0;
    for (std::size_t checked = 0; checked < ring.size();) {
        if (ring.IsFlat(current)) {
            const std::uint32_t before = ring.prev(current);
            ring.Remove(current);
            current = before;
            checked = 0;
        } else {
            current = ring.next(current);
            ++checked;
        }
    }
    std::size_t visitsWithoutClip = 0;
    while (ring.size() > 3) {
        const std::uint32_t after = ring.next(current);
        if (ring.IsFlat(current)) {
            // Clipping can leave a point flat: dropping it keeps the area and makes no triangle.
            ring.Remove(current);
            current = after;
            visitsWithoutClip = 0;
            continue;
        }
        if (ring.IsEar(current)) {
            emit(current);
            ring.Remove(current);
            // Moving on past the neighbour clips around the outline instead of fanning from one
            // corner, which keeps the triangles of round outlines even.
            current = ring.next(after);
            visitsWithoutClip = 0;
            continue;
        }
        current = after;
        if (++visitsWithoutClip > ring.size()) {
            return triangles;  // no ear left: the outline crosses itself
        }
    }
    if (!ring.IsFlat(current)) {
        emit(current);
    }
    return triangles;
}

}  // namespace engine
