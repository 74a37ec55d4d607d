/*
 * Breaks a game object into moving pieces, either one for each triangle of its collider outline or
 * one for each polygon left by a straight cut. Both entry points first gather a Breakage, then
 * build the pieces from it while the broken object is still active, and only then remove that
 * object. Outlines and picture mapping stay in the broken object's local space, while pushes and
 * velocities are in world space. An object that fails preparation, or whose outline cannot be
 * triangulated for shattering or cut for slicing, is left as it was.
 */
#include "platform/shatter/sprite_shatter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/ear_clipping.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_cut.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/off_screen_destroyer.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

namespace {

constexpr const char* kPieceSuffix = "_child";
// A triangle would come back as a single piece equal to itself; four corners are the fewest that
// can split.
constexpr std::size_t kFewestPointsToShatter = 4;

// Where the pieces take their picture from, in the broken object's local space.
struct PictureSource {
    PicturePtr picture;
    Affine2 uvFromLocal;
    Vec2 uvLow{0, 0};  // the part of the picture the source shows
    Vec2 uvHigh{1, 1};
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The collider outline may reach past the drawn sprite. With uvHigh.x at 0.5, a point that
    // maps to 0.55 is held at 0.5, so a neighbouring part of a shared picture does not show on the
    // piece.
    Vec2 UvAt(Vec2 local) const {
        const Vec2 uv = uvFromLocal.Apply(local);
        return {std::clamp(uv.x, uvLow.x, uvHigh.x), std::clamp(uv.y, uvLow.y, uvHigh.y)};
    }
};

// What every piece of one broken object shares.
struct Breakage {
    // These references point into the object being broken, so a Breakage must not be kept beyond
    // the call that made it.
    GameObject& object;
    Rigidbody2D& body;
    const Collider2D& collider;
    std::optional<PictureSource> picture;
    std::vector<Vec2> outline;  // local units
};

// The map from a sprite's local points to its picture's uv, as SpriteRenderer draws it (a sliced
// sprite is mapped as if stretched).
std::optional<PictureSource> SpriteSource(const SpriteRenderer& renderer) {
    if (!renderer.sprite || !renderer.sprite->picture || renderer.sprite->picture->Empty()) {
        return std::nullopt;
    }
    const Sprite& sprite = *renderer.sprite;
    Vec2 min, max;
    renderer.LocalBounds(min, max);
    // Bounds without width or height would make the divisions for `a` and `d` below divide by
    // zero.
    if (max.x <= min.x || max.y <= min.y) {
        return std::nullopt;
    }
    const float pw = static_cast<float>(sprite.picture->Width());
    const float ph = static_cast<float>(sprite.picture->Height());
    const float left = static_cast<float>(sprite.rectX) / pw;
    const float right = static_cast<float>(sprite.rectX + sprite.Width()) / pw;
    const float top = static_cast<float>(sprite.rectY) / ph;
    const float bottom = static_cast<float>(sprite.rectY + sprite.Height()) / ph;
    // Picture rows go top to bottom, local y goes up.
    const float u0 = renderer.flipX ? right : left;
    const float u1 = renderer.flipX ? left : right;
    const float v0 = renderer.flipY ? top : bottom;
    const float v1 = renderer.flipY ? bottom : top;
    PictureSource source;
    source.picture = sprite.picture;
    // Solves a linear map that sends min to u0 and max to u1. For x from -1 to 1 and u from 0.25
    // to 0.75, `a` is 0.25 and the offset is 0.25 + 0.25 = 0.5, so x = 1 gives 0.75. Flipped, `a`
    // is -0.25 with the same offset, and x = 1 gives 0.25.
    const float a = (u1 - u0) / (max.x - min.x);
    const float d = (v1 - v0) / (max.y - min.y);
    source.uvFromLocal = {a, 0.0f, 0.0f, d, u0 - a * min.x, v0 - d * min.y};
    // The limits ignore flipping, because std::clamp needs the low bound not to exceed the high
    // one.
    source.uvLow = {left, top};
    source.uvHigh = {right, bottom};
    source.color = renderer.color;
    source.sortingLayerName = renderer.sortingLayerName;
    source.sortingOrder = renderer.sortingOrder;
    return source;
}

// The uv limits keep their 0 to 1 defaults here, since a mesh brings its own map and no sprite
// rectangle.
std::optional<PictureSource> MeshSource(const MeshRenderer& renderer) {
    const std::optional<Affine2> map = renderer.UvMap();
    if (!map) {
        return std::nullopt;
    }
    PictureSource source;
    source.picture = renderer.picture;
    source.uvFromLocal = *map;
    source.color = renderer.color;
    source.sortingLayerName = renderer.sortingLayerName;
    source.sortingOrder = renderer.sortingOrder;
    return source;
}

// A sprite renderer settles the answer alone: if its picture is unusable, a mesh renderer on the
// same object is not tried.
std::optional<PictureSource> RendererSource(const GameObject& holder) {
    if (const auto* sprite = holder.GetComponent<SpriteRenderer>()) {
        return SpriteSource(*sprite);
    }
    if (const auto* mesh = holder.GetComponent<MeshRenderer>()) {
        return MeshSource(*mesh);
    }
    return std::nullopt;
}

// The picture of the object's own renderer, else of the first one among its children, mapped into
// the object's local space.
std::optional<PictureSource> PictureOf(const GameObject& object) {
    if (auto own = RendererSource(object)) {
        return own;
    }
    const Renderer* child = object.GetComponentInChildren<SpriteRenderer>(true);
    if (child == nullptr) {
        child = object.GetComponentInChildren<MeshRenderer>(true);
    }
    if (child == nullptr) {
        return std::nullopt;
    }
    std::optional<PictureSource> source = RendererSource(child->gameObject());
    if (source) {
        // The right-hand factor applies first: a point goes from the object's space to the world,
        // then into the child's space, which the child's uv map expects.
        const Affine2 childFromObject =
            child->transform().WorldToLocal() * object.transform().LocalToWorld();
        source->uvFromLocal = source->uvFromLocal * childFromObject;
    }
    return source;
}

// A polygon is preferred over a circle. An object with neither cannot break, and Prepare then
// gives up without a log line.
const Collider2D* OutlineCollider(const GameObject& object) {
    if (const auto* polygon = object.GetComponent<PolygonCollider2D>()) {
        return polygon;
    }
    return object.GetComponent<CircleCollider2D>();
}

// Everything the pieces need, or nullopt (with the log line for a missing body) when the object
// cannot break.
std::optional<Breakage> Prepare(GameObject& object, const char* noBodyLine) {
    // Destruction waits for the end of the frame, so this stops an object that was already broken
    // from being broken again in the meantime.
    if (object.destroying()) {
        return std::nullopt;
    }
    Rigidbody2D* body = object.GetComponent<Rigidbody2D>();
    if (body == nullptr) {
        Log::Write(noBodyLine);
        return std::nullopt;
    }
    const Collider2D* collider = OutlineCollider(object);
    if (collider == nullptr) {
        return std::nullopt;
    }
    // A missing picture does not prevent the break; the pieces are then made without a mesh
    // renderer.
    return Breakage{object, *body, *collider, PictureOf(object), collider->LocalOutline()};
}

// Twice the signed area, by summing cross products around the outline: positive when the points
// run counter-clockwise, negative when clockwise. The unit square gives 0 + 1 + 1 + 0 = 2. Callers
// halve it and drop the sign.
float Area2(std::span<const Vec2> points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        // The modulo joins the last point back to the first, closing the outline.
        const Vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

// The centre of area of a polygon (the mean of its points when it has none).
Vec2 Centroid(std::span<const Vec2> points) {
    Vec2 sum;
    float area2 = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        const float cross = a.x * b.y - a.y * b.x;
        sum += (a + b) * cross;
        area2 += cross;
    }
    if (std::fabs(area2) > 1e-12f) {
        // For the unit square, sum is (3, 3) and area2 is 2, giving (0.5, 0.5). Clockwise points
        // negate both, so the winding does not matter.
        return sum / (3.0f * area2);
    }
    Vec2 mean;
    for (Vec2 p : points) {
        mean += p;
    }
    return mean / static_cast<float>(points.size());
}

void CopyBodySettings(const Rigidbody2D& from, Rigidbody2D& to, float worldArea, float density) {
    to.bodyType = from.bodyType;
    to.gravityScale = from.gravityScale;
    // A positive mass goes whole to each piece and is not shared out. Otherwise the mass follows
    // from the size, so density 2 over an area of 0.5 gives 1, and the floor keeps slivers from
    // having a mass of zero.
    to.mass = from.mass > 0.0f ? from.mass : std::max(density * worldArea, 1e-4f);
    to.linearDrag = from.linearDrag;
    to.angularDrag = from.angularDrag;
    to.constraints = from.constraints;
    to.simulated = from.simulated;
    to.bullet = from.bullet;
}

// Makes one piece of `breakage`: the polygon `outline` (local units of the broken object) drawn
// as `triangles` (indices into it), pushed along `push`.
GameObject& MakePiece(Breakage& breakage, std::span<const Vec2> outline,
                      std::span<const TriangleIndices> triangles, bool withCollider,
                      const std::function<Vec2(Vec2)>& push) {
    GameObject& broken = breakage.object;
    Engine& engine = broken.engine();
    const Vec2 centre = Centroid(outline);
    const Affine2 local = broken.transform().LocalMatrix();
    const Affine2 world = broken.transform().LocalToWorld();
    const Vec2 worldCentre = world.Apply(centre);

    GameObject* made = nullptr;
    {
        // The fields are all set before the components wake.
        Engine::BuildScope scope(engine);
        // The piece becomes a sibling of the broken object, so local rotation, scale and z can be
        // copied unchanged.
        GameObject& piece =
            engine.CreateObject(broken.name() + kPieceSuffix, broken.transform().parent());
        made = &piece;
        piece.SetLayer(broken.layer());
        Transform& placement = piece.transform();
        // LocalMatrix takes the centre into the parent's space. Together with the points being
        // stored relative to that centre, this puts each corner exactly where it was on the
        // unbroken object.
        placement.SetLocalPosition(local.Apply(centre));
        placement.SetLocalRotation(broken.transform().localRotation());
        placement.SetLocalScale(broken.transform().localScale());
        placement.SetLocalZ(broken.transform().localZ());

        std::vector<Vec2> points;
        points.reserve(outline.size());
        float reach = 0.0f;
        for (Vec2 p : outline) {
            points.push_back(p - centre);
            // Measured in world units, so the object's scale is included; the farthest corner
            // becomes the radius for the off-screen test.
            reach = std::max(reach, world.ApplyVector(p - centre).Length());
        }
        if (breakage.picture) {
            const PictureSource& source = *breakage.picture;
            auto& mesh = piece.AddComponent<MeshRenderer>();
            mesh.picture = source.picture;
            mesh.color = source.color;
            mesh.sortingLayerName = source.sortingLayerName;
            mesh.sortingOrder = source.sortingOrder;
            mesh.vertices.reserve(outline.size());
            for (std::size_t i = 0; i < outline.size(); ++i) {
                // The position is relative to the piece's centre, but the uv must come from the
                // original outline point, because the picture map is defined in the broken
                // object's space.
                mesh.vertices.push_back({points[i], source.UvAt(outline[i])});
            }
            mesh.triangles.reserve(triangles.size() * 3);
            for (const TriangleIndices& t : triangles) {
                mesh.triangles.insert(mesh.triangles.end(), t.begin(), t.end());
            }
        }
        // Shattered triangles are made without a collider and slices with one.
        if (withCollider) {
            auto& collider = piece.AddComponent<PolygonCollider2D>();
            collider.points = points;
            collider.isTrigger = breakage.collider.isTrigger;
            collider.density = breakage.collider.density;
            collider.friction = breakage.collider.friction;
            collider.bounciness = breakage.collider.bounciness;
        }
        // The determinant turns local area into world area: a triangle of local area 0.5 has a
        // doubled area of 1, and at scale 2 by 2 the result is 1 * 4 / 2 = 2. The absolute value
        // covers mirrored objects and clockwise outlines.
        const float worldArea = std::fabs(Area2(outline) * world.Determinant()) * 0.5f;
        CopyBodySettings(breakage.body, piece.AddComponent<Rigidbody2D>(), worldArea,
                         breakage.collider.density);
        auto& destroyer = piece.AddComponent<OffScreenDestroyer>();
        destroyer.radius = reach;
        // A piece thrown above the view comes back only if gravity pulls it down.
        destroyer.keepAbove =
            breakage.body.gravityScale * engine.GetSystem<PhysicsWorld>().gravity().y < 0.0f;
    }
    // Awake has made the body: now it can move.
    auto* body = made->GetComponent<Rigidbody2D>();
    // Takes the velocity the broken body had at this very spot, so pieces of a spinning object
    // start in different directions.
    body->SetVelocity(breakage.body.GetPointVelocity(worldCentre));
    body->SetAngularVelocity(breakage.body.angularVelocity());
    body->AddForceAtPosition(push(worldCentre), worldCentre);
    return *made;
}

// Takes the broken object out of the world at once, so that until it is destroyed at the end of the
// frame its body cannot hit the pieces and it is neither drawn nor found.
void Remove(GameObject& object) {
    object.SetActive(false);
    object.engine().Destroy(&object);
}

}  // namespace

std::vector<GameObject*> ShatterSprite(GameObject& object, float force) {
    std::optional<Breakage> breakage =
        Prepare(object, "Could not shatter sprite - no attached rigidbody");
    if (!breakage || breakage->outline.size() < kFewestPointsToShatter) {
        return {};
    }
    const std::vector<TriangleIndices> triangles = TriangulateEarClipping(breakage->outline);
    if (triangles.empty()) {
        return {};
    }
    const Vec2 centre = object.transform().position();
    auto away = [&](Vec2 at) { return (at - centre).Normalized() * force; };
    // Each piece carries just its own three corners, so its indices restart at 0. A triangle {0,
    // 2, 3} copies outline points 0, 2 and 3, which become 0, 1 and 2.
    static constexpr TriangleIndices kOwnCorners{0, 1, 2};
    std::vector<GameObject*> pieces;
    pieces.reserve(triangles.size());
    for (const TriangleIndices& t : triangles) {
        const Vec2 corners[3] = {breakage->outline[t[0]], breakage->outline[t[1]],
                                 breakage->outline[t[2]]};
        pieces.push_back(&MakePiece(*breakage, corners, {&kOwnCorners, 1}, false, away));
    }
    // This comes after the loop because MakePiece still reads the object's transform and its
    // body's velocity.
    Remove(object);
    return pieces;
}

std::vector<GameObject*> SliceSprite(GameObject& object, Vec2 lineStart, Vec2 lineEnd,
                                     float force) {
    std::optional<Breakage> breakage =
        Prepare(object, "Could not slice sprite - no attached rigidbody");
    if (!breakage) {
        return {};
    }
    const Affine2 toLocal = object.transform().WorldToLocal();
    const Vec2 localStart = toLocal.Apply(lineStart);
    // The outline is local, so the world line is converted to match. Subtracting two converted
    // points gives a direction in which the object's position cancels out.
    const PolygonCut cut =
        CutPolygon(breakage->outline, localStart, toLocal.Apply(lineEnd) - localStart);
    if (!cut.cut()) {
        return {};
    }
    const Vec2 along = (lineEnd - lineStart).Normalized();
    const Vec2 leftNormal{-along.y, along.x};
    auto away = [&](Vec2 at) {
        // The push is square to the line and away from it. For a line from (0, 0) to (1, 0) the
        // left normal is (0, 1), so a piece centred at (0.5, 0.3) is pushed by (0, force) and one
        // at (0.5, -0.3) by (0, -force).
        const float side = Vec2::Dot(at - lineStart, leftNormal) >= 0.0f ? 1.0f : -1.0f;
        return leftNormal * (side * force);
    };
    std::vector<GameObject*> pieces;
    // A concave outline can leave several polygons on one side of the line, and each becomes a
    // piece of its own.
    for (const auto* side : {&cut.left, &cut.right}) {
        for (const std::vector<Vec2>& piece : *side) {
            const std::vector<TriangleIndices> triangles = TriangulateEarClipping(piece);
            // A polygon that yields no triangles could not be drawn, so it makes no piece.
            if (!triangles.empty()) {
                pieces.push_back(&MakePiece(*breakage, piece, triangles, true, away));
            }
        }
    }
    Remove(object);
    return pieces;
}

}  // namespace engine
