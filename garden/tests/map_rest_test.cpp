// The map's bounce on the next level to play is a decorative loop: it rests once nobody has
// touched the screen for a while, on the pose it starts from, and plays again on a touch or when
// the game asks for attention.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "garden/tests/garden_test_world.h"
#include "platform/anim/rest_clock.h"
#include "platform/core/transform.h"
#include "platform/testing/world.h"

namespace {

using engine::testing::World;

const std::string kState = garden_testing::LevelPath(1) + "/State";

// The lowest and highest local y of the level's state picture over `seconds`.
struct Span {
    float low = 0.0f;
    float high = 0.0f;
    float travel() const { return high - low; }
};

Span Watch(World& world, float seconds) {
    engine::GameObject* state = world.engine().Find(kState);
    if (state == nullptr) {
        ADD_FAILURE() << "no " << kState;
        return {};
    }
    Span span{state->transform().localPosition().y, state->transform().localPosition().y};
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
        world.StepFrames(1);
        const float y = state->transform().localPosition().y;
        span.low = std::min(span.low, y);
        span.high = std::max(span.high, y);
    }
    return span;
}

enum class Waking { kTap, kAttention };

TEST(MapRestTest, TheNextLevelsBounceRestsWithoutInputAndWakesAgain) {
    for (const Waking waking : {Waking::kTap, Waking::kAttention}) {
        SCOPED_TRACE(waking == Waking::kTap ? "woken by a tap" : "woken by the game");
        World world(garden_testing::GardenWorldOptions());
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        world.Step(0.5f);
        const Span playing = Watch(world, 1.0f);
        EXPECT_GT(playing.travel(), 0.1f);
        world.Step(10.0f);
        // At rest on the bounce's starting pose, and staying there.
        const Span rested = Watch(world, 5.0f);
        EXPECT_EQ(rested.travel(), 0.0f);
        EXPECT_NEAR(rested.low, playing.low, 0.01f);
        if (waking == Waking::kTap) {
            world.TapAt({960.0f, 1060.0f});
        } else {
            world.engine().GetSystem<engine::RestClock>().Wake();
        }
        EXPECT_GT(Watch(world, 1.0f).travel(), 0.1f);
    }
}

TEST(MapRestTest, WithRestingSwitchedOffTheBounceKeepsGoing) {
    engine::Settings settings;
    settings.Set("display.rest_after_seconds", "0");
    World world(garden_testing::GardenWorldOptions(settings));
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    world.Step(30.0f);
    EXPECT_GT(Watch(world, 1.0f).travel(), 0.1f);
}

}  // namespace
