// The baby game's state: the line-up and its rotation, the feeding variants, the babies per
// slot, and the unlock list kept under "Data1".
#include "babysitter/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/items/menu_items.h"
#include "platform/testing/world.h"

namespace {

using BabySitter::GameData;
using BabySitter::MenuItems;

// Joins the queue and the active slots into a set, where duplicates collapse. With 5 queued and 3
// active entries, a size of 8 therefore proves that no minigame was lost or doubled. Init must
// have run first, because the active line-up is an optional that is dereferenced here.
std::set<int> AllOf(engine::Engine& engine) {
    std::set<int> all(GameData::minigamesQueye(engine).begin(),
                      GameData::minigamesQueye(engine).end());
    for (int minigame : *GameData::activeMinigames(engine)) {
        all.insert(minigame);
    }
    return all;
}

// The parameter is the engine's seed, so the same checks run on several different draws.
class LineUp : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(LineUp, OffersThreeDifferentMinigamesAndQueuesTheOtherFive) {
    engine::Engine engine(GetParam());
    GameData::Init(engine);
    ASSERT_TRUE(GameData::activeMinigames(engine).has_value());
    EXPECT_EQ(GameData::minigamesQueye(engine).size(), 5u);
    EXPECT_EQ(AllOf(engine), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Sorted in a copy, so the engine's own order stays as drawn. The four entries are the babies
    // of the three slots and, at index 3, the spare one.
    std::array<int, 4> babies = GameData::babiesMG(engine);
    std::sort(babies.begin(), babies.end());
    EXPECT_EQ(babies, (std::array<int, 4>{0, 1, 2, 3}));

    // A second pass through the splash keeps the run's line-up.
    const auto before = *GameData::activeMinigames(engine);
    // Taken by value, like the line-up above it; a reference would compare the queue with itself
    // after the second Init.
    const auto queue = GameData::minigamesQueye(engine);
    GameData::Init(engine);
    EXPECT_EQ(*GameData::activeMinigames(engine), before);
    EXPECT_EQ(GameData::minigamesQueye(engine), queue);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LineUp, ::testing::Values(1u, 2u, 7u, 42u, 1234u));

// With f in the slot and a b c d e queued, the first round puts a in the slot and leaves b c d e
// f. Rounds two to five bring b, c, d and e, and the sixth brings f back, which is why seen[5] is
// the first minigame.
TEST(Rotation, AFinishedMinigameLeavesItsSlotForTheQueueFrontAndWaitsBehindTheOtherFive) {
    engine::Engine engine(3);
    GameData::Init(engine);
    const int first = (*GameData::activeMinigames(engine))[1];
    std::vector<int> seen;
    for (int round = 0; round < 6; ++round) {
        const int front = GameData::minigamesQueye(engine).front();
        EXPECT_EQ(GameData::SelectMinigame(engine, 1), (*GameData::activeMinigames(engine))[1]);
        // Set after SelectMinigame, because selecting a slot clears the flag and the rotation
        // would then be refused.
        GameData::bCompletedMinigame(engine) = true;
        EXPECT_TRUE(GameData::TestFinishedAndChangeMinigamesQueye(engine));
        EXPECT_EQ((*GameData::activeMinigames(engine))[1], front);
        EXPECT_EQ(GameData::minigamesQueye(engine).size(), 5u);
        seen.push_back((*GameData::activeMinigames(engine))[1]);
        EXPECT_EQ(AllOf(engine).size(), 8u);
    }
    // The first minigame of the slot is back after the five queued ones had their turn.
    EXPECT_EQ(std::count(seen.begin(), seen.begin() + 5, first), 0);
    EXPECT_EQ(seen[5], first);
}

// A rotation needs both a tapped slot and a completed minigame. The first call has only the
// completion and the second only the slot, so both must return false and leave the line-up and
// queue alone.
TEST(Rotation, NothingChangesAfterALeftMinigameOrBeforeAnySlotIsTapped) {
    engine::Engine engine(5);
    GameData::Init(engine);
    const auto active = *GameData::activeMinigames(engine);
    const auto queue = GameData::minigamesQueye(engine);
    GameData::bCompletedMinigame(engine) = true;
    EXPECT_FALSE(GameData::TestFinishedAndChangeMinigamesQueye(engine)) << "no slot tapped yet";
    GameData::SelectMinigame(engine, 2);  // clears the completion flag: the minigame was left
    EXPECT_FALSE(GameData::TestFinishedAndChangeMinigamesQueye(engine));
    EXPECT_EQ(*GameData::activeMinigames(engine), active);
    EXPECT_EQ(GameData::minigamesQueye(engine), queue);
}

// For example, babies {2, 0, 3, 1} with slot 0 selected become {1, 0, 3, 2}. The selected baby is
// looked up through the slot, so it changes with the swap.
TEST(Rotation, ChangeBabySwapsTheSlotsBabyWithTheSpare) {
    engine::Engine engine(9);
    GameData::Init(engine);
    const auto babies = GameData::babiesMG(engine);
    GameData::SelectMinigame(engine, 0);
    EXPECT_EQ(GameData::GetSelectedBaby(engine), babies[0]);
    GameData::ChangeBaby(engine);
    EXPECT_EQ(GameData::babiesMG(engine)[0], babies[3]);
    EXPECT_EQ(GameData::babiesMG(engine)[3], babies[0]);
    EXPECT_EQ(GameData::GetSelectedBaby(engine), babies[3]);
}

// Asking for the feeding scene has a side effect: each call flips the variant. From 1 it goes to
// 2, 1 and 2 again, so the final 2 shows that the calls for minigames 0 and 7 did not flip it.
// Minigame numbers start at 0 while scene names start at 1, hence 4 for scenes 5A and 5B.
TEST(FeedingVariant, TappingFeedingAgainAlternatesItsTwoScenes) {
    engine::Engine engine;
    GameData::mgFeedingBabyVariant(engine) = 1;
    EXPECT_EQ(GameData::SceneOfMinigame(engine, 4), "BabySitterMinigame 5B");
    EXPECT_EQ(GameData::SceneOfMinigame(engine, 4), "BabySitterMinigame 5A");
    EXPECT_EQ(GameData::SceneOfMinigame(engine, 4), "BabySitterMinigame 5B");
    EXPECT_EQ(GameData::SceneOfMinigame(engine, 0), "BabySitterMinigame 1");
    EXPECT_EQ(GameData::SceneOfMinigame(engine, 7), "BabySitterMinigame 8");
    EXPECT_EQ(GameData::mgFeedingBabyVariant(engine), 2) << "other minigames leave the variant";
}

// Unlike the line-up, which later passes keep, the variant is drawn anew by every Init. The fixed
// seed makes the 40 draws the same in each run.
TEST(FeedingVariant, EachPassThroughTheSplashDrawsBothVariantsOverTime) {
    engine::Engine engine(11);
    std::set<int> drawn;
    for (int pass = 0; pass < 40; ++pass) {
        GameData::Init(engine);
        drawn.insert(GameData::mgFeedingBabyVariant(engine));
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

// The stored text uses short keys such as "1_02", while the unlocked list uses the catalogue's
// form "M01_02".
struct UnlockCase {
    const char* name;
    const char* stored;  // nullptr: no "Data1" at all
    std::vector<const char*> unlocked;
};

class UnlockList : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(UnlockList, ReadsTheStoredKeysAndIgnoresEverythingElse) {
    engine::testing::World world;
    if (GetParam().stored != nullptr) {
        world.preferences().SetString("Data1", GetParam().stored);
    }
    GameData::GetUnlocekedItems(world.engine());
    // The stored text is kept exactly as read, malformed pieces included; a missing key gives an
    // empty string.
    EXPECT_EQ(GameData::UnlockedItems(world.engine()), GetParam().stored ? GetParam().stored : "");
    const auto& items = MenuItems::mitd(world.engine());
    std::set<std::string> unlockedLocks;
    for (const char* key : GetParam().unlocked) {
        EXPECT_FALSE(items.at(key).Locked) << key;
        unlockedLocks.insert(key);
    }
    // Every other even item stays as the catalogue has it.
    EXPECT_EQ(items.at("M01_06").Locked, !unlockedLocks.contains("M01_06"));
    // No case lists this item, so it has to stay locked in every run.
    EXPECT_TRUE(items.at("M06_03").Locked);
}

// In the malformed case the pieces between the semicolons are partly empty, partly no valid key,
// and the last one has no closing semicolon. The keys 1_06 and 2_10 among them must still unlock
// their items.
INSTANTIATE_TEST_SUITE_P(
    Data1, UnlockList,
    ::testing::Values(UnlockCase{"Absent", nullptr, {}},
                      UnlockCase{"TwoItems", "1_02;3_04;", {"M01_02", "M03_04"}},
                      UnlockCase{"Malformed", ";;zz;1_06;;M0;\xFF;;2_10", {"M01_06", "M02_10"}},
                      UnlockCase{"UnknownKeysOnly", "9_99;00;", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list grows from "1_02;" to "1_02;4_08;" and the repeated third save leaves it unchanged.
TEST(UnlockList, SavingAppendsOnceStoresAndReadsBack) {
    engine::testing::World world;
    GameData::GetUnlocekedItems(world.engine());
    GameData::SaveUnlocekedItemsToPP(world.engine(), "1_02");
    GameData::SaveUnlocekedItemsToPP(world.engine(), "4_08");
    GameData::SaveUnlocekedItemsToPP(world.engine(), "1_02");
    EXPECT_EQ(world.preferences().GetString("Data1"), "1_02;4_08;");

    // A second world shares nothing with the first, so the copied string alone has to carry the
    // unlocks over, as it would at a later start of the game.
    engine::testing::World later;
    later.preferences().SetString("Data1", world.preferences().GetString("Data1"));
    GameData::GetUnlocekedItems(later.engine());
    EXPECT_FALSE(MenuItems::mitd(later.engine()).at("M04_08").Locked);
    EXPECT_FALSE(MenuItems::mitd(later.engine()).at("M01_02").Locked);
}

TEST(Catalogue, HoldsEveryMenuWithItsSizesLocksAndPictures) {
    // The art has to be registered for the picture lookups at the end of the test to find their
    // sprites.
    engine::testing::World world([](engine::Engine& engine) {
        BabySitter::RegisterBabySitterArt(BabySitter::BabySprites(engine));
    });
    MenuItems menus(world.engine());
    const struct {
        int menu;
        std::size_t count;
        engine::Vec2 size;
    } expected[] = {{1, 12, {220, 140}}, {2, 10, {372, 500}}, {3, 10, {375, 140}},
                    {4, 9, {200, 200}},  {5, 8, {20, 20}},    {6, 16, {20, 20}},
                    {7, 5, {20, 20}}};
    for (const auto& menu : expected) {
        const auto items = menus.ReturmMenu(menu.menu);
        EXPECT_EQ(items.size(), menu.count) << "menu " << menu.menu;
        // Only the width of the menu's first item is compared.
        EXPECT_EQ(items.begin()->second.ImgeSize.x, menu.size.x) << "menu " << menu.menu;
    }
    const auto& all = MenuItems::mitd(world.engine());
    EXPECT_TRUE(all.at("M02_10").Locked);
    EXPECT_EQ(all.at("M03_07").ButtonImgName, "diaper-2/icon_socks_7");
    EXPECT_EQ(all.at("M04_02").Atlas, "diaper-2");
    // Odd and even numbers do not decide the locks everywhere: M06_13 is open here, while
    // UnlockList finds M06_03 locked.
    EXPECT_FALSE(all.at("M07_03").Locked);
    EXPECT_TRUE(all.at("M07_04").Locked);
    EXPECT_TRUE(all.at("M06_12").Locked);
    EXPECT_FALSE(all.at("M06_13").Locked);

    // Pictures are looked up for menus 1 to 4 only. Both the table and the images count from 0 but
    // menus and item keys from 1, so image 0 of menu 1 belongs to item 1.
    for (int menu = 1; menu <= 4; ++menu) {
        const auto images =
            menus.ReturnMenuImages(menu, static_cast<int>(expected[menu - 1].count));
        for (std::size_t i = 0; i < images.size(); ++i) {
            // Fatal on a missing picture, because the next line dereferences it.
            ASSERT_TRUE(images[i]) << "menu " << menu << " item " << i + 1;
            EXPECT_EQ(images[i]->name, all.at(MenuItems::Key(menu, static_cast<int>(i) + 1)).Name);
        }
    }
}

}  // namespace
