// The drag-to-scroll strip: small drags do not move it, a release snaps it to a button, and only
// a locked strip stays within its bounds while it is flung.
#include <gtest/gtest.h>

#include <algorithm>

#include "house/map/scroll_view_controller.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/testing/world.h"

namespace {

// Each test gets a new strip whose content object carries five buttons. `content` and `scroll`
// only point into `world`, which owns them.
class ScrollViewTest : public ::testing::Test {
  protected:
    ScrollViewTest() {
        engine::Engine& e = world.engine();
        engine::GameObject& strip = e.CreateObject("Strip");
        content = &e.CreateObject("Content", &strip.transform());
        for (int i = 0; i < 5; ++i) {
            // The buttons stand at x = 0, 2, 4, 6 and 8, so their spacing is 2 and the last one is
            // reached with the content at -(5 - 1) * 2 = -8.
            e.CreateObject("Button" + std::to_string(i), &content->transform())
                .transform()
                .SetLocalPosition({2.0f * static_cast<float>(i), 0.0f});
        }
        scroll = &strip.AddComponent<ScrollViewController>();
        scroll->scrollView = content;
        world.StepFrames(1);
    }

    void Press(engine::Vec2 at) {
        engine::PointerEvent event;
        event.worldPosition = at;
        scroll->OnPointerDown(event);
    }
    // Drags to `to` in `steps` moves, one frame each, then lets go there.
    void Fling(engine::Vec2 from, engine::Vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            engine::PointerEvent event;
            // Counting from 1 makes the first move already leave `from`, and the last one (i ==
            // steps) lands on `to`, where the release then happens.
            event.worldPosition = engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps);
            scroll->OnDrag(event);
            world.StepFrames(1);
        }
        engine::PointerEvent up;
        up.worldPosition = to;
        scroll->OnPointerUp(up);
    }
    float X() const { return content->transform().localPosition().x; }

    engine::testing::World world;
    engine::GameObject* content = nullptr;
    ScrollViewController* scroll = nullptr;
};

TEST_F(ScrollViewTest, InitMeasuresTheStripFromItsButtons) {
    scroll->Init({0.0f, 0.0f}, 5, false);
    EXPECT_FLOAT_EQ(scroll->difrenceX, 2.0f);
    EXPECT_FLOAT_EQ(scroll->min.x, -8.0f);
    EXPECT_FLOAT_EQ(scroll->max.x, 0.0f);
    EXPECT_EQ(scroll->state, ScrollViewController::State::Stay);
}

TEST_F(ScrollViewTest, SmallDragDoesNotMoveButTheReleaseStillSnaps) {
    scroll->Init({0.0f, 0.0f}, 5, false);
    Press({0.0f, 0.0f});
    engine::PointerEvent drag;
    // The finger moves 1.5 across and 0.9 up, which must still count as a small drag: the state
    // stays Stay and the target stays at 0.
    drag.worldPosition = {1.5f, 0.9f};
    scroll->OnDrag(drag);
    EXPECT_EQ(scroll->state, ScrollViewController::State::Stay);
    EXPECT_FLOAT_EQ(scroll->endPos.x, 0.0f);
    scroll->OnPointerUp(drag);
    world.Step(0.3f);
    EXPECT_GT(X(), 0.5f);  // the release glides it a little
    world.Step(1.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);  // and the snap brings it back to the first button
}

TEST_F(ScrollViewTest, OnlyALockedStripStaysWithinItsBounds) {
    // Both cases use the same strip, so the free one begins where the locked one settled. `locked`
    // is set before Init each time.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        scroll->locked = locked;
        scroll->Init({0.0f, 0.0f}, 5, false);
        // The finger travels 2 units a frame and ends at -12, which is 4 past the lower bound of
        // -8.
        Fling({0.0f, 0.0f}, {-12.0f, 0.0f}, 6);
        // Sampling starts at the release and then follows each of the 120 frames, so an overshoot
        // that is later pulled back still counts.
        float lowest = X();
        for (int frame = 0; frame < 120; ++frame) {
            world.StepFrames(1);
            lowest = std::min(lowest, X());
        }
        if (locked) {
            EXPECT_GE(lowest, -8.0f);
        } else {
            EXPECT_LT(lowest, -8.0f);
        }
        // Locked or free, the strip must come to rest on the last button.
        EXPECT_NEAR(X(), -8.0f, 0.01f);
    }
}

}  // namespace
