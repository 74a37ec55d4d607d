// The decoration scene played through taps and drags: buying fish and decorations with coins,
// the trash can and the clear button, the tank rebuilt from the save file, and the first-visit
// tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "aquarium/decoration/decoration_tutorial.h"
#include "aquarium/global_variables.h"
#include "aquarium/lock_script.h"
#include "aquarium/object_movement_script.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/app/app_lifecycle.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/testing/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

using engine::testing::World;

// Paths as the scene builder names its objects; renaming one there breaks the lookups here.
constexpr const char* kTank = "Canvas/MainFishTank/InsideTank";
constexpr const char* kFishContent = "Canvas/Catalogues/FishPanel/ScrollView/Viewport/Content";
constexpr const char* kDecoContent = "Canvas/Catalogues/DecoPanel/ScrollView/Viewport/Content";
constexpr const char* kTrash = "Canvas/Footer/Trash";

// The children are named by number, so FishButton(9) leads to the tenth button of the row.
std::string FishButton(int kind) {
    return std::string(kFishContent) + "/FishButton" + std::to_string(kind);
}
std::string DecoButton(int deco) {
    return std::string(kDecoContent) + "/DecoButton" + std::to_string(deco);
}

// Gives each test its own world and data folder, so saves don't leak from one test to another.
// Open writes the save and loads the scene; the helpers then play through screen taps and drags
// and read the results from the game state or the objects.
class Decoration : public ::testing::Test {
  protected:
    // Opens the scene on a save file holding `fish`, `deco`, `coins` and the tutorial flag.
    void Open(std::vector<std::int32_t> fish, std::vector<std::int32_t> deco, int coins,
              bool tutorialShown) {
        // Lets a test name only the first kinds: {1, 0, 0, 3} becomes twenty counts. The
        // decoration list isn't padded and must be given with all five places.
        fish.resize(20, 0);
        // Written before the scene loads, since the tank is filled from it. The odd spelling of
        // the file name is the one the game reads.
        aquarium_test::WriteFile(world.dataFolder() / "SavkeFile.dat",
                                 aquarium_test::SaveStream(fish, deco, coins, tutorialShown));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(world.LoadScene("AquariumDecoration"));
        world.Step(1.5f);
    }
    // An empty tank with the tutorial already done, which is where most purchases start; -1 marks
    // a place without a decoration.
    void OpenPlayed(int coins) { Open({}, {-1, -1, -1, -1, -1}, coins, true); }

    Aquarium::AquariumState& State() { return Aquarium::GlobalVariables::State(world.engine()); }
    // One child of InsideTank is DecoPlaces, so it is taken off the count.
    int FishInTank() { return world.Find(kTank)->transform().childCount() - 1; }
    std::vector<std::int32_t> Fish() {
        return {State().fishIndexes.begin(), State().fishIndexes.end()};
    }
    std::vector<std::int32_t> Decos() {
        return {State().decoIndexes.begin(), State().decoIndexes.end()};
    }
    // Reads only the button's own flag and also finds inactive objects. A button hidden under its
    // lock can therefore count as tappable; LockShown answers the other half of the question.
    bool Tappable(const std::string& button) {
        engine::GameObject* object = world.engine().FindIncludingInactive(button);
        return object != nullptr && object->GetComponent<engine::Button>()->interactable;
    }
    // Find passes over inactive objects, so an opened lock counts as not shown.
    bool LockShown(const std::string& button) { return world.Find(button + "/Lock") != nullptr; }
    std::string CoinText() {
        return world.Find("Canvas/Coins/Text")->GetComponent<engine::Text>()->text;
    }
    // The pointer itself is compared in the tests: two places with the same sprite object show the
    // same picture.
    engine::SpritePtr PlaceSprite(int place) {
        return world.Find(std::string(kTank) + "/DecoPlaces/DecoPlace" + std::to_string(place))
            ->GetComponent<engine::Image>()
            ->sprite;
    }
    // Drags the catalogue until `button` is well inside the screen, then taps `target` on it.
    void TapInCatalogue(const std::string& button, const std::string& target) {
        // Swipes the row 700 to the left while the button is too far right, or back to the right
        // while it is too far left, and gives up after 12 swipes. On a 1920-wide screen fish
        // button 9 starts near x = 1740, beyond 1350, so the row is pulled left first.
        for (int i = 0; i < 12; ++i) {
            const float x = world.ScreenPointOf(*world.engine().FindIncludingInactive(button)).x;
            if (x > 120.0f && x < 1350.0f) {
                break;
            }
            const float y = world.ScreenPointOf(*world.engine().FindIncludingInactive(button)).y;
            world.DragAt({x > 1350.0f ? 1200.0f : 300.0f, y}, {x > 1350.0f ? 500.0f : 1000.0f, y},
                         0.4f);
            // Lets the row come to rest before the button's position is measured again.
            world.Step(1.0f);
        }
        world.Tap(target);
        world.Step(0.2f);
    }
    // Taps the lock, not the button. It checks nothing itself, so tests also use it for purchases
    // that must be refused.
    void BuyFish(int kind) { TapInCatalogue(FishButton(kind), FishButton(kind) + "/Lock"); }
    void BuyDeco(int deco) { TapInCatalogue(DecoButton(deco), DecoButton(deco) + "/Lock"); }
    // Skips DecoPlaces at child 0. The index is the fish's place among the tank's children, not
    // its kind.
    engine::GameObject& FishAt(int index) {
        return world.Find(kTank)->transform().GetChild(index + 1)->gameObject();
    }
    // The fish's position is read right before the touch, because it keeps swimming and an older
    // point could miss it.
    void DragFishTo(engine::GameObject& fish, engine::Vec2 to) {
        world.DragAt(world.ScreenPointOf(fish), to, 1.0f);
        world.Step(0.3f);
    }
    engine::Vec2 TrashPoint() { return world.ScreenPointOf(*world.Find(kTrash)); }

    World world{aquarium_test::AquariumContent};
};

// Two fish at 5 take 12 coins down to 2; the third at 5 and kind 9 at 10 are then both too dear.
TEST_F(Decoration, ALockPaysItsPriceAndAddsTheFishButNeverBelowZeroCoins) {
    OpenPlayed(12);
    EXPECT_TRUE(LockShown(FishButton(0)));
    BuyFish(0);
    BuyFish(0);
    EXPECT_EQ(State().coins, 2);
    EXPECT_EQ(CoinText(), "2");
    EXPECT_EQ(FishInTank(), 2);
    EXPECT_EQ(Fish()[0], 2);
    EXPECT_TRUE(LockShown(FishButton(0))) << "each fish costs the price again";
    BuyFish(0);
    BuyFish(9);
    EXPECT_EQ(State().coins, 2) << "not enough coins: the taps are ignored";
    EXPECT_EQ(FishInTank(), 2);
    EXPECT_EQ(Fish()[9], 0);
    for (engine::Transform* fish : world.Find(kTank)->transform().children()) {
        // Child 0 is DecoPlaces, which isn't a fish.
        if (fish->GetSiblingIndex() > 0) {
            EXPECT_EQ(fish->gameObject().tag(), "Fish");
        }
    }
}

struct Saved {
    std::vector<std::int32_t> fish;
    std::vector<std::int32_t> deco;
    std::int32_t coins = -1;
};

// The save a restarted game would read, through the game's own loader.
Saved SavedNow(const World& world) {
    // Reads the file from disk rather than the running state, so a test sees what has really been
    // saved. A list missing from the file comes back filled with -1 or -2, values the tests never
    // expect, so it can't pass for an empty tank.
    std::string error;
    const std::optional<Aquarium::SaveData> saved =
        Aquarium::ReadSaveFile(world.dataFolder() / "SavkeFile.dat", error);
    EXPECT_TRUE(saved.has_value()) << error;
    // The EXPECT above doesn't stop the function, so an unreadable save returns here with empty
    // lists and -1 coins.
    if (!saved) {
        return {};
    }
    return {saved->fishIndexes.value_or(std::vector<std::int32_t>(20, -1)),
            saved->decoIndexes.value_or(std::vector<std::int32_t>(5, -2)), saved->coins};
}

TEST_F(Decoration, WhatIsBoughtIsSavedAtOnceAndQuittingKeepsWhatCameAfter) {
    OpenPlayed(100);
    // Taken from the locks themselves, so the sums below hold even if the price table changes.
    const int fishPrice =
        world.Find(FishButton(0) + "/Lock")->GetComponent<Aquarium::LockScript>()->coinsRequired;
    const int castlePrice =
        world.Find(DecoButton(0) + "/Lock")->GetComponent<Aquarium::LockScript>()->coinsRequired;
    BuyFish(0);
    BuyFish(0);
    BuyDeco(0);
    // Nothing else has saved since the purchase: a crash here would keep exactly this.
    Saved saved = SavedNow(world);
    ASSERT_EQ(saved.fish.size(), 20u);
    EXPECT_EQ(saved.fish[0], 2);
    EXPECT_EQ(saved.deco[0], 0) << "the castle is in the save with its price paid";
    EXPECT_EQ(saved.coins, 100 - 2 * fishPrice - castlePrice);
    // File and running game must agree right after a purchase.
    EXPECT_EQ(saved.coins, State().coins);

    DragFishTo(FishAt(1), TrashPoint());
    ASSERT_EQ(FishInTank(), 1);
    // The last purchase saved two fish of kind 0, so a count of 1 in the file shows that it was
    // written again after the fish was thrown away.
    engine::AppLifecycle(world.engine()).Quit();
    EXPECT_TRUE(world.log.Contains("ApplicationQuit"));
    saved = SavedNow(world);
    ASSERT_EQ(saved.fish.size(), 20u);
    EXPECT_EQ(saved.fish[0], 1) << "the fish thrown away before closing stays gone";
    EXPECT_EQ(saved.deco[0], 0);
    EXPECT_EQ(saved.coins, 100 - 2 * fishPrice - castlePrice);

    // A second world with its own folder stands in for a restarted game; the save has to be copied
    // in before its scene loads.
    World again(aquarium_test::AquariumContent);
    std::filesystem::copy_file(world.dataFolder() / "SavkeFile.dat",
                               again.dataFolder() / "SavkeFile.dat");
    ASSERT_TRUE(again.LoadScene("AquariumDecoration"));
    again.Step(1.5f);
    EXPECT_EQ(again.Find(kTank)->transform().childCount() - 1, 1);
    EXPECT_EQ(again.Find("Canvas/Coins/Text")->GetComponent<engine::Text>()->text,
              std::to_string(100 - 2 * fishPrice - castlePrice));
}

TEST_F(Decoration, AnItemTooDearShakesAndShowsTheCoinsItStillNeeds) {
    OpenPlayed(3);
    const std::string badge = FishButton(0) + "/Lock/CoinsNeeded";
    EXPECT_EQ(world.Find(badge), nullptr);
    // Tapped directly because the first button is in view without scrolling.
    world.Tap(FishButton(0) + "/Lock");
    // Only a few frames, so that the shake is caught while the button is still turned.
    world.StepFrames(3);
    ASSERT_NE(world.Find(badge), nullptr);
    EXPECT_EQ(world.Find(badge + "/Text")->GetComponent<engine::Text>()->text, "2")
        << "a fish of 5 coins with 3 coins: 2 are missing";
    EXPECT_NE(world.Find(FishButton(0))->transform().localRotation(), 0.0f) << "it shakes";
    EXPECT_EQ(State().coins, 3);
    EXPECT_EQ(FishInTank(), 0);
    // Long enough for the badge to vanish and the button to stand straight again.
    world.Step(2.0f);
    EXPECT_EQ(world.Find(badge), nullptr) << "the badge goes after a moment";
    EXPECT_NEAR(world.Find(FishButton(0))->transform().localRotation(), 0.0f, 1e-3f);
}

TEST_F(Decoration, AKindHeldAtItsMostIsNotSoldAgain) {
    std::vector<std::int32_t> fish(20, 0);
    // The kind is already full and 100 coins are plenty, so the limit is the only reason left to
    // refuse the sale.
    fish[0] = Aquarium::kMaxFishPerKind;
    Open(fish, {-1, -1, -1, -1, -1}, 100, true);
    ASSERT_EQ(FishInTank(), Aquarium::kMaxFishPerKind);
    BuyFish(0);
    EXPECT_EQ(State().coins, 100) << "no coins taken for a fish the tank cannot keep";
    EXPECT_EQ(FishInTank(), Aquarium::kMaxFishPerKind);
    EXPECT_EQ(Fish()[0], Aquarium::kMaxFishPerKind);
}

TEST_F(Decoration, ANewDecorationReplacesTheOneInItsPlaceAndFreesItsButton) {
    OpenPlayed(40);
    // Decorations 6 and 5 both belong to place 1, since 6 / 4 and 5 / 4 are both 1, so the second
    // must push out the first.
    BuyDeco(6);
    const engine::SpritePtr six = PlaceSprite(1);
    EXPECT_EQ(Decos(), (std::vector<std::int32_t>{-1, 6, -1, -1, -1}));
    EXPECT_FALSE(Tappable(DecoButton(6)));
    BuyDeco(5);
    EXPECT_EQ(Decos(), (std::vector<std::int32_t>{-1, 5, -1, -1, -1}));
    EXPECT_NE(PlaceSprite(1), six);
    EXPECT_FALSE(Tappable(DecoButton(5)));
    EXPECT_TRUE(Tappable(DecoButton(6))) << "the decoration panel's locks stay open this visit";
    EXPECT_FALSE(LockShown(DecoButton(6)));
    // Decoration 6 costs 15 and decoration 5 costs 10, which leaves 15 of the 40 coins.
    EXPECT_EQ(State().coins, 40 - 15 - 10);
    // Its lock is open: choosing it again is free.
    TapInCatalogue(DecoButton(6), DecoButton(6));
    EXPECT_EQ(Decos()[1], 6);
    EXPECT_EQ(State().coins, 15);
    // Place 4 is another place, so the decoration at place 1 stays. The price of 15 is exactly
    // what is left.
    BuyDeco(18);
    EXPECT_EQ(Decos(), (std::vector<std::int32_t>{-1, 6, -1, -1, 18}));
}

TEST_F(Decoration, TheSavedTankComesBackWithoutChangingTheStoredArrays) {
    // Each saved decoration sits in the slot of its own group: 0 in place 0, 9 in place 2, 19 in
    // place 4.
    Open({1, 0, 0, 3}, {0, -1, 9, -1, 19}, 7, true);
    EXPECT_EQ(FishInTank(), 4);
    // Putting saved fish back must not count them as bought again; otherwise the three of kind 3
    // would have become six.
    EXPECT_EQ(Fish()[3], 3);
    EXPECT_EQ(Fish()[0], 1);
    EXPECT_EQ(Decos(), (std::vector<std::int32_t>{0, -1, 9, -1, 19}));
    EXPECT_FALSE(State().sceneLoading);
    for (int deco : {0, 9, 19}) {
        EXPECT_FALSE(Tappable(DecoButton(deco))) << deco;
    }
    EXPECT_TRUE(Tappable(DecoButton(1)));
    // Three fish of one kind swim apart, each inside the tank's borders.
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 p = FishAt(i).transform().localPosition();
        const auto* swimming = FishAt(i).GetComponent<Aquarium::ObjectMovementScript>();
        // The 20 units of slack allow for a fish slightly over its border.
        EXPECT_LE(std::abs(p.x), swimming->rightBorder + 20.0f);
        EXPECT_LE(std::abs(p.y), swimming->topBorder + 20.0f);
        xs.push_back(p.x);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_LT(std::unique(xs.begin(), xs.end()) - xs.begin(), 5);
    // Some distance between the outermost fish shows that they weren't all left on one spot.
    EXPECT_GT(xs.back() - xs.front(), 1.0f);
    EXPECT_EQ(CoinText(), "7");
}

TEST_F(Decoration, AnEmptySaveLeavesEveryDecorationOnOfferBehindItsLock) {
    OpenPlayed(0);
    EXPECT_EQ(FishInTank(), 0);
    EXPECT_EQ(Decos(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1}));
    for (int deco = 0; deco < 20; ++deco) {
        EXPECT_TRUE(LockShown(DecoButton(deco))) << deco;
        // Even with no coins a lock takes the tap, which is how the child gets to see how many
        // coins are missing.
        EXPECT_TRUE(Tappable(DecoButton(deco) + "/Lock")) << deco;
    }
}

TEST_F(Decoration, AFishDroppedOutsideTheTankSwimsOnAndOneInTheTrashIsGone) {
    // Exactly enough for two fish of kind 2 at 5 coins each.
    OpenPlayed(10);
    BuyFish(2);
    BuyFish(2);
    // Low on the screen, over the catalogues and away from the can.
    DragFishTo(FishAt(0), {960.0f, 60.0f});
    world.Step(0.5f);
    ASSERT_EQ(FishInTank(), 2) << "dropped over the catalogues it goes back into the tank";
    EXPECT_EQ(Fish()[2], 2);
    DragFishTo(FishAt(1), TrashPoint());
    world.Step(0.2f);
    EXPECT_EQ(FishInTank(), 1);
    // The stored count must drop together with the fish, or it would return on the next visit.
    EXPECT_EQ(Fish()[2], 1);
}

TEST_F(Decoration, TheBroomAsksFirstAndNoKeepsTheTank) {
    Open({2, 1}, {3, -1, -1, 12, -1}, 5, true);
    world.Tap("Canvas/Footer/ClearButton");
    // Gives the pop-up time to open before its buttons are used.
    world.Step(0.6f);
    ASSERT_NE(world.Find("Canvas/PopUps/PopUpClearTank"), nullptr) << "the question shows";
    EXPECT_EQ(FishInTank(), 3) << "nothing is emptied before the answer";
    world.Tap("Canvas/PopUps/PopUpClearTank/AnimationHolder/Body/ButtonsHolder/ButtonNo");
    world.Step(1.0f);
    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpClearTank"), nullptr);
    // Both the three fish and the two decorations must outlast the "no".
    EXPECT_EQ(FishInTank(), 3);
    EXPECT_EQ(Decos(), (std::vector<std::int32_t>{3, -1, -1, 12, -1}));
}

TEST_F(Decoration, YesEmptiesTheTankAndEveryDecorationCanBeChosenAgain) {
    // With 50 coins the purchase at the end can't fail for want of money.
    Open({2, 1}, {3, -1, -1, 12, -1}, 50, true);
    world.Tap("Canvas/Footer/ClearButton");
    world.Step(0.6f);
    world.Tap("Canvas/PopUps/PopUpClearTank/AnimationHolder/Body/ButtonsHolder/ButtonYes");
    world.Step(1.0f);
    EXPECT_EQ(world.Find("Canvas/PopUps/PopUpClearTank"), nullptr);
    EXPECT_EQ(FishInTank(), 0);
    EXPECT_EQ(Fish(), std::vector<std::int32_t>(20, 0));
    EXPECT_EQ(Decos(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1}));
    // Both places had or lacked a decoration before; afterwards they share the one empty sprite.
    EXPECT_EQ(PlaceSprite(0), PlaceSprite(1)) << "both places show the empty picture";
    BuyDeco(3);
    EXPECT_EQ(Decos()[0], 3) << "the decoration on show before the broom can be placed again";
}

TEST_F(Decoration, ALockOfAnotherKindIsLoggedAndShowsNoBadge) {
    OpenPlayed(50);
    engine::GameObject* lock = world.Find(FishButton(0) + "/Lock");
    // "gold" is no kind of lock the script knows. It must log that and hide both faces, and the
    // later tap must neither take coins nor add a fish.
    lock->SendMessage("LockItem", std::string("gold"));
    EXPECT_TRUE(world.log.Contains("Wrong identifier string"));
    EXPECT_EQ(world.Find(FishButton(0) + "/Lock/CoinLock"), nullptr);
    EXPECT_EQ(world.Find(FishButton(0) + "/Lock/VideoBadge"), nullptr);
    world.Tap(FishButton(0) + "/Lock");
    EXPECT_EQ(State().coins, 50);
    EXPECT_EQ(FishInTank(), 0);
}

TEST_F(Decoration, AFishWhoseTankLeavesNoRoomStartsWhereItWasAndSaysSo) {
    OpenPlayed(50);
    BuyFish(0);
    auto* swimming = FishAt(0).GetComponent<Aquarium::ObjectMovementScript>();
    // Turned off so that the borders set by hand below are the ones that count.
    swimming->setParentAsBorder = false;
    // The left border lies to the right of the right one, so no starting position can fit between
    // them.
    swimming->leftBorder = 10.0f;
    swimming->rightBorder = -10.0f;
    // An unmistakable position, so the check at the end shows that the fish was left exactly
    // there.
    FishAt(0).transform().SetLocalPosition({33.0f, 44.0f});
    swimming->InitializeMovement(0.0f, 0.0f, 0.0f, 0.0f, true, false);
    EXPECT_TRUE(world.log.Contains("Starting position is out of borders."));
    EXPECT_EQ(FishAt(0).transform().localPosition(), (engine::Vec2{33.0f, 44.0f}));
}

TEST_F(Decoration, TheFirstVisitTeachesAddingAFishAndThrowingItAwayThenSaves) {
    // With the tutorial flag off, the scene opens in the lesson. The 50 coins are there to show
    // that the lesson costs nothing.
    Open({}, {-1, -1, -1, -1, -1}, 50, false);
    engine::GameObject* hand =
        world.engine().FindIncludingInactive("Canvas/DecorationTutorial/Hand");
    EXPECT_TRUE(hand->activeSelf());
    // During the lesson only the first fish can be had: its lock is open, while the other locks,
    // the decorations and the broom are switched off.
    EXPECT_FALSE(LockShown(FishButton(0)));
    EXPECT_FALSE(Tappable(FishButton(1) + "/Lock"));
    EXPECT_FALSE(Tappable(DecoButton(0)));
    EXPECT_FALSE(Tappable("Canvas/Footer/ClearButton"));
    // Taps on what is switched off must change nothing, neither the coins nor the tank.
    world.Tap("Canvas/Footer/ClearButton");
    world.Tap(FishButton(1) + "/Lock");
    EXPECT_EQ(State().coins, 50);
    // The second tap must be ignored, so that exactly one fish is left to practise on.
    world.Tap(FishButton(0));
    world.Tap(FishButton(0));
    world.Step(4.0f);
    ASSERT_EQ(FishInTank(), 1) << "the first fish button works once";
    EXPECT_EQ(Fish()[0], 0) << "the tutorial's fish is not counted";
    EXPECT_EQ(State().coins, 50);
    EXPECT_TRUE(hand->activeSelf()) << "the hand points at the fish";

    // A finger down hides the hand at once.
    const engine::Vec2 fishPoint = world.ScreenPointOf(FishAt(0));
    world.DragAt({1400.0f, 1000.0f}, {1450.0f, 1000.0f}, 0.3f);
    EXPECT_FALSE(hand->activeSelf());
    // After a few seconds without a touch the hand comes back.
    world.Step(3.5f);
    EXPECT_TRUE(hand->activeSelf());

    // Starts from the point read before the wait of several seconds, so it relies on the practice
    // fish staying where it was.
    world.DragAt(fishPoint, TrashPoint(), 1.0f);
    world.Step(0.3f);
    EXPECT_EQ(FishInTank(), 0);
    EXPECT_TRUE(State().decoTutorialShown);
    // Asks for the whole chain of parents, so it doesn't matter whether the hand or its holder was
    // switched off.
    EXPECT_FALSE(hand->activeInHierarchy());
    EXPECT_TRUE(LockShown(FishButton(0))) << "the first fish is locked again";
    EXPECT_TRUE(Tappable("Canvas/Footer/ClearButton"));
    EXPECT_TRUE(Tappable(DecoButton(0)));
    std::string error;
    // Read from disk: the end of the lesson must save by itself, or it would be taught again next
    // time.
    const auto saved = Aquarium::ReadSaveFile(world.dataFolder() / "SavkeFile.dat", error);
    ASSERT_TRUE(saved.has_value()) << error;
    EXPECT_TRUE(saved->decoTutorialShown);
    EXPECT_EQ(*saved->fishIndexes, std::vector<std::int32_t>(20, 0));
    BuyFish(0);
    EXPECT_EQ(Fish()[0], 1) << "after the tutorial a fish counts";
}

TEST_F(Decoration, ASecondVisitHasNoTutorial) {
    OpenPlayed(50);
    // Searches inactive objects too, so the tutorial must be gone and not merely hidden.
    EXPECT_EQ(world.engine().FindIncludingInactive("Canvas/DecorationTutorial"), nullptr);
    EXPECT_TRUE(LockShown(FishButton(0)));
    EXPECT_TRUE(Tappable("Canvas/Footer/ClearButton"));
}

TEST_F(Decoration, ASwipeBetweenTwoButtonsScrollsTheRow) {
    OpenPlayed(50);
    for (const char* row : {"FishPanel", "DecoPanel"}) {
        auto* view = world.Find(std::string("Canvas/Catalogues/") + row + "/ScrollView")
                         ->GetComponent<engine::ScrollRect>();
        engine::Transform& content =
            world.Find(std::string("Canvas/Catalogues/") + row + "/ScrollView/Viewport/Content")
                ->transform();
        // Halfway between the centres of the second and third button is the middle of the 20-unit
        // gap, where only the clear swipe area can take the finger.
        const engine::Vec2 gap = (world.ScreenPointOf(content.GetChild(1)->gameObject()) +
                                  world.ScreenPointOf(content.GetChild(2)->gameObject())) *
                                 0.5f;
        world.DragAt(gap, gap - engine::Vec2{600.0f, 0.0f}, 0.4f);
        world.Step(1.0f);
        // A row can travel a little over 2000 units, so a swipe of 600 should reach roughly a
        // quarter of the way; 0.05 leaves ample room.
        EXPECT_GT(view->normalizedPosition().x, 0.05f) << row;
    }
}

TEST_F(Decoration, TheScrollBarsShowAndSlideTheCataloguesExceptDuringTheTutorial) {
    const std::string thumb = "Canvas/Catalogues/FishScrollBar/Thumb";
    Open({}, {-1, -1, -1, -1, -1}, 50, false);
    auto* fishView =
        world.Find("Canvas/Catalogues/FishPanel/ScrollView")->GetComponent<engine::ScrollRect>();
    // Where the thumb rests at the start of the row. It is used again after the lesson, which
    // works because the bar hasn't moved in between.
    const engine::Vec2 start = world.ScreenPointOf(*world.Find(thumb));
    // The same kind of drag that works later must do nothing while the lesson is on.
    world.DragAt(start, start + engine::Vec2{900.0f, 0.0f}, 0.6f);
    world.Step(0.2f);
    EXPECT_NEAR(fishView->normalizedPosition().x, 0.0f, 1e-3f) << "the tutorial holds it still";
    EXPECT_LT(engine::CanvasGroup::AlphaOf(*world.Find(thumb)), 1.0f) << "and fades it";

    world.Tap(FishButton(0));
    world.Step(1.5f);
    // The practice fish is the tank's child 1, behind DecoPlaces; dropping it in the can ends the
    // lesson.
    world.Drag(
        std::string(kTank) + "/" + world.Find(kTank)->transform().GetChild(1)->gameObject().name(),
        kTrash, 1.0f);
    world.Step(1.0f);
    ASSERT_TRUE(State().decoTutorialShown);
    // Back to full strength, which shows that the bar is released again.
    EXPECT_EQ(engine::CanvasGroup::AlphaOf(*world.Find(thumb)), 1.0f);
    // The thumb to the far end shows the last fish; a drag of the catalogue brings it back.
    world.DragAt(start, start + engine::Vec2{1400.0f, 0.0f}, 0.8f);
    world.Step(0.2f);
    // The drag is longer than the thumb's way, so the row stops exactly at its end.
    EXPECT_NEAR(fishView->normalizedPosition().x, 1.0f, 1e-3f);
    const float last = world.ScreenPointOf(*world.Find(FishButton(19))).x;
    // With the row 2160 units along, the last button's centre lies near x = 1380, inside the
    // panel.
    EXPECT_GT(last, 100.0f);
    EXPECT_LT(last, 1500.0f);
    EXPECT_EQ(
        world.Find("Canvas/Catalogues/DecoScrollBar")->GetComponent<engine::ScrollBar>()->value(),
        0.0f)
        << "each bar drives its own catalogue";
    // Now the row itself is pulled, to check that the bar follows the catalogue as well as leading
    // it.
    const engine::Vec2 button = world.ScreenPointOf(*world.Find(FishButton(15)));
    world.DragAt(button, button + engine::Vec2{1500.0f, 0.0f}, 0.5f);
    world.Step(2.0f);
    auto* bar = world.Find("Canvas/Catalogues/FishScrollBar")->GetComponent<engine::ScrollBar>();
    EXPECT_NEAR(bar->value(), fishView->normalizedPosition().x, 1e-3f);
    // Pulling back 1500 of 2160 units leaves the row at about 0.31, clearly away from the end.
    EXPECT_LT(bar->value(), 0.6f);
}

}  // namespace
