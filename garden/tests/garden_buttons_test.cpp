// The garden's small button handlers: the outside link, the countdown pause, the
// self-destroying effect and reset from the home screen.
#include <gtest/gtest.h>

#include "garden/anim_events.h"
#include "garden/tests/garden_test_world.h"
#include "garden/timer_script.h"
#include "kit/testing/parental_gate_steps.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;
using garden_testing::Manager;
using garden_testing::Progress;

// Runs two worlds in turn. Without the setting the home scene has no link button at all; with it
// the button exists, but a tap opens the address only after the parental gate is passed.
TEST(GardenButtons, TheLinkButtonOpensOnlyAConfiguredAddressBehindTheGate) {
    {
        // The block ends this world before the second one is created.
        World world(garden_testing::GardenWorldOptions());
        ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
        EXPECT_EQ(world.Find("Canvas/Home/AnimationHolder/Body/SettingsPanel/ButtonLink"), nullptr);
    }
    engine::Settings settings;
    settings.Set("garden.app_link", "https://example.org/garden");
    World world(garden_testing::GardenWorldOptions(settings));
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    world.Tap("Canvas/Home/AnimationHolder/Body/ButtonSettings");
    // Gives the settings panel time to slide in, so that the link button can be tapped.
    world.Step(0.6f);
    ASSERT_TRUE(world.Tap("Canvas/Home/AnimationHolder/Body/SettingsPanel/ButtonLink"));
    // Taken between the tap and the gate: it shows that the tap alone opens nothing.
    EXPECT_TRUE(world.links().Opened().empty());
    ASSERT_TRUE(PassParentalGate(world));
    EXPECT_EQ(world.links().Opened(), std::vector<std::string>{"https://example.org/garden"});
}

TEST(GardenButtons, TheTimerScriptPausesAndContinuesTheCountdown) {
    World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    Manager(world).timer = 30;
    Manager(world).StartTimer();
    auto& pause = world.engine().CreateObject("Pause").AddComponent<CleaningGarden::TimerScript>();
    world.Step(1.5f);
    pause.StopTimer();
    // Read after StopTimer, so ticks from the first 1.5 seconds are already counted. The next 3
    // seconds are twice that long, enough for a countdown still running to show a change.
    const int left = Manager(world).timer;
    world.Step(3.0f);
    EXPECT_EQ(Manager(world).timer, left);
    pause.Continue();
    world.Step(1.5f);
    // Asks only for a lower value, not an exact one, so the test doesn't depend on where within a
    // second the countdown was stopped.
    EXPECT_LT(Manager(world).timer, left);
}

TEST(GardenButtons, AnEffectRemovesItselfWhenItsAnimationSaysSo) {
    World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    auto& effect =
        world.engine().CreateObject("Sparkles").AddComponent<CleaningGarden::AnimEvents>();
    // A second object that must survive, to show that SelfDestroy removes its own object and not
    // others.
    world.engine().CreateObject("Keep");
    effect.SelfDestroy();
    world.Step(0.1f);
    EXPECT_EQ(world.Find("Sparkles"), nullptr);
    EXPECT_NE(world.Find("Keep"), nullptr);
}

constexpr const char* kResetYes =
    "Canvas/PopUps/PopUpResetMap/AnimationHolder/Body/ButtonsHolder/ButtonYes";

// Home, gear, the reset button and the bin on "Start again?": the taps a child can make.
void TapTheBinOnStartAgain(World& world) {
    // The ASSERT lines here leave only this helper, not the test that called it, so callers check
    // the state they need afterwards. The steps between taps give the panel and then the pop-up
    // time to appear.
    world.Tap("Canvas/Home/AnimationHolder/Body/ButtonSettings");
    world.Step(0.6f);
    ASSERT_TRUE(world.Tap("Canvas/Home/AnimationHolder/Body/SettingsPanel/ButtonResetMap"));
    world.Step(0.5f);
    ASSERT_TRUE(garden_testing::PopUpShown(world, "PopUpResetMap"));
    ASSERT_TRUE(world.Tap(kResetYes));
}

// Has to run before the home scene is loaded, so that the garden starts from this stored progress.
// It returns the same world it was given.
World& GardenWithProgress(World& world) {
    world.preferences().SetString("Unlocked", "1,2,3,");
    world.preferences().SetString("Finished", "1,2,");
    world.preferences().SetString("GD2", "1,0,2,");
    return world;
}

// One way a child may act at the gate. The text in `what` becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores. `act` is a plain function pointer,
// so its lambdas can't capture anything.
struct ChildAtTheGate {
    const char* what;
    void (*act)(World&);
};

class GardenResetChild : public ::testing::TestWithParam<ChildAtTheGate> {};

TEST_P(GardenResetChild, NeverWipesTheGarden) {
    World world(garden_testing::GardenWorldOptions());
    GardenWithProgress(world);
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    TapTheBinOnStartAgain(world);
    world.Step(0.5f);
    // Makes sure the gate is really up; otherwise the checks below could pass merely because the
    // bin did nothing.
    ASSERT_TRUE(GateShown(world)) << "the bin only opens the grown-ups' gate";
    GetParam().act(world);
    world.Step(1.0f);
    EXPECT_FALSE(GateShown(world));
    // The press that drops the gate is the gate's alone: the home stays.
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGardenHome");
    // Waits longer and checks again, to catch a scene change that starts late, for instance from a
    // back press that also reached the home screen.
    world.Step(2.0f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGardenHome");
    EXPECT_EQ(world.preferences().GetString("Finished", ""), "1,2,");
    EXPECT_EQ(world.preferences().GetString("GD2", ""), "1,0,2,");
    // Compares the progress in memory too, since the stored strings could be intact while the
    // running game had already forgotten its levels.
    EXPECT_EQ(Progress(world).unlockedLevels, (std::vector<int>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Taps, GardenResetChild,
    ::testing::Values(ChildAtTheGate{"TapsKeysThenTheCloseButton",
                                     [](World& w) {
                                         // Several taps in a row, then the close button, to show
                                         // that a child's tapping neither passes the gate nor
                                         // leaves it stuck open.
                                         for (int i = 0; i < 6; ++i) {
                                             ChildTapsParentalGate(w);
                                         }
                                         w.Tap(kGateClose);
                                     }},
                      ChildAtTheGate{"TapsTheCloseButton", [](World& w) { w.Tap(kGateClose); }},
                      ChildAtTheGate{"PressesBack", [](World& w) { w.Back(); }}),
    [](const ::testing::TestParamInfo<ChildAtTheGate>& info) { return info.param.what; });

TEST(GardenButtons, ResetFromTheHomeForgetsTheProgressOnlyForAGrownUp) {
    World world(garden_testing::GardenWorldOptions());
    GardenWithProgress(world);
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    TapTheBinOnStartAgain(world);
    // Checked after the bin is tapped and before the gate is passed, which ties the wipe to the
    // gate and not to the tap.
    EXPECT_TRUE(world.preferences().HasKey("Finished")) << "nothing forgotten before the gate";
    ASSERT_TRUE(PassParentalGate(world));
    // HasKey tells a removed entry from one that was merely emptied; the reset has to remove it.
    EXPECT_FALSE(world.preferences().HasKey("Finished"));
    EXPECT_FALSE(world.preferences().HasKey("GD2"));
    // The reset takes effect in memory at once, without a reload: of the levels 1, 2 and 3 only
    // the first stays unlocked.
    EXPECT_EQ(Progress(world).unlockedLevels, std::vector<int>{1});
    EXPECT_FALSE(garden_testing::PopUpShown(world, "PopUpResetMap"));
}

}  // namespace
