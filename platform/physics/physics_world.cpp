/*
 * Mirrors the engine's colliders and rigid bodies into a Box2D world, steps that world and writes
 * the results back to the transforms. Between steps the transform is the authority: a sync pushes
 * it into the Box2D bodies and rebuilds the fixtures whose shape key changed, and the last
 * position and rotation kept per body tell a move by code from one made by the step. Overlap
 * queries and raycasts run the same sync first, so they see moves made since the last step.
 * Box2D's broad phase only supplies candidates for overlaps; exact world shapes decide them.
 * Trigger contacts are worked out here after the step, as a list sorted by registration number
 * that is compared with the previous one to find enters, stays and exits.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_geometry.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kKeyTolerance = 1e-4f;
// Half the side of the box that gathers candidates for a point query. It need not be exact,
// because Collider2D::OverlapPoint makes the decision.
constexpr float kPointQueryHalfSize = 1e-4f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Relies on SyncCollider storing the collider in the user data of each fixture it creates. Body
// user data holds a Rigidbody2D instead, so the two must not be mixed up.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only for a value outside the enumerators, which then counts as dynamic.
    return b2_dynamicBody;
}

// Calls `fn(fixture)` for every fixture whose broad-phase box touches `box`.
template <class Fn>
void QueryBox(b2World& world, const Bounds2D& box, Fn&& fn) {
    struct Callback : b2QueryCallback {
        explicit Callback(Fn& f) : fn(f) {}
        bool ReportFixture(b2Fixture* fixture) override {
            fn(fixture);
            // True keeps the query going; false would end it at the first fixture. A collider made
            // of several fixtures can be reported several times, so callers have to cope with
            // duplicates.
            return true;
        }
        Fn& fn;
    };
    Callback callback(fn);
    b2AABB aabb;
    aabb.lowerBound = ToB2(box.min);
    aabb.upperBound = ToB2(box.max);
    world.QueryAABB(&callback, aabb);
}

// Compares within a tolerance that is absolute for values up to 1 and relative above: 0.5 may
// differ by 0.0001, 200 by 0.02. The placement in a key is recomputed from the body's frame at
// each sync, so an exact test would rebuild fixtures over mere rounding. The stored key changes
// only on a rebuild, so slow drift still adds up and is noticed.
bool KeysMatch(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > kKeyTolerance * std::max(1.0f, std::fabs(a[i]))) {
            return false;
        }
    }
    return true;
}

// Exact on purpose, unlike KeysMatch: even a tiny move has to reach the static body, and setting
// its transform does not rebuild fixtures.
bool SameMatrix(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// The body's placement with a scale of 1, since a Box2D body has none. The object's scale
// therefore stays in the collider-to-body matrix and is built into the shapes.
Affine2 BodyFrame(const b2Body& body) {
    return Affine2::Compose(FromB2(body.GetPosition()), body.GetAngle() * kRadToDeg, {1.0f, 1.0f});
}

enum class TriggerKind { Enter, Stay, Exit };

// Trigger callbacks reach the collider's object and, when that differs, its rigid body's object.
void Deliver(Collider2D& self, Collider2D& other, TriggerKind kind) {
    std::vector<GameObject*> targets{&self.gameObject()};
    if (Rigidbody2D* body = self.attachedRigidbody();
        body != nullptr && &body->gameObject() != targets.front()) {
        targets.push_back(&body->gameObject());
    }
    // Held weakly because a callback may destroy the other collider; the loop below looks it up
    // again before each call.
    const Ref<Collider2D> otherRef(other);
    for (GameObject* target : targets) {
        // Callbacks may add or remove components: walk a snapshot of weak handles.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : target->components()) {
            receivers.emplace_back(component.get());
        }
        for (const auto& receiver : receivers) {
            Component* component = receiver.Get();
            Collider2D* otherNow = otherRef.Get();
            if (component == nullptr || otherNow == nullptr || !component->enabled()) {
                continue;
            }
            switch (kind) {
                case TriggerKind::Enter:
                    if (component->isActiveAndEnabled())
                        component->OnTriggerEnter2D(*otherNow);
                    break;
                case TriggerKind::Stay:
                    if (component->isActiveAndEnabled())
                        component->OnTriggerStay2D(*otherNow);
                    break;
                // Needs only the component's own enabled flag, tested above, so components on an
                // object that has just been deactivated still hear that the contact ended.
                case TriggerKind::Exit:
                    component->OnTriggerExit2D(*otherNow);
                    break;
            }
        }
    }
}

// Orders contacts by first key, then by second: (2, 9) comes before (3, 1). Sorting, the set
// operations and the binary search in UpdateTriggers must all use this same order.
bool ContactLess(const std::uint64_t a1, const std::uint64_t b1, const std::uint64_t a2,
                 const std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : System(engine), world_(std::make_unique<b2World>(b2Vec2{0.0f, -9.81f})) {}

PhysicsWorld::~PhysicsWorld() {
    // Components normally die first; any left over must not reach back into a dead world.
    for (Collider2D* collider : colliders_) {
        // Only the pointers are cleared: the Box2D bodies and fixtures are freed together with
        // world_, so destroying them one by one is not needed.
        collider->world_ = nullptr;
        collider->body_ = nullptr;
        collider->fixtures_.clear();
    }
    for (Rigidbody2D* body : bodies_) {
        body->world_ = nullptr;
        body->body_ = nullptr;
    }
}

Vec2 PhysicsWorld::gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(ToB2(gravity));
}

// --- registration ----------------------------------------------------------------------------

void PhysicsWorld::Register(Collider2D& collider) {
    // The number identifies the collider in contact keys and sorts query results, so it must stay
    // the same for as long as the collider is registered.
    collider.sequence_ = nextSequence_++;
    colliders_.push_back(&collider);
}

// Drops the collider's contacts without sending exit callbacks; ColliderLeft is the path that
// sends them. Erasing keeps the remaining contacts in order, which the binary search in
// UpdateTriggers depends on.
void PhysicsWorld::Unregister(Collider2D& collider) {
    Detach(collider);
    std::erase_if(contacts_, [&](const Contact& c) {
        return c.keyA == collider.sequence_ || c.keyB == collider.sequence_;
    });
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody2D& body) {
    bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
    // Detaches the colliders and destroys the Box2D body first, so that no collider keeps a
    // pointer to a rigid body that is going away.
    RigidbodyDisabled(body);
    std::erase(bodies_, &body);
    body.world_ = nullptr;
}

// Creates the Box2D body from the component's fields and the current transform. Does nothing if
// the body already exists.
void PhysicsWorld::RigidbodyEnabled(Rigidbody2D& body) {
    if (body.body_ != nullptr) {
        return;
    }
    b2BodyDef def;
    def.type = ToB2(body.bodyType);
    def.position = ToB2(body.transform().position());
    def.angle = body.transform().rotation() * kDegToRad;
    // Picks up the velocity that RigidbodyDisabled saved, so a body switched off and on again
    // keeps its motion. The component side uses degrees, Box2D radians: 180 degrees per second
    // becomes about 3.14.
    def.linearVelocity = ToB2(body.pendingVelocity_);
    def.angularVelocity = body.pendingAngularVelocity_ * kDegToRad;
    def.gravityScale = body.gravityScale;
    def.fixedRotation = (body.constraints & kFreezeRotation) != 0;
    def.bullet = body.bullet;
    def.linearDamping = body.linearDrag;
    def.angularDamping = body.angularDrag;
    def.enabled = body.simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.body_ = world_->CreateBody(&def);
    // Recorded as already placed, so that the next SyncBody does not take the starting position
    // for a move by code.
    body.lastPosition_ = body.transform().position();
    body.lastRotation_ = body.transform().rotation();
    body.placed_ = true;
    // Its colliders join at once, so forces applied before the next step see the right mass.
    for (Collider2D* collider : colliders_) {
        if (collider->gameObject().GetComponentInParent<Rigidbody2D>() == &body) {
            SyncCollider(*collider);
        }
    }
    // Has to follow the loop above, because the mass is computed from the fixtures it attached.
    ApplyMass(body);
    ApplySimulated(body);
}

void PhysicsWorld::RigidbodyDisabled(Rigidbody2D& body) {
    if (body.body_ == nullptr) {
        return;
    }
    // Colliders must let go before DestroyBody, which frees the body's fixtures; a later Detach
    // would otherwise use dead pointers. They stay without a body until the next sync gives them
    // one.
    for (Collider2D* collider : colliders_) {
        if (collider->rigidbody_ == &body) {
            Detach(*collider);
        }
    }
    // Saved in the component's units before the body is gone, for RigidbodyEnabled to restore.
    body.pendingVelocity_ = FromB2(body.body_->GetLinearVelocity());
    body.pendingAngularVelocity_ = body.body_->GetAngularVelocity() * kRadToDeg;
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
}

// Takes the collider out of the simulation and ends its contacts at once, while leaving it
// registered. The ended contacts are moved to a local list before any callback runs, since a
// callback may disable another collider and change contacts_ again.
void PhysicsWorld::ColliderLeft(Collider2D& collider) {
    Detach(collider);
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        const bool involved = c.keyA == collider.sequence_ || c.keyB == collider.sequence_;
        if (involved) {
            ended.push_back(c);
        }
        return involved;
    });
    for (const Contact& contact : ended) {
        DispatchTriggerExit(contact);
    }
}

// --- placing shapes --------------------------------------------------------------------------

void PhysicsWorld::Detach(Collider2D& collider) {
    if (collider.body_ == nullptr) {
        return;
    }
    // Destroying an own static body frees its fixtures with it. On a shared rigid body only this
    // collider's fixtures may go, and the body's mass must then be worked out again.
    if (collider.ownsBody_) {
        world_->DestroyBody(collider.body_);
    } else {
        for (b2Fixture* fixture : collider.fixtures_) {
            collider.body_->DestroyFixture(fixture);
        }
        if (collider.rigidbody_ != nullptr) {
            collider.rigidbody_->massDirty_ = true;
        }
    }
    collider.fixtures_.clear();
    collider.body_ = nullptr;
    collider.ownsBody_ = false;
    collider.rigidbody_ = nullptr;
    // An empty key makes the next SyncCollider build fixtures even if the shape is unchanged, and
    // clearing placed_ makes it position a new static body.
    collider.builtKey_.clear();
    collider.placed_ = false;
}

// Pushes the component's fields and, if code moved it, its transform into the Box2D body. The
// fields are plain data that may change at any time, so they are compared or written again on
// every sync.
void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    if (rb.body_ == nullptr) {
        return;
    }
    b2Body& body = *rb.body_;
    const b2BodyType type = ToB2(rb.bodyType);
    if (body.GetType() != type) {
        body.SetType(type);
        // Box2D recomputes the mass from the fixtures when the type or the fixed rotation flag
        // changes, which discards a mass set through Rigidbody2D::mass. The flag makes
        // SyncTransforms apply it again.
        rb.massDirty_ = true;
    }
    const bool fixedRotation = (rb.constraints & kFreezeRotation) != 0;
    if (body.IsFixedRotation() != fixedRotation) {
        body.SetFixedRotation(fixedRotation);
        rb.massDirty_ = true;
    }
    body.SetGravityScale(rb.gravityScale);
    body.SetBullet(rb.bullet);
    body.SetLinearDamping(rb.linearDrag);
    body.SetAngularDamping(rb.angularDrag);
    ApplySimulated(rb);

    const Vec2 position = rb.transform().position();
    const float rotation = rb.transform().rotation();
    // Exact equality works because WriteBackBodies stores the values read back from the transform,
    // not those it wrote.
    if (rb.placed_ && position == rb.lastPosition_ && rotation == rb.lastRotation_) {
        return;
    }
    // Moved by code since the body last wrote it: teleport.
    body.SetTransform(ToB2(position), rotation * kDegToRad);
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    body.SetAwake(true);
    rb.lastPosition_ = position;
    rb.lastRotation_ = rotation;
    rb.placed_ = true;
}

// Brings one collider up to date: finds the body it belongs to, moves it there if needed, then
// rebuilds its fixtures only if shape, placement or material changed.
void PhysicsWorld::SyncCollider(Collider2D& collider) {
    if (!collider.isActiveAndEnabled()) {
        Detach(collider);
        return;
    }
    // Which body a collider belongs to changes only with the tree (a body added, removed,
    // switched or reparented), so it is looked for again only then.
    const std::uint64_t version = engine().structureVersion();
    if (collider.foundAtVersion_ != version) {
        collider.foundRigidbody_ = collider.gameObject().GetComponentInParent<Rigidbody2D>();
        collider.foundAtVersion_ = version;
    }
    Rigidbody2D* rb = collider.foundRigidbody_;
    b2Body* target = rb != nullptr ? rb->body_ : nullptr;
    // A rigid body that has no Box2D body at the moment counts as none, so the collider falls back
    // to a static body of its own.
    if (target == nullptr) {
        rb = nullptr;
    }
    // Catches both changes of owner: from one rigid body to another or to none, and from an own
    // static body to a rigid body.
    const bool attachedRight = target != nullptr ? collider.body_ == target : collider.ownsBody_;
    if (collider.body_ != nullptr && !attachedRight) {
        Detach(collider);
    }

    const Affine2 world = collider.transform().LocalToWorld();
    if (target == nullptr) {
        if (collider.body_ == nullptr) {
            b2BodyDef def;
            def.type = b2_staticBody;
            collider.body_ = world_->CreateBody(&def);
            collider.ownsBody_ = true;
        }
        if (!collider.placed_ || !SameMatrix(world, collider.lastWorld_)) {
            collider.body_->SetTransform(ToB2(collider.transform().position()),
                                         collider.transform().rotation() * kDegToRad);
            collider.lastWorld_ = world;
            collider.placed_ = true;
        }
    } else {
        collider.body_ = target;
        collider.rigidbody_ = rb;
    }

    // Maps collider space to body space. With an unrotated body at (3, 0) and a collider at (5, 0)
    // scaled by 2, the result scales by 2 and shifts by (2, 0). Collider and body moving together
    // leave it unchanged up to rounding, so ordinary motion does not rebuild fixtures.
    const Affine2 toBody = BodyFrame(*collider.body_).Inverse() * world;
    std::vector<float>& key = shapeKey_;
    key.clear();
    collider.AppendShapeKey(key);
    key.insert(key.end(), {toBody.a, toBody.b, toBody.c, toBody.d, toBody.tx, toBody.ty,
                           collider.isTrigger ? 1.0f : 0.0f, collider.density, collider.friction,
                           collider.bounciness});
    // A degenerate shape yields no fixtures but still stores its key, so it is not built again on
    // every sync.
    if (!collider.builtKey_.empty() && KeysMatch(key, collider.builtKey_)) {
        return;
    }
    for (b2Fixture* fixture : collider.fixtures_) {
        collider.body_->DestroyFixture(fixture);
    }
    collider.fixtures_.clear();
    for (const auto& shape : collider.BuildShapes(toBody)) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = collider.density;
        def.friction = collider.friction;
        def.restitution = collider.bounciness;
        def.isSensor = collider.isTrigger;
        // Trigger contacts come from our own overlap pass, so Box2D need not track them.
        def.filter.maskBits = collider.isTrigger ? 0 : 0xffff;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // CreateFixture clones the shape, so the temporary one may be freed at the end of the
        // loop.
        collider.fixtures_.push_back(collider.body_->CreateFixture(&def));
    }
    collider.builtKey_ = key;
    if (rb != nullptr) {
        rb->massDirty_ = true;
    }
}

// The order matters. Bodies go first, so that colliders are placed against frames that already
// include moves by code; masses go last, because they depend on the fixtures the collider pass may
// have replaced.
void PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* body : bodies_) {
        SyncBody(*body);
    }
    // A collider's sync may not create or destroy components, so the list is stable here.
    for (Collider2D* collider : colliders_) {
        SyncCollider(*collider);
    }
    for (Rigidbody2D* rb : bodies_) {
        // Comparing with the last applied mass notices a change to the plain mass field, which
        // sets no dirty flag.
        if (rb->body_ != nullptr && (rb->massDirty_ || rb->mass != rb->appliedMass_)) {
            ApplyMass(*rb);
        }
        if (rb->body_ != nullptr) {
            // Colliders may have joined or left a body since its own sync.
            ApplySimulated(*rb);
        }
    }
}

// A body that moves freely is disabled in Box2D, and MoveFreeBodies moves it instead. Forces
// gathered for that path are dropped once the body is no longer free, so they cannot act later.
// The Box2D body must exist.
void PhysicsWorld::ApplySimulated(Rigidbody2D& rb) {
    const bool free = rb.MovesFreely();
    rb.body_->SetEnabled(rb.simulated && !free);
    if (!free) {
        rb.freeForce_ = {};
    }
}

// Does the motion of free bodies that Box2D's step leaves out: velocity first, then position from
// the new velocity. With dt 0.02, gravity -9.81 and damping 0.5, a body at rest gets -0.1962,
// damped by 1.01 to about -0.1943, and moves about -0.0039. MovesFreely() must be false for a
// rigid body without a Box2D body, which is dereferenced here.
void PhysicsWorld::MoveFreeBodies(float dt) {
    const b2Vec2 gravity = world_->GetGravity();
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->MovesFreely()) {
            continue;
        }
        b2Body& body = *rb->body_;
        // With zero mass, forces have no effect, while gravity still acts because it is applied as
        // an acceleration.
        const float inverseMass = body.GetMass() > 0.0f ? 1.0f / body.GetMass() : 0.0f;
        b2Vec2 velocity = body.GetLinearVelocity();
        float spin = body.GetAngularVelocity();
        velocity += dt * (body.GetGravityScale() * gravity + inverseMass * ToB2(rb->freeForce_));
        // A force lasts for one step; it has to be added again to keep pushing.
        rb->freeForce_ = {};
        velocity *= 1.0f / (1.0f + dt * body.GetLinearDamping());
        spin *= 1.0f / (1.0f + dt * body.GetAngularDamping());
        // Box2D's limits on how far one step may move and turn a body.
        const b2Vec2 travel = dt * velocity;
        // The velocity itself is cut, not just this step's travel, so the body does not keep a
        // speed it could not reach.
        if (b2Dot(travel, travel) > b2_maxTranslationSquared) {
            velocity *= b2_maxTranslation / travel.Length();
        }
        const float turn = dt * spin;
        if (turn * turn > b2_maxRotationSquared) {
            spin *= b2_maxRotation / std::fabs(turn);
        }
        body.SetLinearVelocity(velocity);
        body.SetAngularVelocity(spin);
        body.SetTransform(body.GetPosition() + dt * velocity, body.GetAngle() + dt * spin);
    }
}

// Lets Box2D derive mass and inertia from the fixtures' densities, then scales both to
// Rigidbody2D::mass if that is positive. If the fixtures give mass 2 and inertia 0.5 and the
// wanted mass is 6, the factor is 3 and the inertia becomes 1.5. Without fixture mass there is no
// ratio to scale by, so the inertia is zero.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    rb.body_->ResetMassData();
    if (rb.body_->GetType() == b2_dynamicBody && rb.mass > 0.0f) {
        b2MassData data;
        rb.body_->GetMassData(&data);
        data.I = data.mass > 0.0f ? data.I * (rb.mass / data.mass) : 0.0f;
        data.mass = rb.mass;
        rb.body_->SetMassData(&data);
    }
    rb.massDirty_ = false;
    rb.appliedMass_ = rb.mass;
}

// --- stepping --------------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    // Transforms must reach Box2D before the step, or moves by code would be lost. Triggers run
    // after the write-back so that they test the shapes where this step left them.
    SyncTransforms();
    world_->Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
    MoveFreeBodies(fixedDeltaTime);
    WriteBackBodies();
    UpdateTriggers();
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        // Static and unsimulated bodies are not moved by the step, so their transforms stay
        // entirely under the control of code.
        if (body == nullptr || body->GetType() == b2_staticBody || !rb->simulated) {
            continue;
        }
        Vec2 position = FromB2(body->GetPosition());
        const float rotation = body->GetAngle() * kRadToDeg;
        const bool freezeX = (rb->constraints & kFreezePositionX) != 0;
        const bool freezeY = (rb->constraints & kFreezePositionY) != 0;
        // A frozen axis is enforced after the step: with a last x of 3 and a stepped x of 3.2, x
        // goes back to 3 and its velocity to zero. The Box2D body is corrected as well, so that it
        // agrees with the transform.
        if (freezeX || freezeY) {
            b2Vec2 velocity = body->GetLinearVelocity();
            if (freezeX) {
                position.x = rb->lastPosition_.x;
                velocity.x = 0.0f;
            }
            if (freezeY) {
                position.y = rb->lastPosition_.y;
                velocity.y = 0.0f;
            }
            body->SetTransform(ToB2(position), body->GetAngle());
            body->SetLinearVelocity(velocity);
        }
        // Leaves the transform alone when nothing moved, as with a sleeping body.
        if (position == rb->lastPosition_ && rotation == rb->lastRotation_) {
            continue;
        }
        rb->transform().SetPosition(position);
        rb->transform().SetRotation(rotation);
        // Read back what the transform holds, so that only a move by code teleports the body.
        rb->lastPosition_ = rb->transform().position();
        rb->lastRotation_ = rb->transform().rotation();
    }
}

// Collects the pairs that overlap now, compares them with contacts_ from the previous pass and
// sends the callbacks that follow.
void PhysicsWorld::UpdateTriggers() {
    // Computes each shape at most once per pass. An unordered_map keeps references to its elements
    // valid while it grows, which matters because the trigger's shape is held while others are
    // inserted.
    std::unordered_map<const Collider2D*, WorldShape> shapes;
    auto shapeOf = [&](const Collider2D& collider) -> const WorldShape& {
        auto [it, inserted] = shapes.try_emplace(&collider);
        if (inserted) {
            collider.GetWorldShape(it->second);
        }
        return it->second;
    };
    auto live = [](const Collider2D& c) {
        return c.body_ != nullptr && c.body_->IsEnabled() && c.isActiveAndEnabled();
    };

    std::vector<Contact> found;
    for (Collider2D* trigger : colliders_) {
        if (!trigger->isTrigger || !live(*trigger)) {
            continue;
        }
        const WorldShape& shape = shapeOf(*trigger);
        if (shape.empty) {
            continue;
        }
        QueryBox(*world_, shape.box, [&](b2Fixture* fixture) {
            Collider2D* other = ColliderOf(fixture);
            if (other == trigger || !live(*other) ||
                &other->gameObject() == &trigger->gameObject()) {
                return;
            }
            // Parts of the same rigid body do not trigger each other.
            if (trigger->rigidbody_ != nullptr && trigger->rigidbody_ == other->rigidbody_) {
                return;
            }
            // Two triggers meet twice, once from each side; keep the pair once.
            if (other->isTrigger && other->sequence_ < trigger->sequence_) {
                return;
            }
            if (!Overlaps(shape, shapeOf(*other))) {
                return;
            }
            // The lower number goes first, so a pair has the same keys whichever side found it.
            Collider2D* a = trigger->sequence_ < other->sequence_ ? trigger : other;
            Collider2D* b = a == trigger ? other : trigger;
            found.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), a->sequence_, b->sequence_});
        });
    }
    auto less = [](const Contact& x, const Contact& y) {
        return ContactLess(x.keyA, x.keyB, y.keyA, y.keyB);
    };
    auto same = [](const Contact& x, const Contact& y) {
        return x.keyA == y.keyA && x.keyB == y.keyB;
    };
    // Sorting is required by the set operations below and brings together the repeats left by
    // colliders with several fixtures, so that unique can drop them.
    std::sort(found.begin(), found.end(), less);
    found.erase(std::unique(found.begin(), found.end(), same), found.end());

    std::vector<Contact> exits;
    std::vector<Contact> enters;
    std::vector<Contact> stays;
    // With old contacts (1,2), (1,5) and new ones (1,5), (3,4), the exit is (1,2), the enter (3,4)
    // and the stay (1,5).
    std::set_difference(contacts_.begin(), contacts_.end(), found.begin(), found.end(),
                        std::back_inserter(exits), less);
    std::set_difference(found.begin(), found.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(enters), less);
    std::set_intersection(found.begin(), found.end(), contacts_.begin(), contacts_.end(),
                          std::back_inserter(stays), less);
    // Stored before any callback runs, so that a collider disabled in a callback has its contacts
    // removed from the new list, where standing() looks.
    contacts_ = std::move(found);

    for (const Contact& contact : exits) {
        DispatchTriggerExit(contact);
    }
    // A callback may have ended a contact (by disabling a collider): check it still stands.
    auto standing = [&](const Contact& contact) {
        return std::binary_search(contacts_.begin(), contacts_.end(), contact, less) && contact.a &&
               contact.b;
    };
    for (const Contact& contact : enters) {
        if (standing(contact)) {
            Deliver(*contact.a, *contact.b, TriggerKind::Enter);
        }
        // Tested again because the first side's callback may have ended the contact.
        if (standing(contact)) {
            Deliver(*contact.b, *contact.a, TriggerKind::Enter);
        }
    }
    for (const Contact& contact : stays) {
        if (standing(contact)) {
            Deliver(*contact.a, *contact.b, TriggerKind::Stay);
        }
        if (standing(contact)) {
            Deliver(*contact.b, *contact.a, TriggerKind::Stay);
        }
    }
}

// Tells both sides, checking the handles again before the second call because the first callback
// may have destroyed either collider.
void PhysicsWorld::DispatchTriggerExit(const Contact& contact) {
    if (contact.a && contact.b) {
        Deliver(*contact.a, *contact.b, TriggerKind::Exit);
    }
    if (contact.a && contact.b) {
        Deliver(*contact.b, *contact.a, TriggerKind::Exit);
    }
}

// --- queries ---------------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::Finish(std::vector<Collider2D*> found,
                                              LayerMask mask) const {
    // The range test also keeps the shift valid, since shifting by a negative count or by 32 is
    // undefined. A layer of 2 matches a mask with the value 4 in it.
    std::erase_if(found, [mask](const Collider2D* c) {
        const int layer = c->layer();
        const bool inMask = layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
        return !inMask || !c->isActiveAndEnabled();
    });
    // Sorting gives results in registration order and puts duplicates next to each other for
    // unique to remove.
    std::sort(found.begin(), found.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->sequence_ < y->sequence_; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, LayerMask mask) {
    SyncTransforms();
    std::vector<Collider2D*> found;
    const Vec2 half{kPointQueryHalfSize, kPointQueryHalfSize};
    // Box2D's stored boxes are larger than the shapes, so a hit here is only a candidate.
    QueryBox(*world_, {point - half, point + half}, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        if (collider->OverlapPoint(point)) {
            found.push_back(collider);
        }
    });
    return Finish(std::move(found), mask);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    // The front is the match registered first, not the nearest or topmost one.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    if (radius <= 0.0f) {
        return OverlapPointAll(center, mask);
    }
    SyncTransforms();
    WorldShape circle;
    SetCircle(circle, center, radius);
    std::vector<Collider2D*> found;
    // The box reaches past the circle: for radius 1 at the origin, a tiny collider at (0.9, 0.9)
    // is inside the box but about 1.27 away, so the exact test rejects it.
    QueryBox(*world_, circle.box, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        WorldShape shape;
        collider->GetWorldShape(shape);
        if (Overlaps(circle, shape)) {
            found.push_back(collider);
        }
    });
    return Finish(std::move(found), mask);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    auto all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapAreaAll(Vec2 cornerA, Vec2 cornerB, LayerMask mask) {
    SyncTransforms();
    // The corners may come in any order: (4, 1) and (1, 3) give low (1, 1) and high (4, 3).
    const Vec2 low{std::min(cornerA.x, cornerB.x), std::min(cornerA.y, cornerB.y)};
    const Vec2 high{std::max(cornerA.x, cornerB.x), std::max(cornerA.y, cornerB.y)};
    WorldShape area;
    SetPolygon(area, {low, {high.x, low.y}, high, {low.x, high.y}});
    // An area that collapses to an empty shape is queried as a single point, its low corner.
    if (area.empty) {
        return OverlapPointAll(low, mask);
    }
    std::vector<Collider2D*> found;
    QueryBox(*world_, area.box, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        WorldShape shape;
        collider->GetWorldShape(shape);
        if (Overlaps(area, shape)) {
            found.push_back(collider);
        }
    });
    return Finish(std::move(found), mask);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    const Vec2 unit = direction.Normalized();
    // A zero direction or a distance that is not positive gives a result without a collider.
    if (unit.LengthSquared() == 0.0f || distance <= 0.0f) {
        return {};
    }
    SyncTransforms();
    struct Callback : b2RayCastCallback {
        LayerMask mask = kAllLayers;
        RaycastHit2D hit;
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float f) override {
            Collider2D* collider = ColliderOf(fixture);
            const int layer = collider->layer();
            if (layer < 0 || layer >= 32 || (mask & (1u << layer)) == 0 ||
                !collider->isActiveAndEnabled()) {
                return -1.0f;  // skip this fixture, keep the ray as it is
            }
            // Box2D reports fixtures in no particular order, so the nearest hit so far is kept.
            // Triggers count as hits too, since isTrigger is not tested.
            if (f < fraction || hit.collider == nullptr) {
                fraction = f;
                hit.collider = collider;
                hit.point = FromB2(point);
                hit.normal = FromB2(normal);
            }
            // Shortens the ray to this hit, so that Box2D can skip everything farther away.
            return f;
        }
    };
    Callback callback;
    callback.mask = mask;
    world_->RayCast(&callback, ToB2(origin), ToB2(origin + unit * distance));
    if (callback.hit.collider != nullptr) {
        // The fraction is a share of the whole ray: 0.25 of a distance of 8 is 2 world units.
        callback.hit.distance = callback.fraction * distance;
    }
    return callback.hit;
}

}  // namespace engine
