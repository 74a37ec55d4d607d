/*
 * Builds looks by describing one state on a throwaway AnimatorController::Builder and copying that
 * state out of the finished controller. This way the looks get the builder's key sorting and
 * checks without filling in an AnimationState by hand. The controller functions at the end put
 * such states into a new builder, where transitions refer to them by name, so the names passed in
 * and the names in the transitions must agree.
 */
#include "platform/anim/animation_looks.h"

namespace engine {

namespace {

// The state is copied because the controller that holds it is released on return. The builder must
// hold at least one state, since front() of an empty list is undefined.
AnimationState Take(AnimatorController::Builder& builder) {
    AnimatorControllerPtr built = builder.Build();
    return built->states().front();
}

// A state of length 0 with a single key per track, so it has one pose: scale 0 and alpha 0.
AnimationState HiddenState() {
    AnimatorController::Builder builder;
    builder.State("Hidden", 0.0f).Scale(0.0f, 0.0f).Alpha(0.0f, 0.0f);
    return Take(builder);
}

}  // namespace

// With the default 0.35 s the scale peaks at 1.1 after 0.245 s and settles at 1 at 0.35 s, while
// alpha is already full at 0.175 s and is held there by the last key.
AnimationState PopUpOpenState(std::string name, float seconds, std::string endEvent) {
    AnimatorController::Builder builder;
    builder.State(std::move(name), seconds)
        .Scale(0.0f, 0.0f, Ease::OutQuad)
        .Scale(seconds * 0.7f, 1.1f, Ease::InOutSine)
        .Scale(seconds, 1.0f)
        .Alpha(0.0f, 0.0f)
        .Alpha(seconds * 0.5f, 1.0f)
        .Alpha(seconds, 1.0f);
    if (!endEvent.empty()) {
        builder.Event(seconds, std::move(endEvent));
    }
    return Take(builder);
}

// The keys are absolute: closing starts from scale 1 and alpha 1, whatever an unfinished opening
// had reached.
AnimationState PopUpCloseState(std::string name, float seconds, std::string endEvent) {
    AnimatorController::Builder builder;
    builder.State(std::move(name), seconds)
        .Scale(0.0f, 1.0f, Ease::InBack)
        .Scale(seconds, 0.0f)
        .Alpha(0.0f, 1.0f)
        .Alpha(seconds, 0.0f);
    if (!endEvent.empty()) {
        builder.Event(seconds, std::move(endEvent));
    }
    return Take(builder);
}

AnimationState PulseState(std::string name, float period, float amount) {
    AnimatorController::Builder builder;
    // Relative has to come after State, which resets it, and before the first key, which fixes it
    // for the track. The first and last keys match, so the loop repeats without a jump.
    builder.State(std::move(name), period, true)
        .Relative()
        .Scale(0.0f, 1.0f, Ease::InOutSine)
        .Scale(period * 0.5f, amount, Ease::InOutSine)
        .Scale(period, 1.0f);
    return Take(builder);
}

AnimationState BounceState(std::string name, float period, float height) {
    AnimatorController::Builder builder;
    builder.State(std::move(name), period, true)
        .Relative()
        .Position(0.0f, {0.0f, 0.0f}, Ease::OutQuad)
        .Position(period * 0.5f, {0.0f, height}, Ease::InQuad)
        .Position(period, {0.0f, 0.0f});
    return Take(builder);
}

AnimationState BlinkState(std::string name, float period, float lowAlpha) {
    AnimatorController::Builder builder;
    // Not relative, unlike the pulse and the bounce: alpha returns to 1 itself, not to the value
    // the object had before.
    builder.State(std::move(name), period, true)
        .Alpha(0.0f, 1.0f, Ease::InOutSine)
        .Alpha(period * 0.5f, lowAlpha, Ease::InOutSine)
        .Alpha(period, 1.0f);
    return Take(builder);
}

AnimationState ShakeState(std::string name, float seconds, float degrees) {
    AnimatorController::Builder builder;
    builder.State(std::move(name), seconds).Relative();
    // Swings that shrink towards the end, so the object settles instead of stopping dead.
    const float swings[] = {
        0.0f, degrees, -degrees, degrees * 0.6f, -degrees * 0.6f, degrees * 0.25f, 0.0f};
    constexpr int kKeys = static_cast<int>(std::size(swings));
    for (int i = 0; i < kKeys; ++i) {
        // Dividing by one less than the key count puts the last key at the end of the state. With
        // 0.4 s and 10 degrees, key 3 is 6 degrees at 0.4 * 3 / 6 = 0.2 s.
        builder.Rotation(seconds * static_cast<float>(i) / static_cast<float>(kKeys - 1), swings[i],
                         Ease::InOutSine);
    }
    return Take(builder);
}

AnimationState FadeState(std::string name, float seconds, float from, float to) {
    AnimatorController::Builder builder;
    builder.State(std::move(name), seconds).Alpha(0.0f, from).Alpha(seconds, to);
    return Take(builder);
}

AnimationState FadeInState(std::string name, float seconds) {
    return FadeState(std::move(name), seconds, 0.0f, 1.0f);
}

AnimationState FadeOutState(std::string name, float seconds) {
    return FadeState(std::move(name), seconds, 1.0f, 0.0f);
}

// Each If belongs to the transition named just before it. Any-state transitions are checked in the
// order added, so with both triggers set "Open" starts first and "tClose" stays set for a later
// check.
AnimatorControllerPtr PopUpTriggerController(float openSeconds, float closeSeconds) {
    return AnimatorController::Builder("PopUp")
        .Trigger("tOpen")
        .Trigger("tClose")
        .Add(HiddenState())
        .Add(PopUpOpenState("Open", openSeconds, "MenuOpened"))
        .Add(PopUpCloseState("Close", closeSeconds, "MenuClosed"))
        .AnyState("Open")
        .If("tOpen")
        .AnyState("Close")
        .If("tClose")
        .Default("Hidden")
        .Build();
}

// Nothing leads back to "Hidden": a finished "Close" already rests at scale 0 and alpha 0, and
// "Open" can start from there again.
AnimatorControllerPtr PanelBoolController(float openSeconds, float closeSeconds) {
    return AnimatorController::Builder("Panel")
        .Bool("IsOpen")
        .Add(HiddenState())
        .Add(PopUpOpenState("Open", openSeconds, {}))
        .Add(PopUpCloseState("Close", closeSeconds, {}))
        .Transition("Hidden", "Open")
        .If("IsOpen")
        .Transition("Open", "Close")
        .IfNot("IsOpen")
        .Transition("Close", "Open")
        .If("IsOpen")
        .Default("Hidden")
        .Build();
}

AnimatorControllerPtr LoopController(AnimationState state) {
    // The name is copied into the builder before Add moves the state away. Loop comes after Add
    // because it changes the state added last, and it makes even a one-shot state such as a shake
    // repeat.
    return AnimatorController::Builder(state.name)
        .Add(std::move(state))
        .Loop(true)
        .Decorative()
        .Build();
}

}  // namespace engine
