// The grown-ups' relaxed clock: with it on, a room's countdown stands still and is never lost.
#include "kit/relaxed_clock.h"
#include "house/room/tests/room_fixture.h"

namespace {

struct ClockCase {
    const char* name;
    bool relaxed;
    bool lost;  // after far more than the room's time

    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class RelaxedClock : public RoomFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(RelaxedClock, DecidesWhetherTheRoomCanBeLost) {
    const ClockCase& c = GetParam();
    if (c.relaxed) {
        SetRelaxedClock(world.engine(), true);
    }
    Open(8);
    const int start = GameData::TimeLeft(world.engine());
    world.Step(static_cast<float>(start) + 30.0f);
    EXPECT_EQ(GameData::bOutOfTime(world.engine()), c.lost);
    EXPECT_EQ(world.Find("PopUpLevelFailed") != nullptr, c.lost);
    if (c.relaxed) {
        EXPECT_EQ(GameData::TimeLeft(world.engine()), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, RelaxedClock,
                         ::testing::Values(ClockCase{"OffByDefault", false, true},
                                           ClockCase{"Relaxed", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
