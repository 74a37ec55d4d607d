// Ear clipping and polygon cuts, checked through what a caller relies on: the pieces cover the
// polygon exactly (areas add up, nothing lies outside), each piece sits on its side of the line and
// keeps the polygon's winding.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/ear_clipping.h"
#include "platform/physics/polygon_cut.h"
#include "platform/physics/shape_geometry.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

// Keeps the sign, positive for counter-clockwise, so the tests can compare windings with it and
// take fabs where only the size matters.
float Area(const Outline& points) {
    return SignedArea2(points) * 0.5f;
}

// Works on its own copy: the same points and the same area with the opposite sign.
Outline Reversed(Outline points) {
    std::reverse(points.begin(), points.end());
    return points;
}

Outline Square(float size) {
    return {{0, 0}, {size, 0}, {size, size}, {0, size}};
}

// The area is that of the polygon, slightly less than the true circle's: 32 points at radius 1
// give about 3.121 instead of 3.142. Expected areas are therefore computed from the outline and
// not from pi.
Outline Circle(float radius, int count) {
    return CirclePoints({0, 0}, radius, count);
}

// A U opening upwards: arms from x 0..1 and 2..3, the gap down to y = 1.
Outline UShape() {
    // The area is 9 for the full square less 2 for the gap, which makes 7.
    return {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
}

// The polygon upside down (which also turns its winding round).
Outline Mirrored(Outline points) {
    for (Vec2& p : points) {
        p.y = -p.y;
    }
    return points;
}

// A box [0,4]x[-2,2] with a notch cut up from below, its tip at (2, 0).
Outline Notched() {
    // The notch takes a triangle of area 2 out of 16, leaving 14: 8 above y = 0, and 3 in each of
    // the two legs below.
    return {{0, -2}, {1, -2}, {2, 0}, {3, -2}, {4, -2}, {4, 2}, {0, 2}};
}

Outline Star() {
    Outline points;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * kPi / 5.0f;
        // Outer and inner points alternate, so every second corner is reflex and cannot be clipped
        // as an ear at the start.
        const float radius = i % 2 == 0 ? 2.0f : 0.8f;
        points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return points;
}

// --- ear clipping ----------------------------------------------------------------------------

struct TriangulationCase {
    std::string name;
    Outline polygon;
    // For a simple outline with n real corners this is n - 2.
    std::size_t triangles;

    friend void PrintTo(const TriangulationCase& c, std::ostream* os) { *os << c.name; }
};

class EarClipping : public ::testing::TestWithParam<TriangulationCase> {};

TEST_P(EarClipping, CoversThePolygonWithTrianglesOfItsWinding) {
    const Outline& polygon = GetParam().polygon;
    const auto triangles = TriangulateEarClipping(polygon);

    // Stops on a wrong count; the loop below then checks each triangle and adds up the areas.
    ASSERT_EQ(triangles.size(), GetParam().triangles);
    float covered = 0.0f;
    for (const TriangleIndices& t : triangles) {
        const Outline corners{polygon[t[0]], polygon[t[1]], polygon[t[2]]};
        const float area = Area(corners);
        EXPECT_GT(std::fabs(area), 1e-6f) << "a triangle of no area";
        EXPECT_EQ(area > 0, Area(polygon) > 0) << "a triangle of the other winding";
        covered += std::fabs(area);
        // Triangles inside the polygon whose areas add up to its area cannot overlap.
        for (int k = 0; k < 3; ++k) {
            // PointInPolygon accepts points on the outline, so triangle edges that run along the
            // polygon pass. A diagonal across the mouth of the U, from (2,3) to (1,3), would fail
            // at (1.5,3).
            const Vec2 middle = (corners[k] + corners[(k + 1) % 3]) * 0.5f;
            EXPECT_TRUE(PointInPolygon(polygon, middle))
                << "edge middle outside at " << middle.x << "," << middle.y;
        }
    }
    EXPECT_NEAR(covered, std::fabs(Area(polygon)), 1e-4f);
}

// Points that enclose no area must not add triangles. The square with points in the middle of its
// edges has 8 points but 4 corners, so 2 triangles, and the repeated points and the spike also
// reduce to a square. Points on one line give none.
INSTANTIATE_TEST_SUITE_P(
    Outlines, EarClipping,
    ::testing::Values(
        TriangulationCase{"square", Square(2), 2},
        TriangulationCase{"clockwise square", Reversed(Square(2)), 2},
        TriangulationCase{"circle of 32 points", Circle(0.75f, 32), 30},
        TriangulationCase{"concave U", UShape(), 6},
        TriangulationCase{"clockwise U", Reversed(UShape()), 6},
        TriangulationCase{"star", Star(), 8}, TriangulationCase{"notch", Notched(), 5},
        TriangulationCase{"points in the middle of edges",
                          {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
                          2},
        TriangulationCase{"repeated points", {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}}, 2},
        TriangulationCase{
            "a spike out of an edge", {{0, 0}, {1, 0}, {1, -1}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 2},
        TriangulationCase{"all points on a line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        TriangulationCase{"two points", {{0, 0}, {1, 0}}, 0}));

TEST(EarClippingTest, ACrossedOutlineGivesNoOverlappingTriangles) {
    // A bow tie: its two lobes have opposite windings and no area between them.
    const Outline bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    // Each lobe is a triangle with base 2 and height 1, so together they cover 2. This is only an
    // upper bound: fewer triangles, or none, would pass too.
    float covered = 0.0f;
    for (const TriangleIndices& t : TriangulateEarClipping(bowTie)) {
        covered += std::fabs(Area({bowTie[t[0]], bowTie[t[1]], bowTie[t[2]]}));
    }
    EXPECT_LE(covered, 2.0f + 1e-4f);
}

// --- cutting ---------------------------------------------------------------------------------

struct CutCase {
    std::string name;
    Outline polygon;
    Vec2 linePoint;
    // Left and right are meant as seen when looking along this direction.
    Vec2 lineDirection;
    std::size_t leftPieces;
    std::size_t rightPieces;
    // The right side needs no value of its own, since both sides must add up to the whole polygon.
    float leftArea;

    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class PolygonCutting : public ::testing::TestWithParam<CutCase> {};

TEST_P(PolygonCutting, SplitsIntoPiecesOnEachSideThatAddUpToThePolygon) {
    const CutCase& c = GetParam();
    const PolygonCut cut = CutPolygon(c.polygon, c.linePoint, c.lineDirection);

    ASSERT_EQ(cut.left.size(), c.leftPieces);
    ASSERT_EQ(cut.right.size(), c.rightPieces);
    // A line that misses or only touches leaves everything on one side and must not count as a
    // cut.
    EXPECT_EQ(cut.cut(), c.leftPieces > 0 && c.rightPieces > 0);
    // With unit length, the cross product below is a distance from the line, so the tolerance of
    // 1e-4 is in world units.
    const Vec2 direction = c.lineDirection.Normalized();
    auto check = [&](const std::vector<Outline>& pieces, float sign) {
        float area = 0.0f;
        for (const Outline& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            // Compared with the input rather than with a fixed sign, because clockwise outlines
            // must stay clockwise.
            EXPECT_EQ(Area(piece) > 0, Area(c.polygon) > 0) << "winding changed";
            area += std::fabs(Area(piece));
            for (Vec2 p : piece) {
                const Vec2 d = p - c.linePoint;
                // Positive to the left of the line. For the line upwards through (1,0), the point
                // (0,0) has d = (-1,0) and gives 0 * 0 - 1 * (-1) = 1. The sign argument turns
                // this round for the right pieces.
                EXPECT_GE(sign * (direction.x * d.y - direction.y * d.x), -1e-4f)
                    << "point " << p.x << "," << p.y << " on the wrong side";
            }
        }
        return area;
    };
    const float left = check(cut.left, 1.0f);
    const float right = check(cut.right, -1.0f);
    EXPECT_NEAR(left, c.leftArea, 1e-4f);
    EXPECT_NEAR(left + right, std::fabs(Area(c.polygon)), 1e-4f);
}

// Expected areas follow from the outlines: the slanted line leaves the square at (2,2) and cuts
// off a triangle of 1 * 2 / 2 = 1, and y = 1 splits the U into arms of 2 each and a base of 3.
// Touching a corner or an edge must not produce slivers, and a direction of zero length returns
// the polygon whole on the left.
INSTANTIATE_TEST_SUITE_P(
    Lines, PolygonCutting,
    ::testing::Values(
        // Upwards at x = 1: the left side is x < 1.
        CutCase{"convex square across", Square(2), {1, 0}, {0, 1}, 1, 1, 2.0f},
        CutCase{"clockwise square across", Reversed(Square(2)), {1, 0}, {0, 1}, 1, 1, 2.0f},
        CutCase{"square at a slant", Square(2), {0, 1}, {2, 1}, 1, 1, 1.0f},
        CutCase{"square through two corners", Square(2), {0, 0}, {1, 1}, 1, 1, 2.0f},
        CutCase{"triangle through a corner and the opposite edge",
                {{0, 0}, {2, 0}, {1, 2}},
                {1, 2},
                {0, -1},
                1,
                1,
                1.0f},
        CutCase{"circle through two of its points",
                Circle(1, 32),
                {0, 0},
                {1, 0},
                1,
                1,
                std::fabs(Area(Circle(1, 32))) * 0.5f},
        // Rightwards at y = 2: the left side (above) holds both arm tops.
        CutCase{"concave U across both arms", UShape(), {0, 2}, {1, 0}, 2, 1, 2.0f},
        CutCase{"concave U along the bottom of its gap", UShape(), {0, 1}, {1, 0}, 2, 1, 4.0f},
        CutCase{"clockwise U along the bottom of its gap",
                Reversed(UShape()),
                {0, 1},
                {1, 0},
                2,
                1,
                4.0f},
        // Below the line (the right side) hang both arms.
        CutCase{"upside-down U along the top of its gap",
                Mirrored(UShape()),
                {0, -1},
                {1, 0},
                1,
                2,
                3.0f},
        CutCase{"notch through its tip", Notched(), {-1, 0}, {1, 0}, 1, 2, 8.0f},
        CutCase{"star across two arms", Star(), {0, 1}, {1, 0}, 2, 1, 0.3570037f},
        CutCase{"miss", Square(2), {5, 0}, {0, 1}, 1, 0, 4.0f},
        CutCase{"touch at a corner", Square(2), {2, 2}, {1, -1}, 0, 1, 0.0f},
        CutCase{"along an edge", Square(2), {0, 2}, {1, 0}, 0, 1, 0.0f},
        CutCase{"notch tip touched from below",
                {{-1, -1}, {1, -1}, {0, 0}},
                {-2, 0},
                {1, 0},
                0,
                1,
                0.0f},
        CutCase{"zero direction", Square(2), {1, 1}, {0, 0}, 1, 0, 4.0f}));

TEST(PolygonCutTest, PiecesHoldThePointsWhereTheLineCrosses) {
    // The line's point lies below the square: the cut follows the whole line, not a ray or segment
    // that starts at an outline point.
    const PolygonCut cut = CutPolygon(Square(2), {0.5f, -1}, {0, 1});

    ASSERT_TRUE(cut.cut());
    const Outline expectedLeft{{0, 0}, {0.5f, 0}, {0.5f, 2}, {0, 2}};
    // The count is checked before left[0] is used.
    ASSERT_EQ(cut.left.size(), 1u);
    ASSERT_EQ(cut.left[0].size(), expectedLeft.size());
    for (const Vec2 p : expectedLeft) {
        // Searched by position, because the piece may start at any of its corners. Together with
        // the size check this rules out missing and surplus points.
        EXPECT_NE(std::find_if(cut.left[0].begin(), cut.left[0].end(),
                               [&](Vec2 q) { return (q - p).Length() < 1e-5f; }),
                  cut.left[0].end())
            << "missing " << p.x << "," << p.y;
    }
}

TEST(PolygonCutTest, DegenerateOutlinesGiveNoPieces) {
    for (const Outline& polygon :
         {Outline{}, Outline{{0, 0}, {1, 1}}, Outline{{0, 0}, {1, 1}, {2, 2}},
          Outline{{1, 1}, {1, 1}, {1, 1}}}) {
        // The line x = 0 passes through the first point of the second and third outlines, and
        // still nothing may come back, not even the outline itself as one piece.
        const PolygonCut cut = CutPolygon(polygon, {0, 0}, {0, 1});
        EXPECT_TRUE(cut.left.empty());
        EXPECT_TRUE(cut.right.empty());
    }
}

}  // namespace
}  // namespace engine
