// Rigidbody2D: puts an object under the physics simulation.
//
// A dynamic body falls under gravity, is pushed by forces and collides with solid colliders;
// after each physics step it writes its position and rotation to its transform. A kinematic body
// moves only by its velocity; a static one never moves by itself. Moving the transform by code
// teleports the body at the next sync. The colliders on the object and its children (that have no
// nearer Rigidbody2D) form the body's shape; a dynamic body without any moves the same way under
// gravity, drag and forces, touching nothing. The Box2D body exists while the component is enabled
// on an active object; values set before that are applied when it appears.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    // a continuous force in newtons, applied over the next step
    Impulse,  // an instant change of momentum
};

// Bit flags for `constraints`.
enum RigidbodyConstraints2D : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezeRotation = 1u << 2,
};

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;  // kg; <= 0 takes the mass from the colliders' density and area
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    std::uint32_t constraints = kFreezeNone;
    bool simulated = true;  // false: the body and its colliders leave the simulation and queries
    bool bullet = false;    // continuous collision for fast bodies

    ~Rigidbody2D() override;

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // The velocity of the body's material at `worldPoint` (its spin included); velocity() when the
    // body does not exist yet.
    Vec2 GetPointVelocity(Vec2 worldPoint) const;
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Pushes the body at its centre of mass. Ignored (no log) for non-dynamic bodies and while the
    // component is disabled.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Pushes the body at `worldPoint`. Ignored for non-dynamic bodies.
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // The body's world position and rotation (degrees), or the transform's when it has no body yet.
    Vec2 position() const;
    float rotation() const;
    // Moves a body at once (and its transform), keeping its velocity.
    void MovePosition(Vec2 worldPosition);
    void MoveRotation(float degrees);
    bool IsSleeping() const;
    void WakeUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Rigidbody2D"; }

  private:
    friend class PhysicsWorld;

    // Applies field changes (type, mass, ...) made since the last sync before pushing the body.
    bool Refresh();
    // A dynamic body without colliders touches nothing, so the physics world moves it itself.
    bool MovesFreely() const;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    Vec2 lastPosition_;  // what the body last wrote to (or read from) the transform
    float lastRotation_ = 0.0f;
    bool placed_ = false;    // lastPosition_/lastRotation_ are valid
    bool massDirty_ = true;  // fixtures or mass changed since the mass was applied
    float appliedMass_ = -1.0f;
    Vec2 freeForce_;  // continuous force for the next step of a freely moving body
};

}  // namespace engine
