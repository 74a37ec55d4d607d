/*
 * Drives the parental gate the way a grown-up or a child would and checks what gets past it. A
 * request for a link, a web page or a setting puts up the gate, which holds the request until the
 * number shown on the panel is typed. The tests read that number from the screen, send touches,
 * step time so that animations and timers run, and then look at the recorded links, the log and
 * the preferences. Single gestures come first, followed by the lock after failed tries, long
 * random runs, replaced requests and the back key.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

#include "hub/tests/hub_test_scenes.h"
#include "kit/menu_manager.h"
#include "kit/parental_gate.h"
#include "kit/relaxed_clock.h"
#include "kit/testing/parental_gate_steps.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/services/service_access.h"
#include "platform/testing/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace {

using engine::testing::World;

// Each test gets its own World, so opened links, log lines and failed tries do not carry over. The
// member is built before SetUp runs, which means the test content is registered by the time the
// Plain scene is loaded.
class GateTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.LoadScene("Plain")); }

    // Only asks: the link shows up among the opened ones after the gate has been passed. Callers
    // usually step some time before they look at the panel.
    void AskForLink() { OpenLinkBehindGate(world.engine(), "https://example.org/grown-ups"); }

    World world{RegisterTestContent};
};

// --- what a grown-up and a child do ----------------------------------------------------------

// Fingers pushed straight into the event system, for the gestures the test finger cannot make
// (several fingers at once, a finger that rests).
class Hand {
  public:
    explicit Hand(World& world) : world_(world) {}

    void Down(int finger, engine::Vec2 design) { Push(engine::PointerPhase::Down, finger, design); }
    void Up(int finger, engine::Vec2 design) { Push(engine::PointerPhase::Up, finger, design); }

    // Every finger of `points` down in one frame, held for `seconds`, lifted in one frame.
    void Palm(const std::vector<engine::Vec2>& points, float seconds) {
        // Points map to finger ids in order, so three points use 20, 21 and 22. The lifting loop
        // must count the same way, or a finger would stay down.
        for (std::size_t i = 0; i < points.size(); ++i) {
            Down(kFirstFinger + static_cast<int>(i), points[i]);
        }
        world_.Step(seconds);
        for (std::size_t i = 0; i < points.size(); ++i) {
            Up(kFirstFinger + static_cast<int>(i), points[i]);
        }
        // One more frame lets the lifts be handled before the caller checks anything.
        world_.StepFrames(1);
    }

    // One finger that rests still on `design` for `seconds`.
    void Press(engine::Vec2 design, float seconds) { Palm({design}, seconds); }

  private:
    // Starts well above finger 1, which the SecondFinger case leaves resting, so the two cannot be
    // mistaken for one finger.
    static constexpr int kFirstFinger = 20;

    // Callers give points in design coordinates while the event system takes window ones.
    // Converting here keeps the tests independent of the window's size.
    void Push(engine::PointerPhase phase, int finger, engine::Vec2 design) {
        engine::Engine& engine = world_.engine();
        engine.GetSystem<engine::EventSystem>().PushPointer(
            phase, finger, engine.GetSystem<engine::Screen>().DesignToWindow(design));
    }

    World& world_;
};

// The key must be on screen, because the lookup result is used without a check. Callers that
// cannot be sure of an open keypad look for a key first.
engine::Vec2 KeyCentre(World& world, int digit) {
    return world.ScreenPointOf(*world.Find(GateKeyPath(digit)));
}

int NextDigit(const std::string& number, std::size_t at) {
    return number[at] - '0';
}

// Adding 3 and wrapping at 10 gives a valid digit that can never equal the right one: 8 becomes 1,
// and 2 becomes 5.
int WrongDigit(const std::string& number, std::size_t at) {
    return (NextDigit(number, at) + 3) % 10;
}

enum class Gesture {
    Read,
    ReadWithWobble,
    WrongFirst,
    WrongLast,
    Resting,
    SecondFinger,
    Palm,
    Close,
    BackKey,
    IdleLong,
    IdleShort
};

// One row of the table: the gesture and the three things to observe afterwards. newNumber is only
// compared when gateStays is true, since a closed gate has no number to read.
struct GestureCase {
    const char* name;
    Gesture gesture;
    bool opened;     // the link left the game
    bool gateStays;  // the gate is still waiting afterwards
    bool newNumber;  // the gate asks for another number afterwards

    // GoogleTest finds this by argument lookup and prints the row's name in failure messages
    // instead of its raw bytes.
    friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

class GateGesture : public GateTest, public ::testing::WithParamInterface<GestureCase> {
  protected:
    // Carries out one gesture on a gate that is already open. The number must have three digits,
    // because some cases index the third one directly.
    void Perform(Gesture gesture, const std::string& number) {
        Hand hand(world);
        switch (gesture) {
            case Gesture::Read:
                TypeGateNumber(world, number);
                break;
            case Gesture::ReadWithWobble:
                TypeGateNumber(world, number, {40.0f, 0.0f});
                break;
            case Gesture::WrongFirst:
                // A single wrong digit is enough. The table expects a new number at once, without
                // the other two digits being typed.
                TapGateKey(world, WrongDigit(number, 0));
                break;
            case Gesture::WrongLast:
                // Two right digits followed by a wrong third must be refused just like a wrong
                // first one, with a new number as the result.
                TypeGateNumber(world, number.substr(0, 2));
                TapGateKey(world, WrongDigit(number, 2));
                break;
            case Gesture::Resting:
                // Every digit right, but each one a finger resting on it for two seconds.
                for (std::size_t i = 0; i < number.size(); ++i) {
                    // The table expects the gate to stay with the same number, so a long press
                    // counts neither as a right digit nor as a failed try.
                    hand.Press(KeyCentre(world, NextDigit(number, i)), 2.0f);
                }
                break;
            case Gesture::SecondFinger:
                // The right digits, while another finger lies on the panel.
                hand.Down(1, KeyCentre(world, 5) + engine::Vec2{0.0f, 300.0f});
                // The extra finger is down for two frames before typing starts and is not lifted
                // in this case. The right digits that follow must not open the link.
                world.StepFrames(2);
                TypeGateNumber(world, number);
                break;
            case Gesture::Palm:
                // One of the three fingers is on the correct first digit, so the hand must be
                // refused as a whole and not read key by key.
                hand.Palm({KeyCentre(world, NextDigit(number, 0)), KeyCentre(world, 4),
                           KeyCentre(world, 9)},
                          0.3f);
                break;
            case Gesture::Close:
                world.Tap(kGateClose);
                break;
            case Gesture::BackKey:
                world.Back();
                break;
            case Gesture::IdleLong:
                // Half a second beyond the idle limit; the test's own wait after this leaves time
                // for the gate to go away.
                world.Step(kParentalGateIdleSeconds + 0.5f);
                break;
            case Gesture::IdleShort:
                // Each wait ends five seconds before the idle limit. The digit tapped between them
                // is a touch that starts the idle count again, so the gate must still be there
                // with its number unchanged.
                world.Step(kParentalGateIdleSeconds - 5.0f);
                TypeGateNumber(world, number.substr(0, 1));
                world.Step(kParentalGateIdleSeconds - 5.0f);
                break;
        }
    }
};

TEST_P(GateGesture, OnlyAGrownUpWhoReadsTheNumberOpensTheWayOut) {
    const GestureCase& c = GetParam();
    AskForLink();
    world.Step(0.5f);
    ASSERT_TRUE(GateShown(world));
    const std::string number = GateNumberRead(world);
    // Stops here if the number is not three digits long, before Perform takes digits from it by
    // position.
    ASSERT_EQ(number.size(), 3u);
    Perform(c.gesture, number);
    world.Step(0.5f);
    EXPECT_EQ(world.links().Opened().size(), c.opened ? 1u : 0u);
    EXPECT_EQ(GateShown(world), c.gateStays);
    if (c.gateStays) {
        // The left side is true when the number has changed. For WrongLast it has to differ from
        // the one read before the gesture, and for Resting it has to be the same.
        EXPECT_EQ(GateNumberRead(world) != number, c.newNumber);
    }
    if (c.opened) {
        EXPECT_EQ(world.links().Opened()[0], "https://example.org/grown-ups");
        EXPECT_TRUE(world.log.Contains("Parental gate passed"));
    }
}

// Columns after the gesture are opened, gateStays and newNumber. The last argument turns the row's
// name into part of the test's name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GateGesture,
    ::testing::Values(GestureCase{"Read", Gesture::Read, true, false, false},
                      GestureCase{"ReadWithWobble", Gesture::ReadWithWobble, true, false, false},
                      GestureCase{"WrongFirst", Gesture::WrongFirst, false, true, true},
                      GestureCase{"WrongLast", Gesture::WrongLast, false, true, true},
                      GestureCase{"Resting", Gesture::Resting, false, true, false},
                      GestureCase{"SecondFinger", Gesture::SecondFinger, false, false, false},
                      GestureCase{"Palm", Gesture::Palm, false, false, false},
                      GestureCase{"Close", Gesture::Close, false, false, false},
                      GestureCase{"BackKey", Gesture::BackKey, false, false, false},
                      GestureCase{"IdleLong", Gesture::IdleLong, false, false, false},
                      GestureCase{"IdleShort", Gesture::IdleShort, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A grown-up's thumb lands off the key's centre and drifts: 40 px in any direction still taps.
TEST_F(GateTest, AGrownUpsThreeTapsPassWithAFortyPixelWobbleEachWay) {
    // The diagonal offsets are 28 each way because that is about 39.6 px in length, just inside
    // the 40 px allowed.
    const engine::Vec2 wobbles[] = {{40, 0}, {-40, 0}, {0, 40}, {0, -40}, {28, 28}, {-28, 28}};
    for (const engine::Vec2 wobble : wobbles) {
        AskForLink();
        ASSERT_TRUE(PassParentalGate(world, wobble)) << wobble.x << "," << wobble.y;
    }
    // All six rounds share one World and its list of links, so each round must have added exactly
    // one.
    EXPECT_EQ(world.links().Opened().size(), std::size(wobbles));
}

// Covers the whole life of the lock: it comes with the last allowed failure, survives closing and
// reopening, runs down visibly and then lets a correct number through.
TEST_F(GateTest, ThreeFailedTriesLockTheGateForAMinuteEvenWhenReopened) {
    AskForLink();
    for (int attempt = 0; attempt < kParentalGateTriesBeforeLock; ++attempt) {
        // Checked before every try, so a lock that comes too early fails with the number of the
        // attempt.
        ASSERT_FALSE(GateLocked(world)) << attempt;
        ASSERT_TRUE(ChildTapsParentalGate(world));
    }
    ASSERT_TRUE(GateLocked(world));
    EXPECT_EQ(world.Find(GatePath("Keypad")), nullptr);
    EXPECT_EQ(world.Find(GatePath("Words")), nullptr);
    EXPECT_TRUE(world.log.Contains("Parental gate locked"));

    world.Tap(kGateClose);  // closing and asking again does not clear the lock
    world.Step(0.5f);
    AskForLink();
    world.Step(0.5f);
    ASSERT_TRUE(GateLocked(world));
    // The same image is read again after the first wait, so the gate must stay open meanwhile.
    // That is why the waiting below keeps touching the screen.
    const auto* clock = world.Find(GatePath("Locked/Clock"))->GetComponent<engine::Image>();
    const float before = clock->fillAmount;
    // A touch now and then keeps the gate from closing while the minute runs out.
    auto waitTouching = [&](float seconds) {
        // Waits in whole steps of ten seconds with a touch after each. Twenty seconds makes two
        // steps, and a remainder is rounded up to a full step.
        for (float waited = 0.0f; waited < seconds; waited += 10.0f) {
            world.Step(10.0f);
            world.TapAt({60.0f, 540.0f});
        }
    };
    waitTouching(20.0f);
    ASSERT_TRUE(GateLocked(world));
    EXPECT_LT(clock->fillAmount, before);
    waitTouching(kParentalGateLockSeconds - 20.0f);
    ASSERT_FALSE(GateLocked(world));
    // No new request is made here: the one asked for during the lock is still waiting. The first
    // request ended when the gate was closed, hence a single link at the end.
    ASSERT_TRUE(PassParentalGate(world));
    EXPECT_EQ(world.links().Opened().size(), 1u);
}

// A child's hands on an open gate: taps (mostly on the keys), still presses, palms, drags and
// the back key, 10,000 of them; whenever the gate closes it is asked for again.
TEST_F(GateTest, TenThousandChildLikeInputsNeverPass) {
    // The fixed seed repeats the same sequence of inputs, so a failure can be run again with the
    // same standard library.
    std::mt19937 random(20270105);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto between = [&](float low, float high) { return low + (high - low) * unit(random); };
    auto anywhere = [&] { return engine::Vec2{between(0, 1920), between(0, 1080)}; };
    auto somewhere = [&] {
        // Aims near a key six times out of ten, if the keypad is there. Looking for key 0 also
        // protects KeyCentre, which needs the key to exist.
        if (unit(random) < 0.6f && world.Find(GateKeyPath(0)) != nullptr) {
            // The upper bound stays below 10, so cutting off the fraction gives 0 to 9 and never a
            // key that does not exist.
            const int digit = static_cast<int>(between(0, 9.99f));
            return KeyCentre(world, digit) + engine::Vec2{between(-90, 90), between(-80, 80)};
        }
        return anywhere();
    };
    Hand hand(world);
    for (int input = 0; input < 10000; ++input) {
        if (ParentalGate::Open(world.engine()) == nullptr) {
            AskForLink();
            world.Step(0.4f);
        }
        // One draw chooses the input: 55% taps, 12% long presses, 10% palms, 18% drags and 5% the
        // back key. The limits are running totals, so changing one shifts the share of its
        // neighbour as well.
        const float kind = unit(random);
        if (kind < 0.55f) {
            world.TapAt(somewhere());
        } else if (kind < 0.67f) {
            hand.Press(somewhere(), between(1.0f, 5.0f));
        } else if (kind < 0.77f) {
            std::vector<engine::Vec2> fingers;
            const engine::Vec2 palm = somewhere();
            const int count = unit(random) < 0.5f ? 2 : 5;
            for (int f = 0; f < count; ++f) {
                fingers.push_back(palm + engine::Vec2{between(-120, 120), between(-120, 120)});
            }
            hand.Palm(fingers, between(0.1f, 1.5f));
        } else if (kind < 0.95f) {
            const engine::Vec2 from = somewhere();
            world.DragAt(from, from + engine::Vec2{between(-400, 400), between(-300, 300)},
                         between(0.2f, 1.2f));
        } else {
            world.Back();
        }
        world.Step(between(0.05f, 0.5f));
    }
    // Gives anything set off by the last input time to finish before the results are read.
    world.Step(1.0f);
    EXPECT_TRUE(world.links().Opened().empty());
    EXPECT_FALSE(world.log.Contains("Parental gate passed"));
}

// Taps spread evenly over the whole screen with no pause added between them, unlike the mixed run
// above, which favours the keys.
TEST_F(GateTest, AThousandRandomTapsNeverPass) {
    std::mt19937 random(20261223);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
    int gatesOpened = 0;
    for (int tap = 0; tap < 1000; ++tap) {
        if (ParentalGate::Open(world.engine()) == nullptr) {
            AskForLink();
            ++gatesOpened;
            world.Step(0.4f);
        }
        world.TapAt({x(random), y(random)});
    }
    world.Step(1.0f);
    EXPECT_TRUE(world.links().Opened().empty());
    EXPECT_FALSE(world.log.Contains("Parental gate passed"));
    // Without this the test could pass with no gate ever shown.
    EXPECT_GE(gatesOpened, 1);
}

// One correct number must open only the second link, so the first request is replaced and not
// queued. In the second half the scene load takes the gate and its request away, and the count
// stays at one.
TEST_F(GateTest, ANewRequestReplacesTheWaitingOneAndASceneLoadDropsIt) {
    AskForLink();
    OpenLinkBehindGate(world.engine(), "https://example.org/second");
    ASSERT_TRUE(PassParentalGate(world));
    ASSERT_EQ(world.links().Opened().size(), 1u);
    EXPECT_EQ(world.links().Opened()[0], "https://example.org/second");

    AskForLink();
    world.Step(0.5f);
    ASSERT_TRUE(world.LoadScene("Plain"));
    EXPECT_FALSE(GateShown(world));
    EXPECT_EQ(world.links().Opened().size(), 1u);
}

// The callback and the page must both wait for the gate. Closing it drops the request, so after
// the second request is passed there is exactly one opened page and not two.
TEST_F(GateTest, TheWebViewOpensOnlyBehindTheGate) {
    bool turned = false;
    OpenWebViewBehindGate(world.engine(), "https://example.org/play", {}, [&] { turned = true; });
    world.Step(0.5f);
    world.Tap(kGateClose);
    world.Step(0.5f);
    EXPECT_TRUE(world.webView().OpenedUrls().empty());
    EXPECT_FALSE(turned);

    OpenWebViewBehindGate(world.engine(), "https://example.org/play", {}, [&] { turned = true; });
    ASSERT_TRUE(PassParentalGate(world));
    EXPECT_TRUE(turned);
    ASSERT_EQ(world.webView().OpenedUrls().size(), 1u);
}

// The back key closes the gate and only the gate: the map's own back action waits for the next
// press.
TEST(GateBackKey, ClosesTheGateAloneThenTheSceneHasItsKeyBack) {
    // The recorder is static and outlives a World, so calls left by another test would spoil the
    // checks for an empty list.
    CameraRecorder::calls().clear();
    World world(RegisterTestContent);
    ASSERT_TRUE(world.LoadScene("Map"));
    world.Step(2.5f);
    OpenLinkBehindGate(world.engine(), "https://example.org/grown-ups");
    world.Step(0.5f);
    ASSERT_TRUE(GateShown(world));
    world.Back();
    world.Step(0.5f);
    EXPECT_FALSE(GateShown(world));
    EXPECT_TRUE(CameraRecorder::calls().empty());
    EXPECT_TRUE(world.links().Opened().empty());

    // With the gate gone, the second press must reach the scene, and it must do so exactly once.
    world.Back();
    world.Step(0.5f);
    EXPECT_EQ(CameraRecorder::calls(), (std::vector<std::string>{"btnBackClick"}));
}

TEST(RelaxedClockSetting, OffByDefaultAndOnlyAGrownUpTurnsIt) {
    World world(RegisterTestContent);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    EXPECT_FALSE(RelaxedClockOn(world.engine()));
    ASSERT_TRUE(world.Tap("Canvas/ButtonSettings"));
    world.Step(0.6f);
    const std::string clock = "PopUpSettings/AnimationHolder/Body/ContentHolder/ButtonRelaxedClock";
    // The mark is looked up even when inactive, and its renderer tells whether it is shown.
    auto markShown = [&] {
        return world.engine()
            .FindIncludingInactive(clock + "/RelaxedClockOn")
            ->GetComponent<engine::Renderer>()
            ->enabled();
    };
    EXPECT_FALSE(markShown());

    ASSERT_TRUE(world.Tap(clock));  // a child's tap: the gate, and nothing changes
    world.Step(0.5f);
    ASSERT_TRUE(GateShown(world));
    world.Tap(kGateClose);
    world.Step(0.5f);
    EXPECT_FALSE(RelaxedClockOn(world.engine()));
    EXPECT_EQ(world.preferences().GetInt("RelaxedClock", 0), 0);

    ASSERT_TRUE(world.Tap(clock));
    ASSERT_TRUE(PassParentalGate(world));
    // No time is stepped after passing, so both the stored value and the mark must already be up
    // to date.
    EXPECT_EQ(world.preferences().GetInt("RelaxedClock", 0), 1);
    EXPECT_TRUE(markShown());
}

}  // namespace
