// Screenshots of every room at its start, of room 1 half cleaned, of its pause pop-up and of its
// success, and of room 7 with a thing carried to its place showing and with the hint, written
// only when LH_SCREENSHOT_DIR names a folder (they are looked at by people, not compared).
#include <cstdlib>

#include "house/room/tests/room_fixture.h"

namespace {

// Null when the variable is unset, so a caller tests the result before building a path from it: a
// std::string made from a null pointer is undefined behaviour.
const char* ScreenshotFolder() {
    return std::getenv("LH_SCREENSHOT_DIR");
}

class RoomScreenshots : public RoomFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RoomScreenshots, AtTheStart) {
    // The skip returns from the test body before a room is opened, so an ordinary run spends no
    // time on this picture.
    if (ScreenshotFolder() == nullptr) {
        GTEST_SKIP() << "set LH_SCREENSHOT_DIR to write screenshots";
    }
    Open(GetParam());
    EXPECT_TRUE(world.Screenshot(std::string(ScreenshotFolder()) + "/room" +
                                 std::to_string(GetParam()) + "_start.png"));
}

// The end of Range is exclusive: this gives rooms 1 to 8, and a ninth room would need 10 here.
INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomScreenshots, ::testing::Range(1, 9));

TEST_F(RoomFixture, ScreenshotOfRoomOneHalfCleaned) {
    if (ScreenshotFolder() == nullptr) {
        GTEST_SKIP() << "set LH_SCREENSHOT_DIR to write screenshots";
    }
    Open(1);
    // Integer half of the tasks: with 24 tasks the loop goes on until 12 are done. The guard ends
    // it after 100 rounds if acting completes nothing, so the test cannot hang.
    for (int guard = 0; guard < 100 && GameData::CompletedTasks(world.engine()) <
                                           GameData::TotalTasks(world.engine()) / 2;
         ++guard) {
        Item* next = nullptr;
        for (auto& item : Room().items) {
            // Empty slots, finished items and items that are not ready yet are passed over; the
            // first one left is acted on, so the order in `items` decides which half gets cleaned.
            if (item && !item->bTaskCompleted && ReadyNow(*item)) {
                next = item.Get();
                break;
            }
        }
        ASSERT_NE(next, nullptr);
        Act(*next);
    }
    world.Step(1.0f);
    EXPECT_TRUE(world.Screenshot(std::string(ScreenshotFolder()) + "/room1_half.png"));
}

TEST_F(RoomFixture, ScreenshotOfAThingCarriedWithItsPlaceShowing) {
    if (ScreenshotFolder() == nullptr) {
        GTEST_SKIP() << "set LH_SCREENSHOT_DIR to write screenshots";
    }
    Open(7);
    Item* shirt = nullptr;
    for (auto& item : Room().items) {
        // The first item that is moved and has an end position will do; without an end position
        // there would be no place to show.
        if (item && item->EndPosition && item->itemActionType == ItemActionType::move) {
            shirt = item.Get();
            break;
        }
    }
    ASSERT_NE(shirt, nullptr);
    // The glide leaves the pointer down, so the thing is still held while the picture is taken;
    // the Up below ends the press.
    PressAndGlide(shirt->transform().position(), {-1.0f, -0.5f}, 20);
    world.Step(0.3f);
    EXPECT_TRUE(world.Screenshot(std::string(ScreenshotFolder()) + "/room7_carrying.png"));
    Pointer(engine::PointerPhase::Up, {-1.0f, -0.5f});
}

TEST_F(RoomFixture, ScreenshotOfTheHintRing) {
    if (ScreenshotFolder() == nullptr) {
        GTEST_SKIP() << "set LH_SCREENSHOT_DIR to write screenshots";
    }
    Open(7);
    Room().ShowHint();
    world.Step(0.8f);
    EXPECT_TRUE(world.Screenshot(std::string(ScreenshotFolder()) + "/room7_hint.png"));
}

TEST_F(RoomFixture, ScreenshotsOfThePausePopUpAndTheSuccess) {
    if (ScreenshotFolder() == nullptr) {
        GTEST_SKIP() << "set LH_SCREENSHOT_DIR to write screenshots";
    }
    const std::string folder = ScreenshotFolder();
    Open(1);
    Room().btnPauseClick();
    world.Step(1.0f);
    EXPECT_TRUE(world.Screenshot(folder + "/room1_pause.png"));
    Room().btnResumeGameClick();
    world.Step(1.0f);
    // Tasks are reported straight to the controller, without acting on items. The pictures follow
    // 0.6 s after the last report for the cheer and 4.6 s after it for the won pop-up.
    for (int task = 0; task < GameData::TotalTasks(world.engine()); ++task) {
        Room().TaskCompleted({0.0f, 0.0f});
    }
    world.Step(0.6f);
    EXPECT_TRUE(world.Screenshot(folder + "/room1_cheers.png"));
    world.Step(4.0f);
    EXPECT_TRUE(world.Screenshot(folder + "/room1_won.png"));
}

}  // namespace

namespace {

// Room 8 with every task but the ones the wardrobe door waits for done, then the door closed.
TEST_F(RoomFixture, ScreenshotOfTheClosedWardrobe) {
    if (ScreenshotFolder() == nullptr) {
        GTEST_SKIP() << "set LH_SCREENSHOT_DIR to write screenshots";
    }
    Open(8);
    for (int guard = 0; guard < 80; ++guard) {
        Item* next = nullptr;
        for (auto& item : Room().items) {
            if (item && !item->bTaskCompleted) {
                next = item.Get();
                break;
            }
        }
        if (next == nullptr || ItemNamed("Door_A") == nullptr) {
            break;
        }
        Act(*next);
    }
    world.Step(1.0f);
    EXPECT_TRUE(world.Screenshot(std::string(ScreenshotFolder()) + "/room8_wardrobe.png"));
}

}  // namespace
