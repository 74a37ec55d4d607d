// The hint's marker is a ring around its place, under the thing, and leaves once the task is done.
#include "house/room/hint_ring.h"
#include "house/room/tests/room_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

TEST_F(RoomFixture, TheHintRingSitsUnderItsTargetAndLeavesWhenItIsDone) {
    Open(1);
    // The hint points at the first task of the list: make it something to carry.
    auto& items = Room().items;
    auto carried = std::find_if(items.begin(), items.end(), [](const engine::Ref<Item>& item) {
        return item && item->itemActionType == ItemActionType::move && item->EndPosition;
    });
    ASSERT_NE(carried, items.end());
    std::rotate(items.begin(), carried, carried + 1);
    Item& item = *items.front();

    Room().ShowHint();
    world.StepFrames(3);
    engine::GameObject* ring = world.Find("HintTarget");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(engine::Vec2::Distance(ring->transform().position(),
                                       item.EndPosition->transform().position()),
                0.0f, 1e-3f);
    auto* picture = ring->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite && picture->sprite->picture);
    const engine::Picture& pixels = *picture->sprite->picture;
    EXPECT_EQ(pixels.At(pixels.Width() / 2, pixels.Height() / 2).a, 0) << "a disc, not a ring";
    EXPECT_LT(picture->lastKey(),
              item.gameObject().GetComponent<engine::SpriteRenderer>()->lastKey());

    world.Step(1.1f);  // the hint holds input back for a second
    ASSERT_NE(world.Find("HintTarget"), nullptr);
    Act(item);
    world.StepFrames(2);
    EXPECT_EQ(world.Find("HintTarget"), nullptr);
}

}  // namespace
