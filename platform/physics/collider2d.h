// Collider2D and its shapes: the 2D areas of an object that physics queries, trigger contacts,
// pointer picking and rigid bodies use.
//
// A collider follows its object's transform (position, rotation and scale, through the parent
// chain); moving the transform by code moves the collider before the next query or physics step.
// A collider on (or under) an object with an enabled, simulated Rigidbody2D is part of that body;
// any other collider sits on a static body of its own. Its layer is its object's layer. A disabled
// collider, or one on an inactive object, is never found and ends its trigger contacts (with
// OnTriggerExit2D on both sides) at once. Shape fields may be changed at any time; the physics
// world picks the change up at its next sync. Components are owned by their GameObject.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct WorldShape;

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 min;
    Vec2 max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class Collider2D : public Component {
  public:
    bool isTrigger = false;  // reports contacts through trigger callbacks instead of colliding
    Vec2 offset;             // shape centre in the object's local space (before scale)
    float density = 1.0f;  // used for the mass of dynamic bodies (unless Rigidbody2D::mass is set)
    float friction = 0.4f;
    float bounciness = 0.0f;

    ~Collider2D() override;

    // True when `worldPoint` lies inside this collider. False while disabled or inactive.
    bool OverlapPoint(Vec2 worldPoint) const;
    // The world bounding box of the shape as it stands now (an empty box at the object's position
    // for a degenerate shape).
    Bounds2D bounds() const;
    // The shape outline in world points, counter-clockwise (a circle as 32 points).
    std::vector<Vec2> WorldOutline() const;
    // The outline in the object's local space (offset applied, before the transform).
    virtual std::vector<Vec2> LocalOutline() const = 0;
    // The engine layer of the collider's object (0..31).
    int layer() const;
    // The Rigidbody2D this collider is part of, or null for a collider on its own static body.
    Rigidbody2D* attachedRigidbody() const;

    void Awake() override;
    void OnDisable() override;

  protected:
    // The Box2D shapes of this collider in the space of `toBody` (collider local -> body space).
    // Empty for a degenerate shape.
    virtual std::vector<std::unique_ptr<b2Shape>> BuildShapes(const Affine2& toBody) const = 0;
    // Appends to `key` values that change whenever a shape field changes (the world rebuilds on
    // change); appending lets the world reuse one buffer for every collider.
    virtual void AppendShapeKey(std::vector<float>& key) const = 0;
    // The exact shape in world space, as the transform places it now.
    virtual void GetWorldShape(WorldShape& shape) const;

  private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;            // the body the fixtures are on
    bool ownsBody_ = false;             // body_ is this collider's own static body
    Rigidbody2D* rigidbody_ = nullptr;  // the rigid body owning body_, if any
    std::vector<b2Fixture*> fixtures_;
    std::vector<float> builtKey_;  // shape key + placement the fixtures were built from
    Affine2 lastWorld_;            // transform last written to the own static body
    bool placed_ = false;          // lastWorld_ is valid
    std::uint64_t sequence_ = 0;   // registration order: stable query results
    // The rigid body above this collider as found when the engine's tree was at this version.
    Rigidbody2D* foundRigidbody_ = nullptr;
    std::uint64_t foundAtVersion_ = 0;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;  // local units; scaled by the larger of the two scale factors

    std::vector<Vec2> LocalOutline() const override;
    std::string TypeName() const override { return "CircleCollider2D"; }

  protected:
    std::vector<std::unique_ptr<b2Shape>> BuildShapes(const Affine2& toBody) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
    void GetWorldShape(WorldShape& shape) const override;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1.0f, 1.0f};  // local units

    std::vector<Vec2> LocalOutline() const override;
    std::string TypeName() const override { return "BoxCollider2D"; }

  protected:
    std::vector<std::unique_ptr<b2Shape>> BuildShapes(const Affine2& toBody) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
};

// A simple polygon (convex or not, any number of points, either winding) in local units.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;

    std::vector<Vec2> LocalOutline() const override;
    std::string TypeName() const override { return "PolygonCollider2D"; }

  protected:
    std::vector<std::unique_ptr<b2Shape>> BuildShapes(const Affine2& toBody) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace engine
