// PhysicsWorld: the 2D physics of one engine: colliders, rigid bodies, queries and trigger contacts
// (Box2D underneath).
//
// Created on first use with engine.GetSystem<PhysicsWorld>() and owned by the engine; colliders and
// rigid bodies register themselves when they wake. Each fixed step (none while timeScale is 0):
//   1. sync: static and kinematic placements are read from the transforms (dragged objects move)
//   2. the Box2D step (no game code runs inside it); dynamic bodies without colliders are moved
//      beside it by the same rules
//   3. dynamic bodies write their transforms
//   4. trigger contacts: every pair of overlapping colliders of which at least one is a trigger,
//      found by an overlap pass of our own (so two static colliders report too); then
//      OnTriggerExit2D, OnTriggerEnter2D and OnTriggerStay2D reach every enabled component of
//      both objects.
// Queries sync first, so they see transforms moved by code in the same frame. Queries include
// trigger colliders and skip disabled colliders and inactive objects; results are in collider
// creation order. Pointers returned are valid until the end of the frame; keep Ref<Collider2D>
// across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;

// A layer mask: bit n selects engine layer n.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld : public System {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // Runs before the other fixed-step systems.
    int Order() const override { return -100; }
    void OnFixedStep(float fixedDeltaTime) override;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // Every collider that contains `point`, in creation order.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = kAllLayers);
    // The first collider that contains `point`, or null.
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    // Every collider that overlaps the circle, in creation order. A radius <= 0 tests the point.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              LayerMask mask = kAllLayers);
    // The first collider that overlaps the circle, or null.
    Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
    // Every collider that overlaps the axis-aligned box between two corners.
    std::vector<Collider2D*> OverlapAreaAll(Vec2 cornerA, Vec2 cornerB,
                                            LayerMask mask = kAllLayers);
    // The nearest collider hit along the ray from `origin` in `direction` within `distance`
    // (an empty hit when none; a ray starting inside a collider does not hit it).
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);

    // Places every collider and body where its transform is now (queries and steps call it).
    void SyncTransforms();

    // The pairs currently in trigger contact (for tests and debugging).
    std::size_t triggerContactCount() const { return contacts_.size(); }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::uint64_t keyA;  // the colliders' registration numbers (keyA < keyB)
        std::uint64_t keyB;
    };

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    // Called when a collider leaves (disabled, deactivated, destroyed): ends its contacts now.
    void ColliderLeft(Collider2D& collider);
    void RigidbodyEnabled(Rigidbody2D& body);
    void RigidbodyDisabled(Rigidbody2D& body);

    void SyncBody(Rigidbody2D& body);
    // Takes a freely moving body out of Box2D's step (its per-body bookkeeping costs more than the
    // motion of hundreds of flying pieces) and puts any other simulated body back in.
    void ApplySimulated(Rigidbody2D& body);
    // Moves the free bodies one step exactly as Box2D moves a body that touches nothing.
    void MoveFreeBodies(float dt);
    void ApplyMass(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void Detach(Collider2D& collider);
    void WriteBackBodies();
    void UpdateTriggers();
    void DispatchTriggerExit(const Contact& contact);
    std::vector<Collider2D*> Finish(std::vector<Collider2D*> found, LayerMask mask) const;

    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;  // registered, alive (they unregister in their destructor)
    std::vector<Rigidbody2D*> bodies_;
    std::vector<float> shapeKey_;    // one buffer for every collider's sync
    std::vector<Contact> contacts_;  // sorted by (keyA, keyB)
    std::uint64_t nextSequence_ = 1;
    bool dispatching_ = false;
};

}  // namespace engine
