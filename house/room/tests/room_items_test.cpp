// Items and tools through pointer events: taps, drops, the bin, rubbing and drag limits.
#include <cmath>

#include "house/room/tests/room_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::PointerPhase;
using engine::Vec2;

// A finished item must ignore further taps: the first tap completes the task and disables the Item
// component, so the second one leaves the count at 1.
TEST_F(RoomFixture, TapTurnsAPictureStraightOnce) {
    Open(1);
    Item* picture = ItemNamed("Picture1");
    ASSERT_NE(picture, nullptr);
    // Taken before the tap, because ItemNamed skips completed items and could not find the picture
    // by name afterwards.
    engine::Ref<engine::GameObject> object = &picture->gameObject();
    EXPECT_FLOAT_EQ(object->transform().localRotation(), -25.0f);
    Tap(*object);
    EXPECT_NEAR(object->transform().localRotation(), 0.01f, 1e-3f);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 1);
    EXPECT_FALSE(object->GetComponent<Item>()->enabled());
    Tap(*object);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 1);
    EXPECT_EQ(ItemNamed("Picture1"), nullptr);
}

TEST_F(RoomFixture, TapChangesTheBlanketForItsFinishedLook) {
    Open(1);
    Item* blanket = ItemNamed("Blanket_A");
    ASSERT_NE(blanket, nullptr);
    // A Ref turns false once its object is destroyed, which makes the check after the tap
    // possible; the raw blanket pointer must not be used by then. Tap itself steps 0.7 s, long
    // enough for the effect to end.
    engine::Ref<engine::GameObject> object = &blanket->gameObject();
    Tap(*object);
    EXPECT_FALSE(object);  // gone after its 0.5 s effect
    engine::GameObject* end = Anchor("E7");
    ASSERT_EQ(end->transform().childCount(), 1);
    EXPECT_EQ(end->transform().GetChild(0)->gameObject().name(), "Blanket_B");
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 1);
    EXPECT_EQ(mixer.Count("sfx/success"), 1);
}

TEST_F(RoomFixture, DrawerClosesOnlyWhenFull) {
    Open(1);
    engine::Ref<engine::GameObject> drawer = &ItemNamed("Drawer")->gameObject();
    // While its things are still outside, the drawer answers a tap with the error sound and stays
    // unfinished. The same tap is repeated below once all five are in.
    Tap(*drawer);
    EXPECT_TRUE(drawer);
    EXPECT_EQ(mixer.Count("sfx/error"), 1);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 0);
    for (const char* name : {"Sweater", "Benkica", "Sock2", "Sock1", "Shorts"}) {
        Item* item = ItemNamed(name);
        ASSERT_NE(item, nullptr) << name;
        DragTo(item->gameObject(), item->EndPosition->transform().position());
        EXPECT_TRUE(drawer->GetComponent<Item>()->HasChildNamed(name)) << name;
    }
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 5);
    // The five drops counted as five tasks and closing the drawer is the sixth. Tap waits 0.7 s
    // and the next step adds 0.5 s, so the fade gets 1.2 s in all.
    Tap(*drawer);
    world.Step(0.5f);
    EXPECT_FALSE(drawer);  // faded out with everything in it
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 6);
    EXPECT_EQ(ItemNamed("Sock1"), nullptr);
}

// Dropping the candle at a distance from its place on the nightstand.
class SnapDistance : public RoomFixture,
                     public ::testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(SnapDistance, OnlyCloseDropsSnap) {
    const auto [distance, snaps] = GetParam();
    Open(1);
    Item* candle = ItemNamed("Candle");
    ASSERT_NE(candle, nullptr);
    engine::Ref<engine::GameObject> object = &candle->gameObject();
    const Vec2 start = object->transform().position();
    const Vec2 end = Anchor("E8")->transform().position();
    // The offset points straight down, so its length is exactly the parameter and the drop misses
    // E8 by that distance.
    DragTo(*object, end + Vec2{0.0f, -distance});
    // A snap makes the candle a child of the anchor as well as moving it there; a miss puts it
    // back at its start and counts nothing.
    if (snaps) {
        EXPECT_EQ(object->transform().parent(), &Anchor("E8")->transform());
        EXPECT_NEAR(Vec2::Distance(object->transform().position(), end), 0.0f, 1e-3f);
        EXPECT_EQ(GameData::CompletedTasks(world.engine()), 1);
    } else {
        EXPECT_NEAR(Vec2::Distance(object->transform().position(), start), 0.0f, 1e-3f);
        EXPECT_EQ(GameData::CompletedTasks(world.engine()), 0);
        EXPECT_EQ(mixer.Count("sfx/error"), 1);
    }
}

// The two distances bracket the snap limit. They are 0.02 world units apart, about 2 design pixels
// at 108 per unit, so a limit moved out of that gap fails one of the cases.
INSTANTIATE_TEST_SUITE_P(DefaultOffset, SnapDistance,
                         ::testing::Values(std::pair{1.12f, true}, std::pair{1.14f, false}));

TEST_F(RoomFixture, InterchangeableCactiTakeEachOthersPlace) {
    Open(3);
    Item* second = ItemNamed("Cactus");  // the first row's copy comes first in the list
    ASSERT_NE(second, nullptr);
    Item* first = second;
    // ItemNamed stops at the first match in list order, so the other cactus has to be found by
    // comparing pointers.
    for (auto& item : Room().items) {
        if (item && item->gameObject().name() == "Cactus" && item.Get() != first) {
            second = item.Get();
        }
    }
    engine::GameObject* e2 = Anchor("E2");
    engine::GameObject* e3 = Anchor("E3");
    ASSERT_EQ(first->EndPosition.Get(), e2);
    engine::Ref<Item> secondRef = second;
    // E2 begins as the EndPosition of the first cactus. Accepting the second one there rewrites
    // the second one's EndPosition to E2 and fills in selectedAltPrefabName.
    DragTo(second->gameObject(), e2->transform().position());  // its alternative
    EXPECT_EQ(secondRef->EndPosition.Get(), e2);
    EXPECT_EQ(secondRef->selectedAltPrefabName, "Cactus");
    EXPECT_EQ(e2->transform().childCount(), 1);
    engine::Ref<Item> firstRef = first;
    DragTo(first->gameObject(), e2->transform().position());  // taken: refused
    EXPECT_FALSE(firstRef->bTaskCompleted);
    DragTo(first->gameObject(), e3->transform().position());  // its alternative is free
    EXPECT_TRUE(firstRef->bTaskCompleted);
    EXPECT_EQ(e3->transform().childCount(), 1);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 2);
}

TEST_F(RoomFixture, RubbishGoesInTheBinOrBackToItsPlace) {
    Open(3);
    Item* apple = ItemNamed("AppleBad");
    ASSERT_NE(apple, nullptr);
    engine::Ref<engine::GameObject> object = &apple->gameObject();
    const Vec2 start = object->transform().position();
    DragTo(*object, {0.0f, 0.0f});
    EXPECT_NEAR(Vec2::Distance(object->transform().position(), start), 0.0f, 1e-3f);
    EXPECT_EQ(mixer.Count("sfx/error"), 1);
    // The bin's name ends in the room number, so room 3 has Trash3. The apple must be gone within
    // the 0.6 s that DragTo waits after the drop plus the 0.5 s below.
    DragTo(*object, world.Find("Trash3")->transform().position());
    world.Step(0.5f);
    EXPECT_FALSE(object);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 1);
}

TEST_F(RoomFixture, OnlyTheRightToolRubsDirtAway) {
    Open(1);
    Item* web = ItemNamed("Cobweb");
    ASSERT_NE(web, nullptr);
    engine::Ref<engine::GameObject> object = &web->gameObject();
    // A full rub with the wrong tool must leave alpha at exactly 1, so even a partial fade fails
    // the test.
    Clean(3, *object);  // the sponge is for stains
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 0);
    Clean(1, *object);  // the duster
    EXPECT_FALSE(object);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 1);
    // ToolActionsLeft is indexed from 0 while the slots count from 1, so entry 0 belongs to slot
    // 1. One web is done and one action remains.
    EXPECT_EQ(RoomScene::ToolActionsLeft(world.engine())[0], 1);
}

TEST_F(RoomFixture, AUsedUpToolStaysInItsSlot) {
    Open(1);
    // ItemNamed passes over completed webs, so the loop ends when none is left. It relies on each
    // Clean finishing its web; otherwise it would run forever.
    while (Item* web = ItemNamed("Cobweb")) {
        Clean(1, web->gameObject());
    }
    EXPECT_EQ(RoomScene::ToolActionsLeft(world.engine())[0], 0);
    auto* duster = Room().dusterTools.Get();
    ASSERT_NE(duster, nullptr);
    EXPECT_TRUE(duster->bIskoriscen);
    EXPECT_NE(world.Find("ToolSlot1/toolInactive"), nullptr);
    const Vec2 slot = world.Find("Tool01Mask")->transform().position();
    // The same gesture that normally picks a tool up. The checks come before the finger is lifted,
    // so they show that the duster did not follow it at all.
    PressAndGlide(slot, {0.0f, 0.0f});
    EXPECT_EQ(CleaningTool::activeToolNo(world.engine()), 0);
    EXPECT_NEAR(Vec2::Distance(duster->transform().position(), slot), 0.0f, 1e-3f);
    Pointer(PointerPhase::Up, {0.0f, 0.0f});
}

TEST_F(RoomFixture, DraggedItemsStayInsideTheTopAndLeftBorders) {
    Open(1);
    Item* candle = ItemNamed("Candle");
    ASSERT_NE(candle, nullptr);
    const Vec2 start = candle->transform().position();
    // World y 7 is design 7 * 108 + 540 = 1296, and x -12 below is -12 * 108 + 960 = -336, both
    // past the borders. The finger stays down, so the clamped position can be read in mid drag.
    PressAndGlide(start, {start.x, 7.0f});
    EXPECT_FLOAT_EQ(candle->transform().position().y, Item::TopBorder(world.engine()));
    Pointer(PointerPhase::Move, {-12.0f, 0.0f});
    EXPECT_FLOAT_EQ(candle->transform().position().x, Item::LeftBorder(world.engine()));
    Pointer(PointerPhase::Up, {-12.0f, 0.0f});
    world.Step(0.5f);
    EXPECT_NEAR(Vec2::Distance(candle->transform().position(), start), 0.0f, 1e-3f);
}

}  // namespace
