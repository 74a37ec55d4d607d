#include "platform/physics/polygon_cut.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

constexpr float kOnLineTolerance = 1e-6f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Extent(std::span<const Vec2> points) {
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return std::max(high.x - low.x, high.y - low.y);
}

float Area2(const std::vector<Vec2>& points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        area += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return area;
}

// The points without repeats (next to each other, or the last equal to the first).
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points, float tolerance) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) {
        if (out.empty() || (p - out.back()).LengthSquared() > tolerance * tolerance) {
            out.push_back(p);
        }
    }
    while (out.size() > 1 && (out.front() - out.back()).LengthSquared() <= tolerance * tolerance) {
        out.pop_back();
    }
    return out;
}

// A point of the outline as the cut walks it: a corner of the polygon, or a place where the line
// crosses an edge. Crossings are joined in pairs by the chords the line draws inside the polygon.
struct Node {
    Vec2 point;
    int partner = -1;  // the crossing at the chord's other end
    bool crossing = false;
    float along = 0.0f;     // position along the line
    float tieBreak = 0.0f;  // order of crossings at the same place (see below)
};

// Which side each point counts on. A point on the line is moved to one side by a hair, as if the
// line bent around it: every crossing is then a clean change of side along one edge, and the inside
// of the polygon meets the bent line in intervals between consecutive crossings. A point at the end
// of an edge that lies along the line moves to the side of the inside next to that edge, so the
// bent line passes outside the polygon there and joins no pieces by a seam of no width; any other
// point on the line counts as left.
std::vector<bool> RightSides(const std::vector<Vec2>& polygon, const std::vector<float>& side,
                             Vec2 direction) {
    const std::size_t n = polygon.size();
    const float winding = Area2(polygon) > 0.0f ? 1.0f : -1.0f;
    std::vector<bool> right(n);
    for (std::size_t i = 0; i < n; ++i) {
        right[i] = side[i] < 0.0f;
        if (side[i] != 0.0f) {
            continue;
        }
        const std::size_t before = (i + n - 1) % n;
        const std::size_t after = (i + 1) % n;
        Vec2 edge;
        if (side[after] == 0.0f) {
            edge = polygon[after] - polygon[i];
        } else if (side[before] == 0.0f) {
            edge = polygon[i] - polygon[before];
        } else {
            continue;
        }
        // The inside lies left of an edge of a counter-clockwise outline.
        const bool insideLeft = winding * Vec2::Dot(edge, direction) > 0.0f;
        right[i] = !insideLeft;
    }
    return right;
}

// Builds the outline with its crossings. Crossings at the same vertex are ordered by where they
// would lie on the bent line.
std::vector<Node> OutlineWithCrossings(const std::vector<Vec2>& polygon,
                                       const std::vector<float>& side,
                                       const std::vector<bool>& right, Vec2 linePoint,
                                       Vec2 direction) {
    std::vector<Node> nodes;
    nodes.reserve(polygon.size() * 2);
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        nodes.push_back({polygon[i]});
        if (right[i] == right[j]) {
            continue;
        }
        Node crossing;
        crossing.crossing = true;
        // The bend at a point on the line: towards the left for a point counted right.
        float bend = 0.0f;
        if (side[j] == 0.0f) {
            crossing.point = polygon[j];
            bend = right[j] ? 1.0f : -1.0f;
        } else if (side[i] == 0.0f) {
            crossing.point = polygon[i];
            bend = right[i] ? 1.0f : -1.0f;
        } else {
            crossing.point = Vec2::Lerp(polygon[i], polygon[j], side[i] / (side[i] - side[j]));
        }
        crossing.along = Vec2::Dot(crossing.point - linePoint, direction);
        if (side[j] != side[i]) {
            const float alongI = Vec2::Dot(polygon[i] - linePoint, direction);
            const float alongJ = Vec2::Dot(polygon[j] - linePoint, direction);
            crossing.tieBreak = bend * (alongJ - alongI) / (side[j] - side[i]);
        }
        nodes.push_back(crossing);
    }
    return nodes;
}

// Joins consecutive crossings along the line in pairs: the chords inside the polygon.
void JoinChords(std::vector<Node>& nodes) {
    std::vector<int> crossings;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].crossing) {
            crossings.push_back(static_cast<int>(i));
        }
    }
    std::sort(crossings.begin(), crossings.end(), [&](int a, int b) {
        const Node& x = nodes[a];
        const Node& y = nodes[b];
        return x.along != y.along ? x.along < y.along : x.tieBreak < y.tieBreak;
    });
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        nodes[crossings[k]].partner = crossings[k + 1];
        nodes[crossings[k + 1]].partner = crossings[k];
    }
}

// Walks every piece: along the outline, across a chord at each crossing, until back at the start.
// Each edge of the outline belongs to one piece. False when the walk does not close, which only
// an outline that crosses itself can cause.
bool WalkPieces(const std::vector<Node>& nodes, std::vector<std::vector<Vec2>>& pieces) {
    const std::size_t n = nodes.size();
    std::vector<bool> walked(n, false);
    for (std::size_t start = 0; start < n; ++start) {
        if (walked[start]) {
            continue;
        }
        std::vector<Vec2> piece;
        std::size_t at = start;
        std::size_t steps = 0;
        do {
            if (walked[at] || ++steps > n) {
                return false;
            }
            walked[at] = true;
            piece.push_back(nodes[at].point);
            std::size_t next = (at + 1) % n;
            if (nodes[next].partner >= 0) {
                piece.push_back(nodes[next].point);
                next = static_cast<std::size_t>(nodes[next].partner);
            }
            at = next;
        } while (at != start);
        pieces.push_back(std::move(piece));
    }
    return true;
}

}  // namespace

PolygonCut CutPolygon(std::span<const Vec2> polygon, Vec2 linePoint, Vec2 lineDirection) {
    PolygonCut result;
    if (polygon.size() < 3) {
        return result;
    }
    const float tolerance = kOnLineTolerance * std::max(Extent(polygon), 1e-3f);
    std::vector<Vec2> outline = WithoutRepeats(polygon, tolerance);
    const float minArea2 = tolerance * std::max(Extent(polygon), 1e-3f);
    if (outline.size() < 3 || std::fabs(Area2(outline)) <= minArea2) {
        return result;
    }

    const Vec2 direction = lineDirection.Normalized();
    std::vector<float> side(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float distance = Cross(direction, outline[i] - linePoint);
        side[i] = std::fabs(distance) <= tolerance ? 0.0f : distance;
    }
    const bool anyRight = std::any_of(side.begin(), side.end(), [](float s) { return s < 0.0f; });
    const bool anyLeft = std::any_of(side.begin(), side.end(), [](float s) { return s > 0.0f; });
    if (!anyRight || !anyLeft) {
        (anyRight ? result.right : result.left).push_back(std::move(outline));
        return result;
    }

    std::vector<Node> nodes = OutlineWithCrossings(
        outline, side, RightSides(outline, side, direction), linePoint, direction);
    JoinChords(nodes);
    std::vector<std::vector<Vec2>> pieces;
    if (!WalkPieces(nodes, pieces)) {
        const float balance = std::accumulate(side.begin(), side.end(), 0.0f);
        (balance >= 0.0f ? result.left : result.right).push_back(std::move(outline));
        return result;
    }
    for (auto& piece : pieces) {
        std::vector<Vec2> clean = WithoutRepeats(piece, tolerance);
        if (clean.size() < 3 || std::fabs(Area2(clean)) <= minArea2) {
            continue;  // what is left of a chord along an edge, or of a touch at a vertex
        }
        // Every point of a piece is on one side of the line or on it; the farthest tells which.
        float farthest = 0.0f;
        for (Vec2 p : clean) {
            const float distance = Cross(direction, p - linePoint);
            if (std::fabs(distance) > std::fabs(farthest)) {
                farthest = distance;
            }
        }
        (farthest >= 0.0f ? result.left : result.right).push_back(std::move(clean));
    }
    return result;
}

}  // namespace engine
