// The flower shop through a child's taps: orders of the level's size, wrong elements that only
// flash, the cards, the tutorial's first order, three customers finishing the level and the clock
// running out; and every flower-shop level of the map won from the map with taps alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "garden/flower_shop/bot_flower_shop_moves.h"
#include "garden/flower_shop/flower_shop_layout.h"
#include "garden/scenes/gardening_art.h"
#include "garden/scenes/level_design.h"
#include "garden/tests/garden_test_world.h"
#include "platform/anim/animator.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::BasketType;
using CleaningGarden::LevelType;
using engine::testing::World;
using garden_testing::Manager;
using garden_testing::PopUpShown;
using garden_testing::Progress;

// Root of the shop's object tree. Paths given to BodyPath, Element and Shown start below it, while
// the restart button lies outside and is tapped by its full "Canvas/..." path.
constexpr const char* kBody = "FlowerShop/AnimationHolder/Body";

std::string BodyPath(const std::string& rest) {
    return std::string(kBody) + "/" + rest;
}

// Plays the shop with the garden bot's shop moves until the level-complete pop-up shows.
class ShopPlayer : public engine::AutoplayBot {
  public:
    explicit ShopPlayer(World& world) : world_(world) {}
    void Drive(engine::Engine& engine, engine::Finger& finger) override {
        // One shop move per call, then a pause of 0.3 seconds, so the shop can react before the
        // next move is chosen from what it shows.
        CleaningGarden::PlayFlowerShopMove(engine, finger);
        finger.Wait(0.3f);
    }
    bool Finished() const override {
        // The win is read from the screen and not from a count of moves, so a shop that gets stuck
        // ends at RunAutoplay's time limit instead.
        return PopUpShown(world_, "PopUpLevelCompleteGardenDecoration");
    }

  private:
    World& world_;
};

class FlowerShop : public ::testing::Test {
  protected:
    // Opens flower-shop level `level` as the map does, with the tutorial passed unless asked.
    void Enter(int level, bool tutorialPassed = true) {
        // The map is loaded first, as in play; the progress and the chosen level are then written
        // over what it set up, before the shop opens.
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        Progress(world).FSTutorialPassed = tutorialPassed;
        Manager(world).levelType = LevelType::FlowerShop;
        Manager(world).levelNumber = level;
        // Deliberately different from the shop levels used here: this is the number a win records
        // in "Finished", whatever `level` was asked for.
        Manager(world).mapLevelNumber = 4;
        // The level's choice and this registration must come before the shop scene is loaded, so
        // that both are in place when it opens.
        Manager(world).RegisterOnSceneLoaded();
        ASSERT_TRUE(world.LoadScene("CleaningGardenFlowerShop"));
        world.Step(0.1f);
    }
    // Finds hidden objects too, so a test can read or replace a picture that is not on show at the
    // moment.
    engine::GameObject* Element(const std::string& group, const std::string& element) {
        return world.engine().FindIncludingInactive(BodyPath(group + "/" + element));
    }
    // Here Find must pass over inactive objects, so null means hidden or absent. A misspelt path
    // also gives false, so check the path when adding an EXPECT_FALSE.
    bool Shown(const std::string& path) { return world.Find(BodyPath(path)) != nullptr; }
    std::string OrderKind() {
        // Reads the order's kind at the time of the call. A test that needs the kind after a
        // hand-over keeps a copy from before it, since the next order may be of another kind.
        return std::string(CleaningGarden::BasketTypeName(Manager(world).activeOrderType));
    }
    std::set<std::string> OrderShows() {
        std::set<std::string> shown;
        // Asks for each known element under the current order's group and gathers the names in a
        // set, so the comparison does not depend on their sequence.
        for (std::string_view element : CleaningGarden::kArrangementElements) {
            if (Shown("Order/" + OrderKind() + "/" + std::string(element))) {
                shown.insert(std::string(element));
            }
        }
        return shown;
    }
    // One move of the bot's shop moves, played out.
    void Move() {
        OneMove move;
        engine::Finger finger(world.engine(), 3);
        // Finished() is not handed the finger, so the bot keeps a pointer to it; both are locals
        // here and live until the autoplay ends.
        move.finger = &finger;
        // Ends when the finger has finished its move, or after 2 seconds at the latest. The result
        // is not checked here: callers look at the shop itself.
        engine::RunAutoplay(world.engine(), move, finger, 2.0f);
        world.Step(0.3f);
    }

    World world{garden_testing::GardenWorldOptions()};

  private:
    struct OneMove : engine::AutoplayBot {
        void Drive(engine::Engine& engine, engine::Finger& on) override {
            // Drive may be called again while the run goes on; the flag keeps it to a single move.
            if (!moved) {
                CleaningGarden::PlayFlowerShopMove(engine, on);
                moved = true;
            }
        }
        // Both parts are needed: before the move the finger is idle as well, and after it the tap
        // still has to be played out.
        bool Finished() const override { return moved && !finger->busy(); }
        engine::Finger* finger = nullptr;
        bool moved = false;
    };
};

TEST_F(FlowerShop, OrdersGrowWithTheLevel) {
    // Level 1 asks for three elements and levels 2, 3 and 4 add one each, up to six; level 6 shows
    // that the size stays at six after that.
    const struct {
        int level;
        std::set<std::string> elements;
    } cases[] = {
        {1, {"Basket", "Canvas", "Flowers"}},
        {2, {"Basket", "Canvas", "Flowers", "Ribbon"}},
        {3, {"Basket", "Canvas", "Flowers", "Ribbon", "Card"}},
        {4, {"Basket", "Canvas", "Flowers", "Ribbon", "Card", "Card2"}},
        {6, {"Basket", "Canvas", "Flowers", "Ribbon", "Card", "Card2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Enter(c.level);
        // Levels count from 1 and the table from 0, so level 3 reads entry 2. The full time is
        // still there because the clock starts with the first order.
        EXPECT_EQ(Manager(world).timer, Manager(world).flowerShopLevels[c.level - 1].time);
        ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
        world.Step(0.1f);
        EXPECT_FALSE(Shown("Order/Icon"));
        EXPECT_EQ(OrderShows(), c.elements);
        // The arrangement being made takes the kind of the order, which is why other tests look
        // under "Made/" plus OrderKind().
        EXPECT_EQ(Manager(world).activeBasketType, Manager(world).activeOrderType);
    }
}

TEST_F(FlowerShop, AnElementNotInTheOrderOnlyFlashesTheBubble) {
    Enter(1);
    // Before an order is taken nothing is wanted.
    ASSERT_TRUE(world.Tap(BodyPath("ShelfBottom/Flowers0")));
    // Short enough to catch the flash while it still plays; the longer steps of a second let it
    // run out before the next check.
    world.Step(0.05f);
    auto* cover = world.engine()
                      .FindIncludingInactive(BodyPath("Order/RedCover"))
                      ->GetComponent<engine::Animator>();
    EXPECT_TRUE(cover->IsName("Flash"));
    world.Step(1.0f);

    ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
    world.Step(0.1f);
    const std::string kind = OrderKind();
    auto* wanted = Element("Order/" + kind, "Flowers")->GetComponent<engine::Image>();
    std::vector<std::string> wrong;
    for (int v = 0; v < CleaningGarden::kShopFlowers; ++v) {
        // The order's flowers are not known beforehand, so the wrong buttons are found by
        // comparing pictures: whichever variant differs from the ordered one goes on the list.
        if (CleaningGarden::ShopFlowersSprite(world.engine(), v) != wanted->sprite) {
            wrong.push_back("ShelfBottom/Flowers" + std::to_string(v));
        }
    }
    // Level 1 asks for no ribbon and no card.
    wrong.push_back("ShelfBottom/Ribbon0");
    wrong.push_back("ShelfBottom/Card1");
    for (const std::string& button : wrong) {
        SCOPED_TRACE(button);
        world.Step(1.0f);
        // Makes sure the flash seen after the tap comes from this button and is not left over from
        // the one before.
        ASSERT_FALSE(cover->IsName("Flash"));
        ASSERT_TRUE(world.Tap(BodyPath(button)));
        world.Step(0.05f);
        EXPECT_TRUE(cover->IsName("Flash"));
        // Both kinds are searched, so an element put under the kind that was not ordered would be
        // noticed too.
        for (const char* group : {"Made/Type1", "Made/Type2"}) {
            for (std::string_view element : CleaningGarden::kArrangementElements) {
                EXPECT_FALSE(Shown(std::string(group) + "/" + std::string(element)));
            }
        }
    }
}

TEST_F(FlowerShop, ABasketIsTakenByItsPictureWhateverItsKind) {
    Enter(1);
    ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
    world.Step(0.1f);
    // The picture is what counts: a button of the other kind that carries the same sprite must be
    // accepted as well, so `ordered` below compares sprites and leaves the kind out.
    const engine::SpritePtr wanted =
        Element("Order/" + OrderKind(), "Basket")->GetComponent<engine::Image>()->sprite;
    for (BasketType type : {BasketType::Type1, BasketType::Type2}) {
        for (int v = 0; v < CleaningGarden::kShopBasketsPerKind; ++v) {
            const std::string button = "ShelfTop/Basket" +
                                       std::string(CleaningGarden::BasketTypeName(type)) + "_" +
                                       std::to_string(v);
            SCOPED_TRACE(button);
            const bool ordered =
                CleaningGarden::ShopBasketSprite(world.engine(), type, v) == wanted;
            // Takes away a basket accepted in an earlier round; otherwise it would still be
            // showing when the next, wrong button is tried.
            Manager(world).ResetCreation();
            world.Step(1.0f);
            ASSERT_TRUE(world.Tap(BodyPath(button)));
            world.Step(0.05f);
            // Looks under the order's kind and not the button's, because an accepted basket
            // appears in the arrangement of the order.
            EXPECT_EQ(Shown("Made/" + OrderKind() + "/Basket"), ordered);
            EXPECT_EQ(world.Find(BodyPath("Order/RedCover"))
                          ->GetComponent<engine::Animator>()
                          ->IsName("Flash"),
                      !ordered);
            if (ordered) {
                EXPECT_EQ(
                    Element("Made/" + OrderKind(), "Basket")->GetComponent<engine::Image>()->sprite,
                    wanted);
            }
        }
    }
}

TEST_F(FlowerShop, TheBasketPlaceStaysEmptyUntilThisOrdersBasketIsChosen) {
    // Level 2 orders a basket, canvas, flowers and ribbon but no card, so four right taps complete
    // an arrangement.
    Enter(2);
    // Taps the shelf button that offers the order's `element`.
    auto tapOrdered = [&](const std::string& element) {
        const engine::SpritePtr wanted =
            Element("Order/" + OrderKind(), element)->GetComponent<engine::Image>()->sprite;
        for (const char* shelf : {"ShelfTop", "ShelfBottom"}) {
            // Goes through the buttons of both shelves and taps the first whose picture is the
            // ordered one. Children without an image are passed over, and finding no match is
            // reported as a failure.
            for (engine::Transform* button : world.Find(BodyPath(shelf))->transform().children()) {
                const auto* image = button->gameObject().GetComponent<engine::Image>();
                if (image != nullptr && image->sprite == wanted) {
                    return world.Tap(
                        BodyPath(std::string(shelf) + "/" + button->gameObject().name()));
                }
            }
        }
        ADD_FAILURE() << "no shelf offers the ordered " << element;
        return false;
    };
    // The second round matters most: the basket handed over in the first must not show again while
    // the new arrangement has none.
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(testing::Message() << "order " << order + 1);
        ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
        world.Step(0.3f);
        const std::string made = "Made/" + OrderKind();
        // Flowers and canvas go in ahead of the basket, since only then is there an arrangement
        // whose basket place has to stay empty.
        ASSERT_TRUE(tapOrdered("Flowers"));
        ASSERT_TRUE(tapOrdered("Canvas"));
        EXPECT_TRUE(Shown(made + "/Flowers"));
        EXPECT_FALSE(Shown(made + "/Basket")) << "no blank box, no earlier basket";
        ASSERT_TRUE(tapOrdered("Basket"));
        EXPECT_TRUE(Shown(made + "/Basket"));
        EXPECT_EQ(Element(made, "Basket")->GetComponent<engine::Image>()->sprite,
                  Element("Order/" + OrderKind(), "Basket")->GetComponent<engine::Image>()->sprite);
        ASSERT_TRUE(tapOrdered("Ribbon"));
        world.Step(0.1f);
        ASSERT_TRUE(Shown("CheckButton"));
        ASSERT_TRUE(world.Tap(BodyPath("CheckButton")));
        // Leaves time for the hand-over and the next customer, whose order icon the following
        // round taps.
        world.Step(2.5f);
    }
}

TEST_F(FlowerShop, CardsFillTheSlotTheOrderShowsThem) {
    // Level 4 is the first whose orders show two cards.
    Enter(4);
    ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
    world.Step(0.1f);
    const std::string order = "Order/" + OrderKind();
    const std::string made = "Made/" + OrderKind();
    // Overwrites the two card pictures of the current order, so the test decides whether they are
    // equal or different instead of depending on the cards the shop chose.
    auto setOrderCards = [&](int first, int second) {
        Element(order, "Card")->GetComponent<engine::Image>()->sprite =
            CleaningGarden::ShopCardSprite(world.engine(), first);
        Element(order, "Card2")->GetComponent<engine::Image>()->sprite =
            CleaningGarden::ShopCardSprite(world.engine(), second);
    };

    // The same card twice: the first tap fills "Card", the second "Card2".
    setOrderCards(0, 0);
    ASSERT_TRUE(world.Tap(BodyPath("ShelfBottom/Card0")));
    world.Step(0.05f);
    EXPECT_TRUE(Shown(made + "/Card"));
    // One tap must fill one slot, even though the tapped card matches both.
    EXPECT_FALSE(Shown(made + "/Card2"));
    ASSERT_TRUE(world.Tap(BodyPath("ShelfBottom/Card0")));
    world.Step(0.05f);
    EXPECT_TRUE(Shown(made + "/Card2"));

    // A card the order shows only second goes straight to "Card2".
    ASSERT_TRUE(world.Tap(BodyPath("ShelfBottom/Card0")));  // keeps the order in play
    // Empties both card slots while the order stays the same, so `order` and `made` still name the
    // right groups.
    Manager(world).ResetCreation();
    setOrderCards(0, 2);
    ASSERT_TRUE(world.Tap(BodyPath("ShelfBottom/Card2")));
    world.Step(0.05f);
    EXPECT_TRUE(Shown(made + "/Card2"));
    // With cards 0 and 2 ordered, tapping card 2 matches the second slot alone, so the first stays
    // empty although nothing has filled it yet.
    EXPECT_FALSE(Shown(made + "/Card"));
    EXPECT_EQ(Element(made, "Card2")->GetComponent<engine::Image>()->sprite,
              CleaningGarden::ShopCardSprite(world.engine(), 2));
}

TEST_F(FlowerShop, TheFirstOrderTeachesEveryElementAndPassesTheTutorial) {
    Enter(1, false);
    ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
    world.Step(0.1f);
    EXPECT_EQ(OrderKind(), "Type1");
    // A normal order at level 1 has three elements; the tutorial's has all six, so that each one
    // gets taught.
    EXPECT_EQ(OrderShows().size(), 6u);
    auto* pointer = world.Find(BodyPath("Tutorial"))->GetComponent<engine::Animator>();
    EXPECT_TRUE(pointer->IsName("Point_basket"));

    // Wrapping first: then, after the basket, the pointer skips to the flowers.
    const struct {
        const char* button;
        const char* pointerThen;
    } steps[] = {
        {"ShelfTop/Canvas0", "Point_flowers"},    {"ShelfTop/BasketType1_0", "Point_flowers"},
        {"ShelfBottom/Flowers0", "Point_ribbon"}, {"ShelfBottom/Ribbon0", "Point_card"},
        {"ShelfBottom/Card0", "Point_card"},      {"ShelfBottom/Card1", "Hidden"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(world.Tap(BodyPath(step.button)));
        world.Step(0.1f);
        EXPECT_TRUE(pointer->IsName(step.pointerThen)) << pointer->currentStateName();
    }
    EXPECT_TRUE(Shown("CheckButton"));
    EXPECT_TRUE(Progress(world).FSTutorialPassed);
    // The pass has to reach the stored preferences as well as the progress in memory.
    EXPECT_EQ(world.preferences().GetString("FSTut"), "true");
}

TEST_F(FlowerShop, ThreeCustomersFinishTheLevelAndTheLastArrangementStopsTheClock) {
    Enter(2);
    auto* customer =
        world.Find(BodyPath("CharacterHolder/AnimationHolder"))->GetComponent<engine::Animator>();
    for (int served = 0; served < 3; ++served) {
        SCOPED_TRACE(served);
        // The bound of twelve moves turns a bot that makes no headway into a failed assertion
        // below instead of an endless loop.
        for (int moves = 0; moves < 12 && !Shown("CheckButton"); ++moves) {
            Move();
        }
        ASSERT_TRUE(Shown("CheckButton"));
        // Kept from before the hand-over, because the checks after the tap are about this
        // arrangement and not the next order.
        const std::string kind = OrderKind();
        const int left = Manager(world).timer;
        // Two seconds are enough for a running whole-second clock to change, so an equal reading
        // means that it stands still.
        world.Step(2.0f);
        // Only the last arrangement stops the clock before the hand-over.
        EXPECT_EQ(Manager(world).timer == left, served == 2);
        ASSERT_TRUE(world.Tap(BodyPath("CheckButton")));
        world.Step(0.1f);
        EXPECT_TRUE(customer->IsName("CharacterHappyDeparting"));
        // The ribbon is one of the four elements of a level 2 order; seeing it in the customer's
        // basket shows that the made arrangement was handed over.
        EXPECT_TRUE(Shown("CharacterHolder/AnimationHolder/Basket/" + kind + "/Ribbon"));
        EXPECT_FALSE(Shown("Made/" + kind + "/Basket"));
        EXPECT_FALSE(Shown("CheckButton"));
        if (served < 2) {
            // The icon counts the customers still to come: "2" after the first hand-over and "1"
            // after the second.
            EXPECT_EQ(world.Find(BodyPath("Order/Icon/Text"))->GetComponent<engine::Text>()->text,
                      std::to_string(2 - served));
            EXPECT_FALSE(PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
        }
    }
    world.Step(0.5f);
    EXPECT_TRUE(PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    // Map level 4, as set in Enter, and not shop level 2.
    EXPECT_EQ(world.preferences().GetString("Finished"), "4,");
}

TEST_F(FlowerShop, TimeUpSendsTheCustomerAwayCrossAndLeavesTheLevelUnfinished) {
    Enter(1);
    const int seconds = Manager(world).timer;
    // The clock waits for the first order.
    world.Step(5.0f);
    EXPECT_EQ(Manager(world).timer, seconds);
    ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
    // Runs the whole time plus a little more, so the last second is surely over.
    world.Step(static_cast<float>(seconds) + 0.3f);
    EXPECT_TRUE(PopUpShown(world, "PopUpTimeUp"));
    EXPECT_TRUE(world.Find(BodyPath("CharacterHolder/AnimationHolder"))
                    ->GetComponent<engine::Animator>()
                    ->IsName("CharacterMadDeparting"));
    EXPECT_FALSE(PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    EXPECT_EQ(world.preferences().GetString("Finished"), "");
}

TEST_F(FlowerShop, RestartingWhileTheClockRunsSetsTheTimeBackAndKeepsItRunning) {
    Enter(1);
    const int seconds = Manager(world).timer;
    ASSERT_TRUE(world.Tap(BodyPath("Order/Icon")));
    // Lets ten seconds go by, far more than the bounds below allow, so a restart that did not set
    // the time back would be caught.
    world.Step(10.0f);
    ASSERT_TRUE(world.Tap("Canvas/ButtonRestart"));
    world.Step(0.1f);
    EXPECT_TRUE(Shown("Order/Icon"));
    EXPECT_FALSE(Shown("Order/" + OrderKind()));
    world.Step(3.0f);
    // About 3.1 seconds pass after the restart. A stopped clock would fail this line; one that was
    // not set back would have lost some 13 seconds and fail the next.
    EXPECT_LT(Manager(world).timer, seconds);
    EXPECT_GE(Manager(world).timer, seconds - 4);
}

// Every flower-shop level of the map, opened from the map and won with taps alone.
TEST(FlowerShopMap, EveryFlowerShopLevelIsWonFromTheMapByTaps) {
    const std::vector<CleaningGarden::MapLevelDef>& map = CleaningGarden::GardenMapLevels();
    std::string unlocked;
    // Builds the stored list of open levels with a comma after each number: a map of three would
    // give "1,2,3,". It is stored before the map is first loaded.
    for (std::size_t i = 0; i < map.size(); ++i) {
        unlocked += std::to_string(i + 1) + ",";
    }
    World world{garden_testing::GardenWorldOptions()};
    world.preferences().SetString("Unlocked", unlocked);
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i].levelType != LevelType::FlowerShop) {
            continue;
        }
        const int mapLevel = static_cast<int>(i) + 1;
        SCOPED_TRACE(mapLevel);
        // The child has come this far: the map shows this level as the next to play.
        Progress(world).nextToPlay = mapLevel;
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        ASSERT_TRUE(world.Tap(garden_testing::LevelPath(mapLevel)));
        world.Step(1.0f);
        // Checks that the tap opened the shop before the bot starts to play in it.
        ASSERT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGardenFlowerShop");
        ShopPlayer player(world);
        engine::Finger finger(world.engine(), 2);
        // False when 120 seconds pass without the level-complete pop-up, so a level the bot cannot
        // win fails here.
        ASSERT_TRUE(engine::RunAutoplay(world.engine(), player, finger, 120.0f));
        // The same world serves the whole map and its finished levels add up, so the check is for
        // this level's own number.
        EXPECT_TRUE(
            CleaningGarden::GlobalVariables::Contains(Progress(world).finishedLevels, mapLevel));
    }
}

}  // namespace
