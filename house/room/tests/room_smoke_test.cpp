/*
 * Checks that room 1 opens unpaused, with its 24 tasks counted, listed and shown.
 */
#include "house/room/tests/room_fixture.h"

TEST_F(RoomFixture, RoomOneStartsWithEveryTask) {
    Open(1);
    EXPECT_EQ(GameData::TotalTasks(world.engine()), 24);
    EXPECT_EQ(static_cast<int>(Room().items.size()), 24);
    EXPECT_FALSE(RoomScene::bPause(world.engine()));
    EXPECT_EQ(TextOf(world.Find("txtAllTasks")), "24");
}
