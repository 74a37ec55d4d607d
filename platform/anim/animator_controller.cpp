/*
 * Assembles animator controllers from chained builder calls and turns the names used in them into
 * indices. The calls depend on their order: keys and events go to the state added last, under the
 * current child path and relative flag, and conditions and timing go to the transition added last.
 * States, parameters and transitions may otherwise be declared in any order, because names are
 * only looked up in Build. Several mistakes are collected as text on the way instead of stopping
 * the chain. Build then works on a copy, drops transitions it can't resolve, logs the problems and
 * hands out a shared, constant controller.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

// Returns the position in the list, or -1 for an unknown name. Positions stay valid while building
// because states are only appended.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Nothing rejects a repeated parameter name, so the first one declared is the one found.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

using Builder = AnimatorController::Builder;

Builder::Builder(std::string name) {
    controller_.name_ = std::move(name);
}

Builder& Builder::Trigger(std::string name) {
    // Parameters of every type keep their default as a float; a trigger starts at 0, which is
    // unset.
    controller_.parameters_.push_back({std::move(name), ParameterType::Trigger, 0.0f});
    return *this;
}

Builder& Builder::Bool(std::string name, bool defaultValue) {
    controller_.parameters_.push_back(
        {std::move(name), ParameterType::Bool, defaultValue ? 1.0f : 0.0f});
    return *this;
}

Builder& Builder::Int(std::string name, int defaultValue) {
    // A float holds whole numbers exactly only up to 16777216, so a default of 16777217 would be
    // stored as 16777216.
    controller_.parameters_.push_back(
        {std::move(name), ParameterType::Int, static_cast<float>(defaultValue)});
    return *this;
}

Builder& Builder::Float(std::string name, float defaultValue) {
    controller_.parameters_.push_back({std::move(name), ParameterType::Float, defaultValue});
    return *this;
}

Builder& Builder::State(std::string name, float lengthSeconds, bool loop) {
    AnimationState state;
    state.name = std::move(name);
    state.length = std::max(0.0f, lengthSeconds);
    state.loop = loop;
    return Add(std::move(state));
}

Builder& Builder::Add(AnimationState state) {
    // Names must be unique because transitions find states by name. After a rejected duplicate the
    // current state is still the last one accepted, so keys that follow go to that one.
    if (controller_.FindState(state.name) >= 0) {
        problems_.push_back("duplicate state '" + state.name + "' (the first is kept)");
        return *this;
    }
    controller_.states_.push_back(std::move(state));
    // Path and relative flag belong to one state's description. Without this reset, a Child call
    // for the previous state would redirect the keys of the new one.
    childPath_.clear();
    relative_ = false;
    return *this;
}

// The pointer leads into the state list, which may move when a state is added, so use it at once
// and don't keep it.
AnimationState* Builder::current() {
    if (controller_.states_.empty()) {
        return nullptr;
    }
    return &controller_.states_.back();
}

Builder& Builder::Loop(bool loop) {
    // Without a state this does nothing and records no problem, unlike a key or an event.
    if (AnimationState* state = current()) {
        state->loop = loop;
    }
    return *this;
}

Builder& Builder::Decorative(bool decorative) {
    // Set on the whole controller, not on the current state, so its place in the chain doesn't
    // matter.
    controller_.decorative_ = decorative;
    return *this;
}

Builder& Builder::Speed(float speed) {
    if (AnimationState* state = current()) {
        state->speed = speed;
    }
    return *this;
}

Builder& Builder::Default(std::string stateName) {
    // Only the name is kept, so the state may be added later; a second call replaces the first.
    defaultName_ = std::move(stateName);
    return *this;
}

Builder& Builder::Child(std::string path) {
    // Holds for the keys that follow until the next Child call or the next state. The relative
    // flag is left as it is.
    childPath_ = std::move(path);
    return *this;
}

Builder& Builder::Relative(bool relative) {
    relative_ = relative;
    return *this;
}

Builder& Builder::AddKey(TrackProperty property, Keyframe key) {
    AnimationState* state = current();
    if (state == nullptr) {
        problems_.push_back("a keyframe before any state");
        return *this;
    }
    // A sprite or an on/off value has nothing in between to blend, so these keys switch in one
    // step.
    if (property == TrackProperty::Sprite || property == TrackProperty::Active) {
        key.step = true;
    }
    // A track is one property on one path, so calls for different properties can be mixed freely
    // and still extend the right track.
    auto track = std::find_if(
        state->tracks.begin(), state->tracks.end(),
        [&](const AnimationTrack& t) { return t.property == property && t.path == childPath_; });
    if (track == state->tracks.end()) {
        // The relative flag is taken only when the track is created; a later Relative call doesn't
        // change a track that already has keys.
        state->tracks.push_back({childPath_, property, {}, relative_});
        // Adding a track may move the list and invalidate the old iterator, so it is taken anew.
        track = state->tracks.end() - 1;
    }
    // Keeps keys sorted by time whatever the order of the calls: with keys at 0 and 1, a key at
    // 0.5 goes between them. A key at a time already present goes after the existing one.
    auto at = std::upper_bound(track->keys.begin(), track->keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    track->keys.insert(at, std::move(key));
    return *this;
}

namespace {

// A key of up to four values at `time`.
Keyframe ValueKey(float time, Ease ease, std::initializer_list<float> values) {
    Keyframe key;
    key.time = time;
    key.ease = ease;
    // Copies as many values as the list holds, so callers must stay within four. Values not given
    // keep the defaults of Keyframe.
    std::copy(values.begin(), values.end(), key.value);
    return key;
}

}  // namespace

Builder& Builder::Position(float time, Vec2 localPosition, Ease ease) {
    return AddKey(TrackProperty::LocalPosition,
                  ValueKey(time, ease, {localPosition.x, localPosition.y}));
}

Builder& Builder::Scale(float time, Vec2 localScale, Ease ease) {
    return AddKey(TrackProperty::LocalScale, ValueKey(time, ease, {localScale.x, localScale.y}));
}

Builder& Builder::Rotation(float time, float degrees, Ease ease) {
    return AddKey(TrackProperty::LocalRotation, ValueKey(time, ease, {degrees}));
}

Builder& Builder::Alpha(float time, float alpha, Ease ease) {
    return AddKey(TrackProperty::Alpha, ValueKey(time, ease, {alpha}));
}

Builder& Builder::Tint(float time, Color color, Ease ease) {
    return AddKey(TrackProperty::Color, ValueKey(time, ease, {color.r, color.g, color.b, color.a}));
}

Builder& Builder::SpriteKey(float time, SpritePtr sprite) {
    Keyframe key;
    key.time = time;
    key.sprite = std::move(sprite);
    return AddKey(TrackProperty::Sprite, std::move(key));
}

Builder& Builder::Active(float time, bool active) {
    Keyframe key;
    key.time = time;
    key.value[0] = active ? 1.0f : 0.0f;
    return AddKey(TrackProperty::Active, std::move(key));
}

Builder& Builder::Event(float time, std::string message, MessageArg arg) {
    AnimationState* state = current();
    if (state == nullptr) {
        problems_.push_back("event '" + message + "' before any state");
        return *this;
    }
    // Events are kept in time order, and events at the same time stay in the order they were
    // added, which is the order they fire in.
    auto at = std::upper_bound(state->events.begin(), state->events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    state->events.insert(at, AnimationEvent{time, std::move(message), std::move(arg)});
    return *this;
}

Builder& Builder::Transition(std::string from, std::string to) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    // The order of these calls matters at run time, because the first transition that holds is
    // taken.
    controller_.transitions_.push_back(std::move(transition));
    return *this;
}

Builder& Builder::AnyState(std::string to) {
    // An empty source name stands for any state; Build gives it the source index -1.
    return Transition({}, std::move(to));
}

Builder& Builder::AddCondition(std::string parameter, ConditionMode mode, float threshold) {
    if (controller_.transitions_.empty()) {
        problems_.push_back("condition on '" + parameter + "' before any transition");
        return *this;
    }
    // Further conditions join the same transition until the next Transition or AnyState call.
    controller_.transitions_.back().conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

Builder& Builder::If(std::string parameter) {
    return AddCondition(std::move(parameter), ConditionMode::If, 0.0f);
}
Builder& Builder::IfNot(std::string parameter) {
    return AddCondition(std::move(parameter), ConditionMode::IfNot, 0.0f);
}
Builder& Builder::Greater(std::string parameter, float threshold) {
    return AddCondition(std::move(parameter), ConditionMode::Greater, threshold);
}
Builder& Builder::Less(std::string parameter, float threshold) {
    return AddCondition(std::move(parameter), ConditionMode::Less, threshold);
}
Builder& Builder::Equals(std::string parameter, float value) {
    return AddCondition(std::move(parameter), ConditionMode::Equals, value);
}
Builder& Builder::NotEqual(std::string parameter, float value) {
    return AddCondition(std::move(parameter), ConditionMode::NotEqual, value);
}

Builder& Builder::ExitTime(float normalizedTime) {
    if (!controller_.transitions_.empty()) {
        // The flag is separate from the time because 0 is an accepted exit time and can't also
        // mean that there is none.
        controller_.transitions_.back().hasExitTime = true;
        controller_.transitions_.back().exitTime = std::max(0.0f, normalizedTime);
    }
    return *this;
}

Builder& Builder::Duration(float seconds) {
    if (!controller_.transitions_.empty()) {
        // In seconds, while ExitTime and Offset take normalized time. A negative value becomes 0.
        controller_.transitions_.back().duration = std::max(0.0f, seconds);
    }
    return *this;
}

Builder& Builder::Offset(float normalizedTime) {
    if (!controller_.transitions_.empty()) {
        controller_.transitions_.back().offset = std::max(0.0f, normalizedTime);
    }
    return *this;
}

Builder& Builder::ToSelf(bool allowed) {
    if (!controller_.transitions_.empty()) {
        controller_.transitions_.back().canTransitionToSelf = allowed;
    }
    return *this;
}

AnimatorControllerPtr Builder::Build() {
    // Working on a copy leaves the builder usable: it can be extended and built again, and a
    // transition dropped now may resolve once its state has been added.
    AnimatorController built = controller_;
    const std::string label = built.name_.empty() ? std::string("animator controller")
                                                  : "animator controller '" + built.name_ + "'";
    auto unknownState = [&](const std::string& name) {
        // An empty name isn't unknown, which lets any-state sources through; an empty target
        // therefore needs its own test below.
        return !name.empty() && built.FindState(name) < 0;
    };
    // This has to run before the indices are set. An unknown source would get -1 from FindState,
    // the mark for any state, and the transition could then start from everywhere. The remaining
    // transitions keep their order.
    std::erase_if(built.transitions_, [&](const AnimatorTransition& transition) {
        if (unknownState(transition.from) || transition.to.empty() || unknownState(transition.to)) {
            problems_.push_back(
                "transition '" +
                (transition.from.empty() ? std::string("Any State") : transition.from) + "' -> '" +
                transition.to + "' names an unknown state (dropped)");
            return true;
        }
        return false;
    });
    for (AnimatorTransition& transition : built.transitions_) {
        transition.fromIndex = transition.from.empty() ? -1 : built.FindState(transition.from);
        transition.toIndex = built.FindState(transition.to);
        for (TransitionCondition& condition : transition.conditions) {
            // An unknown parameter keeps its transition in place with index -1 on the condition,
            // so only the log tells of it.
            condition.parameterIndex = built.FindParameter(condition.parameter);
            if (condition.parameterIndex < 0) {
                problems_.push_back("transition to '" + transition.to +
                                    "' tests unknown parameter '" + condition.parameter +
                                    "' (it never holds)");
            }
        }
    }
    // The first state is the fallback, and -1 means there are no states. With "Hidden", "Open" and
    // "Close" added in that order, Default("Open") changes 0 to 1, while a misspelt name leaves 0.
    built.defaultState_ = built.states_.empty() ? -1 : 0;
    if (!defaultName_.empty()) {
        const int index = built.FindState(defaultName_);
        if (index < 0) {
            problems_.push_back("default state '" + defaultName_ +
                                "' is unknown (the first state is used)");
        } else {
            built.defaultState_ = index;
        }
    }
    for (const std::string& problem : problems_) {
        Log::Write(label + ": " + problem);
    }
    // Mistakes made in the chain are logged once. Those found in Build come up again on the next
    // call if they still apply, since the builder's own data wasn't changed.
    problems_.clear();
    // Being constant, one controller can be shared by several animators, which keep their
    // parameter values and playing time themselves.
    return std::make_shared<const AnimatorController>(std::move(built));
}

}  // namespace engine
