/*
 * Plays the states of a controller on a game object and its children. Advance moves the time of
 * the current state, and of the incoming one during a fade, sends the events passed on the way,
 * looks for a transition when no fade is running, and then writes the sampled pose. Parameters are
 * kept as floats in values_, in the order of the controller's parameters, and are read when
 * transitions are checked. Entering a state raises generation_, which tells event sending in
 * progress that a handler changed what is playing.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/anim/tint_target.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

namespace {

// A frame spanning more loops than this only replays the events of the last ones; a tiny
// looping state must not flood the frame with messages.
constexpr int kMaxLoopsPerUpdate = 16;
// States no longer than this count as having no length, which avoids dividing by zero; a looping
// one is then handled as a one-shot.
constexpr double kTinyLength = 1e-6;

// The name getters return references, so the empty result has to outlive the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// Finds the last key at or before the time and blends towards the one after it. Keys must be
// non-empty and sorted by time. With keys 0 at 0 s and 1 at 0.5 s, a linear ease at 0.2 s gives
// 0.4. Where two keys share a time, the later one wins.
void SampleTrack(const AnimationTrack& track, double time, float (&value)[4],
                 const SpritePtr*& sprite) {
    const std::vector<Keyframe>& keys = track.keys;
    const auto t = static_cast<float>(time);
    std::size_t i = 0;
    if (t >= keys.back().time) {
        i = keys.size() - 1;
    } else {
        while (i + 1 < keys.size() && keys[i + 1].time <= t) {
            ++i;
        }
    }
    const Keyframe& key = keys[i];
    sprite = &key.sprite;
    std::copy(std::begin(key.value), std::end(key.value), std::begin(value));
    // Step keys hold their value, the last key has nothing to blend with, and a time before the
    // first key takes that key's value unchanged.
    if (key.step || i + 1 >= keys.size() || t <= key.time) {
        return;
    }
    const Keyframe& next = keys[i + 1];
    const float span = next.time - key.time;
    const float u = span > 0.0f ? Evaluate(key.ease, (t - key.time) / span) : 1.0f;
    for (int c = 0; c < 4; ++c) {
        value[c] = Lerp(key.value[c], next.value[c], u);
    }
}

}  // namespace

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // Cached children belong to the old controller's paths. The rest values in rests_ are kept, so
    // relative tracks of the new controller still build on the pose recorded earlier.
    targets_.clear();
    Rebind();
}

// Starts over: parameters return to their defaults, a running fade is dropped and the default
// state is entered again.
void Animator::Rebind() {
    ResetParameters();
    current_ = {};
    next_ = {};
    fadeElapsed_ = fadeDuration_ = 0.0;
    entered_ = false;
    // Raised here as well as in Enter, because a controller without a default state never gets to
    // Enter and event sending in progress must still stop.
    ++generation_;
    EnsureEntered();
}

void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) {
        return;
    }
    for (const AnimatorParameter& parameter : controller_->parameters()) {
        // Triggers start unset whatever default the parameter carries.
        values_.push_back(parameter.type == ParameterType::Trigger ? 0.0f : parameter.defaultValue);
    }
}

// Enters the default state on first need, so a call such as SetTrigger or Play also works before
// Awake. Further calls do nothing until Rebind clears entered_.
void Animator::EnsureEntered() {
    if (entered_ || !controller_) {
        return;
    }
    entered_ = true;
    if (values_.size() != controller_->parameters().size()) {
        ResetParameters();
    }
    if (controller_->defaultState() >= 0) {
        Enter(current_, controller_->defaultState(), 0.0);
    }
}

// The fresh flag makes the first advance include events placed exactly at the start time, which
// would otherwise count as already passed.
void Animator::Enter(Playing& slot, int index, double time) {
    slot.index = index;
    slot.time = time;
    slot.fresh = true;
    ++generation_;
}

void Animator::Awake() {
    EnsureEntered();
}

void Animator::OnEnable() {
    engine().GetSystem<AnimationSystem>().Add(*this);
    // The first enabling skips the rebind, so a state or parameter set before it is kept. Later
    // ones start over unless keepStateOnDisable is set.
    if (wasEnabled_ && !keepStateOnDisable) {
        Rebind();
    }
    wasEnabled_ = true;
}

void Animator::OnDisable() {
    engine().GetSystem<AnimationSystem>().Remove(*this);
}

// Remembers the full text of each problem, so a mistake that recurs in each frame is logged once
// per animator, while a different name is still reported.
void Animator::ReportOnce(const std::string& problem) const {
    if (!reported_.insert(problem).second) {
        return;
    }
    Log::Write("Animator on '" + gameObject().name() + "': " + problem);
}

// --- playing ------------------------------------------------------------------------------

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureEntered();
    // A higher layer is reported, but the state is still played.
    if (layer > 0) {
        ReportOnce("layer " + std::to_string(layer) + " does not exist (layer 0 is used)");
    }
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        ReportOnce("state '" + std::string(state) + "' does not exist");
        return;
    }
    // With kKeepTime, asking for the state that is already playing changes nothing, so callers may
    // repeat the call each frame. During a fade, or for another state, it starts from the
    // beginning.
    if (normalizedTime == kKeepTime) {
        if (index == current_.index && next_.index < 0) {
            return;
        }
        normalizedTime = 0.0f;
    }
    // Dropping next_ ends a running fade, so the switch is immediate. The start time is a fraction
    // of the state's length: 0.5 in a 2 s state begins at 1 s.
    next_ = {};
    Enter(current_, index, normalizedTime * controller_->state(index).length);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    EnsureEntered();
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        ReportOnce("state '" + std::string(state) + "' does not exist");
        return;
    }
    // Without a duration, or without a state to fade from, the fade becomes a plain cut.
    if (seconds <= 0.0f || current_.index < 0) {
        Play(state, layer, normalizedTime);
        return;
    }
    // current_ remains the outgoing state. If a fade was already running, its incoming state is
    // replaced and the blend starts again at weight 0.
    Enter(next_, index, normalizedTime * controller_->state(index).length);
    fadeElapsed_ = 0.0;
    fadeDuration_ = seconds;
}

// --- parameters ---------------------------------------------------------------------------

int Animator::Parameter(std::string_view name, ParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    // A parameter of another type counts as missing, so SetBool on a trigger changes nothing. The
    // size check covers the const getters, which cannot fill values_ themselves.
    if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type ||
        static_cast<std::size_t>(index) >= values_.size()) {
        ReportOnce("parameter '" + std::string(name) + "' does not exist");
        return -1;
    }
    return index;
}

// The trigger stays set until a transition that tests it is taken, or until ResetTrigger or a
// rebind clears it. Setting it again before that has no further effect.
void Animator::SetTrigger(std::string_view name) {
    EnsureEntered();
    if (const int i = Parameter(name, ParameterType::Trigger); i >= 0) {
        values_[static_cast<std::size_t>(i)] = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    EnsureEntered();
    if (const int i = Parameter(name, ParameterType::Trigger); i >= 0) {
        values_[static_cast<std::size_t>(i)] = 0.0f;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureEntered();
    if (const int i = Parameter(name, ParameterType::Bool); i >= 0) {
        values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    EnsureEntered();
    if (const int i = Parameter(name, ParameterType::Int); i >= 0) {
        // Stored as a float, so whole numbers are exact up to 16777216 in size; larger ones may be
        // rounded.
        values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Int);
    return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<std::size_t>(i)])) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureEntered();
    if (const int i = Parameter(name, ParameterType::Float); i >= 0) {
        values_[static_cast<std::size_t>(i)] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

bool Animator::HasState(std::string_view name) const {
    return controller_ && controller_->FindState(name) >= 0;
}

// --- state info ---------------------------------------------------------------------------

const std::string& Animator::currentStateName() const {
    return current_.index >= 0 ? controller_->state(current_.index).name : EmptyName();
}

const std::string& Animator::nextStateName() const {
    return next_.index >= 0 ? controller_->state(next_.index).name : EmptyName();
}

// Gives the playing time in seconds at the present speed: a 1 s state at speed 2 reports 0.5. At
// speed 0 the plain length is returned instead of dividing by zero.
float Animator::currentStateLength() const {
    if (current_.index < 0) {
        return 0.0f;
    }
    const AnimationState& state = controller_->state(current_.index);
    const float rate = std::fabs(speed * state.speed);
    return rate > 0.0f ? state.length / rate : state.length;
}

// The result is not wrapped, so 2.5 means halfway through the third loop, and a finished one-shot
// goes on beyond 1. A state without length reads 0 at its start and 1 once time has passed.
double Animator::Normalized(int index, double time) const {
    const double length = controller_->state(index).length;
    if (length > kTinyLength) {
        return time / length;
    }
    return time > 0.0 ? 1.0 : 0.0;
}

float Animator::normalizedTime() const {
    return current_.index >= 0 ? static_cast<float>(Normalized(current_.index, current_.time))
                               : 0.0f;
}

// --- update -------------------------------------------------------------------------------

bool Animator::Fire(const AnimationEvent& event, unsigned generation) {
    gameObject().SendMessage(event.message, event.arg, SendMessageOptions::RequireReceiver);
    return generation == generation_ && isActiveAndEnabled();
}

// Moves one slot on and sends the events in the span after the old time up to and including the
// new one. An event at 0.35 is sent by the step from 0.34 to 0.36 and not by the next step from
// 0.36. Returns false if a handler disturbed playback.
bool Animator::AdvanceSlot(Playing& slot, double seconds) {
    const AnimationState& state = controller_->state(slot.index);
    const double from = slot.time;
    const double to = std::max(0.0, from + seconds * state.speed);
    const bool inclusive = slot.fresh;
    // Stored before any event is sent: a handler sees the new time, and a state it enters is not
    // overwritten afterwards.
    slot.time = to;
    slot.fresh = false;
    // Playing backwards moves the time, stopping at 0, but sends no events.
    if (state.events.empty() || to < from) {
        return true;
    }
    const unsigned generation = generation_;
    auto due = [&](double at) { return (at > from || (inclusive && at == from)) && at <= to; };
    const double length = state.length;
    if (!state.loop || length <= kTinyLength) {
        for (const AnimationEvent& event : state.events) {
            if (due(event.time) && !Fire(event, generation)) {
                return false;
            }
        }
        return true;
    }
    // Looping: every event recurs once per loop, at event.time + k * length.
    const auto lastLoop = static_cast<long long>(std::floor(to / length));
    // Begins one loop early, because an event at the very end of a loop falls on the start of the
    // next: with length 1, the end event of loop 0 lies at 1, where a state entered at normalized
    // time 1 begins.
    const long long firstLoop =
        std::max({0LL, static_cast<long long>(std::floor(from / length)) - 1,
                  lastLoop - kMaxLoopsPerUpdate});
    for (long long k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEvent& event : state.events) {
            if (due(event.time + static_cast<double>(k) * length) && !Fire(event, generation)) {
                return false;
            }
        }
    }
    return true;
}

// Order matters here: time and events first, then the end of a fade or a transition check, and the
// pose last, so the pose shows the state chosen in this same frame.
void Animator::Advance(float deltaSeconds) {
    if (!controller_ || !isActiveAndEnabled()) {
        return;
    }
    EnsureEntered();
    if (current_.index < 0) {
        return;
    }
    // An event may replace the controller; the one being played must outlive this update.
    const AnimatorControllerPtr playing = controller_;
    // The animator's speed is applied once here and each state's own speed in AdvanceSlot. The
    // fade runs on this step too, so speed 2 completes a 0.2 s fade in 0.1 s.
    const double step = static_cast<double>(deltaSeconds) * speed;
    // Kept from before the step, since exit times are judged by whether this step passed them.
    const double previousTime = current_.time;
    bool undisturbed = AdvanceSlot(current_, step);
    if (undisturbed && next_.index >= 0) {
        undisturbed = AdvanceSlot(next_, step);
        fadeElapsed_ += step;
        if (undisturbed && fadeElapsed_ >= fadeDuration_) {
            // The incoming state moves over with its time and fresh flag as they are. Going
            // through Enter would mark it fresh again and tell event senders that playback
            // changed.
            current_ = next_;
            next_ = {};
        }
    } else if (undisturbed) {
        // Not reached while a fade runs, so a trigger set during a fade waits until the fade is
        // over.
        CheckTransitions(previousTime);
    }
    ApplyPose();
}

// For a one-shot the answer stays true once the exit time is reached, so a transition may wait
// there for its conditions. For a loop it is true just in the step that passes the exit time.
bool Animator::ExitTimeReached(const AnimatorTransition& transition, double previousTime) const {
    const AnimationState& state = controller_->state(current_.index);
    const double now = Normalized(current_.index, current_.time);
    const double exit = transition.exitTime;
    if (!state.loop || state.length <= kTinyLength) {
        return now >= exit;
    }
    const double before = Normalized(current_.index, previousTime);
    // An exit time beyond the first loop is passed once: 2.5 is met by the step from 2.4 to 2.6
    // and not again as time runs on.
    if (exit > 1.0) {
        return before < exit && now >= exit;
    }
    // Checked once per loop, when the loop's fraction passes the exit time.
    return now >= exit && std::floor(now - exit) > std::floor(before - exit);
}

// All conditions must hold together, and a transition without any passes. A condition whose
// parameter index is out of range fails, which blocks its transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const TransitionCondition& condition : transition.conditions) {
        if (condition.parameterIndex < 0 ||
            static_cast<std::size_t>(condition.parameterIndex) >= values_.size()) {
            return false;
        }
        const float value = values_[static_cast<std::size_t>(condition.parameterIndex)];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0.0f;
                break;
            case ConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                // Compared exactly, which suits whole numbers; a computed float may miss its
                // threshold by rounding.
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Must follow a successful ConditionsHold, which has proved the indices valid; none are checked
// here. Triggers tested just by other transitions stay set.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const TransitionCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameterIndex);
        if (controller_->parameters()[index].type == ParameterType::Trigger) {
            values_[index] = 0.0f;
        }
    }
}

void Animator::StartTransition(const AnimatorTransition& transition) {
    // The offset is a fraction of the target state's length: 0.25 into a 2 s state starts at 0.5
    // s.
    const double start = transition.offset * controller_->state(transition.toIndex).length;
    if (transition.duration <= 0.0f) {
        next_ = {};
        Enter(current_, transition.toIndex, start);
        return;
    }
    Enter(next_, transition.toIndex, start);
    fadeElapsed_ = 0.0;
    fadeDuration_ = transition.duration;
}

// Takes at most one transition per call, the first in list order that passes all checks.
void Animator::CheckTransitions(double previousTime) {
    const std::vector<AnimatorTransition>& transitions = controller_->transitions();
    // Any-state transitions are looked at first, then those leaving the current state.
    for (const bool anyState : {true, false}) {
        for (const AnimatorTransition& transition : transitions) {
            const bool matches =
                anyState ? transition.fromIndex < 0 : transition.fromIndex == current_.index;
            if (!matches) {
                continue;
            }
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target again and again.
            if (anyState && transition.toIndex == current_.index &&
                !transition.canTransitionToSelf) {
                continue;
            }
            if (transition.hasExitTime && !ExitTimeReached(transition, previousTime)) {
                continue;
            }
            if (!ConditionsHold(transition)) {
                continue;
            }
            ConsumeTriggers(transition);
            StartTransition(transition);
            return;
        }
    }
}

// --- pose ---------------------------------------------------------------------------------

GameObject* Animator::ResolveTarget(const std::string& path) {
    if (path.empty()) {
        return &gameObject();
    }
    auto cached = std::find_if(targets_.begin(), targets_.end(),
                               [&](const TargetCache& c) { return c.path == path; });
    if (cached != targets_.end()) {
        if (GameObject* object = cached->object.Get()) {
            return object;
        }
    }
    Transform* found = transform().Find(path);
    if (found == nullptr) {
        ReportOnce("child '" + path + "' does not exist");
        return nullptr;
    }
    // The entry was found but its object is gone, so it is pointed at the new child instead of
    // adding a second entry for the same path.
    if (cached != targets_.end()) {
        cached->object = &found->gameObject();
    } else {
        targets_.push_back({path, &found->gameObject()});
    }
    return &found->gameObject();
}

// Records the transform's value the first time a target and property are asked for and returns
// that same value from then on. Reading the transform anew each frame would add the offset to an
// already moved object, which would drift away. The pointer leads into rests_, so use it before
// the next call, which may add an entry and move the storage.
const float* Animator::RestValue(GameObject& target, TrackProperty property) {
    for (const Rest& rest : rests_) {
        if (rest.property == property && rest.object == &target) {
            return rest.value;
        }
    }
    // Entries of vanished objects are dropped when a new one is added, which keeps the list from
    // growing without end.
    std::erase_if(rests_, [](const Rest& rest) { return !rest.object; });
    const Transform& transform = target.transform();
    Rest rest{&target, property, {0.0f, 0.0f}};
    if (property == TrackProperty::LocalPosition) {
        rest.value[0] = transform.localPosition().x;
        rest.value[1] = transform.localPosition().y;
    } else if (property == TrackProperty::LocalScale) {
        rest.value[0] = transform.localScale().x;
        rest.value[1] = transform.localScale().y;
    } else {
        rest.value[0] = transform.localRotation();
    }
    rests_.push_back(rest);
    return rests_.back().value;
}

// Position and rotation keys are offsets, scale keys are factors: a rest y of 3 with key 0.2 gives
// 3.2, a rest scale of 2 with key 1.1 gives 2.2. For rotation the second rest value is 0, so the
// shared addition leaves it alone. Other properties stay as sampled.
void Animator::MakeAbsolute(Sample& sample) {
    switch (sample.property) {
        case TrackProperty::LocalPosition:
        case TrackProperty::LocalRotation: {
            const float* rest = RestValue(*sample.target, sample.property);
            sample.value[0] += rest[0];
            sample.value[1] += rest[1];
            break;
        }
        case TrackProperty::LocalScale: {
            const float* rest = RestValue(*sample.target, sample.property);
            sample.value[0] *= rest[0];
            sample.value[1] *= rest[1];
            break;
        }
        default:
            break;
    }
}

// Fills the list with one value per usable track and writes nothing to the objects, so two states
// can be sampled and blended first. Sprite samples point into the controller's keys, so the
// controller must stay alive while the list is in use.
void Animator::SampleState(const Playing& slot, std::vector<Sample>& out) {
    out.clear();
    const AnimationState& state = controller_->state(slot.index);
    double time = slot.time;
    // A loop wraps its time, so 1.5 s in a 0.6 s loop samples at 0.3 s. A one-shot stops at its
    // length and thus holds its last pose.
    if (state.loop && state.length > kTinyLength) {
        time = std::fmod(time, static_cast<double>(state.length));
    } else {
        time = std::min(time, static_cast<double>(state.length));
    }
    for (const AnimationTrack& track : state.tracks) {
        if (track.keys.empty()) {
            continue;
        }
        Sample sample;
        sample.target = ResolveTarget(track.path);
        if (sample.target == nullptr) {
            continue;
        }
        sample.property = track.property;
        SampleTrack(track, time, sample.value, sample.sprite);
        if (track.relative) {
            MakeAbsolute(sample);
        }
        out.push_back(sample);
    }
}

// Samples the current state, blends the incoming one over it and then writes the result, so a
// property that both states animate is not set to the old value first.
void Animator::ApplyPose() {
    EnsureEntered();
    if (current_.index < 0) {
        return;
    }
    SampleState(current_, pose_);
    if (next_.index >= 0) {
        // For a 0.2 s fade, 0.05 s in, the weight is 0.25: an alpha going from 1 to 0 is written
        // as 0.75.
        SampleState(next_, fadePose_);
        const float weight =
            fadeDuration_ > 0.0
                ? static_cast<float>(std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0))
                : 1.0f;
        for (const Sample& incoming : fadePose_) {
            auto same = std::find_if(pose_.begin(), pose_.end(), [&](const Sample& s) {
                return s.target == incoming.target && s.property == incoming.property;
            });
            // A property that just the incoming state animates has nothing to blend with and
            // applies in full from the start of the fade.
            if (same == pose_.end()) {
                pose_.push_back(incoming);
                continue;
            }
            // Sprites and active flags have no values in between, so they switch over at the
            // middle of the fade.
            if (incoming.property == TrackProperty::Sprite ||
                incoming.property == TrackProperty::Active) {
                if (weight >= 0.5f) {
                    *same = incoming;
                }
                continue;
            }
            // Rotation is blended as a plain number: from 350 to 10 it passes through 180 and does
            // not take the short way round.
            for (int c = 0; c < 4; ++c) {
                same->value[c] = Lerp(same->value[c], incoming.value[c], weight);
            }
        }
    }
    for (const Sample& sample : pose_) {
        GameObject& target = *sample.target;
        const float* v = sample.value;
        switch (sample.property) {
            case TrackProperty::LocalPosition:
                target.transform().SetLocalPosition({v[0], v[1]});
                break;
            case TrackProperty::LocalScale:
                target.transform().SetLocalScale({v[0], v[1]});
                break;
            case TrackProperty::LocalRotation:
                target.transform().SetLocalRotation(v[0]);
                break;
            case TrackProperty::Alpha:
                // The write functions return false when the target has nothing that can take the
                // value. That is reported once, and the remaining samples are still written.
                if (!WriteAlpha(target, v[0])) {
                    ReportOnce("'" + target.name() + "' has nothing to fade");
                }
                break;
            case TrackProperty::Color:
                if (!WriteTint(target, Color{v[0], v[1], v[2], v[3]})) {
                    ReportOnce("'" + target.name() + "' has nothing to tint");
                }
                break;
            case TrackProperty::Sprite:
                if (!WriteSprite(target, *sample.sprite)) {
                    ReportOnce("'" + target.name() + "' has no sprite to change");
                }
                break;
            case TrackProperty::Active:
                // Set just on a change, so a track that holds its value does not call SetActive
                // again in each frame.
                if (target.activeSelf() != (v[0] != 0.0f)) {
                    target.SetActive(v[0] != 0.0f);
                }
                break;
        }
    }
}

}  // namespace engine
