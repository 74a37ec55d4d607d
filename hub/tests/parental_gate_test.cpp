#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "hub/tests/hub_test_scenes.h"
#include "kit/menu_manager.h"
#include "kit/parental_gate.h"
#include "kit/relaxed_clock.h"
#include "kit/testing/parental_gate_steps.h"
#include "platform/render/renderer.h"
#include "platform/services/service_access.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

class GateTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.LoadScene("Plain")); }

    void AskForLink() { OpenLinkBehindGate(world.engine(), "https://example.org/grown-ups"); }

    World world{RegisterTestContent};
};

// --- what a grown-up and a child do ----------------------------------------------------------

enum class Gesture { HoldBigger, HoldBiggerTooShort, HoldSmaller, TapBigger, Close, BackKey };

struct GestureCase {
    const char* name;
    Gesture gesture;
    bool opened;     // the link left the game
    bool gateStays;  // the gate is still waiting afterwards

    friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

class GateGesture : public GateTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GateGesture, OnlyTheGrownUpsHoldOpensTheWayOut) {
    const GestureCase& c = GetParam();
    AskForLink();
    world.Step(0.5f);
    ASSERT_TRUE(GateShown(world));
    ASSERT_NE(GateNumber(world, "NumberLeft"), GateNumber(world, "NumberRight"));
    switch (c.gesture) {
        case Gesture::HoldBigger:
            HoldGateNumber(world, GateBiggerSide(world), kParentalGateHoldSeconds + 0.3f);
            break;
        case Gesture::HoldBiggerTooShort:
            HoldGateNumber(world, GateBiggerSide(world), kParentalGateHoldSeconds - 0.8f);
            break;
        case Gesture::HoldSmaller:
            HoldGateNumber(world, GateSmallerSide(world), kParentalGateHoldSeconds + 0.3f);
            break;
        case Gesture::TapBigger:
            for (int i = 0; i < 5; ++i) {
                world.Tap(std::string(kGateContent) + GateBiggerSide(world));
            }
            break;
        case Gesture::Close:
            world.Tap(kGateClose);
            break;
        case Gesture::BackKey:
            world.Back();
            break;
    }
    world.Step(0.5f);
    EXPECT_EQ(world.links().Opened().size(), c.opened ? 1u : 0u);
    EXPECT_EQ(GateShown(world), c.gateStays);
    if (c.opened) {
        EXPECT_EQ(world.links().Opened()[0], "https://example.org/grown-ups");
        EXPECT_TRUE(world.log.Contains("Parental gate passed"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, GateGesture,
    ::testing::Values(GestureCase{"HoldBigger", Gesture::HoldBigger, true, false},
                      GestureCase{"HoldTooShort", Gesture::HoldBiggerTooShort, false, true},
                      GestureCase{"HoldSmaller", Gesture::HoldSmaller, false, false},
                      GestureCase{"TapBigger", Gesture::TapBigger, false, true},
                      GestureCase{"Close", Gesture::Close, false, false},
                      GestureCase{"BackKey", Gesture::BackKey, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_GE(gatesOpened, 1);
}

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

TEST(RelaxedClockSetting, OffByDefaultAndOnlyAGrownUpTurnsIt) {
    World world(RegisterTestContent);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    EXPECT_FALSE(RelaxedClockOn(world.engine()));
    ASSERT_TRUE(world.Tap("Canvas/ButtonSettings"));
    world.Step(0.6f);
    const std::string clock = "PopUpSettings/AnimationHolder/Body/ContentHolder/ButtonRelaxedClock";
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
    EXPECT_EQ(world.preferences().GetInt("RelaxedClock", 0), 1);
    EXPECT_TRUE(markShown());
}

}  // namespace
