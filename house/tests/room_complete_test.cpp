// Every room can be played to its level-completed pop-up through pointer events alone.
#include "house/tests/room_fixture.h"

namespace {

class RoomCompletion : public RoomFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RoomCompletion, EveryTaskDoneByTouch) {
    Open(GetParam());
    const int total = GameData::TotalTasks;
    CompleteRoom();
    EXPECT_EQ(GameData::CompletedTasks, total);
    EXPECT_EQ(GameData::CompletedTasks, GameData::TotalTasks);
    EXPECT_NE(world.Find("PopUpLevelCompleted"), nullptr);
    EXPECT_FALSE(GameData::bOutOfTime);
    EXPECT_EQ(RoomLinks(world.engine()).interstitialRequests, total / 10);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomCompletion, ::testing::Range(1, 9));

}  // namespace
