// The room as a whole: task counting, adverts, the end of a room, pausing, losing, the bonus
// time offer and the hints.
#include <algorithm>

#include "house/room/hand_movement_on_hint.h"
#include "house/room/tests/room_fixture.h"
#include "kit/more_games_button.h"
#include "platform/anim/animator.h"
#include "platform/services/analytics_client.h"

namespace {

using engine::PointerPhase;
using engine::Vec2;
using Value = decltype(engine::AnalyticsParameter{}.value);

// Returns the first event called `name`, or null. The pointer leads into the caller's vector, so
// that vector must outlive it; callers keep the event list in a local variable for this reason.
const engine::AnalyticsEvent* EventNamed(const std::vector<engine::AnalyticsEvent>& events,
                                         const std::string& name) {
    for (const auto& event : events) {
        if (event.name == name) {
            return &event;
        }
    }
    return nullptr;
}

// Reports tasks straight to the scene, so the advert rule is tested without playing items. Integer
// division gives the expected total: 0 after task 9, 1 after task 10, 2 after tasks 20 and 21.
// Checking after each task also catches an advert that comes too early.
TEST_F(RoomFixture, EveryTenthTaskAsksForAnInterstitial) {
    Open(3);
    for (int task = 1; task <= 21; ++task) {
        Room().TaskCompleted({0.0f, 0.0f});
        const int expected = task / 10;
        EXPECT_EQ(world.adverts().InterstitialShows(), expected) << "after task " << task;
    }
}

TEST_F(RoomFixture, WinningRoomOneStoresItAndShowsThePopUp) {
    Open(1);
    // Plays through real pointer events, unlike the tests that call TaskCompleted directly, so
    // each item of the room must be solvable by the fixture's Act.
    CompleteRoom();
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 24);
    EXPECT_EQ(world.preferences().GetInt("Level_1", 0), 1);
    EXPECT_EQ(world.preferences().GetInt("LastLevel", 1), 2);
    EXPECT_EQ(GameData::LastLevel(world.engine()), 2);
    EXPECT_NE(world.Find("PopUpLevelCompleted"), nullptr);
    EXPECT_NE(world.Find("PopUpLevelCompleted/AnimationHolder/Body/ButtonsHolder/ButtonNext"),
              nullptr);
    // Room 1 has 24 tasks, and one advert per ten tasks gives 24 / 10 = 2; winning adds none.
    EXPECT_EQ(world.adverts().InterstitialShows(), 2);
    const auto events = world.analytics().Events();
    const auto* end = EventNamed(events, "Level1End");
    ASSERT_NE(end, nullptr);
    // The parameters are checked by index, so their order is part of what is tested. The size
    // check comes first because the indexing below needs it. The expected values name their exact
    // types, std::int64_t for 24 and double for 100.0.
    ASSERT_EQ(end->parameters.size(), 6u);
    EXPECT_EQ(end->parameters[1].value, (Value{std::string("Victory")}));
    EXPECT_EQ(end->parameters[2].value, (Value{std::int64_t{24}}));
    EXPECT_EQ(end->parameters[3].value, (Value{std::int64_t{24}}));
    EXPECT_EQ(end->parameters[4].value, (Value{100.0}));
    EXPECT_NE(EventNamed(events, "Level1Victory"), nullptr);
    EXPECT_NE(EventNamed(events, "Level1Start"), nullptr);
    EXPECT_NE(EventNamed(events, "CleanHouseLevelStart"), nullptr);
}

TEST_F(RoomFixture, ReportsAfterTheLastKeepTheCountAndEndOnce) {
    Open(1);
    // Room 1 has 24 tasks, so the last two of these 26 reports come after the win. They must
    // neither raise the count nor send the end and victory events again.
    for (int task = 0; task < 26; ++task) {
        Room().TaskCompleted({0.0f, 0.0f});
    }
    world.Step(5.0f);
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 24);
    EXPECT_NE(world.Find("PopUps/PopUpLevelCompleted"), nullptr);
    EXPECT_EQ(Count(world.analytics().EventNames(), "Level1End"), 1);
    EXPECT_EQ(Count(world.analytics().EventNames(), "Level1Victory"), 1);
}

TEST_F(RoomFixture, RoomEightsPopUpHasNoNextButton) {
    Open(8);
    engine::GameObject* next =
        world.Find("PopUpLevelCompleted/AnimationHolder/Body/ButtonsHolder/ButtonNext");
    ASSERT_EQ(next, nullptr);  // pop-up still hidden
    // Find passes over hidden objects, as the null result above shows, so the button of the closed
    // pop-up needs the search that includes inactive ones.
    engine::GameObject* nextButton = world.engine().FindIncludingInactive(
        "PopUpLevelCompleted/AnimationHolder/Body/ButtonsHolder/ButtonNext");
    ASSERT_NE(nextButton, nullptr);
    // Read before the room ends, because on the finished pop-up the replay button is expected to
    // stand exactly where the next button was.
    const Vec2 nextPlace = nextButton->transform().position();
    for (int task = 0; task < GameData::TotalTasks(world.engine()); ++task) {
        Room().TaskCompleted({0.0f, 0.0f});
    }
    world.Step(5.0f);
    EXPECT_NE(world.Find("PopUpLevelCompleted"), nullptr);
    EXPECT_EQ(world.Find("PopUpLevelCompleted/AnimationHolder/Body/ButtonsHolder/ButtonNext"),
              nullptr);
    engine::GameObject* replay =
        world.Find("PopUpLevelCompleted/AnimationHolder/Body/ButtonsHolder/ButtonReplay");
    ASSERT_NE(replay, nullptr);
    EXPECT_NEAR(Vec2::Distance(replay->transform().position(), nextPlace), 0.0f, 1e-4f);
    EXPECT_EQ(GameData::LastLevel(world.engine()), 1);  // room 8 unlocks nothing
}

TEST_F(RoomFixture, PausingIsRefusedWhileATaskEffectRuns) {
    Open(1);
    // Uses TapAt rather than the fixture's Tap, which would step 0.7 s and let the effect run on
    // before the pause button is pressed.
    world.TapAt(Design(ItemNamed("Picture2")->gameObject()));
    world.Tap("BtnPause");
    EXPECT_FALSE(RoomScene::bPause(world.engine()));
    EXPECT_EQ(world.Find("PopUpPause"), nullptr);
    // Gives the task effect time to end, after which the same button does pause the room.
    world.Step(1.5f);
    world.Tap("BtnPause");
    EXPECT_TRUE(RoomScene::bPause(world.engine()));
    EXPECT_NE(world.Find("PopUpPause"), nullptr);
    // Paused, the clock stands still.
    const int time = GameData::TimeLeft(world.engine());
    // Long enough for three ticks of a running clock, so an unchanged value shows that it is
    // really stopped.
    world.Step(3.5f);
    EXPECT_EQ(GameData::TimeLeft(world.engine()), time);
    world.Tap("PopUpPause/AnimationHolder/Body/ButtonsHolder/ButtonResume");
    // Resuming is not instant: the pause flag and the foreground block are checked after 3.2 s,
    // when both must be gone.
    world.Step(3.2f);
    EXPECT_FALSE(RoomScene::bPause(world.engine()));
    EXPECT_FALSE(IsBlocking(world.Find("ForegroundBlockAll")));
}

TEST_F(RoomFixture, TheClockBlinksInTheLastTenSecondsAndShowsMinutes) {
    Open(1);
    // 4:45 is 4 * 60 + 45 = 285 s, the full time of room 1, although Open has already stepped 2.1
    // s.
    EXPECT_EQ(TextOf(world.Find("TimeLeft")), "4:45");  // the start pause keeps the clock
    // Starts just above the limit so both sides are seen: the tick to 11 leaves the blinking off,
    // and the tick to 10 turns it on with the first ticking sound. Ten itself therefore belongs to
    // the last seconds.
    GameData::TimeLeft(world.engine()) = 12;
    world.Step(1.0f);
    EXPECT_EQ(TextOf(world.Find("TimeLeft")), "0:11");
    EXPECT_FALSE(world.Find("TimeLeft")->GetComponent<engine::Animator>()->GetBool("bTimerBlink"));
    world.Step(1.0f);
    EXPECT_EQ(TextOf(world.Find("TimeLeft")), "0:10");
    EXPECT_TRUE(world.Find("TimeLeft")->GetComponent<engine::Animator>()->GetBool("bTimerBlink"));
    EXPECT_EQ(mixer.Count("sfx/last_seconds_tick"), 1);
}

TEST_F(RoomFixture, TimeRunsOutButACleaningUnderWayStillCounts) {
    Open(1);
    // Just after a tick, two seconds are left; the duster finishes its web in between.
    const int before = GameData::TimeLeft(world.engine());
    // Steps frame by frame until the clock has just ticked. The next tick is then a full second
    // away, which the timing below depends on.
    while (GameData::TimeLeft(world.engine()) == before) {
        world.StepFrames(1);
    }
    GameData::TimeLeft(world.engine()) = 2;
    Item* web = ItemNamed("Cobweb");
    ASSERT_NE(web, nullptr);
    const Vec2 at = web->transform().position();
    // Press and glide take 1 + 6 frames, the rub 66 and the release 1, together 74 frames or about
    // 1.23 s. With the 0.9 s step that makes about 2.13 s, just past the second tick, which takes
    // the clock from 1 to 0.
    PressAndGlide(world.Find("Tool01Mask")->transform().position(), at, 6);
    Rub(at, 1.1f);
    Pointer(PointerPhase::Up, at);
    world.Step(0.9f);  // the second tick finds 0 while the tool is still cleaning
    EXPECT_EQ(GameData::TimeLeft(world.engine()), 0);
    // The cleaned web is already counted, but the tool is still busy, and that holds back
    // bOutOfTime. The room is lost once the cleaning has ended, within the next 1.5 s.
    EXPECT_TRUE(CleaningTool::bCleaning(world.engine()));
    EXPECT_FALSE(GameData::bOutOfTime(world.engine()));
    EXPECT_EQ(GameData::CompletedTasks(world.engine()), 1);
    world.Step(1.5f);
    EXPECT_TRUE(GameData::bOutOfTime(world.engine()));
    EXPECT_NE(world.Find("PopUpLevelFailed"), nullptr);
}

TEST_F(RoomFixture, AnItemHeldWhenTimeRunsOutGoesBack) {
    Open(1);
    Item* candle = ItemNamed("Candle");
    const Vec2 start = candle->transform().position();
    GameData::TimeLeft(world.engine()) = 1;
    // The finger stays down through the step below, so the candle has to go back because time ran
    // out and not because it was let go. The release at the end just finishes the gesture.
    PressAndGlide(start, {0.0f, 0.0f});
    world.Step(1.2f);
    EXPECT_TRUE(GameData::bOutOfTime(world.engine()));
    EXPECT_NEAR(Vec2::Distance(candle->transform().position(), start), 0.0f, 1e-3f);
    Pointer(PointerPhase::Up, {0.0f, 0.0f});
}

TEST_F(RoomFixture, TheVideoOfferGivesAMinuteOnce) {
    // With a rewarded video loaded, running out of time opens the offer in place of the lost
    // pop-up.
    world.adverts().SetRewardedVideoLoaded(true);
    Open(2);
    GameData::TimeLeft(world.engine()) = 1;
    world.Step(1.2f);
    ASSERT_NE(world.Find("PopUpWatchVideoForTime"), nullptr);
    EXPECT_EQ(world.Find("PopUpLevelFailed"), nullptr);
    world.Step(0.5f);  // the offer opens
    world.Tap("PopUpWatchVideoForTime/AnimationHolder/Body/ButtonsHolder/ButtonWatch");
    EXPECT_TRUE(GameData::bWatchVideoStart(world.engine()));
    ASSERT_TRUE(world.adverts().FinishRewardedVideo(true));
    world.Step(1.0f);
    EXPECT_EQ(world.Find("PopUpWatchVideoForTime"), nullptr);
    EXPECT_FALSE(GameData::bOutOfTime(world.engine()));
    EXPECT_FALSE(RoomScene::bPause(world.engine()));
    // The clock stood at 0 and gains 60 s. One tick may fall within the 1 s step above, so 59 is
    // accepted as well.
    EXPECT_GE(GameData::TimeLeft(world.engine()), 59);
    // The second time the room is simply lost.
    GameData::TimeLeft(world.engine()) = 1;
    world.Step(1.2f);
    EXPECT_NE(world.Find("PopUpLevelFailed"), nullptr);
}

TEST_F(RoomFixture, AFailedVideoEndsInTheLostPopUp) {
    world.adverts().SetRewardedVideoLoaded(true);
    Open(2);
    GameData::TimeLeft(world.engine()) = 1;
    world.Step(1.2f);
    world.Step(0.5f);  // the offer opens
    world.Tap("PopUpWatchVideoForTime/AnimationHolder/Body/ButtonsHolder/ButtonWatch");
    // False reports a video that did not earn the reward. The player first gets a message, and
    // closing it with OK leads on to the lost pop-up.
    ASSERT_TRUE(world.adverts().FinishRewardedVideo(false));
    world.Step(1.0f);
    ASSERT_NE(world.Find("PopUpVideoNotAvailable"), nullptr);
    EXPECT_EQ(TextOf(world.Find(
                  "PopUpVideoNotAvailable/AnimationHolder/Body/ContentHolder/TextBG/TextMessage")),
              "Video not available at the moment");
    world.Tap("PopUpVideoNotAvailable/AnimationHolder/Body/ButtonsHolder/ButtonOk");
    world.Step(1.0f);
    EXPECT_NE(world.Find("PopUpLevelFailed"), nullptr);
}

TEST_F(RoomFixture, IdleHintPointsFromTheToolToTheFirstTask) {
    Open(1);
    auto* hand = world.Find("HintHand")->GetComponent<HandMovementOnHint>();
    // At 5 s after Open the hint is still not due; the 4 s step below brings the wait to 9 s, past
    // the 8 s limit.
    world.Step(5.0f);
    EXPECT_FALSE(hand->canPlay);
    world.Step(4.0f);  // 8 s without a touch since the room opened
    ASSERT_TRUE(hand->canPlay);
    Item& first = *Room().items.front();
    EXPECT_EQ(first.gameObject().name(), "Cobweb");
    // The first task needs a tool, so the hand starts at the duster's slot and ends at the web.
    // Both points are checked, since a hint that starts at the web would not show which tool to
    // take.
    EXPECT_NEAR(Vec2::Distance(hand->original, world.Find("Tool01Mask")->transform().position()),
                0.0f, 1e-3f);
    EXPECT_NEAR(Vec2::Distance(hand->target, first.transform().position()), 0.0f, 1e-3f);
    // Design (960, 540) is world (0, 0). The touch stops the hint at once and starts the wait
    // again: 7 s is too short, 8.5 s is enough.
    world.TapAt({960.0f, 540.0f});
    EXPECT_FALSE(hand->canPlay);
    world.Step(7.0f);
    EXPECT_FALSE(hand->canPlay);  // the next idle hint needs 8 more seconds
    world.Step(1.5f);
    EXPECT_TRUE(hand->canPlay);
}

// How far the hint hand and its pressing picture move over `seconds`.
float HandTravel(engine::testing::World& world, float seconds) {
    engine::GameObject* hand = world.Find("HintHand");
    engine::GameObject* picture = world.Find("HintHand/Picture");
    // Without the hand the function returns 0, which the tests that expect a still hand would
    // accept. The recorded failure keeps a missing object from passing as a resting one.
    if (hand == nullptr || picture == nullptr) {
        ADD_FAILURE() << "no hint hand";
        return 0.0f;
    }
    const Vec2 position = hand->transform().position();
    const Vec2 scale = picture->transform().localScale();
    float travel = 0.0f;
    // Compares each frame with the starting pose and keeps the largest distance, so a looping
    // movement that is back at its start when the time is up still counts. The picture's scale is
    // included because the hand can press without changing place.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
        world.StepFrames(1);
        travel = std::max({travel, Vec2::Distance(hand->transform().position(), position),
                           Vec2::Distance(picture->transform().localScale(), scale)});
    }
    return travel;
}

// The idle hint is due after 8 s without a touch and plays again and again; once the room has
// stood still 10 s more it rests until the next touch, and the next idle hint keeps its timing.
TEST_F(RoomFixture, AnIdleHintRestsWhenNobodyLooksAndKeepsItsTimingAfterATouch) {
    Open(1);
    auto* hand = world.Find("HintHand")->GetComponent<HandMovementOnHint>();
    world.Step(8.5f);
    ASSERT_TRUE(hand->canPlay);
    EXPECT_GT(HandTravel(world, 3.0f), 0.05f);
    // By now 8.5 + 3 + 9 = 20.5 s have passed since Open, beyond the 8 + 10 = 18 s after which the
    // hint rests.
    world.Step(9.0f);
    EXPECT_EQ(HandTravel(world, 4.0f), 0.0f);
    // canPlay stays true while the hint rests, so the flag alone cannot tell resting from playing;
    // that is why the movement is measured.
    EXPECT_TRUE(hand->canPlay);
    world.TapAt({960.0f, 540.0f});
    EXPECT_FALSE(hand->canPlay);
    world.Step(8.5f);
    ASSERT_TRUE(hand->canPlay);
    EXPECT_GT(HandTravel(world, 3.0f), 0.05f);
}

// Under the pause pop-up no idle hint comes; after resuming it keeps its 8 s.
TEST_F(RoomFixture, NoIdleHintPlaysUnderThePausePopUp) {
    Open(1);
    auto* hand = world.Find("HintHand")->GetComponent<HandMovementOnHint>();
    // These 1.5 s must not count towards the hint after resuming. If they did, the 7 s step below
    // would make 8.5 s and the hint would already be playing.
    world.Step(1.5f);
    world.Tap("BtnPause");
    ASSERT_TRUE(RoomScene::bPause(world.engine()));
    world.Step(10.0f);
    EXPECT_FALSE(hand->canPlay);
    EXPECT_EQ(HandTravel(world, 2.0f), 0.0f);
    world.Tap("PopUpPause/AnimationHolder/Body/ButtonsHolder/ButtonResume");
    world.Step(7.0f);
    EXPECT_FALSE(hand->canPlay);
    world.Step(1.5f);
    EXPECT_TRUE(hand->canPlay);
}

TEST_F(RoomFixture, HintButtonWorksAgainAndAgainAndKeepsTheCount) {
    Open(1);
    auto* hand = world.Find("HintHand")->GetComponent<HandMovementOnHint>();
    for (int press = 0; press < 4; ++press) {
        world.Tap("BtnHint");
        EXPECT_TRUE(hand->canPlay) << press;
        EXPECT_TRUE(IsBlocking(world.Find("ForegroundBlockAll")));
        // The press blocks the foreground while its hint plays. The block must be gone after 1.2
        // s, or the next round could not reach the button.
        world.Step(1.2f);
        EXPECT_FALSE(IsBlocking(world.Find("ForegroundBlockAll")));
    }
    // Four presses leave the count at 3, so using a hint costs nothing.
    EXPECT_EQ(GameData::HintsLeft(world.engine()), 3);
    EXPECT_EQ(TextOf(world.Find("txtHintsLeft")), "3");
}

TEST_F(RoomFixture, NoIdleHintDuringTheTutorial) {
    // Overrides the finished tutorial set by the fixture's constructor, and does so before Open so
    // that the room starts with the tutorial pending.
    world.preferences().SetInt("TUTORIAL", 0);
    Open(1);
    world.Step(10.0f);
    EXPECT_FALSE(world.Find("HintHand")->GetComponent<HandMovementOnHint>()->canPlay);
    // The clock is held too: after 10 s it still shows the full 285 s, or 4:45.
    EXPECT_EQ(GameData::TimeLeft(world.engine()), 285);
}

}  // namespace

namespace {

TEST_F(RoomFixture, HoldersWaitAtTheEndOfTheTaskList) {
    Open(2);
    const auto& items = Room().items;
    // Guards the access to the last two items, since size() - 2 would wrap round on a shorter
    // list.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items.front()->gameObject().name(), "Cobweb");
    const std::string last = items.back()->gameObject().name();
    const std::string beforeLast = items[items.size() - 2]->gameObject().name();
    // Walked from the end: the later holder moves first, so the earlier one ends up last.
    EXPECT_EQ(beforeLast, "DoorWashingMachine_A");
    EXPECT_EQ(last, "Door");
}

TEST_F(RoomFixture, PausingClosesTheOpenOptionsMenuFirst) {
    Open(1);
    world.Tap("BtnMenu");
    EXPECT_TRUE(RoomScene::bMoreOptionsMenu(world.engine()));
    world.Step(0.5f);
    EXPECT_NE(world.Find("MoreOptionsMenu/Buttons/BtnHome"), nullptr);
    world.Tap("BtnPause");
    EXPECT_FALSE(RoomScene::bMoreOptionsMenu(world.engine()));
    EXPECT_TRUE(RoomScene::bPause(world.engine()));
    // One click for the menu button and one for the pause button; the menu closed by pausing adds
    // no sound of its own.
    EXPECT_EQ(mixer.Count("sfx/click"), 2);
}

TEST_F(RoomFixture, TheOptionsMenuHidesAfterFiveSecondsOfPlay) {
    Open(1);
    world.Tap("BtnMenu");
    // The two steps lie on either side of the limit: the menu is still open after 4 s and closed
    // after 5.5 s.
    world.Step(4.0f);
    EXPECT_TRUE(RoomScene::bMoreOptionsMenu(world.engine()));
    world.Step(1.5f);
    EXPECT_FALSE(RoomScene::bMoreOptionsMenu(world.engine()));
    EXPECT_EQ(world.Find("MoreOptionsMenu/Buttons/BtnHome"), nullptr);
}

TEST_F(RoomFixture, TheMoreGamesButtonWaitsForGamesToShow) {
    Open(1);
    engine::GameObject* button = world.engine().FindIncludingInactive("BtnMoreApps");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf());
    // Sets the flag through the returned reference while the room is already running. The button
    // must appear within two frames, without the scene being loaded again.
    MoreGamesReady(world.engine()) = true;
    world.StepFrames(2);
    EXPECT_TRUE(button->activeSelf());
}

}  // namespace

namespace {

// Home, replay and go on stand left to right in that order on every room pop-up that has them.
TEST_F(RoomFixture, PopUpsOfferHomeReplayAndGoOnInOneOrder) {
    Open(1);
    const std::vector<std::pair<std::string, std::string>> popUps = {
        {"PopUpPause", "ButtonResume"},
        {"PopUpLevelCompleted", "ButtonNext"},
        {"PopUpLevelFailed", ""},
    };
    for (const auto& [popUp, goOn] : popUps) {
        std::vector<std::string> order = {"ButtonHome", "ButtonReplay"};
        if (!goOn.empty()) {
            order.push_back(goOn);
        }
        // Lower than any real position, so the first button passes. From then on each button must
        // lie strictly to the right of the one before it, and two at the same x would fail.
        float left = -1e9f;
        for (const std::string& button : order) {
            // None of these pop-ups has been opened, so the search must include inactive objects.
            // Their layout can be compared without showing them.
            engine::GameObject* object = world.engine().FindIncludingInactive(
                popUp + "/AnimationHolder/Body/ButtonsHolder/" + button);
            ASSERT_NE(object, nullptr) << popUp << "/" << button;
            const float x = object->transform().position().x;
            EXPECT_GT(x, left) << popUp << ": " << button << " is out of order";
            left = x;
        }
    }
}

}  // namespace
