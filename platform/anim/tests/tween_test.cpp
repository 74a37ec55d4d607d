/*
 * Drives the tween system through whole engine frames and checks where targets end up, which ids
 * stay active and how often callbacks run. Tweens are started on objects of the fixture's engine,
 * and they advance only when Step runs frames. The tests cover finishing, pausing, killing, losing
 * the target, looping and starting tweens from inside callbacks. A separate test checks the easing
 * curves without an engine.
 */
#include "platform/anim/tween.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::Ease;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
  protected:
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            engine.Frame(kFrame);
        }
    }
    engine::Engine engine;
    // Must stay below the engine member: members are initialised in declaration order, and this
    // reference is taken from it.
    engine::TweenSystem& tweens = engine.GetSystem<engine::TweenSystem>();
};

TEST_F(TweenTest, MoveToEndsOnTargetAndCallsBackOnce) {
    auto& star = engine.CreateObject("Star");
    auto& parent = engine.CreateObject("Counter");
    // The parent's offset tells world space from local: ending at world (4, -2) means the star's
    // local position is (3, -3).
    parent.transform().SetPosition({1, 1});
    star.transform().SetParent(&parent.transform());
    int done = 0;
    const engine::TweenId id =
        tweens.MoveTo(star, {4, -2}, 0.5f, Ease::OutBack).OnComplete([&] { ++done; });
    Step(0.25f);
    EXPECT_TRUE(tweens.IsActive(id));
    EXPECT_EQ(done, 0);
    Step(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweens.IsActive(id));
    EXPECT_EQ(star.transform().position(), Vec2(4, -2));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    auto* fly = &engine.CreateObject("Fly");
    int done = 0;
    const engine::TweenId id = tweens.MoveTo(*fly, {5, 5}, 1.0f).OnComplete([&] { ++done; });
    auto& scaled = engine.CreateObject("Other");
    tweens.ScaleTo(scaled, {2, 2}, 0.2f);
    Step(0.1f);
    engine.Destroy(fly);
    // Runs well past the fly's 1 second, so a callback that survived the destruction would have
    // fired by now.
    Step(1.5f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tweens.IsActive(id));
    tweens.Pause(id);  // an ended id is ignored
    tweens.Kill(id, true);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(scaled.transform().localScale(), Vec2(2, 2));
}

TEST_F(TweenTest, PauseDelayAndKill) {
    auto& fish = engine.CreateObject("Fish");
    const engine::TweenId id =
        tweens.MoveTo(fish, {2, 0}, 1.0f, Ease::Linear, engine::TweenSpace::Local).Delay(0.5f);
    Step(0.5f);
    // A frame moves the fish 2/60, about 0.033, so the 0.05 tolerance allows for the delay ending
    // one frame early or late.
    EXPECT_NEAR(fish.transform().localPosition().x, 0.0f, 0.05f);
    Step(0.5f);
    // Half of the 1 second run is done after the delay, so x is 2 * 0.5 = 1.
    EXPECT_NEAR(fish.transform().localPosition().x, 1.0f, 0.05f);
    tweens.Pause(id);
    EXPECT_TRUE(tweens.IsPaused(id));
    Step(1.0f);
    EXPECT_NEAR(fish.transform().localPosition().x, 1.0f, 0.05f);
    tweens.Resume(id);
    Step(0.25f);
    // The paused second does not count: 0.75 seconds of running gives 2 * 0.75 = 1.5.
    EXPECT_NEAR(fish.transform().localPosition().x, 1.5f, 0.05f);
    int done = 0;
    tweens.RotateTo(fish, 90.0f, 1.0f).OnComplete([&] { ++done; });
    // The move still has a quarter second left, so this has to end both it and the new rotation.
    tweens.KillAll(fish);
    Step(0.1f);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    auto& cup = engine.CreateObject("Cup");
    int done = 0;
    const engine::TweenId id = tweens.MoveBy(cup, {1, 2}, 3.0f).OnComplete([&] { ++done; });
    Step(0.1f);
    tweens.Kill(id, true);
    EXPECT_EQ(done, 1);
    // The offset counts from the start position, not from where the cup was when killed, so the
    // end is (0, 0) + (1, 2).
    EXPECT_EQ(cup.transform().position(), Vec2(1, 2));
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStopped) {
    auto& button = engine.CreateObject("Button");
    auto& frozen = engine.CreateObject("Frozen");
    tweens.ScaleTo(button, {2, 2}, 0.3f).Unscaled();
    tweens.ScaleTo(frozen, {2, 2}, 0.3f);
    // The frozen tween is still stepped, but with a delta of zero, so it keeps writing its start
    // scale.
    engine.time().timeScale = 0.0f;
    Step(0.5f);
    EXPECT_EQ(button.transform().localScale(), Vec2(2, 2));
    EXPECT_EQ(frozen.transform().localScale(), Vec2(1, 1));
}

TEST_F(TweenTest, YoyoLoopsReturnToTheStartAndFadesTint) {
    auto& bubble = engine.CreateObject("Bubble");
    auto& renderer = bubble.AddComponent<engine::SpriteRenderer>();
    int done = 0;
    tweens.MoveTo(bubble, {0, 1}, 0.25f, Ease::InOutSine)
        .Loops(2, engine::LoopMode::Yoyo)
        .OnComplete([&] { ++done; });
    tweens.AlphaTo(bubble, 0.0f, 0.5f);
    Step(0.3f);
    // At 0.3 seconds the bubble is 0.05 into the way back, at reversed progress 0.8, so it is
    // still near the top.
    EXPECT_GT(bubble.transform().position().y, 0.5f);
    Step(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bubble.transform().position(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(renderer.color.a, 0.0f);
}

TEST_F(TweenTest, CallbackMayStartTheNextTween) {
    auto& hand = engine.CreateObject("Hand");
    tweens.MoveTo(hand, {1, 0}, 0.2f, Ease::Linear).OnComplete([&] {
        tweens.MoveTo(hand, {1, 1}, 0.2f);
    });
    // A value tween that starts many tweens from inside its own update.
    float last = -1.0f;
    tweens.Value(hand, 0.0f, 1.0f, 0.1f, [&](float v) {
        if (last < 0.0f) {
            // Runs on the first call only, since last is set to a value of zero or more right
            // after. Adding 100 entries makes the container grow while this tween's own function
            // is running.
            for (int i = 0; i < 100; ++i) {
                tweens.RotateTo(hand, 10.0f, 0.05f);
            }
        }
        last = v;
    });
    Step(0.6f);
    // The second move begins in the update after the first ends, so both fit in 0.4 of the 0.6
    // seconds.
    EXPECT_EQ(hand.transform().position(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_FLOAT_EQ(hand.transform().localRotation(), 10.0f);
}

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, so the values must stay contiguous and InOutBounce must stay last
    // for every curve to be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(engine::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(engine::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << e;
        EXPECT_NEAR(engine::Evaluate(ease, 2.0f), 1.0f, 1e-5f) << e;  // clamped
    }
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

}  // namespace
