/*
 * Turns a collider's settings and transform into two kinds of geometry: world shapes for point
 * tests, bounds and outlines, and Box2D shapes in the space of a body. Boxes and polygons go
 * through a local outline that is mapped and cut into convex pieces, while circles have their own
 * path so that they stay round. The collider registers with the physics world in Awake, reports to
 * it when disabled and unregisters when destroyed, using the world pointer stored in Awake.
 */
#include "platform/physics/collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_geometry.h"

namespace engine {

namespace {

constexpr int kCircleOutlinePoints = 32;

// The larger of the two axis scales of a matrix: a circle stays a circle under non-uniform scale.
float MaxScale(const Affine2& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

std::vector<Vec2> Mapped(const Affine2& m, const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) {
        out.push_back(m.Apply(p));
    }
    return out;
}

// Box2D welds points closer than half its linear slop and rejects slivers; such pieces are left
// out.
bool UsablePiece(const std::vector<Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        return false;
    }
    // Every pair is compared and not just neighbours, because two points far apart in the order
    // can still lie close together. The limit is the full slop, stricter than Box2D's own.
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t j = i + 1; j < piece.size(); ++j) {
            if ((piece[i] - piece[j]).Length() <= b2_linearSlop) {
                return false;
            }
        }
    }
    // A negative result fails here as well as one near zero. With the usual slop of 0.005 the
    // bound is 4 * 0.005 * 0.005 = 0.0001.
    return SignedArea2(piece) > 4.0f * b2_linearSlop * b2_linearSlop;
}

// Box2D polygons are convex and limited in vertices, so one outline may need several shapes. The
// list is empty when no piece is usable, and callers have to accept that.
std::vector<std::unique_ptr<b2Shape>> PolygonShapes(const std::vector<Vec2>& bodyPoints) {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    for (const auto& piece : ConvexPieces(bodyPoints, b2_maxPolygonVertices)) {
        if (!UsablePiece(piece)) {
            continue;
        }
        std::vector<b2Vec2> vertices;
        vertices.reserve(piece.size());
        for (Vec2 p : piece) {
            vertices.push_back({p.x, p.y});
        }
        auto polygon = std::make_unique<b2PolygonShape>();
        // Set copies the points into the shape, so the local vector may go out of scope.
        polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
        shapes.push_back(std::move(polygon));
    }
    return shapes;
}

}  // namespace

Collider2D::~Collider2D() {
    // The pointer is null if Awake did not run, and then there is nothing to unregister. The
    // derived collider is already gone at this point, so Unregister can rely only on the base
    // part.
    if (world_ != nullptr) {
        world_->Unregister(*this);
    }
}

void Collider2D::Awake() {
    world_ = &engine().GetSystem<PhysicsWorld>();
    world_->Register(*this);
}

// The collider stays registered while disabled; it leaves the world's list only in the destructor.
void Collider2D::OnDisable() {
    if (world_ != nullptr) {
        world_->ColliderLeft(*this);
    }
}

int Collider2D::layer() const {
    return gameObject().layer();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* body = gameObject().GetComponentInParent<Rigidbody2D>();
    // If the body that was found is inactive or disabled the result is null, and the search does
    // not go on to one further up.
    return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider2D::GetWorldShape(WorldShape& shape) const {
    SetPolygon(shape, Mapped(transform().LocalToWorld(), LocalOutline()));
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // The shape is worked out from the transform at the time of the call, so a disabled collider
    // would still have one and has to be ruled out here.
    if (!isActiveAndEnabled()) {
        return false;
    }
    WorldShape shape;
    GetWorldShape(shape);
    return Contains(shape, worldPoint);
}

Bounds2D Collider2D::bounds() const {
    WorldShape shape;
    GetWorldShape(shape);
    if (shape.empty) {
        // With no shape to enclose, the box shrinks to a single point at the object's position,
        // and the collider's offset is not counted.
        const Vec2 at = transform().position();
        return {at, at};
    }
    return shape.box;
}

std::vector<Vec2> Collider2D::WorldOutline() const {
    WorldShape shape;
    GetWorldShape(shape);
    if (shape.isCircle) {
        return CirclePoints(shape.center, shape.radius, kCircleOutlinePoints);
    }
    return shape.points;
}

// --- circle ----------------------------------------------------------------------------------

std::vector<Vec2> CircleCollider2D::LocalOutline() const {
    return CirclePoints(offset, radius, kCircleOutlinePoints);
}

// Replaces the mapped outline with a true circle, since mapped points would form an ellipse under
// uneven scale. A radius of 0.5 under a scale of (2, 3) becomes 1.5.
void CircleCollider2D::GetWorldShape(WorldShape& shape) const {
    const Affine2 world = transform().LocalToWorld();
    SetCircle(shape, world.Apply(offset), radius * MaxScale(world));
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider2D::BuildShapes(const Affine2& toBody) const {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    const float scaled = radius * MaxScale(toBody);
    // A circle this small after scaling gives no shape at all, and a zero or negative radius ends
    // here too.
    if (scaled <= b2_linearSlop) {
        return shapes;
    }
    auto circle = std::make_unique<b2CircleShape>();
    const Vec2 center = toBody.Apply(offset);
    circle->m_p.Set(center.x, center.y);
    circle->m_radius = scaled;
    shapes.push_back(std::move(circle));
    return shapes;
}

// Holds the settings that BuildShapes reads besides the matrix. A new field that affects the shape
// has to be added here, or changing it would leave the key the same.
void CircleCollider2D::AppendShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {radius, offset.x, offset.y});
}

// --- box -------------------------------------------------------------------------------------

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
    const Vec2 half = size * 0.5f;
    // The corners run counter-clockwise from the lower left. A size of (2, 1) without offset gives
    // (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
    return {offset + Vec2{-half.x, -half.y}, offset + Vec2{half.x, -half.y},
            offset + Vec2{half.x, half.y}, offset + Vec2{-half.x, half.y}};
}

std::vector<std::unique_ptr<b2Shape>> BoxCollider2D::BuildShapes(const Affine2& toBody) const {
    // A box whose mapped width or height is no more than the slop has corners too close together
    // and yields no shape.
    return PolygonShapes(Mapped(toBody, LocalOutline()));
}

void BoxCollider2D::AppendShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {size.x, size.y, offset.x, offset.y});
}

// --- polygon ---------------------------------------------------------------------------------

std::vector<Vec2> PolygonCollider2D::LocalOutline() const {
    std::vector<Vec2> outline;
    outline.reserve(points.size());
    for (Vec2 p : points) {
        outline.push_back(p + offset);
    }
    // The points may be given in either direction; a negative area means clockwise, and reversing
    // them gives later steps one fixed direction. The offset has no effect on the sign.
    if (SignedArea2(outline) < 0.0f) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

std::vector<std::unique_ptr<b2Shape>> PolygonCollider2D::BuildShapes(const Affine2& toBody) const {
    return PolygonShapes(Mapped(toBody, LocalOutline()));
}

void PolygonCollider2D::AppendShapeKey(std::vector<float>& key) const {
    // The points go in as they were given, before offset or reversal. The length grows with their
    // number: a triangle adds 2 + 3 * 2 = 8 values.
    key.insert(key.end(), {offset.x, offset.y});
    for (Vec2 p : points) {
        key.push_back(p.x);
        key.push_back(p.y);
    }
}

}  // namespace engine
