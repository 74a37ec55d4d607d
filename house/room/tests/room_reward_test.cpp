// The end of a room: stars by the time left, popping in one by one with a sound and confetti, and
// the home, replay and go-on buttons, the same distinct buttons on every pop-up that offers them.
#include <cstdlib>
#include <set>

#include "house/room/reward_stars.h"
#include "house/room/tests/room_fixture.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

struct StarCase {
    int timeLeft;
    int roomSeconds;
    int stars;
};

TEST(StarsForTimeLeft, ByTheShareOfTheClockLeft) {
    const StarCase cases[] = {
        {285, 285, 3}, {114, 285, 3},               // 40 % of room 1's clock, exactly
        {113, 285, 2}, {43, 285, 2},                // 15 % is 42.75 s
        {42, 285, 1},  {1, 285, 1},   {0, 285, 1},  // finishing always earns one
        {72, 180, 3},  {71, 180, 2},  {27, 180, 2}, {26, 180, 1},  // room 8
        {-4, 180, 1},  {500, 180, 3}, {0, 0, 3},                   // odd clocks
    };
    for (const StarCase& c : cases) {
        EXPECT_EQ(StarsForTimeLeft(c.timeLeft, c.roomSeconds), c.stars)
            << c.timeLeft << " of " << c.roomSeconds << " s";
    }
}

const char* const kStarsPath = "PopUpLevelCompleted/AnimationHolder/Body/ContentHolder/Stars/Star";

class RoomReward : public RoomFixture {
  protected:
    RoomReward() {
        world.engine().scenes().Register("Map", [](engine::Engine&) {});
    }
    // Ends room `room` with `timeLeft` seconds on the clock and waits for the won pop-up.
    void WinWith(int room, int timeLeft) {
        Open(room);
        Win(timeLeft);
    }
    void Win(int timeLeft) {
        GameData::TimeLeft(world.engine()) = timeLeft;
        GameData::CompletedTasks(world.engine()) = GameData::TotalTasks(world.engine()) - 1;
        Room().TaskCompleted({0.0f, 0.0f});
        WaitFor("PopUpLevelCompleted");
    }
    void WaitFor(const std::string& path) {
        for (int frame = 0; frame < 600 && world.Find(path) == nullptr; ++frame) {
            world.StepFrames(1);
        }
        ASSERT_NE(world.Find(path), nullptr) << path;
    }
    engine::GameObject* Star(int i) { return world.Find(kStarsPath + std::to_string(i)); }
    std::string StateOf(int star) {
        engine::GameObject* object = Star(star);
        return object ? object->GetComponent<engine::Animator>()->currentStateName() : "";
    }
};

struct WinCase {
    int room;
    int timeLeft;
    int stars;
};

class StarsOnTheWonPopUp : public RoomReward, public ::testing::WithParamInterface<WinCase> {};

TEST_P(StarsOnTheWonPopUp, PopInOneByOneWithTheirSoundAndConfetti) {
    const WinCase c = GetParam();
    WinWith(c.room, c.timeLeft);
    mixer.Clear();
    // The pop-up opens first; then the first star jumps in with its sound and confetti.
    world.Step(0.6f);
    EXPECT_EQ(StateOf(1), "Pop");
    EXPECT_EQ(StateOf(2), "Hidden");
    EXPECT_TRUE(world.Find(kStarsPath + std::string("1/Confetti")) != nullptr);
    EXPECT_EQ(mixer.Count("sfx/star"), 1);
    world.Step(2.0f);
    for (int star = 1; star <= 3; ++star) {
        EXPECT_EQ(StateOf(star), star <= c.stars ? "Pop" : "Hidden") << "star " << star;
    }
    EXPECT_EQ(mixer.Count("sfx/star"), c.stars);
    EXPECT_EQ(world.Find(kStarsPath + std::string("1/Confetti")), nullptr);  // it has flown

    // The stars are only shown: the room is stored as done and ends with its usual events.
    EXPECT_EQ(world.preferences().GetInt("Level_" + std::to_string(c.room)), 1);
    const std::vector<std::string> events = world.analytics().EventNames();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "Level" + std::to_string(c.room) + "End");
    EXPECT_EQ(events.back(), "Level" + std::to_string(c.room) + "Victory");
}

INSTANTIATE_TEST_SUITE_P(ByTimeLeft, StarsOnTheWonPopUp,
                         ::testing::Values(WinCase{1, 250, 3}, WinCase{1, 60, 2}, WinCase{1, 5, 1},
                                           WinCase{8, 30, 2}));

TEST_F(RoomReward, StarsPopSilentlyWithTheSoundOff) {
    Open(2);
    SetSoundOn(world.engine(), false);
    Win(200);
    mixer.Clear();
    world.Step(2.5f);
    EXPECT_EQ(StateOf(3), "Pop");
    EXPECT_EQ(mixer.Count("sfx/star"), 0);
}

// --- the buttons -------------------------------------------------------------------------------

struct ButtonLook {
    const engine::Sprite* face;
    const engine::Sprite* icon;
    engine::Vec2 size;
};

ButtonLook LookOf(engine::GameObject& button) {
    const auto* icon = RequireChild(button, "Icon").GetComponent<engine::Image>();
    return {button.GetComponent<engine::Image>()->sprite.get(), icon->sprite.get(),
            button.GetComponent<engine::RectTransform>()->sizeDelta()};
}

std::string ButtonPath(const std::string& popUp, const std::string& button) {
    return popUp + "/AnimationHolder/Body/ButtonsHolder/" + button;
}

enum class Opening { Won, Paused, Failed };

struct ButtonCase {
    Opening opening;
    const char* popUp;
    const char* button;
    const char* scene;  // the scene loaded by the tap ("" for none)
    int room;           // the room then selected
};

class PopUpButtons : public RoomReward, public ::testing::WithParamInterface<ButtonCase> {
  protected:
    void OpenPopUp(Opening opening) {
        switch (opening) {
            case Opening::Won:
                WinWith(1, 100);
                break;
            case Opening::Paused:
                Open(1);
                ASSERT_TRUE(world.Tap("BtnPause"));
                WaitFor("PopUpPause");
                world.Step(GameData::AnimationInactiveTime(world.engine()));  // the room's blocker
                break;
            case Opening::Failed:
                Open(1);
                GameData::TimeLeft(world.engine()) = 1;
                WaitFor("PopUpLevelFailed");
                break;
        }
        world.Step(0.6f);  // the open animation lets touches through at its end
    }
};

TEST_P(PopUpButtons, DoTheirJob) {
    const ButtonCase c = GetParam();
    OpenPopUp(c.opening);
    ASSERT_TRUE(world.Tap(ButtonPath(c.popUp, c.button)));
    world.Step(1.5f);
    if (*c.scene == '\0') {  // resume: back to play in the same room
        EXPECT_EQ(world.Find(c.popUp), nullptr);
        EXPECT_FALSE(RoomScene::bPause(world.engine()));
        return;
    }
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), c.scene);
    EXPECT_EQ(RoomScene::selectedRoom(world.engine()), c.room);
    if (std::string(c.scene) == "Room") {  // a fresh room: nothing done yet, a full clock
        EXPECT_EQ(world.Find(c.popUp), nullptr);
        EXPECT_EQ(GameData::CompletedTasks(world.engine()), 0);
        EXPECT_EQ(GameData::TimeLeft(world.engine()), GameData::RoomSeconds(c.room));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WonPausedAndFailed, PopUpButtons,
    ::testing::Values(ButtonCase{Opening::Won, "PopUpLevelCompleted", "ButtonHome", "Map", 1},
                      ButtonCase{Opening::Won, "PopUpLevelCompleted", "ButtonReplay", "Room", 1},
                      ButtonCase{Opening::Won, "PopUpLevelCompleted", "ButtonNext", "Room", 2},
                      ButtonCase{Opening::Paused, "PopUpPause", "ButtonHome", "Map", 1},
                      ButtonCase{Opening::Paused, "PopUpPause", "ButtonReplay", "Room", 1},
                      ButtonCase{Opening::Paused, "PopUpPause", "ButtonResume", "", 1},
                      ButtonCase{Opening::Failed, "PopUpLevelFailed", "ButtonHome", "Map", 1},
                      ButtonCase{Opening::Failed, "PopUpLevelFailed", "ButtonReplay", "Room", 1}));

TEST_F(RoomReward, HomeReplayAndGoOnDifferInShapeColourAndPictureAndMatchAcrossPopUps) {
    Open(1);
    auto find = [&](const char* popUp, const char* button) -> engine::GameObject& {
        engine::GameObject* object =
            world.engine().FindIncludingInactive(ButtonPath(popUp, button));
        EXPECT_NE(object, nullptr) << popUp << "/" << button;
        return object ? *object : Room().gameObject();
    };
    const ButtonLook home = LookOf(find("PopUpLevelCompleted", "ButtonHome"));
    const ButtonLook replay = LookOf(find("PopUpLevelCompleted", "ButtonReplay"));
    const ButtonLook next = LookOf(find("PopUpLevelCompleted", "ButtonNext"));
    // Faces are drawn whole (shape and colour in one picture), so different faces are different
    // shapes or colours; the sizes tell the shapes apart as well.
    EXPECT_EQ((std::set<const engine::Sprite*>{home.face, replay.face, next.face}).size(), 3u);
    EXPECT_EQ((std::set<const engine::Sprite*>{home.icon, replay.icon, next.icon}).size(), 3u);
    EXPECT_NE(home.size, replay.size);
    EXPECT_NE(replay.size, next.size);
    EXPECT_NE(home.size, next.size);
    for (const char* popUp : {"PopUpPause", "PopUpLevelFailed"}) {
        const ButtonLook otherHome = LookOf(find(popUp, "ButtonHome"));
        const ButtonLook otherReplay = LookOf(find(popUp, "ButtonReplay"));
        EXPECT_EQ(otherHome.face, home.face) << popUp;
        EXPECT_EQ(otherHome.icon, home.icon) << popUp;
        EXPECT_EQ(otherReplay.face, replay.face) << popUp;
        EXPECT_EQ(otherReplay.icon, replay.icon) << popUp;
    }
    // Resuming is going on, so it looks like the next-room button.
    const ButtonLook resume = LookOf(find("PopUpPause", "ButtonResume"));
    EXPECT_EQ(resume.face, next.face);
    EXPECT_EQ(resume.icon, next.icon);
}

// Pictures of the won pop-up with one, two and three stars (and one caught mid-pop), and of the
// pause and fail pop-ups, written only when LH_SCREENSHOT_DIR names a folder.
class RewardScreenshots : public RoomReward {
  protected:
    void SetUp() override {
        if (std::getenv("LH_SCREENSHOT_DIR") == nullptr) {
            GTEST_SKIP() << "set LH_SCREENSHOT_DIR to write screenshots";
        }
    }
    std::string File(const std::string& name) {
        return std::string(std::getenv("LH_SCREENSHOT_DIR")) + "/" + name + ".png";
    }
};

TEST_F(RewardScreenshots, WonWithThreeStarsAndMidPop) {
    WinWith(1, 250);
    world.Step(1.05f);
    EXPECT_TRUE(world.Screenshot(File("reward_won_popping")));
    world.Step(2.0f);
    EXPECT_TRUE(world.Screenshot(File("reward_won_3_stars")));
}

TEST_F(RewardScreenshots, WonWithTwoStars) {
    WinWith(3, 60);
    world.Step(3.0f);
    EXPECT_TRUE(world.Screenshot(File("reward_won_2_stars")));
}

TEST_F(RewardScreenshots, WonWithOneStar) {
    WinWith(7, 10);
    world.Step(3.0f);
    EXPECT_TRUE(world.Screenshot(File("reward_won_1_star")));
}

TEST_F(RewardScreenshots, PauseAndFail) {
    Open(1);
    ASSERT_TRUE(world.Tap("BtnPause"));
    world.Step(GameData::AnimationInactiveTime(world.engine()) + 0.2f);
    EXPECT_TRUE(world.Screenshot(File("reward_pause")));
    ASSERT_TRUE(world.Tap(ButtonPath("PopUpPause", "ButtonResume")));
    world.Step(1.5f);
    GameData::TimeLeft(world.engine()) = 1;
    WaitFor("PopUpLevelFailed");
    world.Step(1.0f);
    EXPECT_TRUE(world.Screenshot(File("reward_fail")));
}

}  // namespace
