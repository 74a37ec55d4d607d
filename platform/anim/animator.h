// Animator: plays an AnimatorController on its object (state machine, property tracks, events).
//
// The AnimationSystem advances every enabled animator on an active object once per frame, after
// Update, routines and tweens and before particles. While the animator is disabled, or its object
// inactive, it freezes where it is; when it is enabled again it restarts from the controller's
// default state with default parameters (set keepStateOnDisable to resume instead).
//
// Per update: the time of the current state (and of the state being faded to) advances by
// deltaTime x speed x state speed; events whose time was passed fire once (at the end of a
// non-looping state exactly once, in a looping state once per loop), in time order, through
// SendMessage on the animated object (a message nobody answers is logged); then transitions are
// checked (any-state transitions first, then those of the current state, in the order they were
// added), and the first that holds starts, consuming the triggers it tests; last the pose is
// written to the objects. An event that changes the state (Play, a trigger) or disables the
// animator stops the remaining events of that update.
//
// Unknown state or parameter names are logged once per animator and name, and ignored.
// Only layer 0 exists; other layer numbers are logged once and treated as 0.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
  public:
    // Play's default normalized time: restart unless the state is already playing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) {}

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // Replaces the controller and restarts in its default state with default parameters.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    // Jumps to `state` at `normalizedTime` (0 = its start), ending any cross-fade. With kKeepTime
    // a state already playing continues and another starts at 0. Unknown state: logged, ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // Fades from the current pose into `state` over `seconds`, starting it at `normalizedTime`.
    void CrossFade(std::string_view state, float seconds, int layer = -1,
                   float normalizedTime = 0.0f);

    // Parameters. Unknown names (or a name of another type) are logged once and ignored; getters
    // then return false / 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // True while the trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    bool HasState(std::string_view name) const;

    // The current state ("" when there is none).
    const std::string& currentStateName() const;
    bool IsName(std::string_view state) const { return currentStateName() == state; }
    // The current state's duration in seconds at the current speeds (0 when there is none).
    float currentStateLength() const;
    // Time in the current state / its length; it keeps growing past 1 (loops count, and a
    // finished non-looping state reads >= 1).
    float normalizedTime() const;
    // True while a transition or CrossFade blends two states.
    bool IsInTransition() const { return next_.index >= 0; }
    // The state being faded to ("" when not in transition).
    const std::string& nextStateName() const;

    // Advances this animator by `deltaSeconds` of its clock (the AnimationSystem calls it; tests
    // may call it directly). Does nothing while disabled or inactive.
    void Advance(float deltaSeconds);
    // Writes the pose of the current time to the objects at once (after a Play in a builder).
    void ApplyPose();
    // Back to the default state at time 0 with default parameters.
    void Rebind();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Animator"; }

  private:
    struct Playing {
        int index = -1;
        double time = 0.0;   // seconds into the state, unbounded
        bool fresh = false;  // events at exactly `time` are still due
    };
    struct TargetCache {
        std::string path;
        Ref<GameObject> object;
    };
    struct Sample {
        GameObject* target = nullptr;
        TrackProperty property = TrackProperty::LocalPosition;
        float value[4] = {0, 0, 0, 0};
        const SpritePtr* sprite = nullptr;
    };

    void ResetParameters();
    void EnsureEntered();
    void Enter(Playing& slot, int index, double time);
    // Advances `slot` and fires its events; false when an event changed the state or disabled us.
    bool AdvanceSlot(Playing& slot, double seconds);
    bool Fire(const AnimationEvent& event, unsigned generation);
    bool ExitTimeReached(const AnimatorTransition& transition, double previousTime) const;
    void CheckTransitions(double previousTime);
    void SampleState(const Playing& slot, std::vector<Sample>& out);
    void MakeAbsolute(Sample& sample);
    double Normalized(int index, double time) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void StartTransition(const AnimatorTransition& transition);
    GameObject* ResolveTarget(const std::string& path);
    // The index of parameter `name` of `type`, or -1 (logged once).
    int Parameter(std::string_view name, ParameterType type) const;
    void ReportOnce(const std::string& problem) const;

    AnimatorControllerPtr controller_;
    std::vector<float> values_;  // one per controller parameter
    Playing current_;
    Playing next_;
    double fadeElapsed_ = 0.0;
    double fadeDuration_ = 0.0;
    unsigned generation_ = 0;  // bumped by every state change, so events can tell
    bool entered_ = false;     // the default state has been entered
    bool wasEnabled_ = false;
    struct Rest {
        Ref<GameObject> object;
        TrackProperty property;
        float value[2];
    };
    // The rest value of a relative track's target, captured the first time it is driven.
    const float* RestValue(GameObject& target, TrackProperty property);

    std::vector<TargetCache> targets_;
    std::vector<Rest> rests_;
    std::vector<Sample> pose_;
    std::vector<Sample> fadePose_;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace engine
