// The hint's marker rings the thing to pick up, then its place while it is carried, lies under the
// thing, and leaves once the task is done.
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
    // First the thing to pick up.
    EXPECT_NEAR(engine::Vec2::Distance(ring->transform().position(), item.transform().position()),
                0.0f, 1e-3f);
    auto* picture = ring->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite && picture->sprite->picture);
    const engine::Picture& pixels = *picture->sprite->picture;
    EXPECT_EQ(pixels.At(pixels.Width() / 2, pixels.Height() / 2).a, 0) << "a disc, not a ring";
    EXPECT_LT(picture->lastKey(),
              item.gameObject().GetComponent<engine::SpriteRenderer>()->lastKey());

    world.Step(1.1f);  // the hint holds input back for a second
    ASSERT_NE(world.Find("HintTarget"), nullptr);
    // While it is carried, the place it goes to.
    const engine::Vec2 start = item.transform().position();
    const engine::Vec2 place = item.EndPosition->transform().position();
    PressAndGlide(start, start + (place - start) * 0.5f);
    ASSERT_TRUE(item.bDrag);
    ASSERT_NE(world.Find("HintTarget"), nullptr);
    EXPECT_NEAR(engine::Vec2::Distance(ring->transform().position(), place), 0.0f, 1e-3f);
    Pointer(engine::PointerPhase::Up, start + (place - start) * 0.5f);
    world.Step(1.5f);
    Act(item);
    world.StepFrames(2);
    EXPECT_EQ(world.Find("HintTarget"), nullptr);
}

}  // namespace
