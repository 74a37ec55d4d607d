// The memory game through taps on its cards: grids, turns, bonus time, the clock, the unlock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "garden/bot_minigame_moves.h"
#include "garden/garden_bot.h"
#include "garden/memory/memory_card_script.h"
#include "garden/memory/memory_game_manager.h"
#include "garden/memory/memory_timer.h"
#include "garden/start_mini_game.h"
#include "garden/tests/garden_test_world.h"
#include "kit/relaxed_clock.h"
#include "platform/anim/animator.h"
#include "platform/bot/finger.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::CardScript;
using CleaningGarden::MemoryGameManager;
using CleaningGarden::Timer;

// The level the game has to unlock. It differs from the current level, 1, so finding it in the
// progress shows that this game has opened it.
constexpr int kLevel = 7;
// The distance between the middles of neighbouring cards, in world units. It repeats the game's
// own spacing and has to change with it.
constexpr float kDistance = 1.7f;

// Plays the real scene in a test world. The framework makes a new fixture for each test, so
// progress and settings do not carry over from one test to the next.
class MemoryGameTest : public ::testing::Test {
  protected:
    // The launch values are written before the scene is loaded, since the game takes them from
    // there when it starts. A failed ASSERT leaves only this helper, so the calling test would
    // still run on.
    void StartGame(float startingTime = 100.0f, int gridsToOpen = 6) {
        CleaningGarden::MemoryGameLaunch& launch =
            CleaningGarden::StartMiniGame::memoryGame(world.engine());
        launch.startingTime = startingTime;
        launch.gridsToOpen = gridsToOpen;
        launch.levelToUnlock = kLevel;
        launch.currentLevel = 1;
        ASSERT_TRUE(world.LoadScene("CleaningGardenMemoryGame"));
        world.Step(1.1f);  // the first grid is dealt and the clock started
    }

    // The cards of the table that are still in play, by pair number.
    std::map<int, std::vector<CardScript*>> TablePairs() {
        // The map is sorted by pair number, so "the first pair" is the same one each time for the
        // same table. Cards not in the current grid are inactive and not found; matched cards are
        // left out by their flag.
        std::map<int, std::vector<CardScript*>> pairs;
        for (CardScript* card : world.engine().FindObjectsOfType<CardScript>()) {
            if (!card->done) {
                pairs[card->index].push_back(card);
            }
        }
        return pairs;
    }

    // Counts the cards that are switched on, whether or not they are already matched, unlike
    // TablePairs.
    int ActiveCards() {
        return static_cast<int>(world.engine().FindObjectsOfType<CardScript>().size());
    }

    // The tap goes through the card's path, as a player's touch would. Callers ignore the result
    // because some tests tap cards that must not respond.
    bool TapCard(const CardScript& card) { return world.Tap("Cards/" + card.gameObject().name()); }

    // Taps both cards of one pair still on the table and waits for the check.
    void FindOnePair() {
        // Read anew on each call, because the pair found by the last call has dropped out.
        auto pairs = TablePairs();
        ASSERT_FALSE(pairs.empty());
        const std::vector<CardScript*> pair = pairs.begin()->second;
        ASSERT_EQ(pair.size(), 2u);
        TapCard(*pair[0]);
        TapCard(*pair[1]);
        // Long enough for the 0.3 s turn and the check that follows it.
        world.Step(0.6f);
    }

    void ClearGrid() {
        // The pairs are counted before the first tap, so the loop ends with this grid. Six cards
        // give three rounds, even though new cards are dealt after the last one.
        const std::size_t pairs = TablePairs().size();
        for (std::size_t i = 0; i < pairs; ++i) {
            FindOnePair();
        }
        world.Step(0.4f);  // the next grid is dealt
    }

    // Two cards on the table that do not match.
    std::pair<CardScript*, CardScript*> Mismatch() {
        // Needs at least two pairs on the table; with one, the second iterator would be the end of
        // the map. Cards under different keys can never match.
        auto pairs = TablePairs();
        return {pairs.begin()->second[0], std::next(pairs.begin())->second[0]};
    }

    std::string Points() {
        return world.Find("Canvas/Points/PointsText")->GetComponent<engine::Text>()->text;
    }

    // Reads the saved progress and not the pop-up, so a message shown without an unlock does not
    // pass.
    bool Unlocked() {
        return CleaningGarden::GlobalVariables::Contains(
            garden_testing::Progress(world).unlockedLevels, kLevel);
    }

    // The text belongs to the loaded scene, so the reference must not be kept across a scene load.
    const engine::Text& ClockText() {
        return *world.Find("Canvas/Clock/TimerText")->GetComponent<engine::Text>();
    }

    engine::testing::World world{garden_testing::GardenWorldOptions()};
};

TEST_F(MemoryGameTest, GridsGrowAsTheyAreClearedInTheirRowsAndColumns) {
    StartGame();
    // firstX and firstY give the place of Card1, counted in card distances from the middle of the
    // table.
    struct Expected {
        int cards;
        int perRow;
        float firstX;
        float firstY;
    };
    // The second entry has six cards, three a row: the columns lie at -1.7, 0 and 1.7, the rows at
    // 0.85 and -0.85. The four cards of the first grid have their rows at 1.7 and 0.
    const Expected grids[] = {
        {4, 2, -0.5f, 1.0f}, {6, 3, -1.0f, 0.5f}, {6, 2, -0.5f, 1.0f}, {12, 4, -1.5f, 1.0f}};
    for (const Expected& grid : grids) {
        SCOPED_TRACE(testing::Message() << grid.cards << " cards, " << grid.perRow << " a row");
        ASSERT_EQ(ActiveCards(), grid.cards);
        // Cards fill the rows from left to right. With three a row, k = 4 gives column 4 % 3 = 1
        // and row 4 / 3 = 1.
        for (int k = 0; k < grid.cards; ++k) {
            const engine::GameObject* card = world.Find("Cards/Card" + std::to_string(k + 1));
            ASSERT_NE(card, nullptr);
            EXPECT_NEAR(card->transform().localPosition().x,
                        (grid.firstX + static_cast<float>(k % grid.perRow)) * kDistance, 1e-4f);
            EXPECT_NEAR(card->transform().localPosition().y,
                        (grid.firstY - static_cast<float>(k / grid.perRow)) * kDistance, 1e-4f);
        }
        // Every face of the grid is on exactly two cards.
        for (const auto& [index, cards] : TablePairs()) {
            EXPECT_EQ(cards.size(), 2u);
            EXPECT_EQ(cards[0]->image, cards[1]->image);
        }
        ClearGrid();
    }
}

TEST_F(MemoryGameTest, ATurnTakesTwoCardsAndIgnoresTapsOnOpenOrRemovedOnes) {
    StartGame();
    auto [first, second] = Mismatch();
    TapCard(*first);
    TapCard(*first);  // already open
    EXPECT_EQ(MemoryGameManager::clickedCards(world.engine()).size(), 1u);
    TapCard(*second);
    auto pairs = TablePairs();
    // The partner of the first card, whichever place it has in its pair. It must stay closed now,
    // and it serves below as the match.
    CardScript* third =
        pairs[first->index][0] == first ? pairs[first->index][1] : pairs[first->index][0];
    TapCard(*third);  // a third card while two are up
    EXPECT_FALSE(third->turned);
    EXPECT_EQ(MemoryGameManager::clickedCards(world.engine()).size(), 2u);

    world.Step(0.6f);  // no match: both turn back
    EXPECT_FALSE(first->turned);
    EXPECT_FALSE(second->turned);
    EXPECT_EQ(first->anim->currentStateName(), "TurnBack");
    EXPECT_TRUE(MemoryGameManager::clickedCards(world.engine()).empty());

    TapCard(*first);
    // The same card that was refused before is accepted once the turn is over, which shows that
    // the refusal left no trace on it.
    TapCard(*third);
    world.Step(0.6f);
    ASSERT_TRUE(first->done);
    TapCard(*first);  // removed
    EXPECT_TRUE(MemoryGameManager::clickedCards(world.engine()).empty());
    // Only the match counts; the failed turn before it added nothing.
    EXPECT_EQ(MemoryGameManager::pairs(world.engine()), 1);
}

TEST_F(MemoryGameTest, EachClearedGridAddsBonusTimeAndPoints) {
    StartGame(100.0f);
    Timer* clock = Timer::instance(world.engine());
    ASSERT_NE(clock, nullptr);
    // The first grid has four cards, so this is half of it and the next pair clears it.
    FindOnePair();
    EXPECT_EQ(Points(), "10");
    // Compared as total seconds, so a bonus that carries over into the minutes would not disturb
    // the difference.
    const float before = static_cast<float>(clock->minutes) * 60.0f + clock->seconds;
    FindOnePair();
    world.Step(0.4f);
    const float after = static_cast<float>(clock->minutes) * 60.0f + clock->seconds;
    // 15 bonus seconds, less the second or so the deal took.
    EXPECT_NEAR(after - before, 15.0f, 1.01f);
    // The bonus must be carried over: seconds of 60 or more would mean that a whole minute was
    // left in them.
    EXPECT_LT(clock->seconds, 60.0f);
    // 10 for each of the two pairs and 50 for the grid.
    EXPECT_EQ(Points(), "70");  // two pairs and one grid
}

TEST_F(MemoryGameTest, TheLevelUnlocksAtTheEighthPairOfTheSixthGridNeverEarlier) {
    // Plenty of time, so that the clock cannot end the game while the grids are played.
    StartGame(300.0f);
    for (int grid = 1; grid <= 5; ++grid) {
        ClearGrid();
    }
    // Sixteen cards are eight pairs, so the seven rounds below stop one pair short of the unlock.
    ASSERT_EQ(ActiveCards(), 16);
    for (int pair = 1; pair <= 7; ++pair) {
        FindOnePair();
        EXPECT_FALSE(Unlocked()) << "after pair " << pair;
    }
    FindOnePair();
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpMessage"));
    EXPECT_TRUE(Timer::instance(world.engine())->gamePaused);
    world.Step(0.4f);
    EXPECT_EQ(ActiveCards(), 20);  // the seventh grid can be played on

    // The button's listener sends StartGame to the manager, which sets the clock going again.
    world.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk");
    EXPECT_FALSE(Timer::instance(world.engine())->gamePaused);

    // The seventh grid is the last: after its message the game ends with the finished panel.
    world.Step(1.5f);  // the message has closed
    ClearGrid();
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpMessage"));
    EXPECT_EQ(ActiveCards(), 20);  // no further grid
    world.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk");
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpFinishedGame"));
}

TEST_F(MemoryGameTest, TheLevelOpensAfterTheGridsOfItsRowAndTheGameEndsOneGridLater) {
    // With 1 the inner loop does not run at all, so the very first grid must unlock the level.
    // With 3 the first two grids must not.
    for (const int toOpen : {1, 3}) {
        SCOPED_TRACE(testing::Message() << toOpen << " grids to open");
        StartGame(300.0f, toOpen);
        for (int grid = 1; grid < toOpen; ++grid) {
            ClearGrid();
            EXPECT_FALSE(Unlocked()) << "after grid " << grid;
        }
        ClearGrid();
        EXPECT_TRUE(Unlocked());
        EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpMessage"));
        world.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk");
        // A closed garden pop-up stays active for 1.2 s. Waiting longer makes sure that the
        // message expected next is a new one and not the old one still on its way out.
        world.Step(1.5f);
        ClearGrid();
        EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpMessage"));
        world.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk");
        EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpFinishedGame"));
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        // Both rounds share one world. Without this reset level 7 would still be open in the
        // second round, and its checks for a locked level would fail.
        garden_testing::Progress(world).unlockedLevels = {1};
    }
}

TEST_F(MemoryGameTest, TheClockStandsStillWhileTheGoToTheMapDialogIsOpen) {
    StartGame(100.0f);
    world.Step(2.0f);
    world.Back();
    world.Step(0.5f);
    ASSERT_TRUE(garden_testing::PopUpShown(world, "PopUpDialog"));
    // A copy, since the text object itself changes as the clock runs.
    const std::string shown = ClockText().text;
    world.Step(20.0f);
    EXPECT_EQ(ClockText().text, shown);
    ASSERT_TRUE(world.Tap("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo"));
    // The pop-up may hold the clock for up to 1.2 s after the tap. That leaves about 1.8 s of
    // running time, enough for the shown second to change.
    world.Step(3.0f);
    EXPECT_NE(ClockText().text, shown) << "the clock runs again once the dialog is closed";
}

TEST_F(MemoryGameTest, TheRelaxedClockNeverRunsOut) {
    // Set before the scene is loaded, so the clock is held from its first frame.
    SetRelaxedClock(world.engine(), true);
    StartGame(10.0f);
    world.Step(60.0f);
    // After a minute the clock still shows the whole starting time, so not even one second was
    // taken off.
    EXPECT_EQ(ClockText().text, "0:10");
    EXPECT_FALSE(garden_testing::PopUpShown(world, "PopUpTimeUp"));
    EXPECT_EQ(ActiveCards(), 4);
    // Only the clock is held; pairs can still be found and counted.
    FindOnePair();
    EXPECT_EQ(MemoryGameManager::pairs(world.engine()), 1);
}

// Does not use the fixture: it starts from the main scene with its own world and lets the bot find
// the way to the memory game by itself.
TEST(MemoryGameChild, ASlowForgetfulChildOpensStoneFiveAtTheFirstTryFromAnEmptyDataFolder) {
    engine::testing::World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(world.LoadScene("MainScene"));
    CleaningGarden::ChildMemory child;
    child.secondsPerCard = 2.0f;  // a card every two seconds
    child.keeps = 0.5f;           // and half of what it saw is forgotten
    CleaningGarden::GardenBot bot(child);
    engine::Finger finger(world.engine(), 1);
    bool timeUp = false;
    int memoryStarts = 0;
    std::string last;
    // At most 72000 frames of 1/60 s, which is 20 minutes of game time. The loop ends sooner, as
    // soon as level 5 is unlocked.
    for (int frame = 0; frame < 60 * 1200 && !CleaningGarden::GlobalVariables::Contains(
                                                 garden_testing::Progress(world).unlockedLevels, 5);
         ++frame) {
        const std::string scene = world.engine().scenes().ActiveSceneName();
        // Counts entries into the scene, not frames spent there: it adds 1 only when the previous
        // frame was in another scene.
        memoryStarts += scene == "CleaningGardenMemoryGame" && last != scene ? 1 : 0;
        last = scene;
        // Remembered once seen, because the pop-up may be long gone when the loop ends.
        timeUp = timeUp || (scene == "CleaningGardenMemoryGame" &&
                            garden_testing::PopUpShown(world, "PopUpTimeUp"));
        if (!finger.busy()) {
            bot.Drive(world.engine(), finger);
        }
        // The finger moves before the frame runs, so the frame already sees the new touch.
        finger.Pump(1.0f / 60.0f);
        world.engine().Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(CleaningGarden::GlobalVariables::Contains(
        garden_testing::Progress(world).unlockedLevels, 5))
        << bot.Progress();
    EXPECT_EQ(memoryStarts, 1);
    EXPECT_FALSE(timeUp);
}

TEST_F(MemoryGameTest, TheClockWaitsASecondShowingTheWholeStartingTime) {
    // Does not call StartGame, whose step of 1.1 s would skip the waiting second that is tested
    // here.
    CleaningGarden::StartMiniGame::memoryGame(world.engine()) = {100.0f, kLevel, 1};
    ASSERT_TRUE(world.LoadScene("CleaningGardenMemoryGame"));
    world.Step(0.5f);
    const engine::Text* text = world.Find("Canvas/Clock/TimerText")->GetComponent<engine::Text>();
    // 100 seconds are one minute and 40 seconds.
    EXPECT_EQ(text->text, "1:40");
    ASSERT_EQ(ActiveCards(), 4);
    TapCard(*TablePairs().begin()->second[0]);  // the clock is not running yet
    EXPECT_TRUE(MemoryGameManager::clickedCards(world.engine()).empty());
    // 1.5 s after loading, the clock has run for only about half a second, which is enough to
    // leave 1:40.
    world.Step(1.0f);
    EXPECT_EQ(text->text, "1:39");
}

TEST_F(MemoryGameTest, TheLastSecondsTurnRedAndTimeUpEndsTheGameLocked) {
    StartGame(7.0f);
    const engine::Text* text = world.Find("Canvas/Clock/TimerText")->GetComponent<engine::Text>();
    // White and red both have full red, so the green channel tells them apart: 1 for white, 0 for
    // red.
    EXPECT_EQ(text->color.g, 1.0f);
    // Together with the 0.1 s from StartGame, about 3.1 of the 7 seconds are gone.
    world.Step(3.0f);  // fewer than 5 seconds left
    EXPECT_EQ(text->color.r, 1.0f);
    EXPECT_EQ(text->color.g, 0.0f);
    world.Step(5.0f);
    EXPECT_EQ(text->text, "0:00");
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpTimeUp"));
    // Time up switches off every card, so nothing can be tapped behind the pop-up.
    EXPECT_EQ(ActiveCards(), 0);
    EXPECT_FALSE(Unlocked());
}

TEST_F(MemoryGameTest, TheBotWinsItThroughTapsAloneAndGoesBackToTheMap) {
    StartGame(90.0f);
    engine::Finger finger(world.engine(), 1);
    // Stops when the bot has left the scene, or after 240 s of game time if it never does.
    for (int frame = 0; frame < 60 * 240 &&
                        world.engine().scenes().ActiveSceneName() == "CleaningGardenMemoryGame";
         ++frame) {
        if (!finger.busy()) {
            CleaningGarden::PlayMiniGame(world.engine(), finger, "CleaningGardenMemoryGame");
            // A pause after each move gives the cards time to turn and be checked.
            finger.Wait(0.6f);
        }
        finger.Pump(1.0f / 60.0f);
        world.engine().Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(Unlocked());
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGardenMap");
    // The saved form ends each level with a comma. Level 1 was open from the start and 7 was added
    // behind it.
    EXPECT_EQ(world.preferences().GetString("Unlocked"), "1,7,");
}

}  // namespace
