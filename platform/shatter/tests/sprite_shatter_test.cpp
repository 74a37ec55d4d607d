// Breaking sprites in a headless engine: which objects break into how many pieces, where the
// pieces go and what they show. Physics runs in fixed steps of 0.02 s, frames are 1/60 s.
#include "platform/shatter/sprite_shatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/frame_capture.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_geometry.h"
#include "platform/render/emoji.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png_file.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"

namespace engine {
namespace {

// The unmoved-pieces test counts screen pixels that equal one of these four exactly, so they have
// to stay different from the grey of its cover.
constexpr Rgba8 kRed{230, 40, 40, 255};
constexpr Rgba8 kGreen{40, 200, 60, 255};
constexpr Rgba8 kBlue{40, 60, 230, 255};
constexpr Rgba8 kYellow{240, 220, 30, 255};

// A square picture of four coloured quarters, so a piece that shows the wrong part stands out.
PicturePtr QuarterPicture() {
    auto picture = std::make_shared<Picture>(100, 100);
    // Rows 0 to 49 are red then green, rows 50 to 99 blue then yellow, so (70, 20) is green. No
    // two quarters match, so mirroring along either axis changes the picture.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            picture->Set(x, y, y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kYellow));
        }
    }
    return picture;
}

enum class Outline { Circle, Square, ConcaveU, SquareWithMidpoint, Triangle, Flat, Box };

// Corners run counter-clockwise in the object's own space, within a unit square about its origin.
// The circle and the box have none here because MakeFruit gives them other colliders.
std::vector<Vec2> PolygonPoints(Outline outline) {
    switch (outline) {
        case Outline::Square:
            return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        // The notch is 0.4 wide and 0.5 deep, so the U covers 1 - 0.2 = 0.8. Its two inner corners
        // at y = 0 are reflex, so no ear may be cut there.
        case Outline::ConcaveU:
            return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},  {0.2f, 0.5f},
                    {0.2f, 0.0f},   {-0.2f, 0.0f}, {-0.2f, 0.5f}, {-0.5f, 0.5f}};
        case Outline::SquareWithMidpoint:
            return {{-0.5f, -0.5f}, {0.0f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        case Outline::Triangle:
            return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
        // Four points pass the minimum count of a shatter, so this case can only be turned down
        // for having no area.
        case Outline::Flat:
            return {{-0.5f, 0.0f}, {-0.2f, 0.0f}, {0.2f, 0.0f}, {0.5f, 0.0f}};
        default:
            return {};
    }
}

// Tests fill this with designated initializers, which must follow the order of the fields here.
// The fruit is weightless by default, so that the push alone changes its pieces' speed.
struct FruitDef {
    Outline outline = Outline::Circle;
    bool body = true;
    float gravityScale = 0.0f;
    Vec2 position{0, 0};
    float rotation = 0.0f;
    Vec2 scale{1, 1};
    bool flipX = false;
    int sortingOrder = 0;
};

GameObject& MakeFruit(Engine& engine, const FruitDef& def) {
    GameObject& fruit = engine.CreateObject("Fruit");
    fruit.transform().SetPosition(def.position);
    fruit.transform().SetRotation(def.rotation);
    fruit.transform().SetLocalScale(def.scale);
    auto& sprite = fruit.AddComponent<SpriteRenderer>();
    sprite.sprite = MakeSprite(QuarterPicture(), "Quarters");
    sprite.flipX = def.flipX;
    sprite.sortingOrder = def.sortingOrder;
    if (def.outline == Outline::Circle) {
        fruit.AddComponent<CircleCollider2D>().radius = 0.5f;
    } else if (def.outline == Outline::Box) {
        fruit.AddComponent<BoxCollider2D>();
    } else {
        fruit.AddComponent<PolygonCollider2D>().points = PolygonPoints(def.outline);
    }
    if (def.body) {
        fruit.AddComponent<Rigidbody2D>().gravityScale = def.gravityScale;
    }
    return fruit;
}

// A destroyed object stays in the engine's list until its frame ends, so those already marked are
// skipped; a search right after a break would otherwise still find the broken object.
std::vector<GameObject*> Alive(Engine& engine, const std::string& name) {
    std::vector<GameObject*> found;
    for (const auto& object : engine.objects()) {
        if (object->name() == name && !object->destroying()) {
            found.push_back(object.get());
        }
    }
    return found;
}

// Sums half the absolute cross product of two edges per triangle, so winding and mirroring do not
// matter. The triangle (-1, -1), (1, -1), (1, 1) gives |2 * 2 - 0 * 2| / 2 = 2. A piece without a
// mesh counts as 0, which fails the check for area.
float WorldArea(const GameObject& piece) {
    const auto* mesh = piece.GetComponent<MeshRenderer>();
    if (mesh == nullptr) {
        return 0.0f;
    }
    const Affine2 world = piece.transform().LocalToWorld();
    float area = 0.0f;
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const Vec2 a = world.Apply(mesh->vertices[mesh->triangles[t]].position);
        const Vec2 b = world.Apply(mesh->vertices[mesh->triangles[t + 1]].position);
        const Vec2 c = world.Apply(mesh->vertices[mesh->triangles[t + 2]].position);
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

// Shoelace formula; the modulo joins the last point to the first. For 32 points on a radius of 1
// it gives about 3.121, not pi, and the tolerance of 1e-3 in the outline test would notice that
// difference.
float PolygonArea(const std::vector<Vec2>& points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return std::fabs(area) * 0.5f;
}

// GoogleTest builds a new fixture for each test, so each one starts with a world, and a log, of
// its own.
class ShatterTest : public ::testing::Test {
  protected:
    Engine& engine() { return world.engine(); }
    PicturePtr Capture() { return engine().services().Find<FrameCapture>()->CaptureFrame(); }

    testing::World world;
};

// --- which objects break ---------------------------------------------------------------------

struct ShatterCase {
    std::string name;
    Outline outline;
    bool body;
    std::size_t pieces;  // 0: the object is not broken
    float area;          // of the outline, in world units at scale 2

    friend void PrintTo(const ShatterCase& c, std::ostream* os) { *os << c.name; }
};

class ShatterOutlines : public ShatterTest, public ::testing::WithParamInterface<ShatterCase> {};

TEST_P(ShatterOutlines, BreaksIntoTrianglesOfTheOutlineOrLeavesTheObject) {
    const ShatterCase& c = GetParam();
    GameObject& fruit =
        MakeFruit(engine(), {.outline = c.outline, .body = c.body, .scale = {2, 2}});
    world.StepFrames(1);

    const std::vector<GameObject*> pieces = ShatterSprite(fruit, 60.0f);
    // The returned pointers are good only until this frame ends, so from here on just their number
    // is used and the pieces are looked up again by name.
    world.StepFrames(1);

    EXPECT_EQ(pieces.size(), c.pieces);
    EXPECT_EQ(Alive(engine(), "Fruit_child").size(), c.pieces);
    EXPECT_EQ(Alive(engine(), "Fruit").size(), c.pieces == 0 ? 1u : 0u);
    EXPECT_EQ(world.log.Contains("Could not shatter sprite - no attached rigidbody"), !c.body);
    float covered = 0.0f;
    for (GameObject* piece : Alive(engine(), "Fruit_child")) {
        const float area = WorldArea(*piece);
        EXPECT_GT(area, 1e-6f) << "a piece of no area";
        covered += area;
        EXPECT_NE(piece->GetComponent<Rigidbody2D>(), nullptr);
    }
    // A triangle laid across the notch of the U would push the sum above 3.2, and a missing one
    // would leave it short.
    EXPECT_NEAR(covered, c.area, 1e-3f);
}

// An outline of n points gives n - 2 triangles: 32 make 30 and the U's 8 make 6; the midpoint adds
// none. Areas are four times the unscaled ones: the circle's radius 0.5 becomes 1 and the U's
// notch of 0.2 becomes 0.8.
INSTANTIATE_TEST_SUITE_P(
    Objects, ShatterOutlines,
    ::testing::Values(ShatterCase{"circle: 32 points, 30 triangles", Outline::Circle, true, 30,
                                  PolygonArea(CirclePoints({0, 0}, 1.0f, 32))},
                      ShatterCase{"square polygon", Outline::Square, true, 2, 4.0f},
                      ShatterCase{"concave polygon", Outline::ConcaveU, true, 6, 4.0f - 0.8f},
                      ShatterCase{"a point in the middle of an edge makes no flat triangle",
                                  Outline::SquareWithMidpoint, true, 2, 4.0f},
                      ShatterCase{"three points are too few", Outline::Triangle, true, 0, 0.0f},
                      ShatterCase{"an outline of no area", Outline::Flat, true, 0, 0.0f},
                      ShatterCase{"a box collider gives no outline", Outline::Box, true, 0, 0.0f},
                      ShatterCase{"no rigid body", Outline::Circle, false, 0, 0.0f}));

TEST_F(ShatterTest, AnObjectBrokenTwiceInOneFrameBreaksOnce) {
    GameObject& fruit = MakeFruit(engine(), {});
    world.StepFrames(1);

    EXPECT_EQ(ShatterSprite(fruit, 60.0f).size(), 30u);
    // The fruit is only marked for destruction here, so the reference still holds. The slice line
    // runs through the middle of the circle, so its empty result comes from that mark and not from
    // a miss.
    EXPECT_TRUE(ShatterSprite(fruit, 60.0f).empty());
    EXPECT_TRUE(SliceSprite(fruit, {-1, 0}, {1, 0}, 60.0f).empty());
    world.StepFrames(1);
    EXPECT_EQ(Alive(engine(), "Fruit_child").size(), 30u);
}

// --- how the pieces move ---------------------------------------------------------------------

TEST_F(ShatterTest, PiecesFlyAwayFromTheCentreAndKeepTheObjectsMotion) {
    GameObject& fruit = MakeFruit(engine(), {.position = {1, 1}});
    auto* body = fruit.GetComponent<Rigidbody2D>();
    body->SetVelocity({3, 0});
    world.StepFrames(1);
    const Vec2 centre = fruit.transform().position();

    const std::vector<GameObject*> made = ShatterSprite(fruit, 60.0f);
    // Handles instead of plain pointers, since the pieces live on over many frames and each is
    // tested before use. Start positions are noted now, before a step moves them.
    std::vector<Ref<GameObject>> pieces(made.begin(), made.end());
    std::vector<Vec2> starts;
    for (GameObject* piece : made) {
        starts.push_back(piece->transform().position());
    }
    world.Step(0.5f);

    ASSERT_EQ(pieces.size(), 30u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(pieces[i]);
        const Vec2 outwards = (starts[i] - centre).Normalized();
        // A force of 60 N for one step of 0.02 s moves a piece of 1 kg at 1.2 units a second.
        const Vec2 push = pieces[i]->GetComponent<Rigidbody2D>()->velocity() - Vec2{3, 0};
        EXPECT_NEAR(Vec2::Dot(push, outwards), 1.2f, 1e-3f);
        EXPECT_NEAR(Vec2::Dot(push, {-outwards.y, outwards.x}), 0.0f, 1e-3f);
        // The centre is carried on by 3 * 0.5 = 1.5 units, so the drift shared by all pieces drops
        // out and only the spreading, about 1.2 * 0.5 = 0.6 units, is measured.
        EXPECT_GT(Vec2::Distance(pieces[i]->transform().position(), centre + Vec2{3, 0} * 0.5f),
                  Vec2::Distance(starts[i], centre));
    }
}

TEST_F(ShatterTest, PiecesOfASpinningObjectKeepItsSpinAndTheSpeedOfTheirPlace) {
    GameObject& fruit = MakeFruit(engine(), {});
    fruit.GetComponent<Rigidbody2D>()->SetAngularVelocity(90.0f);
    world.StepFrames(1);

    const std::vector<GameObject*> pieces = ShatterSprite(fruit, 0.0f);
    ASSERT_FALSE(pieces.empty());
    for (GameObject* piece : pieces) {
        auto* body = piece->GetComponent<Rigidbody2D>();
        // The fruit spins about the origin, so a piece's position is its arm r, and its velocity
        // is omega times r turned by a quarter. At 90 degrees a second omega is about 1.571, and a
        // piece at (0, 0.3) moves at (-0.471, 0).
        const Vec2 r = piece->transform().position();
        const float omega = 90.0f * kDegToRad;
        EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-3f);
        EXPECT_NEAR(body->velocity().x, -omega * r.y, 1e-3f);
        EXPECT_NEAR(body->velocity().y, omega * r.x, 1e-3f);
    }
}

TEST_F(ShatterTest, PiecesFallOutOfViewAndRemoveThemselves) {
    GameObject& fruit = MakeFruit(engine(), {.gravityScale = 1.0f});
    world.StepFrames(1);
    ShatterSprite(fruit, 60.0f);

    world.Step(0.5f);
    EXPECT_EQ(Alive(engine(), "Fruit_child").size(), 30u) << "still in view";
    world.Step(1.5f);
    EXPECT_TRUE(Alive(engine(), "Fruit_child").empty()) << "fallen below the view";
}

TEST_F(ShatterTest, WeightlessPiecesThatLeaveOverTheTopAreRemovedToo) {
    GameObject& fruit = MakeFruit(engine(), {.position = {0, 4.6f}});
    world.StepFrames(1);
    ShatterSprite(fruit, 60.0f);

    // At 1.2 units a second a piece travels about 2.4 units: one pushed straight up from 4.6
    // reaches about 7, while one pushed down stays in view. Roughly half should go, so the bounds
    // on the 30 are wide.
    world.Step(2.0f);
    const std::vector<GameObject*> left = Alive(engine(), "Fruit_child");
    EXPECT_GT(left.size(), 5u);
    EXPECT_LT(left.size(), 25u);
    for (GameObject* piece : left) {
        EXPECT_LT(piece->transform().position().y, 5.5f);
    }
}

// --- what the pieces show --------------------------------------------------------------------

TEST_F(ShatterTest, UnmovedPiecesShowThePictureExactlyAsTheSpriteDid) {
    // Rotated, stretched, mirrored, and half hidden under a sprite drawn above it.
    MakeFruit(engine(), {.outline = Outline::Square,
                         .position = {-2, 0},
                         .rotation = 30.0f,
                         .scale = {4, 3},
                         .flipX = true});
    GameObject& cover = engine().CreateObject("Cover");
    cover.transform().SetPosition({-4, 0});
    cover.transform().SetLocalScale({3, 6});
    auto& coverSprite = cover.AddComponent<SpriteRenderer>();
    coverSprite.sprite = MakeSprite(std::make_shared<Picture>(100, 100, Rgba8{20, 20, 20, 255}));
    coverSprite.sortingOrder = 1;
    // Coming first among its siblings, the cover is meant to owe its place on top to sortingOrder
    // 1 against the fruit's 0, which the pieces must take over.
    cover.transform().SetAsFirstSibling();
    world.StepFrames(1);
    const PicturePtr before = Capture();

    ShatterSprite(*world.Find("Fruit"), 0.0f);
    world.StepFrames(1);
    const PicturePtr after = Capture();

    ASSERT_TRUE(before && after);
    int differing = 0;
    int fruitPixels = 0;
    for (int y = 0; y < before->Height(); ++y) {
        for (int x = 0; x < before->Width(); ++x) {
            const Rgba8 a = before->At(x, y);
            const Rgba8 b = after->At(x, y);
            fruitPixels += a == kRed || a == kGreen || a == kBlue || a == kYellow;
            // Sums the differences of the three colour channels; alpha is not compared. Red
            // against green gives 190 + 160 + 20 = 370, far above 60, while slight rounding stays
            // below it.
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    }
    // Makes sure the fruit is on screen at all; two empty frames would otherwise agree. It also
    // keeps the limit below at 2500 pixels or more.
    ASSERT_GT(fruitPixels, 50000);
    // The sprite is drawn filtered, the triangles are not: only the few pixels along the borders
    // between colours may differ (a wrong placement or mirroring would change half of them).
    EXPECT_LT(differing, fruitPixels / 20);
}

// --- slicing ---------------------------------------------------------------------------------

struct SliceCase {
    std::string name;
    Outline outline;
    Vec2 from;
    Vec2 to;
    std::size_t pieces;

    friend void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }
};

class SliceLines : public ShatterTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(SliceLines, CutsAlongTheLineIntoPiecesPushedApart) {
    const SliceCase& c = GetParam();
    GameObject& fruit = MakeFruit(engine(), {.outline = c.outline, .position = {1, 0}});
    world.StepFrames(1);

    const std::vector<GameObject*> made = SliceSprite(fruit, c.from, c.to, 60.0f);
    std::vector<Ref<GameObject>> pieces(made.begin(), made.end());
    // Three frames are 0.05 s, enough for two physics steps of 0.02 s; one frame of 1/60 s could
    // end without a step and so without the push.
    world.StepFrames(3);

    ASSERT_EQ(pieces.size(), c.pieces);
    EXPECT_EQ(Alive(engine(), "Fruit").size(), c.pieces == 0 ? 1u : 0u);
    const Vec2 along = (c.to - c.from).Normalized();
    // The line's direction turned a quarter to the left, so side is positive for pieces left of
    // the line; they must move at +1.2, the others at -1.2.
    const Vec2 normal{-along.y, along.x};
    for (const Ref<GameObject>& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_NE(piece->GetComponent<PolygonCollider2D>(), nullptr);
        const float side = Vec2::Dot(piece->transform().position() - c.from, normal);
        const Vec2 velocity = piece->GetComponent<Rigidbody2D>()->velocity();
        EXPECT_NEAR(Vec2::Dot(velocity, normal), side > 0 ? 1.2f : -1.2f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SliceLines,
    ::testing::Values(
        SliceCase{"circle through its middle", Outline::Circle, {0, 0.1f}, {2, -0.1f}, 2},
        SliceCase{"square through two corners", Outline::Square, {0.5f, -0.5f}, {1.5f, 0.5f}, 2},
        SliceCase{
            "concave polygon across both arms", Outline::ConcaveU, {-1, 0.25f}, {3, 0.25f}, 3},
        SliceCase{"a line that misses", Outline::Circle, {-1, 2}, {3, 2}, 0},
        SliceCase{"a line along an edge", Outline::Square, {0, 0.5f}, {2, 0.5f}, 0}));

TEST_F(ShatterTest, ASlicedHalfCanBeShatteredAgainWithItsPicture) {
    GameObject& fruit = MakeFruit(engine(), {});
    world.StepFrames(1);
    const std::vector<GameObject*> halves = SliceSprite(fruit, {-1, 0}, {1, 0}, 0.0f);
    ASSERT_EQ(halves.size(), 2u);
    world.StepFrames(1);

    // The line runs through two of the circle's 32 points: a half keeps 17 corners, 15 triangles.
    GameObject& half = *halves[0];
    // Held before the shatter, which destroys the half at the end of the frame. The check below
    // compares pointers, so the pieces must share this very picture and not a copy.
    const PicturePtr picture = half.GetComponent<MeshRenderer>()->picture;
    const std::vector<GameObject*> pieces = ShatterSprite(half, 60.0f);
    world.StepFrames(1);

    EXPECT_EQ(pieces.size(), 15u);
    EXPECT_EQ(Alive(engine(), "Fruit_child_child").size(), 15u);
    for (GameObject* piece : Alive(engine(), "Fruit_child_child")) {
        EXPECT_EQ(piece->GetComponent<MeshRenderer>()->picture, picture);
    }
}

TEST_F(ShatterTest, SlicingAnObjectWithoutABodyLogsAndLeavesIt) {
    GameObject& fruit = MakeFruit(engine(), {.body = false});
    world.StepFrames(1);

    // The line runs through the middle, so only the missing body can keep the fruit whole.
    EXPECT_TRUE(SliceSprite(fruit, {-1, 0}, {1, 0}, 60.0f).empty());
    world.StepFrames(1);
    EXPECT_TRUE(world.log.Contains("Could not slice sprite - no attached rigidbody"));
    EXPECT_EQ(Alive(engine(), "Fruit").size(), 1u);
}

// --- the picture of it -----------------------------------------------------------------------

TEST_F(ShatterTest, AShatteredWatermelonSpreadsOverTheScreen) {
    GameObject& melon = engine().CreateObject("Watermelon");
    melon.transform().SetLocalScale({2, 2});
    melon.AddComponent<SpriteRenderer>().sprite =
        MakeSprite(std::make_shared<Picture>(EmojiPicture("\xF0\x9F\x8D\x89", 160)), "Watermelon");
    melon.AddComponent<CircleCollider2D>().radius = 0.8f;
    melon.AddComponent<Rigidbody2D>().SetVelocity({0, 4});
    world.StepFrames(1);
    // Looks at every second pixel in both directions and takes the corner (0, 0) for sky, so
    // nothing may cover that corner. With nothing found, right stays at -1 and the result is
    // negative.
    auto spread = [](const Picture& frame) {
        // The width of the columns that differ from the sky's colour.
        const Rgba8 sky = frame.At(0, 0);
        int left = frame.Width(), right = -1;
        for (int y = 0; y < frame.Height(); y += 2) {
            for (int x = 0; x < frame.Width(); x += 2) {
                if (!(frame.At(x, y) == sky)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left;
    };
    const int whole = spread(*Capture());

    ShatterSprite(melon, 60.0f);
    world.Step(0.6f);
    const PicturePtr frame = Capture();
    ASSERT_TRUE(frame);
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "shattered_watermelon.png";
    EXPECT_TRUE(SavePng(*frame, file.string()));

    // Pieces thrown to the left and right each gain about 1.2 * 0.6 = 0.72 units on the centre,
    // which has to show as more than 50 extra pixels.
    EXPECT_GT(spread(*frame), whole + 50);
}

}  // namespace
}  // namespace engine
