/*
 * Forwards velocity, force and placement calls to a Box2D body while one exists, and otherwise
 * falls back to pending velocities or the transform, or does nothing. The body pointer is only
 * read here; the physics world is told when the component wakes, is enabled, is disabled or is
 * destroyed. Pushes first bring the body up to date with the public fields, then go to Box2D or,
 * for continuous forces on a body without colliders, into a sum kept here. Angles are degrees
 * outside and radians in Box2D.
 */
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

// The world pointer stays null if Awake never ran, and then there is nothing to unregister.
Rigidbody2D::~Rigidbody2D() {
    if (world_ != nullptr) {
        world_->Unregister(*this);
    }
}

void Rigidbody2D::Awake() {
    world_ = &engine().GetSystem<PhysicsWorld>();
    world_->Register(*this);
}

void Rigidbody2D::OnEnable() {
    if (world_ != nullptr) {
        world_->RigidbodyEnabled(*this);
    }
}

void Rigidbody2D::OnDisable() {
    if (world_ != nullptr) {
        world_->RigidbodyDisabled(*this);
    }
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)))
                 : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Stored even when a body exists, though the getter then reads the body, whose velocity the
    // simulation changes.
    pendingVelocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody2D::angularVelocity() const {
    // The pending value is already in degrees; a body turning at about 3.14 radians per second
    // reads as 180.
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    }
}

bool Rigidbody2D::Refresh() {
    if (body_ == nullptr || world_ == nullptr) {
        return false;
    }
    world_->SyncBody(*this);
    // Comparing with the applied mass catches direct writes to the public field. The dirty flag
    // starts true, so a mass of -1, equal to the initial applied value, still gets its first pass.
    if (massDirty_ || mass != appliedMass_) {
        world_->ApplyMass(*this);
    }
    return body_->GetType() == b2_dynamicBody;
}

bool Rigidbody2D::MovesFreely() const {
    return body_ != nullptr && simulated && body_->GetType() == b2_dynamicBody &&
           body_->GetFixtureList() == nullptr;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!Refresh()) {
        return;
    }
    if (mode == ForceMode2D::Force && MovesFreely()) {
        // Forces add up: two pushes of 3 along x leave 6. An impulse skips this sum because it
        // changes the velocity at once.
        freeForce_ += force;
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!Refresh()) {
        return;
    }
    // Without colliders the body has no rotational inertia: a push anywhere only moves it.
    if (mode == ForceMode2D::Force && MovesFreely()) {
        freeForce_ += force;
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!Refresh()) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
    transform().SetPosition(worldPosition);
    if (body_ == nullptr) {
        return;
    }
    // SetTransform takes position and angle together, so the current angle is passed back to keep
    // the rotation.
    body_->SetTransform(ToB2(worldPosition), body_->GetAngle());
    body_->SetAwake(true);
    // Recorded so that the next sync doesn't take this move for a separate change to the
    // transform.
    lastPosition_ = transform().position();
}

void Rigidbody2D::MoveRotation(float degrees) {
    transform().SetRotation(degrees);
    if (body_ == nullptr) {
        return;
    }
    body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
    body_->SetAwake(true);
    lastRotation_ = transform().rotation();
}

bool Rigidbody2D::IsSleeping() const {
    return body_ != nullptr && !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_ != nullptr) {
        body_->SetAwake(true);
    }
}

}  // namespace engine
