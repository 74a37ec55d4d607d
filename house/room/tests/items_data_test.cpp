/*
 * Checks the item tables of the eight rooms for consistency and against expected rows, then the
 * level, unlock and tutorial state kept per engine. The table tests read ItemsData::Room directly
 * and need no scene; only the active-room test selects a table through an engine. The GameData
 * tests share a fixture that backs the engine with in-memory preferences: they set live or stored
 * values, call a transition and read the result back, from the store too where it must persist.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "house/game_data.h"
#include "house/room/items_data.h"
#include "house/tutorial/tutorial.h"
#include "platform/core/engine.h"
#include "platform/services/preferences.h"
#include "platform/services/service_access.h"

namespace {

TEST(ItemsData, EveryRoomHasItsRowCountInTableOrder) {
    const int rows[] = {24, 27, 30, 35, 35, 39, 38, 39};
    for (int room = 1; room <= 8; ++room) {
        ASSERT_NE(ItemsData::Room(room), nullptr);
        EXPECT_EQ(ItemsData::Room(room)->size(), rows[room - 1]) << "room " << room;
    }
    // The first and last rows of a room come out in the order they were listed.
    EXPECT_EQ(ItemsData::Room(1)->begin()->first, "Cobweb*1");
    EXPECT_EQ((ItemsData::Room(8)->end() - 1)->first, "Tiara");
}

TEST(ItemsData, CleanRowsTakeTheToolOfTheirName) {
    const std::map<std::string, ToolType> toolByPrefix = {
        {"Cobweb", ToolType::duster}, {"Stain", ToolType::sponge}, {"Dirt", ToolType::brush}};
    for (int room = 1; room <= 8; ++room) {
        for (const auto& [key, row] : *ItemsData::Room(room)) {
            if (row.ACTION != ItemActionType::clean) {
                EXPECT_EQ(row.TOOL, ToolType::none) << key;
                continue;
            }
            const std::string name = ItemNameOfKey(key);
            // ItemNameOfKey has already cut a repeat mark such as the *2 of Cobweb*2; without a
            // star find_first_of gives npos and substr keeps the whole name.
            const auto prefix = name.substr(0, name.find_first_of("*"));
            ASSERT_EQ(toolByPrefix.count(prefix), 1u) << key;
            EXPECT_EQ(row.TOOL, toolByPrefix.at(prefix)) << "room " << room << " " << key;
        }
    }
}

// A few rows checked field by field, one of each shape of the table notation.
TEST(ItemsData, RowsKeepEveryListedField) {
    const ItemData& sock = *ItemsData::Room(1)->Find("Sock1");
    EXPECT_EQ(sock.ACTION, ItemActionType::move);
    EXPECT_EQ(sock.START_POS_ANCHORS, "A27;A28;A33");
    EXPECT_EQ(sock.END_POS_ANCHOR, "E11");
    EXPECT_FLOAT_EQ(sock.SCALE.x, 45.0f);
    EXPECT_FLOAT_EQ(sock.END_SCALE_FACTOR, 0.7f);
    // Pairs with the Drawer row below, whose ITEMS_LIST names Sock1 among the things it waits for.
    EXPECT_EQ(sock.ITEM_HOLDER, "Drawer");
    EXPECT_TRUE(sock.DESTROY_WITH_I_H);

    const ItemData& drawer = *ItemsData::Room(1)->Find("Drawer");
    EXPECT_EQ(drawer.ACTION, ItemActionType::eraseSprite);
    EXPECT_FLOAT_EQ(drawer.SCALE.x, 37.0f);
    EXPECT_FLOAT_EQ(drawer.SCALE.y, 35.0f);
    EXPECT_EQ(drawer.START_ROT, 90);
    EXPECT_FLOAT_EQ(drawer.END_ROT, 90.0f);
    EXPECT_EQ(drawer.ITEMS_LIST, "Benkica;Sweater;Sock2;Sock1;Shorts");

    const ItemData& cactus = *ItemsData::Room(3)->Find("Cactus*2");
    EXPECT_EQ(cactus.END_POS_ANCHOR, "E3");
    EXPECT_EQ(cactus.END_POS_ANCHOR2, "E2");
    EXPECT_EQ(cactus.PREFAB2, "Cactus");

    // Room 1's drawer also lists Shorts; tables are looked up per room, so the same key can belong
    // to another holder here.
    const ItemData& shorts = *ItemsData::Room(2)->Find("Shorts");
    EXPECT_EQ(shorts.ITEM_HOLDER, "DoorWashingMachine_A");
    EXPECT_FALSE(shorts.DESTROY_WITH_I_H);
    EXPECT_FLOAT_EQ(shorts.END_SCALE_FACTOR, 0.701f);

    const ItemData& dirt = *ItemsData::Room(4)->Find("Dirt*1");
    EXPECT_FLOAT_EQ(dirt.SCALE.x, 30.0f);
    EXPECT_FLOAT_EQ(dirt.SCALE.y, 25.0f);
    EXPECT_EQ(dirt.END_ROT, kEndRotSameAsStart);
}

// Only kEndRotSameAsStart keeps the start angle. Small and zero angles are real targets: Picture1
// turns from -25 to 0.01, and Book_A's 0 comes back as 0.
TEST(ItemsData, EndRotationFallsBackToTheStartAngleOnlyForTheMark) {
    EXPECT_FLOAT_EQ(ItemsData::Room(1)->Find("Cobweb*1")->EndRotation(), -45.0f);  // -999
    EXPECT_FLOAT_EQ(ItemsData::Room(1)->Find("Picture1")->EndRotation(), 0.01f);   // -25 / 0.01
    EXPECT_FLOAT_EQ(ItemsData::Room(2)->Find("HairGel")->EndRotation(), 90.0f);
    EXPECT_FLOAT_EQ(ItemsData::Room(6)->Find("Book_A")->EndRotation(), 0.0f);  // r0/0
}

// Contents that change their look arrive renamed: a moveAndChangeSprite row Cup2_A would enter the
// set as Cup2_B, so a list naming Cup2_A would fail. Names are gathered for the room as a whole,
// not per holder.
TEST(ItemsData, HolderListsNameTheLooksTheirContentsArriveWith) {
    // Every name a holder waits for is a row of that room, under its finished-look name.
    for (int room = 1; room <= 8; ++room) {
        std::set<std::string> arriving;
        for (const auto& [key, row] : *ItemsData::Room(room)) {
            if (!row.ITEM_HOLDER.empty()) {
                const std::string name = ItemNameOfKey(key);
                arriving.insert(row.ACTION == ItemActionType::moveAndChangeSprite
                                    ? FinishedLookName(name)
                                    : name);
            }
        }
        for (const auto& [key, row] : *ItemsData::Room(room)) {
            for (const std::string& needed : SplitList(row.ITEMS_LIST)) {
                EXPECT_EQ(arriving.count(needed), 1u)
                    << "room " << room << " " << key << " needs " << needed;
            }
        }
    }
}

TEST(ItemsData, InitWithAnInvalidRoomKeepsTheActiveTable) {
    engine::Engine engine;
    EXPECT_TRUE(ItemsData::ActiveRoom(engine).empty());
    ItemsData::Init(engine, 5);
    ItemsData::Init(engine, 0);
    ItemsData::Init(engine, 9);
    // Rooms 0 and 9 left room 5 selected. Comparing addresses also shows that ActiveRoom hands out
    // the table itself, not a copy.
    EXPECT_EQ(&ItemsData::ActiveRoom(engine), ItemsData::Room(5));
    EXPECT_EQ(ItemsData::Room(9), nullptr);
    // The selection belongs to one engine, so a second one starts with an empty table.
    engine::Engine other;
    EXPECT_TRUE(ItemsData::ActiveRoom(other).empty());
}

TEST(ItemNames, KeysAndFinishedLooks) {
    EXPECT_EQ(ItemNameOfKey("Cobweb*2"), "Cobweb");
    EXPECT_EQ(ItemNameOfKey("Drawer"), "Drawer");
    EXPECT_EQ(FinishedLookName("Cup2_A"), "Cup2_B");
    EXPECT_EQ(FinishedLookName("Candle"), "Candle");
    EXPECT_EQ(SplitList(";A1;;A2;"), (std::vector<std::string>{"A1", "A2"}));
}

class GameDataTest : public ::testing::Test {
  protected:
    // Members are initialised before the constructor body runs, so preferences exists here
    // although it is declared further down.
    GameDataTest() { engine.services().Provide<engine::Preferences>(preferences); }
    engine::Engine engine;
    std::shared_ptr<engine::MemoryPreferences> preferences =
        std::make_shared<engine::MemoryPreferences>();
};

TEST_F(GameDataTest, NewLevelTimeByRoom) {
    // The expected times fit 285 - 15 * (room - 1): room 4 gives 285 - 45 = 240, room 8 gives 285
    // - 105 = 180.
    for (auto [room, seconds] : {std::pair{1, 285}, {4, 240}, {8, 180}}) {
        GameData::CurrentLevel(engine) = room;
        // Leftovers of a played level, so the checks show SetNewLevel resetting them rather than
        // finding defaults.
        GameData::bOutOfTime(engine) = true;
        GameData::CompletedTasks(engine) = 7;
        GameData::HintsLeft(engine) = 0;
        GameData::SetNewLevel(engine);
        EXPECT_EQ(GameData::TimeLeft(engine), seconds);
        EXPECT_FALSE(GameData::bOutOfTime(engine));
        EXPECT_EQ(GameData::CompletedTasks(engine), 0);
        EXPECT_EQ(GameData::HintsLeft(engine), 3);
        EXPECT_EQ(GameData::VideoHints(engine), 2);
    }
}

TEST_F(GameDataTest, UnlockAdvancesOncePerRoomAndStopsAtEight) {
    GameData::CurrentLevel(engine) = 7;
    GameData::LastLevel(engine) = 7;
    GameData::UnlockLevel(engine);
    EXPECT_EQ(GameData::LastLevel(engine), 8);
    // The fallback of 1 differs from the expected 8, so this fails if nothing was stored.
    EXPECT_EQ(preferences->GetInt("LastLevel", 1), 8);
    GameData::UnlockLevel(engine);  // room 7 won again
    EXPECT_EQ(GameData::LastLevel(engine), 8);
    GameData::CurrentLevel(engine) = 8;
    GameData::UnlockLevel(engine);
    EXPECT_EQ(GameData::LastLevel(engine), 8);
    // A stored value ahead of this process is never lowered.
    preferences->SetInt("LastLevel", 6);
    // Live progress says 2 while 6 is stored; unlocking from here must leave the 6.
    GameData::CurrentLevel(engine) = 2;
    GameData::LastLevel(engine) = 2;
    GameData::UnlockLevel(engine);
    EXPECT_EQ(preferences->GetInt("LastLevel", 1), 6);
}

TEST_F(GameDataTest, InitReadsTheTutorialMark) {
    // A stored 0 means the tutorial is still to be shown; 1 and 5 alike turn it off.
    for (auto [stored, tutorial] : {std::pair{0, true}, {1, false}, {5, false}}) {
        preferences->SetInt("TUTORIAL", stored);
        Tutorial::TutorialPhase(engine) = 7;
        GameData::bOutOfTime(engine) = true;
        GameData::Init(engine);
        EXPECT_EQ(Tutorial::bTutorial(engine), tutorial) << stored;
        EXPECT_EQ(Tutorial::TutorialPhase(engine), 0);
        EXPECT_FALSE(GameData::bOutOfTime(engine));
    }
    GameData::TuturialOver(engine);
    EXPECT_EQ(GameData::TutorialShown(engine), 1);
    // The last loop pass left 5 in the store, so reading 1 proves that TuturialOver wrote it.
    EXPECT_EQ(preferences->GetInt("TUTORIAL", 0), 1);
}

}  // namespace
