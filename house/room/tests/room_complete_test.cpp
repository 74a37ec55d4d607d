// Every room can be played to its level-completed pop-up through pointer events alone.
#include "house/room/tests/room_fixture.h"

namespace {

class RoomCompletion : public RoomFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RoomCompletion, EveryTaskDoneByTouch) {
    Open(GetParam());
    // Read before play, so the two equality checks below also catch a total that changes on the
    // way.
    const int total = GameData::TotalTasks(world.engine());
    CompleteRoom();
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), total);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), GameData::TotalTasks(world.engine()));
    EXPECT_NE(world.Find("PopUpLevelCompleted"), nullptr);
    EXPECT_FALSE(GameData::bOutOfTime(world.engine()));
    // Integer division: one interstitial per ten full tasks, so a total of 35 expects 3.
    EXPECT_EQ(world.adverts().InterstitialShows(), total / 10);
}

// Range leaves out its end, giving rooms 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomCompletion, ::testing::Range(1, 9));

}  // namespace
