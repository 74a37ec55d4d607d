/*
 * Runs Animators inside a real Engine and checks what they do to the object, to a listening
 * component and to the log. The fixture's Make puts a listener and an animator on a new object,
 * and Step advances the engine in frames of 1/60 s until the asked time is covered. Between steps
 * the tests set parameters or start states, then read the state name, the transform or the
 * messages the listener recorded.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/anim/animation_looks.h"
#include "platform/anim/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"

namespace {

using engine::AnimatorController;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// Answers the pop-up messages by counting them, like a menu script would.
class MenuListener : public engine::Component {
  public:
    int opened = 0;
    int closed = 0;
    std::vector<std::string> calls;
    void MenuOpened() {
        ++opened;
        calls.push_back("MenuOpened");
    }
    void MenuClosed() {
        ++closed;
        calls.push_back("MenuClosed");
        // Hides its own object while the animator is still sending events, which the tests of
        // closing and of interrupted events depend on.
        gameObject().SetActive(false);
    }
    void Hit(int n) { calls.push_back("Hit " + std::to_string(n)); }
    const engine::MessageTable& Messages() const override {
        static const auto table = engine::MessageTable()
                                      .On("MenuOpened", &MenuListener::MenuOpened)
                                      .On("MenuClosed", &MenuListener::MenuClosed)
                                      .On("Hit", &MenuListener::Hit);
        return table;
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    void Step(float seconds) {
        // The margin absorbs rounding in the summed float: 0.1 s is meant to be 6 frames, and a
        // sum just below 0.1 would otherwise add a seventh.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            engine.Frame(kFrame);
        }
    }
    engine::Animator& Make(engine::AnimatorControllerPtr controller,
                           const std::string& name = "Animated") {
        // A second call makes another object, and `object` and `listener` then point to the newest
        // one. The listener goes on before the animator, so it is there for the very first event.
        object = &engine.CreateObject(name);
        listener = &object->AddComponent<MenuListener>();
        return object->AddComponent<engine::Animator>(std::move(controller));
    }

    // Declared before the engine, so it is built first and destroyed last and can capture what is
    // logged while the engine starts and ends.
    engine::Log::Capture log;
    engine::Engine engine;
    engine::GameObject* object = nullptr;
    MenuListener* listener = nullptr;
};

// Opening takes 0.3 s and closing 0.2 s. A check 0.1 s after the trigger therefore finds the state
// entered and the trigger used up, but the end event not yet sent.
TEST_F(AnimatorTest, PopUpOpensWithItsEndEventAndClosesHidingItself) {
    auto& animator = Make(engine::PopUpTriggerController(0.3f, 0.2f), "PopUpPause");
    auto& group = object->AddComponent<engine::CanvasGroup>();
    Step(0.2f);
    EXPECT_TRUE(animator.IsName("Hidden"));
    EXPECT_EQ(object->transform().localScale(), Vec2(0, 0));

    animator.SetTrigger("tOpen");
    Step(0.1f);
    EXPECT_TRUE(animator.IsName("Open"));
    EXPECT_FALSE(animator.IsTriggerSet("tOpen"));
    EXPECT_EQ(listener->opened, 0);
    Step(1.0f);
    EXPECT_EQ(listener->opened, 1);
    EXPECT_EQ(object->transform().localScale(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);

    animator.SetTrigger("tClose");
    Step(1.0f);
    EXPECT_EQ(listener->closed, 1);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"MenuOpened", "MenuClosed"}));

    // Shown again, it starts over from its default state and opens again.
    object->SetActive(true);
    // No frame has run since the object was shown, so the return to the default state must happen
    // on activation itself.
    EXPECT_TRUE(animator.IsName("Hidden"));
    animator.SetTrigger("tOpen");
    Step(0.5f);
    EXPECT_EQ(listener->opened, 2);
}

// Both transitions wait for the same trigger. Half a second gives about 30 frames in which a
// trigger left set would lead on to C, so staying in B proves it was cleared.
TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionOnly) {
    auto controller = AnimatorController::Builder()
                          .Trigger("tNext")
                          .State("A", 1.0f)
                          .State("B", 1.0f)
                          .State("C", 1.0f)
                          .Transition("A", "B")
                          .If("tNext")
                          .Transition("B", "C")
                          .If("tNext")
                          .Build();
    auto& animator = Make(controller);
    Step(0.1f);
    animator.SetTrigger("tNext");
    Step(0.5f);
    EXPECT_TRUE(animator.IsName("B"));
    EXPECT_FALSE(animator.IsTriggerSet("tNext"));

    // A trigger nobody can use stays set until it is used or reset.
    auto& other = engine.CreateObject("Other").AddComponent<engine::Animator>(controller);
    other.Play("C");
    other.SetTrigger("tNext");
    Step(0.5f);
    EXPECT_TRUE(other.IsTriggerSet("tNext"));
    other.ResetTrigger("tNext");
    EXPECT_FALSE(other.IsTriggerSet("tNext"));
}

struct EventCase {
    float length;
    float eventTime;
    bool loop;
    float run;
    int expected;

    friend void PrintTo(const EventCase& c, std::ostream* os) {
        *os << "length " << c.length << " event " << c.eventTime << (c.loop ? " loop" : " once")
            << " run " << c.run;
    }
};

class AnimatorEventTest : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

// The argument 7 must reach the listener along with the name, so the recorded text is "Hit 7".
TEST_P(AnimatorEventTest, EventFiresOncePerPass) {
    const EventCase& c = GetParam();
    auto controller = AnimatorController::Builder()
                          .State("S", c.length, c.loop)
                          .Event(c.eventTime, "Hit", 7)
                          .Build();
    Make(controller);
    Step(c.run);
    EXPECT_EQ(static_cast<int>(listener->calls.size()), c.expected);
    if (!listener->calls.empty()) {
        EXPECT_EQ(listener->calls.front(), "Hit 7");
    }
}

// The looping cases run 2.01 s, which becomes 121 frames, one past the end of the fourth 0.5 s
// pass. An event at the loop end is thus clearly reached at 2.0 s, while a fifth one, at 2.25 s or
// later, is not.
INSTANTIATE_TEST_SUITE_P(
    Events, AnimatorEventTest,
    ::testing::Values(EventCase{0.5f, 0.5f, false, 3.0f, 1},    // at the end, once
                      EventCase{0.25f, 0.25f, false, 0.2f, 0},  // not reached yet
                      EventCase{0.5f, 0.0f, false, 1.0f, 1},    // at the start
                      EventCase{0.5f, 0.25f, true, 2.01f, 4},   // once per loop
                      EventCase{0.5f, 0.5f, true, 2.01f, 4},    // loop end
                      EventCase{0.0f, 0.0f, false, 1.0f, 1}));  // empty state

TEST_F(AnimatorTest, EventThatDisablesStopsTheOthersOfThatUpdate) {
    auto controller = AnimatorController::Builder()
                          .State("S", 0.1f)
                          .Event(0.05f, "MenuClosed")
                          .Event(0.06f, "MenuOpened")
                          .Build();
    Make(controller);
    // A single 0.2 s frame passes both event times, so both are due in one update. Frames of 1/60
    // s would put them in different updates.
    engine.Frame(0.2f);
    EXPECT_EQ(listener->calls, std::vector<std::string>{"MenuClosed"});
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirTimeAndConditions) {
    auto controller = AnimatorController::Builder()
                          .Bool("bGo")
                          .State("Intro", 1.0f)
                          .State("Idle", 0.5f, true)
                          .State("Done", 1.0f)
                          .Transition("Intro", "Idle")
                          .ExitTime(1.0f)
                          .Transition("Idle", "Done")
                          .ExitTime(0.5f)
                          .If("bGo")
                          .Build();
    auto& animator = Make(controller);
    Step(0.5f);
    EXPECT_TRUE(animator.IsName("Intro"));
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.05f);
    Step(0.55f);
    EXPECT_TRUE(animator.IsName("Idle"));
    // Idle passes its exit time several times here, but without bGo that is not enough.
    Step(2.0f);
    EXPECT_TRUE(animator.IsName("Idle"));
    animator.SetBool("bGo", true);
    EXPECT_TRUE(animator.GetBool("bGo"));
    // Longer than one 0.5 s loop, so the exit time comes round whatever the phase was when bGo was
    // set.
    Step(0.6f);
    EXPECT_TRUE(animator.IsName("Done"));
}

// Each state holds a constant position, so x shows the blend weight directly: 0.25 s into a 0.5 s
// fade gives 5. The tolerance of 0.5 covers one frame, which moves x by about 0.33.
TEST_F(AnimatorTest, CrossFadeBlendsThenSettles) {
    auto controller = AnimatorController::Builder()
                          .State("Left", 1.0f, true)
                          .Position(0.0f, {0, 0})
                          .Position(1.0f, {0, 0})
                          .State("Right", 1.0f, true)
                          .Position(0.0f, {10, 0})
                          .Position(1.0f, {10, 0})
                          .Build();
    auto& animator = Make(controller);
    Step(0.1f);
    animator.CrossFade("Right", 0.5f);
    Step(0.25f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.nextStateName(), "Right");
    EXPECT_NEAR(object->transform().localPosition().x, 5.0f, 0.5f);
    Step(0.5f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.IsName("Right"));
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 10.0f);
}

// Greater is strict: phase 1 leaves the animator in A, and 2 starts the 0.2 s blend from any
// state. Halfway through, the scale only has to lie strictly between 1 and 3.
TEST_F(AnimatorTest, TransitionWithDurationCrossFades) {
    auto controller = AnimatorController::Builder()
                          .Int("phase")
                          .State("A", 1.0f)
                          .Scale(0.0f, 1.0f)
                          .State("B", 1.0f)
                          .Scale(0.0f, 3.0f)
                          .AnyState("B")
                          .Greater("phase", 1)
                          .Duration(0.2f)
                          .Build();
    auto& animator = Make(controller);
    animator.SetInteger("phase", 1);
    Step(0.1f);
    EXPECT_TRUE(animator.IsName("A"));
    animator.SetInteger("phase", 2);
    EXPECT_EQ(animator.GetInteger("phase"), 2);
    Step(0.1f);
    EXPECT_TRUE(animator.IsInTransition());
    const float midway = object->transform().localScale().x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 3.0f);
    Step(0.3f);
    EXPECT_TRUE(animator.IsName("B"));
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 3.0f);
}

TEST_F(AnimatorTest, ChildTracksAndPlayFromStart) {
    auto controller = AnimatorController::Builder()
                          .State("Idle", 1.0f)
                          .State("Cheers", 1.0f)
                          .Child("Panel/Title")
                          .Scale(0.0f, 0.0f)
                          .Scale(1.0f, 2.0f)
                          .Build();
    auto& animator = Make(controller);
    // The children are created after the animator, yet the track's path "Panel/Title" must still
    // find them by name.
    auto& panel = engine.CreateObject("Panel", &object->transform());
    auto& title = engine.CreateObject("Title", &panel.transform());
    animator.Play("Cheers", 0, 0.5f);
    engine.Frame(kFrame);
    // Half of the 0 to 2 scale is 1, and one more frame adds 2 * 1/60, so about 1.033.
    EXPECT_NEAR(title.transform().localScale().x, 1.0f + 2.0f * kFrame, 1e-3f);
    animator.Play("Cheers");  // already playing: continues
    engine.Frame(kFrame);
    EXPECT_GT(animator.normalizedTime(), 0.5f);
    animator.Play("Cheers", 0, 0.0f);  // from its start
    engine.Frame(kFrame);
    EXPECT_LT(animator.normalizedTime(), 0.1f);
    EXPECT_FLOAT_EQ(animator.currentStateLength(), 1.0f);
    animator.speed = 2.0f;
    EXPECT_FLOAT_EQ(animator.currentStateLength(), 0.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorFreezes) {
    auto& animator = Make(engine::LoopController(engine::PulseState("Pulse", 1.0f, 1.5f)));
    Step(0.2f);
    // Set before disabling, so the state survives. At 0.2 s into a 1 s pulse the scale is in
    // motion, so an animator that kept running would be noticed.
    animator.keepStateOnDisable = true;
    const float before = animator.normalizedTime();
    const Vec2 scale = object->transform().localScale();
    animator.SetEnabled(false);
    Step(0.5f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), before);
    EXPECT_EQ(object->transform().localScale(), scale);
    animator.SetEnabled(true);
    Step(0.1f);
    EXPECT_GT(animator.normalizedTime(), before);
}

TEST_F(AnimatorTest, RelativeLooksMoveAroundWhereTheObjectRests) {
    auto& animator = Make(engine::LoopController(engine::BounceState("Bounce", 1.0f, 0.5f)));
    // Moved only after the animator was added, so the resting place must be read no earlier than
    // the first frame.
    object->transform().SetLocalPosition({3, 2});
    auto& pulsing = engine.CreateObject("Big");
    pulsing.transform().SetLocalScale({2, 2});
    pulsing.AddComponent<engine::Animator>(
        engine::LoopController(engine::PulseState("Pulse", 1.0f, 1.5f)));
    Step(0.5f);
    EXPECT_TRUE(animator.IsName("Bounce"));
    EXPECT_NEAR(object->transform().localPosition().x, 3.0f, 1e-4f);
    // Halfway through the loop the bounce adds 0.5 to 2 and the pulse multiplies 2 by 1.5; at the
    // end both are back at rest.
    EXPECT_NEAR(object->transform().localPosition().y, 2.5f, 0.01f);
    EXPECT_NEAR(pulsing.transform().localScale().x, 3.0f, 0.01f);
    Step(0.5f);
    EXPECT_NEAR(object->transform().localPosition().y, 2.0f, 0.01f);
    EXPECT_NEAR(pulsing.transform().localScale().x, 2.0f, 0.01f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
    auto& animator = Make(engine::PopUpTriggerController(), "Menu");
    animator.SetTrigger("tMissing");
    animator.SetTrigger("tMissing");
    animator.SetBool("tOpen", true);  // a trigger, not a bool
    animator.Play("Nowhere");
    EXPECT_FALSE(animator.GetBool("bNothing"));
    Step(0.1f);
    EXPECT_TRUE(animator.IsName("Hidden"));
    // The same unknown trigger was set twice, but just one line may name it, so a script that sets
    // it each frame does not flood the log.
    int missing = 0;
    for (const std::string& line : log.Lines()) {
        missing += line.find("'tMissing' does not exist") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(log.Contains("Animator on 'Menu': state 'Nowhere' does not exist"));
    EXPECT_TRUE(log.Contains("parameter 'tOpen' does not exist"));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLogged) {
    // Hides the fixture's `object`; it has no listener, so the event has nobody to answer it.
    auto& object = engine.CreateObject("Lonely");
    object.AddComponent<engine::Animator>(
        AnimatorController::Builder().State("S", 0.1f).Event(0.1f, "NobodyHome").Build());
    Step(0.3f);
    EXPECT_TRUE(log.Contains("NobodyHome"));
}

TEST_F(AnimatorTest, BuilderDropsTransitionsToUnknownStates) {
    auto controller = AnimatorController::Builder("Broken")
                          .State("A", 1.0f)
                          .Transition("A", "Ghost")
                          .Default("Missing")
                          .Build();
    EXPECT_TRUE(controller->transitions().empty());
    // An unknown default falls back to index 0, the first state added.
    EXPECT_EQ(controller->defaultState(), 0);
    EXPECT_TRUE(log.Contains("'Ghost'"));
    EXPECT_TRUE(log.Contains("default state 'Missing'"));
}

TEST_F(AnimatorTest, TintAndSpriteTracksDriveTheSpriteRenderer) {
    auto dull = std::make_shared<engine::Sprite>();
    auto sprite = std::make_shared<engine::Sprite>();
    auto controller = AnimatorController::Builder()
                          .State("Flash", 1.0f)
                          .Tint(0.0f, engine::Color::White())
                          .Tint(1.0f, engine::Color{1, 0, 0, 1})
                          .SpriteKey(0.0f, dull)
                          .SpriteKey(0.5f, sprite)
                          .Build();
    Make(controller);
    auto& renderer = object->AddComponent<engine::SpriteRenderer>();
    Step(0.25f);
    EXPECT_EQ(renderer.sprite, dull);  // stepped: no blend between keys
    // 1.25 s in total: the state does not loop, so colour and sprite stay at their last keys.
    Step(1.0f);
    EXPECT_EQ(renderer.color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.sprite, sprite);
}

}  // namespace
