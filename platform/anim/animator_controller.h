// AnimatorController: a state machine of animation states, built in code and shared (immutable,
// through shared_ptr) by every Animator that uses it.
//
// A state has a length in seconds, a loop flag, a speed, property tracks (local position,
// local scale, local rotation, alpha, colour, sprite, active flag) on the animated object or
// on a child path ("Panel/Title"), and events that call a named message on the object at a
// time. Parameters are triggers, bools, ints and floats with defaults. Transitions go from a
// state or from any state, under conditions on parameters, optionally at an exit time
// (normalized: 1 = the end of the state), cross-fading over `duration` seconds. A trigger is
// consumed by the transition that uses it.
//
// Build one with the fluent Builder:
//   auto controller = AnimatorController::Builder()
//       .Trigger("tOpen")
//       .State("Hidden", 0.0f)
//       .State("Open", 0.3f).Scale(0.0f, {0, 0}).Scale(0.3f, {1, 1}).Event(0.3f, "MenuOpened")
//       .AnyState("Open").If("tOpen")
//       .Default("Hidden")
//       .Build();
// Keyframe and condition calls apply to the last State / Transition added. Mistakes in content
// (a transition to an unknown state, a track before any state) are logged by Build and dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/core/math.h"
#include "platform/core/message.h"
#include "platform/render/sprite.h"

namespace engine {

enum class TrackProperty { LocalPosition, LocalScale, LocalRotation, Alpha, Color, Sprite, Active };

// One key of a track. `ease` shapes the way from this key to the next one; sprite and active
// tracks are always stepped (they hold a key's value until the next key).
struct Keyframe {
    float time = 0.0f;
    float value[4] = {0, 0, 0, 0};  // x,y / angle / alpha / r,g,b,a / active as 0 or 1
    SpritePtr sprite;
    Ease ease = Ease::Linear;
    bool step = false;  // hold this value until the next key
};

struct AnimationTrack {
    std::string path;  // "" for the animated object itself, else a child path ("Panel/Title")
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<Keyframe> keys;  // sorted by time
    // Relative to where the object rests (its value when the animator first drives it):
    // positions and rotations add to it, scales multiply it; other properties ignore this.
    bool relative = false;
};

// Calls `message` (with `arg`) on the animated object when the state's time passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string message;
    MessageArg arg;
};

struct AnimationState {
    std::string name;
    float length = 0.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1; ints: a whole number
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1;  // filled by Build
};

struct AnimatorTransition {
    std::string from;  // "" for any state
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of `from` at which the transition may start
    float duration = 0.0f;  // cross-fade seconds
    float offset = 0.0f;    // normalized start time in `to`
    bool canTransitionToSelf = false;  // any-state transitions only
    int fromIndex = -1;                // filled by Build (-1: any state)
    int toIndex = -1;
};

class AnimatorController {
  public:
    class Builder;

    const std::string& name() const { return name_; }
    const std::vector<AnimationState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    // The state entered when an animator starts; -1 when the controller has no state.
    int defaultState() const { return defaultState_; }
    // A decorative loop (a bounce, a twinkle) plays only to catch the eye: it rests while the
    // game stands still (see RestClock).
    bool decorative() const { return decorative_; }

    // The index of the state called `name`, or -1.
    int FindState(std::string_view name) const;
    // The index of the parameter called `name`, or -1.
    int FindParameter(std::string_view name) const;
    const AnimationState& state(int index) const {
        return states_[static_cast<std::size_t>(index)];
    }

  private:
    std::string name_;
    std::vector<AnimationState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = -1;
    bool decorative_ = false;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class AnimatorController::Builder {
  public:
    explicit Builder(std::string name = {});

    // --- parameters ---
    Builder& Trigger(std::string name);
    Builder& Bool(std::string name, bool defaultValue = false);
    Builder& Int(std::string name, int defaultValue = 0);
    Builder& Float(std::string name, float defaultValue = 0.0f);

    // --- states (the first state added is the default unless Default names another) ---
    Builder& State(std::string name, float lengthSeconds, bool loop = false);
    // Adds a ready-made state (from the look helpers below); later calls refine it.
    Builder& Add(AnimationState state);
    Builder& Loop(bool loop = true);
    Builder& Speed(float speed);
    Builder& Default(std::string stateName);
    // Tracks added after this call animate the child at `path` of the animated object; "" for the
    // object itself.
    Builder& Child(std::string path);
    Builder& Self() { return Child({}); }
    // Tracks of the current state created after this call are relative to the object's rest
    // position / rotation / scale (a bounce or shake that works wherever the object sits).
    Builder& Relative(bool relative = true);
    // Marks the whole controller as a decorative loop.
    Builder& Decorative(bool decorative = true);

    // --- keyframes of the current state, on the current child path ---
    Builder& Position(float time, Vec2 localPosition, Ease ease = Ease::Linear);
    Builder& Scale(float time, Vec2 localScale, Ease ease = Ease::Linear);
    Builder& Scale(float time, float uniformScale, Ease ease = Ease::Linear) {
        return Scale(time, Vec2{uniformScale, uniformScale}, ease);
    }
    Builder& Rotation(float time, float degrees, Ease ease = Ease::Linear);
    Builder& Alpha(float time, float alpha, Ease ease = Ease::Linear);
    Builder& Tint(float time, Color color, Ease ease = Ease::Linear);
    Builder& SpriteKey(float time, SpritePtr sprite);
    Builder& Active(float time, bool active);
    // An event on the current state at `time` seconds calling `message` on the animated object.
    Builder& Event(float time, std::string message, MessageArg arg = {});

    // --- transitions (conditions and timing apply to the last one added) ---
    Builder& Transition(std::string from, std::string to);
    Builder& AnyState(std::string to);
    Builder& If(std::string parameter);
    Builder& IfNot(std::string parameter);
    Builder& Greater(std::string parameter, float threshold);
    Builder& Less(std::string parameter, float threshold);
    Builder& Equals(std::string parameter, float value);
    Builder& NotEqual(std::string parameter, float value);
    Builder& ExitTime(float normalizedTime);
    Builder& Duration(float seconds);
    Builder& Offset(float normalizedTime);
    Builder& ToSelf(bool allowed = true);

    // The finished controller. Problems (unknown states, tracks without a state) are logged once
    // and the offending parts dropped; an empty builder gives a controller without states.
    AnimatorControllerPtr Build();

  private:
    Builder& AddKey(TrackProperty property, Keyframe key);
    Builder& AddCondition(std::string parameter, ConditionMode mode, float threshold);
    AnimationState* current();

    AnimatorController controller_;
    std::string defaultName_;
    std::string childPath_;
    bool relative_ = false;
    std::vector<std::string> problems_;
};

}  // namespace engine
