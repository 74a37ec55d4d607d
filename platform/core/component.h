// Component: the base of every behaviour attached to a GameObject.
//
// Override what you need. Life cycle, in this order (see Engine for the frame):
//   Awake      once, when the object is first active in the hierarchy (after a scene or template
//              has been fully built, so fields set by the builder are already in place)
//   OnEnable   each time the component becomes enabled on an active object (right after Awake)
//   Start      once, at the start of the first frame in which it is enabled and active
//   FixedUpdate / Update / LateUpdate   each fixed step / frame while enabled and active
//   OnDisable  each time it stops being enabled or active (also before destruction)
//   OnDestroy  once, when the component or its object is destroyed (only if it was awake)
// Pointer callbacks come through PointerHandler (platform/core/pointer_handler.h); trigger
// callbacks come from the physics world. Operations callable by name are listed in Messages().
#pragma once

#include <string>
#include <string_view>

#include "platform/core/message.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    // Enables or disables this component alone; OnEnable/OnDisable follow when the object is
    // active.
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // The operations this class answers to by name; the default answers to none.
    virtual const MessageTable& Messages() const { return MessageTable::Empty(); }
    // A short type name for logs and scene dumps.
    virtual std::string TypeName() const;

    // Starts a routine owned by this component. Refused with a log line (returns 0) while the
    // object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Calls the operation `name` of this component after `seconds` of game time.
    void Invoke(const std::string& name, float seconds);
    // Calls `name` after `seconds`, then every `repeatSeconds`.
    void InvokeRepeating(const std::string& name, float seconds, float repeatSeconds);
    // Cancels every pending call of this component, or those of `name`.
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

  private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool destroying_ = false;
};

}  // namespace engine
