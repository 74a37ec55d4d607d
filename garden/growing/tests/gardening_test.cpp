// The allotment through a child's drags and taps: lots that take only the tool they show, the
// second a tool works, plants the customer did not ask for, the flower phase then the vegetable
// phase, the first-time pointer and the clock running out; and every gardening level of the map
// won from the map by drags and taps alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garden/growing/bot_gardening_moves.h"
#include "garden/growing/change_lot_image.h"
#include "garden/growing/lot_drop.h"
#include "garden/scenes/gardening_art.h"
#include "garden/scenes/level_design.h"
#include "garden/sound_manager.h"
#include "garden/tests/garden_test_world.h"
#include "kit/relaxed_clock.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::ChangeLotImage;
using CleaningGarden::LevelType;
using CleaningGarden::ToolType;
using CleaningGarden::TypeOfPlants;
using engine::testing::World;
using garden_testing::Manager;
using garden_testing::PopUpShown;
using garden_testing::Progress;

// Lots, tools, the customer and the tutorial hand are looked up below this node, so a renamed
// holder in the scene breaks the path helpers here rather than one single test.
constexpr const char* kBody = "GardeningFlowers/AnimationHolder/Body";

std::string BodyPath(const std::string& rest) {
    return std::string(kBody) + "/" + rest;
}

// Fixture that plays the allotment through world.Drag and world.Tap and reads the outcome from lot
// components, board texts and animator states. GoogleTest constructs it anew for each test, so one
// test's lots, clock and progress do not reach the next. The helpers build on one another: GrowOn
// uses Sow, GiveWhatItAsks and DragOnto.
class Gardening : public ::testing::Test {
  protected:
    // Loads the map first, then fills in progress and manager, and loads the level scene last, so
    // the level starts with these values. The map number is fixed at 3 whatever the level, which
    // is why a win is stored as "3," further down. A failed ASSERT leaves just this helper, not
    // the calling test.
    void Enter(int level, bool tutorialPassed = true) {
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        Progress(world).GFTutorialPassed = tutorialPassed;
        Manager(world).levelType = LevelType::GardeningFlowers;
        Manager(world).levelNumber = level;
        Manager(world).mapLevelNumber = 3;
        Manager(world).RegisterOnSceneLoaded();
        ASSERT_TRUE(world.LoadScene("GardeningFlowers"));
        world.Step(0.1f);
    }
    // The lot must exist in the entered level, because the result of Find is dereferenced
    // unchecked. Level 1, for example, has lots 1 and 2.
    ChangeLotImage& Lot(int n) {
        return *world.Find(BodyPath("Lots/Lot" + std::to_string(n)))
                    ->GetComponent<ChangeLotImage>();
    }
    // Follows the manager's current phase, so Sow and GrowOn work unchanged for flowers and for
    // vegetables.
    std::string PanelName() {
        return Manager(world).typeOfPlants == TypeOfPlants::Flowers ? "SeedsFlowers"
                                                                    : "SeedsVegetables";
    }
    // Drags `tool` (a path below "Tools") onto lot `n` and lets its second of work pass.
    void DragOnto(const std::string& tool, int n, float after = 1.1f) {
        // The default wait of 1.1 seconds is a little longer than the second a tool works, so the
        // lot has moved on when the helper returns. Tests that want to look at a busy lot pass a
        // shorter wait.
        ASSERT_TRUE(
            world.Drag(BodyPath("Tools/" + tool), BodyPath("Lots/Lot" + std::to_string(n)), 0.25f));
        world.Step(after);
    }
    // The tool lot `n` shows it waits for.
    void GiveWhatItAsks(int n) {
        // Relies on ToolTypeName giving the same name as the object below "Tools". It serves the
        // tool stages; when a lot waits for seeds, Sow is the helper to use.
        DragOnto(std::string(CleaningGarden::ToolTypeName(Lot(n).expectedToolType)), n);
    }
    void Sow(int n, int packet) {
        // The panel stays open after a sowing, so the seed button is tapped just when the panel of
        // the current phase cannot be found. Packets count from 0.
        if (world.Find(BodyPath("Tools/" + PanelName())) == nullptr) {
            ASSERT_TRUE(world.Tap(BodyPath("Tools/SeedButton")));
            world.Step(0.2f);
        }
        DragOnto(PanelName() + "/Packet" + std::to_string(packet), n);
    }
    // Prepares lot `n`, sows `packet` and waters or feeds it until it is grown; returns how many
    // waterings or feeds the growing took.
    int GrowOn(int n, int packet) {
        // Expects an empty lot waiting for the shovel. The third tool is read from the lot, since
        // it may be water or fertilizer. The ripe plant is left standing, so the caller decides
        // when the sickle falls.
        DragOnto("Showel", n);
        DragOnto("Rake", n);
        GiveWhatItAsks(n);
        Sow(n, packet);
        int steps = 0;
        // The limit of ten keeps a lot that never ripens from hanging the test; the caller then
        // gets 10 back and its next expectation fails.
        while (Lot(n).expectedToolType != ToolType::ReapingHook && steps < 10) {
            GiveWhatItAsks(n);
            ++steps;
        }
        return steps;
    }
    // Entries count from 0. The text is the number still wanted, written like "x2", and it goes
    // down as wanted plants are reaped.
    std::string BoardText(int entry) {
        return world.Find("Canvas/RequestBoard/Request" + std::to_string(entry) + "/Count")
            ->GetComponent<engine::Text>()
            ->text;
    }
    engine::Animator& Customer() {
        return *world.Find(BodyPath("CharacterHolder/AnimationHolder"))
                    ->GetComponent<engine::Animator>();
    }

    World world{garden_testing::GardenWorldOptions()};
};

// Walks all seven possible lots at each level, so a lot too many is caught as well as one missing:
// level 1 must have lots 1 and 2, level 6 all seven.
TEST_F(Gardening, LevelNPlaysOnNPlusOneLots) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        Enter(level);
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(world.Find(BodyPath("Lots/Lot" + std::to_string(n))) != nullptr,
                      n <= level + 1);
        }
        // The clock has already taken its first second when Enter returns, so a level given 100
        // seconds would read 99 here. The table counts from 0, the levels from 1.
        EXPECT_EQ(Manager(world).timer + 1, Manager(world).gardeningFlowersTimes[level - 1]);
    }
}

TEST_F(Gardening, ALotTakesOnlyTheToolItWaitsFor) {
    Enter(1);
    // Taken before any drag, to compare with the place the rake returns to after being refused.
    const engine::Vec2 rakeHome = world.Find(BodyPath("Tools/Rake"))->transform().position();
    // A fresh lot takes only the shovel; every other tool goes back and changes nothing.
    for (const char* wrong : {"Rake", "Water", "Fertilizer", "ReapingHook"}) {
        SCOPED_TRACE(wrong);
        // The full wait matters for a refusal too: a tool wrongly accepted would have had time to
        // finish its work and change the index.
        DragOnto(wrong, 1);
        EXPECT_EQ(Lot(1).index, 0);
        EXPECT_EQ(Lot(1).expectedToolType, ToolType::Showel);
    }
    // Seeds are no exception: a packet dropped on an unprepared lot is refused like a wrong tool.
    Sow(1, 0);
    EXPECT_EQ(Lot(1).index, 0);
    EXPECT_EQ(world.Find(BodyPath("Tools/Rake"))->transform().position(), rakeHome);

    CleaningGarden::SoundManager* sounds = CleaningGarden::SoundManager::Instance(world.engine());
    // The rake was dropped on the lot above and refused, so its working sound must not have
    // started.
    EXPECT_FALSE(sounds->raking->isPlaying());
    // Looks 0.05 seconds after the drop, while the shovel is still at work and its sound can be
    // heard; the next step lets the work end.
    DragOnto("Showel", 1, 0.05f);
    EXPECT_TRUE(sounds->shoveling->isPlaying());
    world.Step(1.1f);
    EXPECT_EQ(Lot(1).index, 1);
    EXPECT_EQ(Lot(1).expectedToolType, ToolType::Rake);
    // After the shovel, only the rake.
    DragOnto("Showel", 1);
    EXPECT_EQ(Lot(1).index, 1);
    DragOnto("Rake", 1);
    // One pull of the rake takes the index from 1 to 3, so the index is not a count of the tools
    // used.
    EXPECT_EQ(Lot(1).index, 3);
    // Either of the two is a valid wish, so tests must read expectedToolType instead of assuming
    // one.
    EXPECT_TRUE(Lot(1).expectedToolType == ToolType::Water ||
                Lot(1).expectedToolType == ToolType::Fertilizer);
    EXPECT_TRUE(world.Find(BodyPath("Lots/Lot1/NeedHint")) != nullptr);
}

// Guards against a double drop being counted twice: the lot must advance by one stage although the
// tool lands on it two times.
TEST_F(Gardening, ADropDuringTheSecondOfWorkDoesNothing) {
    Enter(1);
    DragOnto("Showel", 1);
    DragOnto("Rake", 1);
    // The name is copied before the first drop, because the lot's wish changes once the work is
    // done and the second drag has to bring the very same tool.
    const std::string asked(CleaningGarden::ToolTypeName(Lot(1).expectedToolType));
    // The same tool again while the lot is still busy with the first.
    DragOnto(asked, 1, 0.1f);
    // canDrop is the lock that turns the second drop away. Checking it first proves that the lot
    // really is busy, so the test cannot pass merely by being late.
    ASSERT_FALSE(
        world.Find(BodyPath("Lots/Lot1"))->GetComponent<CleaningGarden::LotDrop>()->canDrop);
    DragOnto(asked, 1, 1.2f);
    // Index 3 plus one piece of work gives 4, and the lot now waits for seeds with no plant on it
    // yet.
    EXPECT_EQ(Lot(1).index, 4);
    EXPECT_EQ(Lot(1).expectedToolType, ToolType::Seeds);
    EXPECT_FALSE(world.Find(BodyPath("Lots/Lot1/Plant")) != nullptr);
}

TEST_F(Gardening, PlantsCountOnlyWhileTheCustomerStillWantsThem) {
    // Level 3 asks for two roses (packet 2) and one daisy (packet 3).
    Enter(3);
    EXPECT_EQ(BoardText(0), "x2");
    // The return value counts the waterings or feeds after sowing, not the three tools that
    // prepared the lot.
    EXPECT_EQ(BoardText(1), "x1");
    // A tulip nobody asked for: three growth stages, then the sickle empties the lot.
    EXPECT_EQ(GrowOn(1, 1), 3);
    DragOnto("ReapingHook", 1);
    // Reaping takes the lot back to the very start, so it has to be dug and raked again before the
    // next seeds.
    EXPECT_EQ(Lot(1).index, 0);
    EXPECT_EQ(Lot(1).expectedToolType, ToolType::Showel);
    EXPECT_EQ(world.Find(BodyPath("Lots/Lot1/Plant")), nullptr);
    EXPECT_EQ(BoardText(0), "x2");
    EXPECT_EQ(BoardText(1), "x1");
    // Two daisies for the one asked for: counted once.
    GrowOn(1, 3);
    GrowOn(2, 3);
    DragOnto("ReapingHook", 1);
    DragOnto("ReapingHook", 2);
    // The second daisy finds the count at zero and must leave it there instead of taking it below,
    // or taking from the roses.
    EXPECT_EQ(BoardText(1), "x0");
    EXPECT_EQ(BoardText(0), "x2");
    // The two roses are still wanted, so a finished entry alone does not end the flower phase.
    EXPECT_EQ(Manager(world).typeOfPlants, TypeOfPlants::Flowers);
}

TEST_F(Gardening, EachFlowerGrowsFromABudOfItsOwn) {
    Enter(3);
    // Prepares a lot as GrowOn does but stops at growth index 3, one step before the flower is
    // ripe, and hands back the picture the plant shows there.
    auto budOn = [&](int n, int packet) {
        DragOnto("Showel", n);
        DragOnto("Rake", n);
        GiveWhatItAsks(n);
        Sow(n, packet);
        // The last stage before the flower opens.
        for (int steps = 0; steps < 6 && Lot(n).plantGrowthIndex < 3; ++steps) {
            // At most six rounds, so a plant that does not grow ends in a failed comparison and
            // not in an endless loop.
            GiveWhatItAsks(n);
        }
        EXPECT_NE(Lot(n).expectedToolType, ToolType::ReapingHook) << "not open yet";
        return world.Find(BodyPath("Lots/Lot" + std::to_string(n) + "/Plant"))
            ->GetComponent<engine::SpriteRenderer>()
            ->sprite;
    };
    const engine::SpritePtr sunflower = budOn(1, 0);
    const engine::SpritePtr tulip = budOn(2, 1);
    const engine::SpritePtr rose = budOn(3, 2);
    // Each pair is compared, since two inequalities alone would let the first and the last bud be
    // the same.
    EXPECT_NE(sunflower, tulip);
    EXPECT_NE(tulip, rose);
    EXPECT_NE(sunflower, rose);
    // Ties the picture on the lot to the packet number: packet 0 must show bud 0.
    EXPECT_EQ(sunflower, CleaningGarden::BudSprite(world.engine(), 0));
}

// Level 1 wants one flower and one vegetable, both packet 0, which makes it the shortest way
// through both phases and the change between them.
TEST_F(Gardening, TheFlowersThenTheVegetablesWinTheLevel) {
    Enter(1);
    const int seconds = Manager(world).gardeningFlowersTimes[0];
    GrowOn(2, 0);  // a lot half done when the flowers are finished
    // Lot 2 is ripe by now, while lot 1 has had just the shovel. The change of phase must
    // therefore clear both a reaped lot and one in the middle of its preparation.
    DragOnto("Showel", 1);
    EXPECT_FALSE(world.Find(BodyPath("Tools/SeedsFlowers")) == nullptr);
    // Reaps the one flower the customer wanted, and that ends the flower phase.
    DragOnto("ReapingHook", 2);

    EXPECT_TRUE(PopUpShown(world, "PopUpMessage"));
    EXPECT_EQ(Manager(world).typeOfPlants, TypeOfPlants::Vegetables);
    EXPECT_TRUE(Customer().IsName("CharacterHappyDeparting"));
    EXPECT_EQ(
        world.Find("Canvas/RequestBoard/Request0/Picture")->GetComponent<engine::Image>()->sprite,
        Manager(world).currentGFLevel.vegetablesToGrow[0]);
    EXPECT_EQ(BoardText(0), "x1");
    // Lot 1 stood at index 1 a moment ago; nothing begun for the flowers carries over to the
    // vegetables.
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(Lot(n).index, 0);
    }
    EXPECT_EQ(world.Find(BodyPath("Tools/SeedsFlowers")), nullptr);
    // The vegetable panel does not open by itself either: the child has to tap the seed button
    // again, which Sow does below.
    EXPECT_EQ(world.Find(BodyPath("Tools/SeedsVegetables")), nullptr);
    // The clock waits with the time set back until the message is closed.
    EXPECT_EQ(Manager(world).timer, seconds);
    world.Step(3.0f);
    EXPECT_EQ(Manager(world).timer, seconds);
    ASSERT_TRUE(
        world.Tap("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk"));
    world.Step(2.5f);
    // Closing the message is what starts the clock again, so after 2.5 seconds it must have fallen
    // below the full time.
    EXPECT_LT(Manager(world).timer, seconds);

    GrowOn(1, 0);
    // A ripe vegetable is not yet a win; the level is complete once it has been reaped.
    EXPECT_FALSE(PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    DragOnto("ReapingHook", 1);
    EXPECT_TRUE(PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    // The stored number is the map level set by Enter, 3, and not the level number 1.
    EXPECT_EQ(world.preferences().GetString("Finished"), "3,");
}

// Follows the hand through the stages where it helps: the shovel, the seed button and the sickle.
// In between it must be hidden.
TEST_F(Gardening, TheFirstLevelPointsTheWayAndPassesTheTutorialWhenTheFlowerIsGrown) {
    Enter(1, false);
    auto* pointer = world.Find(BodyPath("Tutorial"))->GetComponent<engine::Animator>();
    world.Step(0.1f);
    EXPECT_TRUE(pointer->IsName("Point_showel"));
    DragOnto("Showel", 1);
    EXPECT_TRUE(pointer->IsName("Hidden"));
    DragOnto("Rake", 1);
    GiveWhatItAsks(1);
    EXPECT_TRUE(pointer->IsName("Point_seed"));
    ASSERT_TRUE(world.Tap(BodyPath("Tools/SeedButton")));
    world.Step(0.1f);
    EXPECT_TRUE(pointer->IsName("Hidden"));
    // The panel was opened by the tap above, so Sow goes straight to dragging the packet.
    Sow(1, 0);
    while (Lot(1).expectedToolType != ToolType::ReapingHook) {
        // Checked before every watering or feed, so the tutorial may not count as passed too
        // early. It passes when the plant is ripe, before the sickle is used.
        EXPECT_FALSE(Progress(world).GFTutorialPassed);
        GiveWhatItAsks(1);
    }
    EXPECT_TRUE(pointer->IsName("Point_reap"));
    EXPECT_EQ(world.preferences().GetString("GFTut"), "true");
}

TEST_F(Gardening, TimeUpSendsTheCustomerAwayCrossAndLeavesTheLevelUnfinished) {
    Enter(2);
    // Steps through the whole time of level 2 plus a small margin, since the entry at position 1
    // belongs to that level.
    world.Step(static_cast<float>(Manager(world).gardeningFlowersTimes[1]) + 0.3f);
    EXPECT_TRUE(PopUpShown(world, "PopUpTimeUp"));
    EXPECT_TRUE(Customer().IsName("CharacterMadDeparting"));
    EXPECT_FALSE(PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    EXPECT_EQ(world.preferences().GetString("Finished"), "");
    // Gives the departing animation time to end, so that the state after it can be checked and not
    // just its beginning.
    world.Step(6.0f);
    EXPECT_TRUE(Customer().IsName("CharacterGone")) << "the granny does not come back smiling";
    EXPECT_LT(Customer().transform().position().x, -9.0f) << "she is off the screen";
}

TEST_F(Gardening, TheRelaxedClockHoldsTheLevelCountdown) {
    // Switched on before the level is entered, so the countdown is held from its start.
    SetRelaxedClock(world.engine(), true);
    Enter(2);
    const int start = Manager(world).timer;
    // Goes 20 seconds beyond the level's whole time; a clock that was merely slower would still
    // show a change here.
    world.Step(static_cast<float>(Manager(world).gardeningFlowersTimes[1]) + 20.0f);
    EXPECT_EQ(Manager(world).timer, start);
    EXPECT_FALSE(PopUpShown(world, "PopUpTimeUp"));
    EXPECT_FALSE(Customer().IsName("CharacterMadDeparting"));
}

// Plays the allotment with the garden bot's moves until the level-complete pop-up shows.
class AllotmentPlayer : public engine::AutoplayBot {
  public:
    explicit AllotmentPlayer(World& world) : world_(world) {}
    // Makes one move and then rests the finger for 0.3, so the garden can react before the next
    // move is chosen.
    void Drive(engine::Engine& engine, engine::Finger& finger) override {
        CleaningGarden::PlayGardeningMove(engine, finger);
        finger.Wait(0.3f);
    }
    bool Finished() const override {
        return PopUpShown(world_, "PopUpLevelCompleteGardenDecoration");
    }

  private:
    World& world_;
};

// One World serves all the levels, so the progress of each win is still there when the next level
// starts from the map.
TEST(GardeningMap, EveryGardeningLevelIsWonFromTheMapByDragsAndTaps) {
    const std::vector<CleaningGarden::MapLevelDef>& map = CleaningGarden::GardenMapLevels();
    std::string unlocked;
    for (std::size_t i = 0; i < map.size(); ++i) {
        // Builds the list in its stored form, with a comma after each number: three levels give
        // "1,2,3,". It is written before the first map is loaded.
        unlocked += std::to_string(i + 1) + ",";
    }
    World world{garden_testing::GardenWorldOptions()};
    world.preferences().SetString("Unlocked", unlocked);
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i].levelType != LevelType::GardeningFlowers) {
            continue;
        }
        const int mapLevel = static_cast<int>(i) + 1;
        SCOPED_TRACE(mapLevel);
        // The child has come this far: the map shows this level as the next to play.
        Progress(world).nextToPlay = mapLevel;
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        ASSERT_TRUE(world.Tap(garden_testing::LevelPath(mapLevel)));
        world.Step(1.0f);
        ASSERT_EQ(world.engine().scenes().ActiveSceneName(), "GardeningFlowers");
        AllotmentPlayer player(world);
        engine::Finger finger(world.engine(), 2);
        ASSERT_TRUE(engine::RunAutoplay(world.engine(), player, finger, 300.0f));
        EXPECT_FALSE(PopUpShown(world, "PopUpTimeUp"));
        EXPECT_TRUE(
            CleaningGarden::GlobalVariables::Contains(Progress(world).finishedLevels, mapLevel));
    }
}

}  // namespace
