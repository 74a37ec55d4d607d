// The demo scene played through the fixture, as a child would: drag the star, press the buttons.
#include "launcher/demo_scene.h"

#include <gtest/gtest.h>

#include "platform/anim/particle_system.h"
#include "platform/testing/world.h"

namespace {

// Registers the demo scene alone, so these tests need none of the games' content.
class DemoSceneTest : public ::testing::Test {
  protected:
    DemoSceneTest()
        : world([](engine::Engine& e) { e.scenes().Register(kDemoScene, BuildDemoScene); }) {
        // A constructor can't use the ASSERT macros, which return from the function, so a failed
        // load is reported with EXPECT.
        EXPECT_TRUE(world.LoadScene(kDemoScene));
    }
    engine::testing::World world;
};

TEST_F(DemoSceneTest, StarDroppedOnTheRingSnapsAndSparkles) {
    ASSERT_TRUE(world.Drag("Star", "Target", 0.5f));
    // Outlasts the 0.15 second snap, so the star is at rest when its distance is measured.
    world.Step(0.3f);
    EXPECT_TRUE(world.log.Contains("Demo: star placed"));
    const engine::Vec2 star = world.Find("Star")->transform().position();
    const engine::Vec2 ring = world.Find("Target")->transform().position();
    EXPECT_LT(engine::Vec2::Distance(star, ring), 0.01f);
    // The particles live at least 0.5 seconds, so the burst is still there after a step of 0.3.
    EXPECT_TRUE(
        world.Find("Target/Sparkles")->GetComponent<engine::ParticleSystem>()->particleCount() > 0);
}

TEST_F(DemoSceneTest, StarDroppedElsewhereFliesBack) {
    const engine::Vec2 home = world.Find("Star")->transform().position();
    ASSERT_TRUE(world.Drag("Star", engine::Vec2{900, 800}, 0.3f));
    // Longer than the 0.4 second flight home.
    world.Step(0.6f);
    EXPECT_TRUE(world.log.Contains("Demo: star returned"));
    EXPECT_LT(engine::Vec2::Distance(world.Find("Star")->transform().position(), home), 0.01f);
}

TEST_F(DemoSceneTest, ButtonOpensThePanelAndCloseHidesIt) {
    EXPECT_EQ(world.Find("Canvas/Panel"), nullptr);  // inactive until opened
    ASSERT_TRUE(world.Tap("Canvas/OpenButton"));
    // Covers the 0.35 second pop, so the scale has settled at 1.
    world.Step(0.5f);
    engine::GameObject* panel = world.Find("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->transform().localScale().x, 1.0f, 0.01f);
    ASSERT_TRUE(world.Tap("Canvas/Panel/CloseButton"));
    world.Step(0.5f);
    // The lookup skips inactive objects, so null here means the closing tween ended and its
    // callback ran.
    EXPECT_EQ(world.Find("Canvas/Panel"), nullptr);
    EXPECT_TRUE(world.log.Contains("Demo: panel closed"));
}

}  // namespace
