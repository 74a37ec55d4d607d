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

TEST(GardenButtons, TheLinkButtonOpensOnlyAConfiguredAddressBehindTheGate) {
    {
        World world(garden_testing::GardenWorldOptions());
        ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
        EXPECT_EQ(world.Find("Canvas/Home/AnimationHolder/Body/SettingsPanel/ButtonLink"), nullptr);
    }
    engine::Settings settings;
    settings.Set("garden.app_link", "https://example.org/garden");
    World world(garden_testing::GardenWorldOptions(settings));
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    world.Tap("Canvas/Home/AnimationHolder/Body/ButtonSettings");
    world.Step(0.6f);
    ASSERT_TRUE(world.Tap("Canvas/Home/AnimationHolder/Body/SettingsPanel/ButtonLink"));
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
    const int left = Manager(world).timer;
    world.Step(3.0f);
    EXPECT_EQ(Manager(world).timer, left);
    pause.Continue();
    world.Step(1.5f);
    EXPECT_LT(Manager(world).timer, left);
}

TEST(GardenButtons, AnEffectRemovesItselfWhenItsAnimationSaysSo) {
    World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    auto& effect =
        world.engine().CreateObject("Sparkles").AddComponent<CleaningGarden::AnimEvents>();
    world.engine().CreateObject("Keep");
    effect.SelfDestroy();
    world.Step(0.1f);
    EXPECT_EQ(world.Find("Sparkles"), nullptr);
    EXPECT_NE(world.Find("Keep"), nullptr);
}

TEST(GardenButtons, ResetFromTheHomeAsksFirstThenForgetsTheProgress) {
    World world(garden_testing::GardenWorldOptions());
    world.preferences().SetString("Unlocked", "1,2,3,");
    world.preferences().SetString("Finished", "1,2,");
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    world.Tap("Canvas/Home/AnimationHolder/Body/ButtonSettings");
    world.Step(0.6f);
    ASSERT_TRUE(world.Tap("Canvas/Home/AnimationHolder/Body/SettingsPanel/ButtonResetMap"));
    world.Step(0.5f);
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpResetMap"));
    EXPECT_TRUE(world.preferences().HasKey("Finished")) << "nothing forgotten before the yes";
    ASSERT_TRUE(
        world.Tap("Canvas/PopUps/PopUpResetMap/AnimationHolder/Body/ButtonsHolder/ButtonYes"));
    EXPECT_FALSE(world.preferences().HasKey("Finished"));
    EXPECT_EQ(Progress(world).unlockedLevels, std::vector<int>{1});
}

}  // namespace
