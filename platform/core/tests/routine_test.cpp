/*
 * Runs coroutines on a component inside an engine that is stepped by hand at 60 frames per second,
 * and checks from the strings they log where each one paused and resumed. StartRoutine runs a body
 * up to its first wait, and the later steps come from calls to Frames. Each test builds its own
 * engine, so clocks and running routines do not carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Routine;

constexpr float kFrame = 1.0f / 60.0f;

class Steps : public engine::Component {
  public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Waits() {
        log.push_back("begin");
        co_await engine::NextFrame();
        log.push_back("next frame");
        co_await engine::Wait(0.5f);
        log.push_back("half second");
        // The predicate captures this, so the component has to outlive the wait.
        co_await engine::Until([this] { return flag; });
        log.push_back("flag");
    }
    Routine Child() {
        log.push_back("child begin");
        co_await engine::Wait(0.1f);
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent begin");
        co_await Child();
        log.push_back("parent end");
    }
    // Has no end of its own, so a test that starts it must end it from outside: by deactivation,
    // StopRoutine or destruction.
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await engine::NextFrame();
        }
    }
    Routine EndOfFrameThenFixed() {
        co_await engine::EndOfFrame();
        log.push_back("end of frame " + std::to_string(engine().time().frameCount));
        co_await engine::FixedStep();
        log.push_back("fixed");
    }
    Routine StopsItsOwnObject() {
        co_await engine::NextFrame();
        gameObject().SetActive(false);
        log.push_back("after deactivate");  // the routine runs on to its next wait
        // With its object inactive the routine is dropped at this wait, so the line after it is
        // not reached.
        co_await engine::NextFrame();
        log.push_back("never");
    }
};

void Frames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine.Frame(kFrame);
    }
}

TEST(Routine, RunsAtOnceThenResumesAfterItsWaits) {
    Engine engine;
    auto& steps = engine.CreateObject("R").AddComponent<Steps>();
    const auto id = steps.StartRoutine(steps.Waits());
    EXPECT_EQ(steps.log, (std::vector<std::string>{"begin"}));
    Frames(engine, 1);
    EXPECT_EQ(steps.log.back(), "next frame");
    // 29 frames make about 0.483 s, still short of the half second.
    Frames(engine, 29);
    EXPECT_EQ(steps.log.back(), "next frame");
    // The total is now 31 frames, about 0.517 s. The spare frame is there because thirty rounded
    // additions of 1/60 may land just below 0.5.
    Frames(engine, 2);
    EXPECT_EQ(steps.log.back(), "half second");
    Frames(engine, 5);
    EXPECT_TRUE(steps.IsRoutineRunning(id));
    steps.flag = true;
    Frames(engine, 1);
    EXPECT_EQ(steps.log.back(), "flag");
    EXPECT_FALSE(steps.IsRoutineRunning(id));
}

TEST(Routine, AwaitsAnotherRoutineToItsEnd) {
    Engine engine;
    auto& steps = engine.CreateObject("R").AddComponent<Steps>();
    steps.StartRoutine(steps.Parent());
    EXPECT_EQ(steps.log, (std::vector<std::string>{"parent begin", "child begin"}));
    // The child waits 0.1 s, which is six frames, so ten leave room for rounding and for the
    // parent to go on.
    Frames(engine, 10);
    EXPECT_EQ(steps.log,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST(Routine, StoppedByDeactivationAndByItsOwner) {
    Engine engine;
    GameObject& object = engine.CreateObject("R");
    auto& steps = object.AddComponent<Steps>();
    steps.StartRoutine(steps.Forever());
    Frames(engine, 3);
    const auto ticks = steps.log.size();
    object.SetActive(false);
    Frames(engine, 3);
    EXPECT_EQ(steps.log.size(), ticks);
    object.SetActive(true);
    Frames(engine, 3);
    EXPECT_EQ(steps.log.size(), ticks);  // deactivation ended it for good

    const auto id = steps.StartRoutine(steps.Forever());
    Frames(engine, 1);
    steps.StopRoutine(id);
    const auto after = steps.log.size();
    Frames(engine, 3);
    EXPECT_EQ(steps.log.size(), after);
}

TEST(Routine, CanDeactivateItsOwnObjectSafely) {
    Engine engine;
    auto& steps = engine.CreateObject("R").AddComponent<Steps>();
    steps.StartRoutine(steps.StopsItsOwnObject());
    Frames(engine, 5);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"after deactivate"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST(Routine, RefusedOnAnInactiveObject) {
    Engine engine;
    GameObject& object = engine.CreateObject("R");
    auto& steps = object.AddComponent<Steps>();
    object.SetActive(false);
    // The returned id tests false, and the empty log below shows that the body did not even run to
    // its first wait.
    EXPECT_FALSE(steps.StartRoutine(steps.Forever()));
    EXPECT_TRUE(steps.log.empty());
}

TEST(Routine, EndOfFrameResumesInTheSameFrameAndFixedStepAfterPhysics) {
    Engine engine;
    auto& steps = engine.CreateObject("R").AddComponent<Steps>();
    // This frame takes number 1, so the routine started after it should report frame 2.
    Frames(engine, 1);
    steps.StartRoutine(steps.EndOfFrameThenFixed());
    Frames(engine, 1);
    // Fatal on failure, because front() on an empty vector is undefined.
    ASSERT_FALSE(steps.log.empty());
    EXPECT_EQ(steps.log.front(), "end of frame 2");
    // A frame of about 0.0167 s is shorter than the default fixed step of 0.02 s, so a single
    // frame may hold no step. Three frames cover 0.05 s.
    Frames(engine, 3);
    EXPECT_EQ(steps.log.back(), "fixed");
}

TEST(Routine, EndsWithItsDestroyedObject) {
    Engine engine;
    GameObject& object = engine.CreateObject("R");
    auto& steps = object.AddComponent<Steps>();
    steps.StartRoutine(steps.Forever());
    engine.Destroy(&object);
    Frames(engine, 3);
    // Only the engine is asked here, since the references to the object and its component may no
    // longer be used after Destroy.
    EXPECT_EQ(engine.routines().Count(), 0u);
}

}  // namespace
