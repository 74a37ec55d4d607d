// The garden's stored progress and the level controller's finish, unlock and reset rules, observed
// through the stored keys and the map's level buttons.
#include <gtest/gtest.h>

#include <vector>

#include "garden/start_mini_game.h"
#include "garden/tests/garden_test_world.h"
#include "platform/testing/world.h"

namespace {

using CleaningGarden::GlobalVariables;
using CleaningGarden::LevelType;
using engine::testing::World;
using garden_testing::Manager;
using garden_testing::Progress;

// GoogleTest builds a new fixture, and with it a new World, for each test, so progress stored by
// one test can't reach the next. The map scene is loaded because the tests need its game manager
// and level buttons.
class GardenProgressTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.LoadScene("CleaningGardenMap")); }

    // Finishes map level `map` as the level controller does when the level is won.
    void Finish(int map, LevelType type = LevelType::CleaningGarden) {
        // The map number and type are set first because FinishLevel takes no level argument: it
        // records whichever level the manager currently holds.
        Manager(world).mapLevelNumber = map;
        Manager(world).levelType = type;
        Manager(world).FinishLevel(false);
    }
    // The fallback tells a key that was never written from one that holds an empty string.
    std::string Stored(const char* key) { return world.preferences().GetString(key, "<none>"); }

    World world{garden_testing::GardenWorldOptions()};
};

TEST_F(GardenProgressTest, AFirstStartOpensOnlyLevelOneAsNextToPlay) {
    EXPECT_EQ(Progress(world).unlockedLevels, std::vector<int>{1});
    EXPECT_TRUE(Progress(world).finishedLevels.empty());
    EXPECT_EQ(Progress(world).nextToPlay, 1);
    EXPECT_EQ(Progress(world).lastFinished, -1);
    EXPECT_EQ(CleaningGarden::StartMiniGame::miniGameType(world.engine()),
              CleaningGarden::MiniGameType::Memory);
    auto* map = world.engine().FindObjectOfType<CleaningGarden::Map>();
    for (int level = 1; level <= 24; ++level) {
        SCOPED_TRACE(level);
        engine::GameObject* button = world.Find(garden_testing::LevelPath(level));
        ASSERT_NE(button, nullptr);
        // Children count from 0, so this is the button's second child, whose image shows the
        // level's state. The expected sprites come from the Map object itself, so new artwork
        // doesn't break the test.
        const auto* state =
            button->transform().GetChild(1)->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(state->sprite, level == 1 ? map->nextToPlaySprite : map->lockedSprite);
        EXPECT_EQ(button->GetComponent<CleaningGarden::LevelOnMapScript>()->locked, level != 1);
    }
}

TEST_F(GardenProgressTest, FinishingAnEarlyLevelUnlocksTheNextAndMakesItNextToPlay) {
    struct Case {
        int map;
        std::vector<int> unlockedAfter;
        int nextAfter;
    };
    // Levels 1 to 3 open the one after; level 4 opens nothing (minigames open the rest).
    const Case cases[] = {
        {1, {1, 2}, 2}, {2, {1, 2, 3}, 3}, {3, {1, 2, 3, 4}, 4}, {4, {1, 2, 3, 4}, 4}};
    // The rows share one world and build on each other: row 3 expects {1, 2, 3, 4} because rows 1
    // and 2 already opened 2 and 3. Reordering them or running one alone would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        Finish(c.map);
        EXPECT_EQ(Progress(world).unlockedLevels, c.unlockedAfter);
        EXPECT_EQ(Progress(world).nextToPlay, c.nextAfter);
        EXPECT_EQ(Stored("Unlocked"), GlobalVariables::ListToString(c.unlockedAfter));
        EXPECT_EQ(world.preferences().GetInt("Next", -1), c.nextAfter);
        // The fallback is -9 because -1 is the real value of "nothing finished yet"; a missing key
        // must not look like that.
        EXPECT_EQ(world.preferences().GetInt("LastFinished", -9), c.map);
    }
    EXPECT_EQ(Stored("Finished"), "1,2,3,4,");
}

TEST_F(GardenProgressTest, FinishingTwiceKeepsOneEntryAndNeverLowersTheLastFinished) {
    Finish(1);
    Finish(2);
    // Level 1 is finished again after level 2, so a plain "store the latest" would put
    // lastFinished back to 1. The highest level has to win, and the list must not gain a second 1.
    Finish(1);
    EXPECT_EQ(Stored("Finished"), "1,2,");
    EXPECT_EQ(Progress(world).lastFinished, 2);
    EXPECT_EQ(world.preferences().GetInt("LastFinished"), 2);
}

TEST_F(GardenProgressTest, AMinigameUnlockBeyondTheNextLevelLeavesNextToPlayWhereItWas) {
    for (int map = 1; map <= 4; ++map) {
        Finish(map);
    }
    // Set by hand, since finishing level 4 leaves next to play at 4. Level 7 is two past 5 and so
    // doesn't move it, while level 6 is exactly 5 + 1 and does.
    Progress(world).nextToPlay = 5;
    Manager(world).UnlockLevel(7);
    EXPECT_EQ(Progress(world).unlockedLevels, (std::vector<int>{1, 2, 3, 4, 7}));
    EXPECT_EQ(Progress(world).nextToPlay, 5);
    EXPECT_EQ(Stored("Unlocked"), "1,2,3,4,7,");
    // Unlocking a level twice changes nothing.
    Manager(world).UnlockLevel(7);
    EXPECT_EQ(Stored("Unlocked"), "1,2,3,4,7,");
    // The level right after next to play becomes next to play.
    Manager(world).UnlockLevel(6);
    EXPECT_EQ(Progress(world).nextToPlay, 6);
}

TEST_F(GardenProgressTest, NextIsNeverWrittenAsOneAndAnOlderStoredValueStays) {
    // Level 9 is not the one after 1, so next to play stays 1, and saving a 1 writes no key at
    // all.
    Manager(world).UnlockLevel(9);  // saves "Next" while it is 1
    EXPECT_FALSE(world.preferences().HasKey("Next"));

    world.preferences().SetInt("Next", 3);
    GlobalVariables::LoadAll(world.engine());
    EXPECT_EQ(Progress(world).nextToPlay, 3);
    // Saving 1 leaves the stored 3 alone, so memory and store now differ and another LoadAll would
    // bring back 3. A value other than 1, such as the 6 below, does overwrite it.
    Progress(world).nextToPlay = 1;
    GlobalVariables::SaveNextToPlay(world.engine());
    EXPECT_EQ(world.preferences().GetInt("Next"), 3);
    Progress(world).nextToPlay = 6;
    GlobalVariables::SaveNextToPlay(world.engine());
    EXPECT_EQ(world.preferences().GetInt("Next"), 6);
}

TEST_F(GardenProgressTest, ResetForgetsEveryGardenKeyAndRestoresTheDefaults) {
    // The keys are filled before the reset, partly by playing and partly by direct writes, so that
    // their absence afterwards proves something. GD1 and GardeningFlowers312 stand for the keys
    // kept per garden and per level.
    for (int map = 1; map <= 4; ++map) {
        Finish(map);
    }
    GlobalVariables::CGTutorialPass(world.engine());
    GlobalVariables::SaveMiniGameType(world.engine());
    world.preferences().SetString("GD1", "1,2,0,");
    world.preferences().SetInt("GardeningFlowers312", 1);
    world.preferences().SetInt("SoundOn", 0);

    Manager(world).ResetMap();
    for (const char* key : {"Unlocked", "Finished", "Next", "LastFinished", "MGT", "CGTut", "GD1",
                            "GardeningFlowers312"}) {
        EXPECT_FALSE(world.preferences().HasKey(key)) << key;
    }
    // Resetting must remove garden keys selectively: clearing the whole store would lose this
    // setting and return the fallback -1. The checks below then cover the copy in memory, which
    // has to be reset along with the store.
    EXPECT_EQ(world.preferences().GetInt("SoundOn", -1), 0) << "not a garden key";
    EXPECT_EQ(Progress(world).unlockedLevels, std::vector<int>{1});
    EXPECT_TRUE(Progress(world).finishedLevels.empty());
    EXPECT_EQ(Progress(world).nextToPlay, 1);
    EXPECT_EQ(Progress(world).lastFinished, -1);
    EXPECT_FALSE(Progress(world).CGTutorialPassed);
}

// The list {12, 5, 24} shows that order is kept and not sorted. The empty list is the one that
// gives no comma, as its text is empty.
TEST(GardenStoredForms, ListsRoundTripAndAlwaysEndInAComma) {
    const std::vector<std::vector<int>> lists = {{}, {1}, {1, 2, 3}, {12, 5, 24}};
    for (const std::vector<int>& list : lists) {
        const std::string text = GlobalVariables::ListToString(list);
        EXPECT_TRUE(text.empty() || text.back() == ',') << text;
        EXPECT_EQ(GlobalVariables::ListFromString(text), list) << text;
    }
}

// A number counts once its comma is read, so a text cut off in the middle loses its last entry:
// "1,2,3" gives 1 and 2, and "7" gives nothing. Fields that are empty or not numbers are skipped
// without ending the read.
TEST(GardenStoredForms, ReadingAListKeepsOnlyNumbersEndedByAComma) {
    const struct {
        const char* text;
        std::vector<int> levels;
    } cases[] = {
        {"", {}},           {"7", {}},     {"1,2,3", {1, 2}},
        {"1,x,3,", {1, 3}}, {",,4,", {4}}, {"10,11,", {10, 11}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalVariables::ListFromString(c.text), c.levels) << c.text;
    }
}

// Both reads compare exact text. Any of the other words tried here in place of "Memory" gives
// FruitSlice, although a first start with no stored key gives Memory; "yes" and "TRUE" leave the
// tutorial unpassed.
TEST(GardenStoredForms, StoredFlagsAndMinigameKindReadAsWritten) {
    const struct {
        const char* mgt;
        const char* tutorial;
        CleaningGarden::MiniGameType type;
        bool passed;
    } cases[] = {
        {"Memory", "true", CleaningGarden::MiniGameType::Memory, true},
        {"FruitSlice", "yes", CleaningGarden::MiniGameType::FruitSlice, false},
        {"anything", "TRUE", CleaningGarden::MiniGameType::FruitSlice, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mgt);
        // A new world per row keeps one row's keys out of the next. No scene is loaded, so LoadAll
        // has to work from the engine and its preferences alone.
        World world(garden_testing::GardenWorldOptions());
        world.preferences().SetString("MGT", c.mgt);
        world.preferences().SetString("GFTut", c.tutorial);
        GlobalVariables::LoadAll(world.engine());
        EXPECT_EQ(CleaningGarden::StartMiniGame::miniGameType(world.engine()), c.type);
        EXPECT_EQ(Progress(world).GFTutorialPassed, c.passed);
    }
}

TEST(GardenStoredForms, ADamagedUnlockedListStillOpensLevelOne) {
    World world(garden_testing::GardenWorldOptions());
    // No comma ends this text, so it reads as an empty list. Loading must then add level 1 itself,
    // or the map would have nothing to play, and note the repair in the log.
    world.preferences().SetString("Unlocked", "oops");
    GlobalVariables::LoadAll(world.engine());
    EXPECT_EQ(Progress(world).unlockedLevels, std::vector<int>{1});
    EXPECT_TRUE(world.log.Contains("lacked level 1"));
}

// Progress and manager belong to an engine, not to the process. Were either a plain static,
// finishing level 1 in the first world would also open level 2 in the second.
TEST(GardenStoredForms, TwoEnginesKeepTheirOwnProgress) {
    World first(garden_testing::GardenWorldOptions());
    World second(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(first.LoadScene("CleaningGardenMap"));
    ASSERT_TRUE(second.LoadScene("CleaningGardenMap"));
    Manager(first).mapLevelNumber = 1;
    Manager(first).FinishLevel(false);
    EXPECT_EQ(Progress(first).unlockedLevels, (std::vector<int>{1, 2}));
    EXPECT_EQ(Progress(second).unlockedLevels, std::vector<int>{1});
    EXPECT_NE(&Manager(first), &Manager(second));
}

}  // namespace
