/*
 * Checks the order and timing of component callbacks by running a real Engine frame by frame. Most
 * tests build a few objects, call Frame and compare a journal of "name:Call" strings with the
 * exact expected sequence. Others check references, object counts or step counters after a known
 * amount of simulated time. The last test covers the bounds and seeding of the random generator
 * and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Waits below are counted in frames of this length, so changing it also changes what the loop
// counts mean.
constexpr float kFrame = 1.0f / 60.0f;

// Writes every life-cycle call to a shared journal as "name:Call".
class Journal : public engine::Component {
  public:
    // The vector is held by reference, so several components can write into one list and their
    // relative order can be compared.
    explicit Journal(std::vector<std::string>& out) : out_(out) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) { out_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& out_;
};

// Awake and OnEnable come as a pair for each object, while Start, Update and LateUpdate each
// finish for both objects before the next phase begins.
TEST(Lifecycle, TwoObjectsCreatedInOneFrameRunInCreationOrder) {
    Engine engine;
    std::vector<std::string> journal;
    engine.CreateObject("A").AddComponent<Journal>(journal);
    engine.CreateObject("B").AddComponent<Journal>(journal);
    engine.Frame(kFrame);
    const std::vector<std::string> expected{"A:Awake",      "A:OnEnable",  "B:Awake",  "B:OnEnable",
                                            "A:Start",      "B:Start",     "A:Update", "B:Update",
                                            "A:LateUpdate", "B:LateUpdate"};
    EXPECT_EQ(journal, expected);
}

// No Frame is called here: closing the scope alone must wake the objects, parent before child.
TEST(Lifecycle, BuildScopeWakesOnlyWhenTheBuildIsComplete) {
    Engine engine;
    std::vector<std::string> journal;
    {
        Engine::BuildScope scope(engine);
        GameObject& parent = engine.CreateObject("P");
        parent.AddComponent<Journal>(journal);
        engine.CreateObject("C", &parent.transform()).AddComponent<Journal>(journal);
        // The components are already attached, yet nothing may have been called while the scope is
        // open.
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"}));
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    Engine engine;
    std::vector<std::string> journal;
    GameObject& parent = engine.CreateObject("P");
    parent.SetActive(false);
    // The child is active itself but sits under an inactive parent, which is enough to hold back
    // even its Awake.
    GameObject& child = engine.CreateObject("C", &parent.transform());
    child.AddComponent<Journal>(journal);
    engine.Frame(kFrame);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    engine.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"C:Awake", "C:OnEnable", "C:Start", "C:Update",
                                                 "C:LateUpdate"}));
    journal.clear();
    parent.SetActive(false);
    // OnDisable must arrive during SetActive itself, as no frame runs in between. The child's own
    // flag stays true; only its state in the hierarchy changes.
    EXPECT_EQ(journal, (std::vector<std::string>{"C:OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
}

TEST(Lifecycle, DisablingOneComponentLeavesTheOthers) {
    Engine engine;
    // Both components share one object and would write the same "O:" prefix, so separate journals
    // are needed to tell them apart.
    std::vector<std::string> first, second;
    GameObject& object = engine.CreateObject("O");
    auto& a = object.AddComponent<Journal>(first);
    object.AddComponent<Journal>(second);
    engine.Frame(kFrame);
    first.clear();
    second.clear();
    a.SetEnabled(false);
    engine.Frame(kFrame);
    EXPECT_EQ(first, (std::vector<std::string>{"O:OnDisable"}));
    EXPECT_EQ(second, (std::vector<std::string>{"O:Update", "O:LateUpdate"}));
}

// Only the child has a Journal, so its OnDisable and OnDestroy entries prove that destroying the
// parent takes the child along.
TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndClearsRefs) {
    Engine engine;
    std::vector<std::string> journal;
    GameObject& parent = engine.CreateObject("P");
    GameObject& child = engine.CreateObject("C", &parent.transform());
    child.AddComponent<Journal>(journal);
    engine.Frame(kFrame);
    engine::Ref<GameObject> parentRef(parent);
    engine::Ref<GameObject> childRef(child);
    // Drops the wake and first-frame entries, so the final comparison sees only the teardown
    // calls.
    journal.clear();

    engine.Destroy(&parent);
    EXPECT_TRUE(parentRef);                // still there until the end of the frame
    EXPECT_EQ(engine.Find("P"), nullptr);  // but no longer found
    engine.Frame(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"C:OnDisable", "C:OnDestroy"}));
}

// Destroys every child of its object while iterating over them.
class ChildSweeper : public engine::Component {
  public:
    // Relies on Destroy being deferred: the children stay alive while the loop is still visiting
    // them.
    void Update() override {
        for (engine::Transform* child : transform().children()) {
            engine().Destroy(&child->gameObject());
        }
    }
};

TEST(Lifecycle, DestroyWhileIteratingChildrenIsSafe) {
    Engine engine;
    GameObject& parent = engine.CreateObject("P");
    for (int i = 0; i < 5; ++i) {
        engine.CreateObject("C" + std::to_string(i), &parent.transform());
    }
    parent.AddComponent<ChildSweeper>();
    engine.Frame(kFrame);
    EXPECT_EQ(parent.transform().childCount(), 0);
    // Only the parent may remain, so all five children must be gone from the engine as well as
    // from the parent's list.
    EXPECT_EQ(engine.objects().size(), 1u);
}

TEST(Lifecycle, TimedDestroyWaitsItsSeconds) {
    Engine engine;
    engine::Ref<GameObject> ref(engine.CreateObject("Later"));
    engine.Destroy(ref.Get(), 0.5f);
    // 25 frames are about 0.42 s, short of the 0.5 s delay. The 10 frames further down bring the
    // total to about 0.58 s, safely past it.
    for (int i = 0; i < 25; ++i) {
        engine.Frame(kFrame);
    }
    EXPECT_TRUE(ref);
    for (int i = 0; i < 10; ++i) {
        engine.Frame(kFrame);
    }
    EXPECT_FALSE(ref);
}

// The scale applies to deltaTime only: 0.1 s at scale 0.5 gives 0.05 s, while the unscaled value
// stays 0.1 s. A 2 s frame is cut to a third of a second.
TEST(Lifecycle, TimeIsScaledAndCapped) {
    Engine engine;
    engine.time().timeScale = 0.5f;
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.1f);
    engine.time().timeScale = 1.0f;
    engine.Frame(2.0f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 1.0f / 3.0f);
    EXPECT_EQ(engine.time().frameCount, 2);
}

class FixedCounter : public engine::Component {
  public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    Engine engine;
    auto& counter = engine.CreateObject("F").AddComponent<FixedCounter>();
    engine.Frame(kFrame);  // Start runs; fixed steps begin after it
    counter.steps = 0;
    for (int i = 0; i < 60; ++i) {
        engine.Frame(kFrame);
    }
    // 60 frames make one second, and 50 steps in it mean a fixed step of about 0.02 s. The
    // tolerance of 1 allows for time left over between frames.
    EXPECT_NEAR(counter.steps, 50, 1);
    // At scale 0 no scaled time passes, so frames keep running without a single fixed step.
    engine.time().timeScale = 0.0f;
    counter.steps = 0;
    for (int i = 0; i < 60; ++i) {
        engine.Frame(kFrame);
    }
    EXPECT_EQ(counter.steps, 0);
}

// The integer range excludes its upper bound, so Range(0, 3) gives 0, 1 or 2, while the float
// range may return its upper bound. An empty integer range returns its lower bound, and equal
// seeds must give equal values.
TEST(Random, RangesRespectTheirBounds) {
    engine::Random random(42);
    for (int i = 0; i < 1000; ++i) {
        const int n = random.Range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        const float f = random.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    engine::Random a(7), b(7);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
