// The minigames' progress bar: clamping, instant and smooth changes.
#include "babysitter/progress_bar.h"

#include <gtest/gtest.h>

#include "babysitter/scenes/frame_builders.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/testing/world.h"

namespace {

using BabySitter::ProgressBar;

class Progress : public ::testing::Test {
  protected:
    // Each test gets its own scene with just a camera and a canvas holding the bar.
    void SetUp() override {
        world.engine().scenes().Register("Bar", [](engine::Engine& engine) {
            BuildMainCamera(engine);
            BabySitter::BuildProgressBar(BuildTemplateCanvas(engine));
        });
        ASSERT_TRUE(world.LoadScene("Bar"));
    }
    // The lookup runs on each call and relies on SetUp having loaded the scene.
    ProgressBar& Bar() { return *world.engine().FindObjectOfType<ProgressBar>(); }
    engine::testing::World world;
};

TEST_F(Progress, StartsEmptyAndClampsEveryValue) {
    EXPECT_FLOAT_EQ(Bar().Fill(), 0.0f);
    const struct {
        float value;
        float shown;
    } cases[] = {{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.3f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        Bar().SetProgress(c.value, false);
        EXPECT_FLOAT_EQ(Bar().Fill(), c.shown) << c.value;
        // Value holds the clamped number too, not the raw input: 1.7 reads back as 1.
        EXPECT_FLOAT_EQ(Bar().Value, c.shown) << c.value;
    }
}

TEST_F(Progress, SmoothChangesFillInFourSecondsAndEmptyTwiceAsFast) {
    // The target is clamped to 1, so at 0.25 per second the first second gives 0.25; 4.2 s in
    // total is just past the four needed.
    Bar().SetProgress(5.0f, true);
    world.Step(1.0f);
    EXPECT_NEAR(Bar().Fill(), 0.25f, 0.02f);
    world.Step(3.2f);
    EXPECT_FLOAT_EQ(Bar().Fill(), 1.0f);

    // Emptying runs at 0.5 per second, so half a second takes the bar from 1 to 0.75.
    Bar().SetProgress(0.5f, true);
    world.Step(0.5f);
    EXPECT_NEAR(Bar().Fill(), 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(Bar().LastValue, 1.0f);
    Bar().SetProgress(0.8f, true);  // replaces the running change
    world.Step(2.0f);
    EXPECT_FLOAT_EQ(Bar().Fill(), 0.8f);
}

}  // namespace
