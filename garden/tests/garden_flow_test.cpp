// The garden's scenes played through taps: splash, map, transition, level scenes, minigame
// launch, rewarded unlock, countdown and the back key in every garden scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "garden/bot_minigame_moves.h"
#include "garden/cleaning/tests/cleaning_player.h"
#include "garden/map/level_on_map_script.h"
#include "garden/settings_button_on_click.h"
#include "garden/start_mini_game.h"
#include "garden/tests/garden_test_world.h"
#include "kit/attribution_controller.h"
#include "platform/anim/animator.h"
#include "platform/bot/finger.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::LevelType;
using engine::testing::World;
using garden_testing::LevelPath;
using garden_testing::Manager;
using garden_testing::PopUpShown;
using garden_testing::Progress;

std::string Active(World& world) {
    return world.engine().scenes().ActiveSceneName();
}

// Taps map level `level` and waits for the transition to reach the level scene.
bool PlayFromMap(World& world, int level) {
    // A tap that fails goes back to the caller, whose ASSERT_TRUE then stops the test before it
    // looks at a scene that was not reached.
    if (!world.Tap(LevelPath(level))) {
        return false;
    }
    // Covers the whole way in one step: the open-level test below finds the transition scene 0.1 s
    // after the tap and the level scene 0.7 s later.
    world.Step(0.8f);
    return true;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Drags the map sideways from the grass until stone `level` is on screen.
void ScrollToStone(World& world, int level) {
    // Twelve drags are the limit, so a map that does not move cannot hang the test. Nothing is
    // reported when they run out; the caller's tap then misses and its own checks fail.
    for (int drag = 0; drag < 12; ++drag) {
        // Read anew on each pass, because the drag before it has moved the stone.
        const float x = world.ScreenPointOf(*world.Find(LevelPath(level))).x;
        // Stopping 300 pixels short of either edge of the 1920 wide screen keeps the stone fully
        // in reach of a tap.
        if (x > 300.0f && x < 1620.0f) {
            return;
        }
        // The map follows the finger, so a stone right of the middle needs a drag to the left.
        // With the stone at x 2500 the finger goes from 960 to 260 and the stone comes to about
        // 1800, which calls for one more drag.
        const float by = x > 960.0f ? -700.0f : 700.0f;
        world.DragAt({960.0f, 120.0f}, {960.0f + by, 120.0f}, 0.4f);
        world.Step(0.5f);
    }
}

class GardenFlowTest : public ::testing::Test {
  protected:
    // googletest builds the fixture anew for each test, so a test starts with its own world and
    // sets its preferences before it loads the map.
    World world{garden_testing::GardenWorldOptions()};
};

TEST_F(GardenFlowTest, TheHubsGardenButtonLeadsThroughTheSplashToAMapOfTwentyFourLevels) {
    ASSERT_TRUE(world.LoadScene("MainScene"));
    // Read before the tap, since the check below is for one start more than this and not for a
    // fixed count.
    const int starts = world.preferences().GetInt("appStartedNumber");
    ASSERT_TRUE(world.Tap("Canvas/ButtonGarden"));
    world.Step(0.5f);
    EXPECT_EQ(Active(world), "CleaningGardenSplash");
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber"), starts + 1);
    // Now 2.5 s after the tap. The wide bounds ask that the bar is near its middle and do not tie
    // the test to an exact frame.
    world.Step(2.0f);
    auto* bar = world.Find("Canvas/ProgressFrame/ProgressBar")->GetComponent<engine::Image>();
    EXPECT_GT(bar->fillAmount, 0.3f);
    EXPECT_LT(bar->fillAmount, 0.7f);
    // 5.7 s after the tap in all, by which time the splash must have handed over to the map.
    world.Step(3.2f);
    ASSERT_EQ(Active(world), "CleaningGardenMap");
    // At least 24, so other children under the same parent do not break the test.
    EXPECT_GE(world.Find(garden_testing::kLevels)->transform().childCount(), 24);
}

TEST_F(GardenFlowTest, AnOpenLevelPlaysThroughTheTransitionAndItsFinishShowsOnTheMap) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    ASSERT_TRUE(world.Tap(LevelPath(1)));
    // Checked before a frame is stepped after the tap: the load token goes out with the tap itself
    // and does not wait for the level scene.
    EXPECT_TRUE(Contains(world.attribution().Tokens(),
                         AttributionController::LoadLevelToken(world.engine(), 1)));
    world.Step(0.1f);
    EXPECT_EQ(Active(world), "CleaningGardenTransitionScene");
    world.Step(0.7f);
    ASSERT_EQ(Active(world), "CleaningGarden1");
    EXPECT_TRUE(world.log.Contains("Handler OnSceneLoaded (ucitava nivo)"));
    EXPECT_EQ(Manager(world).levelType, LevelType::CleaningGarden);
    // Map levels count from 1 and the table from 0, so map level 1 must have taken entry 0.
    EXPECT_EQ(Manager(world).currentCGLevel.numberOfWebs,
              Manager(world).cleaningGardenLevels[0].numberOfWebs);

    ASSERT_TRUE(garden_testing::CleanTheGarden(world.engine()));
    world.Step(0.5f);
    EXPECT_TRUE(PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    // Finishing takes the scene handler off again. Were it left on, the map loaded next would
    // still reach it. A restart keeps it, as the restart test for cleaning levels checks.
    EXPECT_FALSE(Manager(world).onSceneLoadedRegistered());
    ASSERT_TRUE(world.Tap(
        "Canvas/PopUps/PopUpLevelCompleteGardenDecoration/AnimationHolder/Body/ButtonsHolder/"
        "ButtonMap"));
    EXPECT_TRUE(Contains(world.attribution().Tokens(),
                         AttributionController::WinLevelToken(world.engine(), 1)));
    world.Step(1.0f);
    ASSERT_EQ(Active(world), "CleaningGardenMap");
    engine::Transform& first = world.Find(LevelPath(1))->transform();
    // A finished stone shows its third child and hides the first two. The second is the picture
    // that the next check reads on stone 2.
    EXPECT_FALSE(first.GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(first.GetChild(1)->gameObject().activeSelf());
    EXPECT_TRUE(first.GetChild(2)->gameObject().activeSelf());
    auto* map = world.engine().FindObjectOfType<CleaningGarden::Map>();
    // Stone 2 was not in a list set by this test, so its next-to-play picture comes from finishing
    // level 1.
    EXPECT_EQ(world.Find(LevelPath(2))
                  ->transform()
                  .GetChild(1)
                  ->gameObject()
                  .GetComponent<engine::Image>()
                  ->sprite,
              map->nextToPlaySprite);
}

TEST_F(GardenFlowTest, LockedLevelsOfferTheMinigameOnlyRightAfterTheLastFinishedFromFiveOn) {
    // The lists are level numbers with a comma after each one, the last included.
    world.preferences().SetString("Unlocked", "1,2,3,4,");
    world.preferences().SetString("Finished", "1,2,3,4,");
    world.preferences().SetInt("LastFinished", 4);
    world.preferences().SetInt("Next", 4);
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    const std::string popUps =
        "Canvas/MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/MiniPopUps/MiniPopUp";
    auto shown = [&](int level) {
        // The small pop-ups exist while hidden, so the search has to include inactive objects. A
        // missing one counts as not shown.
        engine::GameObject* popUp =
            world.engine().FindIncludingInactive(popUps + std::to_string(level));
        return popUp != nullptr && popUp->activeSelf();
    };
    // With 4 finished last, level 5 is the one right after it and 6 is one too far. The refusal is
    // tried first, so no open pop-up can affect it.
    world.Tap(LevelPath(6));
    EXPECT_FALSE(shown(6));
    world.Tap(LevelPath(5));
    EXPECT_TRUE(shown(5));
    // Neither tap may start a scene: one does nothing visible and the other opens its pop-up on
    // the map.
    EXPECT_EQ(Active(world), "CleaningGardenMap");
}

TEST_F(GardenFlowTest, MinigamesAlternateAndPositionFiveUsesTheFirstUnlockEntry) {
    // Finishing 4 last is what lets locked stone 5 offer its minigame; the test needs no other
    // progress.
    world.preferences().SetInt("LastFinished", 4);
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    const std::string button =
        "Canvas/MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/MiniPopUps/MiniPopUp5/Body/"
        "ButtonMiniGame";
    world.Tap(LevelPath(5));
    ASSERT_TRUE(world.Tap(button));
    world.Step(0.2f);
    EXPECT_EQ(Active(world), "CleaningGardenMemoryGame");
    const auto& memory = CleaningGarden::StartMiniGame::memoryGame(world.engine());
    // The launch passes its values through the shared memory game data, which is read here after
    // the scene has changed.
    EXPECT_EQ(memory.levelToUnlock, 5);
    EXPECT_EQ(memory.currentLevel, 1);
    // Level 5 is the first that a minigame can open, so it reads entry 0 of the unlock table.
    const CleaningGarden::MiniGameUnlockData& first = Manager(world).miniGamesLevelUnlock[0];
    EXPECT_EQ(memory.startingTime, first.memorySeconds);
    EXPECT_EQ(memory.gridsToOpen, first.memoryGrids);
    // The preference names the game for the next launch, not the one now running: FruitSlice while
    // the memory game is on, Memory once the fruit slice has started.
    EXPECT_EQ(world.preferences().GetString("MGT"), "FruitSlice");

    // The memory game was left without a win, so stone 5 is still locked and offers its pop-up
    // again.
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    world.Tap(LevelPath(5));
    ASSERT_TRUE(world.Tap(button));
    world.Step(0.2f);
    EXPECT_EQ(Active(world), "CleaningGardenMiniGameFruitSlice");
    const auto& fruit = CleaningGarden::StartMiniGame::fruitSlice(world.engine());
    EXPECT_EQ(fruit.levelToUnlock, 5);
    EXPECT_EQ(fruit.pointsToScore, Manager(world).miniGamesLevelUnlock[0].pointsToScore);
    EXPECT_EQ(world.preferences().GetString("MGT"), "Memory");

    // Winning the minigame opens map level 5.
    engine::Finger finger(world.engine(), 1);
    // At most 60 * 120 = 7200 frames, which is two minutes of play at 60 frames a second. The loop
    // ends sooner when a win brings the map back, and the check after it fails if the limit was
    // reached.
    for (int frame = 0; frame < 60 * 120 && Active(world) != "CleaningGardenMap"; ++frame) {
        // A new move is asked for once the finger has done the last one and its pause of 0.6 s, so
        // moves do not overlap.
        if (!finger.busy()) {
            CleaningGarden::PlayMiniGame(world.engine(), finger, Active(world));
            finger.Wait(0.6f);
        }
        // The finger advances before the frame runs, and both by the same sixtieth of a second, so
        // its gestures keep pace with the game clock.
        finger.Pump(1.0f / 60.0f);
        world.engine().Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(Active(world), "CleaningGardenMap");
    EXPECT_TRUE(CleaningGarden::GlobalVariables::Contains(Progress(world).unlockedLevels, 5));
}

TEST_F(GardenFlowTest, RestartingAGardeningLevelLeavesExactlyOneCountdownFromTheTableValue) {
    world.preferences().SetString("Unlocked", "1,2,3,");
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    ASSERT_TRUE(PlayFromMap(world, 3));
    ASSERT_EQ(Active(world), "GardeningFlowers");
    // Map level 3 is the first flower gardening level and takes its seconds from entry 0 of the
    // times.
    const int start = Manager(world).gardeningFlowersTimes[0];
    world.Step(3.0f);
    // The clock has to be past start - 1 before the restart; otherwise the value checked after it
    // could be left over from the first run.
    EXPECT_LT(Manager(world).timer, start - 1);
    ASSERT_TRUE(world.Tap("Canvas/ButtonRestart"));
    EXPECT_EQ(Manager(world).timer, start - 1);  // counted down at once from the table value
    // The extra 0.05 s makes sure that the second tick has happened when the timer is read.
    world.Step(2.05f);
    // From start - 1 two ticks lead to start - 3. If the countdown from before the restart were
    // still running beside the new one, the timer would have lost about four and stand near start
    // - 5.
    EXPECT_EQ(Manager(world).timer, start - 3);  // one step a second: a single countdown
    EXPECT_EQ(Active(world), "GardeningFlowers");
    // Level 1 plays on two lots.
    engine::Transform& lots =
        world.engine().Find("GardeningFlowers/AnimationHolder/Body/Lots")->transform();
    // Children count from 0, so the second lot is on and the third is off.
    EXPECT_TRUE(lots.GetChild(1)->gameObject().activeSelf());
    EXPECT_FALSE(lots.GetChild(2)->gameObject().activeSelf());
}

TEST_F(GardenFlowTest, RestartingACleaningLevelReloadsItsSceneAndSetsItUpAgain) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    ASSERT_TRUE(PlayFromMap(world, 1));
    // Set by hand to a value other than 0, so the reset checked below can be told from an index
    // that never moved.
    Manager(world).currentInstructionIndex = 3;
    // Kept for its address alone. The reload may destroy the object, so the pointer is compared
    // later and not followed.
    engine::GameObject* before = world.Find("Canvas");
    ASSERT_TRUE(world.Tap("Canvas/ButtonRestart"));
    world.Step(0.2f);
    EXPECT_EQ(Active(world), "CleaningGarden1");
    // A different canvas proves that the scene was built again; the scene name is the same before
    // and after.
    EXPECT_NE(world.Find("Canvas"), before);
    EXPECT_EQ(Manager(world).currentInstructionIndex, 0);
    // The handler must outlast the reload, because it is what sets the level up in the scene that
    // has just loaded.
    EXPECT_TRUE(Manager(world).onSceneLoadedRegistered());
}

TEST_F(GardenFlowTest, TheCountdownEndsOnTheTimeUpPopUpWithTheCustomerLeaving) {
    world.preferences().SetString("Unlocked", "1,2,3,4,");
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    ASSERT_TRUE(PlayFromMap(world, 3));
    // 125 s is 2 minutes and 5 seconds, which tests the leading zero in the seconds: the text must
    // read "2 : 05" and not "2 : 5".
    Manager(world).timer = 125;
    // Called by hand so the text can be read at once, with no frame in which the countdown could
    // change the value.
    Manager(world).UpdateTimerText();
    auto* text = world.engine()
                     .FindWithTag("Timer")
                     ->transform()
                     .GetChild(0)
                     ->gameObject()
                     .GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "2 : 05");
    Manager(world).timer = 2;
    // Two ticks bring the timer to 0, and the rest of the 3.2 s leaves time for the pop-up and the
    // customer's animation to start.
    world.Step(3.2f);
    EXPECT_EQ(text->text, "0 : 00");
    EXPECT_TRUE(PopUpShown(world, "PopUpTimeUp"));
    auto* customer =
        world.engine()
            .Find("GardeningFlowers/AnimationHolder/Body/CharacterHolder/AnimationHolder")
            ->GetComponent<engine::Animator>();
    EXPECT_TRUE(customer->IsName("CharacterMadDeparting"));
    // Running out of time must not record level 3 as finished.
    EXPECT_FALSE(CleaningGarden::GlobalVariables::Contains(Progress(world).finishedLevels, 3));
}

TEST_F(GardenFlowTest, TheFlowerShopShowsItsTimeAndWaitsForTheFirstOrder) {
    world.preferences().SetString("Unlocked", "1,2,3,4,");
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    ASSERT_TRUE(PlayFromMap(world, 4));
    ASSERT_EQ(Active(world), "CleaningGardenFlowerShop");
    EXPECT_EQ(Manager(world).numberOfFlowerShopOrders, 3);
    // Map level 4 is the first flower shop level, so its time comes from entry 0.
    const int time = Manager(world).flowerShopLevels[0].time;
    world.Step(2.0f);
    // Two seconds on, the timer still holds the full table value. It is set when the level opens,
    // but the countdown has not begun.
    EXPECT_EQ(Manager(world).timer, time);
    EXPECT_FALSE(Manager(world).timerRunning());
}

TEST_F(GardenFlowTest, LeavingADecorationLevelEitherWayRecordsItAndOpensTheNext) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "back button");
        // A world for each way of leaving, so what the back button recorded cannot make the back
        // key's pass succeed.
        World run(garden_testing::GardenWorldOptions());
        run.preferences().SetString("Unlocked", "1,2,");
        ASSERT_TRUE(run.LoadScene("CleaningGardenMap"));
        ASSERT_TRUE(PlayFromMap(run, 2));
        ASSERT_EQ(Active(run), "GardenDecoration1");
        if (byBackKey) {
            run.Back();
        } else {
            ASSERT_TRUE(run.Tap("Canvas/GardenDecoration/AnimationHolder/Body/UI/ButtonBack"));
        }
        run.Step(1.0f);
        EXPECT_EQ(Active(run), "CleaningGardenMap");
        // The exact text matters: leaving records level 2 alone and does not add level 1, although
        // that was unlocked too.
        EXPECT_EQ(run.preferences().GetString("Finished"), "2,");
        // Level 3 was not in the "1,2," the run began with, so leaving level 2 has opened it.
        EXPECT_TRUE(CleaningGarden::GlobalVariables::Contains(Progress(run).unlockedLevels, 3));
    }
}

// With a pop-up open the back key leaves it first (the fruit slice opens its tutorial at start:
// the key plays on, as the tutorial's own button does); only then does it act by scene.
TEST_F(GardenFlowTest, TheBackKeyActsByGardenScene) {
    // A row gives the scene to load, the scene expected after the key and the pop-up expected with
    // it. Rows that expect a question stay in their scene; of the others, the map leads to the
    // home, a decoration level leads to the map and the home stays.
    const struct {
        const char* scene;
        const char* sceneAfter;
        const char* popUp;        // shown after the key, or null
        const char* openAtStart;  // a pop-up the scene opens itself, closed by the first key
    } cases[] = {
        {"CleaningGardenHome", "CleaningGardenHome", nullptr, nullptr},
        {"CleaningGardenMap", "CleaningGardenHome", nullptr, nullptr},
        {"CleaningGardenMemoryGame", "CleaningGardenMemoryGame", "PopUpDialog", nullptr},
        {"CleaningGardenMiniGameFruitSlice", "CleaningGardenMiniGameFruitSlice", "PopUpDialog",
         "PopUpTutorial"},
        {"CleaningGarden2", "CleaningGarden2", "PopUpDialogBackToMap", nullptr},
        {"GardeningFlowers", "GardeningFlowers", "PopUpDialogBackToMap", nullptr},
        {"CleaningGardenFlowerShop", "CleaningGardenFlowerShop", "PopUpDialogBackToMap", nullptr},
        {"GardenDecoration3", "CleaningGardenMap", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new world for each row, so a pop-up or a changed time scale from one scene does not
        // reach the next.
        World run(garden_testing::GardenWorldOptions());
        ASSERT_TRUE(run.LoadScene(c.scene));
        run.Step(0.2f);
        if (c.openAtStart != nullptr) {
            ASSERT_TRUE(PopUpShown(run, c.openAtStart));
            run.Back();
            // A garden pop-up is hidden 1.2 s after it begins to close, so the check needs more
            // than that.
            run.Step(1.5f);
            EXPECT_FALSE(PopUpShown(run, c.openAtStart));
            // Closing the tutorial must leave time at full speed, or the fruit would stand still
            // or move slowly.
            EXPECT_EQ(run.engine().time().timeScale, 1.0f) << "play goes on";
        }
        // For the fruit slice this is the second press. The first was spent on the tutorial, so
        // this one asks the question.
        run.Back();
        run.Step(0.5f);
        EXPECT_EQ(Active(run), c.sceneAfter);
        if (c.popUp != nullptr) {
            EXPECT_TRUE(PopUpShown(run, c.popUp));
        }
    }
}

// A second press on the question the back key asked closes it again, and the level stays.
TEST_F(GardenFlowTest, ASecondBackClosesTheBackToMapQuestion) {
    World run(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(run.LoadScene("CleaningGarden2"));
    run.Step(0.2f);
    run.Back();
    run.Step(0.5f);
    ASSERT_TRUE(PopUpShown(run, "PopUpDialogBackToMap"));
    run.Back();
    // Longer than the 1.2 s a closing pop-up stays active, or it would still count as shown.
    run.Step(1.5f);
    EXPECT_FALSE(PopUpShown(run, "PopUpDialogBackToMap"));
    EXPECT_EQ(Active(run), "CleaningGarden2");
}

TEST_F(GardenFlowTest, ARewardedLevelOpensOnceItsVideoIsWatchedToTheEnd) {
    engine::Settings settings;
    // One good entry and one bad: the bad one is logged and skipped, and level 1 must still get
    // its video.
    settings.Set("garden.reward_video_levels", "1,junk");
    World run(garden_testing::GardenWorldOptions(settings));
    // Set before the map loads, so a video is ready when the stone is tapped.
    run.adverts().SetRewardedVideoLoaded(true);
    ASSERT_TRUE(run.LoadScene("CleaningGardenMap"));
    EXPECT_TRUE(run.log.Contains("skipped \"junk\""));
    EXPECT_TRUE(run.Find(LevelPath(1) + "/VideoButton") != nullptr);
    ASSERT_TRUE(run.Tap(LevelPath(1)));
    run.Step(0.5f);
    // The same tap starts level 1 in the tests above. Here it has to stay on the map and show the
    // offer.
    EXPECT_EQ(Active(run), "CleaningGardenMap");
    EXPECT_TRUE(PopUpShown(run, "PopUpRewardVideo"));
    ASSERT_TRUE(
        run.Tap("Canvas/PopUps/PopUpRewardVideo/AnimationHolder/Body/ButtonsHolder/ButtonWatch"));
    // The argument true reports a video watched to its end, which is what earns the unlock.
    ASSERT_TRUE(run.adverts().FinishRewardedVideo(true));
    // The unlock is stored as 1 under this key as soon as the video ends, before a further frame
    // is stepped.
    EXPECT_EQ(run.preferences().GetInt("CleaningGarden11"), 1);
    EXPECT_TRUE(Contains(run.analytics().EventNames(), "RewardVideo_Garden_UnlocLevel_1"));
    const AttributionTokens& tokens = AttributionController::Tokens(run.engine());
    // The first unlock by video sends two tokens, the one for the first time and the general one.
    EXPECT_TRUE(Contains(run.attribution().Tokens(), tokens.first_level_unlock_ad_garden));
    EXPECT_TRUE(Contains(run.attribution().Tokens(), tokens.level_unlock_ad_garden));
    EXPECT_FALSE(run.preferences().GetString("first_level_unlock_ad_garden").empty());
    // No second tap on the stone: the level starts by itself once the reward is given.
    run.Step(0.8f);
    EXPECT_EQ(Active(run), "CleaningGarden1");
}

TEST_F(GardenFlowTest, WithNoAdvertNetworkNoLevelWaitsForAVideo) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    // All 24 stones are checked for both signs of a video level, the flag on the button and the
    // VideoButton child. The level number in the message tells which one failed.
    for (int level = 1; level <= 24; ++level) {
        auto* button =
            world.Find(LevelPath(level))->GetComponent<CleaningGarden::LevelOnMapScript>();
        EXPECT_FALSE(button->openWithRewardVideo) << level;
        EXPECT_FALSE(world.Find(LevelPath(level) + "/VideoButton")) << level;
    }
}

TEST_F(GardenFlowTest, ALaterLevelControllerRemovesItselfAndTheFirstKeepsItsTables) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    CleaningGarden::GameManager* first = &Manager(world);
    // 42 marks this instance's table. Had the second manager taken over or filled the tables
    // again, the mark would be gone at the end.
    first->flowerShopLevels[0].time = 42;
    world.engine().CreateObject("Second").AddComponent<CleaningGarden::GameManager>();
    // Gives the second manager the frames it needs to find the first and remove its own object.
    world.Step(0.1f);
    EXPECT_EQ(world.Find("Second"), nullptr);
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    // The same address after a scene change shows that the first manager lives on across scenes,
    // with its changed table.
    EXPECT_EQ(&Manager(world), first);
    EXPECT_EQ(Manager(world).flowerShopLevels[0].time, 42);
}

TEST_F(GardenFlowTest, TheSettingsButtonSlidesThePanelInAndOut) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenHome"));
    auto* panel =
        world.engine().Find(CleaningGarden::kSettingsPanelPath)->GetComponent<engine::Animator>();
    const std::string button = "Canvas/Home/AnimationHolder/Body/ButtonSettings";
    ASSERT_TRUE(world.Tap(button));
    world.Step(0.1f);
    EXPECT_TRUE(panel->IsName("Open"));
    // The same button works both ways: the first press opens the panel and this one closes it.
    ASSERT_TRUE(world.Tap(button));
    world.Step(0.1f);
    EXPECT_TRUE(panel->IsName("Close"));
}

TEST_F(GardenFlowTest, LevelsAboveTwentySendNoLevelEvents) {
    world.preferences().SetString("Unlocked", "1,21,");
    world.preferences().SetInt("Next", 21);  // the map opens with level 21 in view
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    // Counted after the map has loaded, so the comparison covers only what starting the level
    // adds.
    const std::size_t before = world.attribution().Tokens().size();
    ASSERT_TRUE(PlayFromMap(world, 21));
    EXPECT_EQ(Active(world), "CleaningGarden6");
    // Starting level 1 sends a load token, as checked above; level 21 is past the limit of 20 and
    // must leave the count as it was.
    EXPECT_EQ(world.attribution().Tokens().size(), before);
}

TEST_F(GardenFlowTest, ADragOnTheGrassScrollsTheMap) {
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    world.Step(0.3f);
    const float before = world.ScreenPointOf(*world.Find(LevelPath(3))).x;
    world.DragAt({1500.0f, 120.0f}, {600.0f, 140.0f}, 0.4f);  // below the stones, on the grass
    world.Step(0.5f);
    const float dragged = world.ScreenPointOf(*world.Find(LevelPath(3))).x;
    // The finger went 900 to the left. Asking for more than 600 leaves room for the part of a drag
    // that does not move the map.
    EXPECT_LT(dragged, before - 600.0f);
    world.DragAt({600.0f, 1000.0f}, {1300.0f, 990.0f}, 0.4f);  // and back, over the sky
    world.Step(0.5f);
    // The way back is 700 long and has to move the stone by more than 300, which also shows that
    // the sky takes a drag as the grass does.
    EXPECT_GT(world.ScreenPointOf(*world.Find(LevelPath(3))).x, dragged + 300.0f);
    EXPECT_EQ(Active(world), "CleaningGardenMap");
}

// Which stone shows the pointing hand after real play: level 4 finished through its pop-up, and
// then the memory game of stone 5 won.
TEST_F(GardenFlowTest, ThePointingHandShowsTheNextStoneAMiniGameStoneIncluded) {
    // Returns the stones that show the next-to-play picture as a list, so a missing hand and a
    // second hand both fail the comparison.
    auto handOn = [&] {
        std::vector<int> pointed;
        // Looked up on each call, because the map scene is loaded again between the two uses and
        // has a new map object by then.
        auto* map = world.engine().FindObjectOfType<CleaningGarden::Map>();
        for (int level = 1; level <= 24; ++level) {
            const engine::GameObject* state = world.Find(LevelPath(level) + "/State");
            // A stone without an active State picture cannot show the hand and is passed over.
            if (state != nullptr &&
                state->GetComponent<engine::Image>()->sprite == map->nextToPlaySprite) {
                pointed.push_back(level);
            }
        }
        return pointed;
    };
    world.preferences().SetString("Unlocked", "1,2,3,4,");
    world.preferences().SetString("Finished", "1,2,3,");
    world.preferences().SetInt("LastFinished", 3);
    world.preferences().SetInt("Next", 4);
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    EXPECT_EQ(handOn(), std::vector<int>{4});
    ASSERT_TRUE(PlayFromMap(world, 4));
    // Ends the shop level as won without playing its orders; the pop-up and the way back to the
    // map are the real ones.
    Manager(world).FinishLevel(true);  // the shop's last customer served
    world.Step(0.5f);
    ASSERT_TRUE(world.Tap(
        "Canvas/PopUps/PopUpLevelCompleteGardenDecoration/AnimationHolder/Body/ButtonsHolder/"
        "ButtonMap"));
    world.Step(1.0f);
    ASSERT_EQ(Active(world), "CleaningGardenMap");
    EXPECT_EQ(handOn(), std::vector<int>{5}) << "stone 5 opens by a minigame: the hand shows it";
    // The hand is of no use off screen, so the reloaded map must have stone 5 between the edges, 0
    // and 1920.
    const engine::Vec2 five = world.ScreenPointOf(*world.Find(LevelPath(5)));
    EXPECT_GT(five.x, 0.0f);
    EXPECT_LT(five.x, 1920.0f) << "and the map shows it";
}

// The parameter is the number of a map level, from 1 to 24.
class FinishedGardenStone : public ::testing::TestWithParam<int> {};

TEST_P(FinishedGardenStone, CanBePlayedAgain) {
    const int level = GetParam();
    World world{garden_testing::GardenWorldOptions()};
    std::string all;
    // Builds "1,2,3," and so on to "24,", with the closing comma that the stored lists have.
    for (int stone = 1; stone <= 24; ++stone) {
        all += std::to_string(stone) + ",";
    }
    world.preferences().SetString("Unlocked", all);
    world.preferences().SetString("Finished", all);
    world.preferences().SetInt("LastFinished", 24);
    // The map opens with this level in view, so low stones start off screen and have to be
    // scrolled to.
    world.preferences().SetInt("Next", 24);
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    world.Step(0.3f);
    ScrollToStone(world, level);
    // Tapped by position and not by path, so the touch lands on whatever is at that point of the
    // screen, as a finger would.
    world.TapAt(world.ScreenPointOf(*world.Find(LevelPath(level))));
    world.Step(1.5f);
    EXPECT_NE(Active(world), "CleaningGardenMap");
    // The scene name differs from stone to stone, so the level number shows that the right one was
    // started.
    EXPECT_EQ(Manager(world).mapLevelNumber, level);
}

// Stones from both ends of the map and between them. By the tests above, 1 is a cleaning level and
// 4 a flower shop.
INSTANTIATE_TEST_SUITE_P(Stones, FinishedGardenStone, ::testing::Values(1, 4, 12, 20, 22, 24));

}  // namespace
