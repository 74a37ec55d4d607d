// The two feeding minigames played through drags and taps from the selection scene: the blender
// meal (fruits, button, jug, spoon, tissue) and the cereal meal (milk, cereal, fruit, stirring,
// spoon, tissue), and the spoon's rules: dish and mouth in turn, a drop beside the mouth, a full
// baby, stirring paused by a still spoon.
#include <gtest/gtest.h>

#include <vector>

#include "babysitter/feeding/spoon.h"
#include "babysitter/game_data.h"
#include "babysitter/items/item_messages.h"
#include "babysitter/tests/minigame_play.h"
#include "platform/anim/animator.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace {

using BabySitter::GameData;
using engine::Vec2;

constexpr int kFeeding = 4;

// Shared fixture of both meals. World.Drag handles whole gestures, while Press, MoveTo and Release
// drive a finger by hand for cases where something must be checked midway. finger_ holds the last
// point pushed, so MoveTo and Release carry on from there.
class Feeding : public BabyMinigamePlay {
  protected:
    // Opens the game with feeding in the first slot and taps it; `variant` "A" or "B" is the
    // scene the tap loads (the selection scene alternates them).
    void Open(const std::string& variant) {
        world.preferences().SetInt("alreadyRated", 1);
        // Feeding, number 4, takes the first slot, and the queue gets the five numbers not in a
        // slot, so that 0 to 7 each occur once.
        GameData::activeMinigames(engine()) = std::array<int, BabySitter::kSlotCount>{4, 5, 6};
        auto& queue = GameData::minigamesQueye(engine());
        queue.assign({7, 0, 1, 2, 3});
        ASSERT_TRUE(world.LoadScene("MainScene"));
        world.Step(1.0f);
        ASSERT_TRUE(world.Tap("ButtonBaby"));
        world.Step(5.0f);
        ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
        // A stored 2 makes the tap load scene A and a 1 makes it load B. It is set just before the
        // tap, after the selection scene has come up.
        GameData::mgFeedingBabyVariant(engine()) = variant == "A" ? 2 : 1;
        world.Step(2.5f);
        ASSERT_TRUE(world.Tap("Slot1"));
        world.Step(1.5f);
        ASSERT_EQ(Scene(), "BabySitterMinigame 5" + variant);
        world.Step(2.5f);
    }
    void Drag(const std::string& from, const std::string& to, float wait = 1.0f,
              float seconds = 0.8f) {
        ASSERT_TRUE(world.Drag(from, to, seconds));
        world.Step(wait);
    }
    // One spoonful: the spoon lifted out of the dish by its handle and its bowl brought to the
    // mouth.
    void Spoonful() {
        // The spoon is loaded on the way: it is still close to the dish at the first check after
        // the press. The second of waiting outlasts its half-second slide home.
        ASSERT_TRUE(world.Drag("Spoon", Mouth(), 1.2f));
        world.Step(1.0f);
    }
    // Where the finger holding the spoon is when its bowl is at the mouth.
    Vec2 Mouth() { return At("MouthPoint") + Vec2{50.0f, -70.0f}; }
    BabySitter::Spoon* TheSpoon() { return engine().FindObjectOfType<BabySitter::Spoon>(); }
    // A missing object records a failure and yields the zero point, so the test carries on instead
    // of crashing on null.
    Vec2 At(const std::string& path) {
        const engine::GameObject* object = world.Find(path);
        if (object == nullptr) {
            ADD_FAILURE() << "no " << path;
            return {};
        }
        return world.ScreenPointOf(*object);
    }
    float Alpha(const std::string& path) {
        return world.Find(path)->GetComponent<engine::Image>()->color.a;
    }
    std::string BabyState() {
        return world.Find("Baby")->GetComponent<engine::Animator>()->currentStateName();
    }

    // A finger of its own, pressed, moved a little every frame and lifted.
    void Push(engine::PointerPhase phase, Vec2 design) {
        const Vec2 window = engine().GetSystem<engine::Screen>().DesignToWindow(design);
        engine().GetSystem<engine::EventSystem>().PushPointer(phase, 7, window);
        world.StepFrames(1);
        finger_ = design;
    }
    void Press(Vec2 at) { Push(engine::PointerPhase::Down, at); }
    void MoveTo(Vec2 to, float seconds) {
        const Vec2 from = finger_;
        // Sixty pushes for each second, so a move of 1 s makes 60 steps; the floor of two keeps
        // very short moves from being a single jump.
        const int frames = std::max(2, static_cast<int>(seconds * 60.0f));
        for (int f = 1; f <= frames; ++f) {
            Push(engine::PointerPhase::Move,
                 from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames)));
        }
    }
    void Release() {
        Push(engine::PointerPhase::Up, finger_);
        // Longer than the half-second slide, so a spoon let go here is home again when this
        // returns.
        world.Step(0.8f);
    }
    // Pressed at the first point, through the others `legSeconds` each, still for
    // `holdSeconds`, lifted.
    void Stroke(const std::vector<Vec2>& points, float legSeconds, float holdSeconds = 0.0f) {
        // The list needs at least one point. The hold sends no pointer events, which is what lets
        // the spoon's timeNotMove grow.
        Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            MoveTo(points[i], legSeconds);
        }
        world.Step(holdSeconds);
        Release();
    }

    Vec2 finger_{};
};

class BlenderMeal : public Feeding {
  protected:
    void SetUp() override { Open("A"); }
    // Plays the first three steps. The pauses matter: the button needs a second after the third
    // fruit, and 4.3 s outlasts four seconds of blending.
    void MakeMash() {
        for (const char* fruit : {"Fruit1", "Fruit2", "Fruit3"}) {
            Drag(fruit, "FruitPoint", 1.5f);
        }
        world.Step(0.5f);
        ASSERT_TRUE(world.Tap("BlenderButton"));
        world.Step(4.3f);
        Drag("BlenderTop", "JugPourPoint", 2.0f);
        world.Step(4.0f);  // the blender goes, the spoon comes
    }
};

class CerealMeal : public Feeding {
  protected:
    void SetUp() override { Open("B"); }
    // The order is fixed, since a container out of its turn counts nothing. Each wait covers the
    // pour and the arrival of the next piece.
    void PourAll() {
        Drag("MilkGlass", "PourPoint", 5.5f);
        Drag("CerealBox", "PourPoint", 4.5f);
        Drag("FruitBowl", "PourPoint", 4.2f);
    }
    // The spoon moved to and fro over the food for `seconds`, held still for `holdSeconds` and
    // let go.
    void Stir(float seconds, float holdSeconds = 0.0f) {
        const Vec2 spoon = At("Spoon");
        std::vector<Vec2> path{spoon};
        // Legs last 0.5 s, so 6 seconds give 12. Their ends are measured from the spoon's starting
        // point and swing between two spots near it, so the path does not wander off the dish.
        for (int leg = 0; leg < static_cast<int>(seconds / 0.5f); ++leg) {
            path.push_back(spoon + (leg % 2 == 0 ? Vec2{-90.0f, -10.0f} : Vec2{30.0f, 10.0f}));
        }
        Stroke(path, 0.5f, holdSeconds);
    }
};

TEST(FeedingVariants, TheFeedingSlotOpensTheCerealAndTheBlenderMealInTurn) {
    engine::testing::World world{BabyWorldOptions(9)};
    world.preferences().SetInt("alreadyRated", 1);
    GameData::activeMinigames(world.engine()) =
        std::array<int, BabySitter::kSlotCount>{kFeeding, 5, 6};
    ASSERT_TRUE(world.LoadScene("MainScene"));
    world.Step(1.0f);
    ASSERT_TRUE(world.Tap("ButtonBaby"));
    world.Step(7.5f);
    // Seeding 1 makes the first meal B; the loop then checks that each return to the selection
    // scene brings the other one.
    GameData::mgFeedingBabyVariant(world.engine()) = 1;
    for (const char* expected :
         {"BabySitterMinigame 5B", "BabySitterMinigame 5A", "BabySitterMinigame 5B"}) {
        ASSERT_TRUE(world.Tap("Slot1"));
        world.Step(4.0f);
        EXPECT_EQ(world.engine().scenes().ActiveSceneName(), expected);
        ASSERT_TRUE(world.Tap("ButtonHome"));
        world.Step(4.0f);
        ASSERT_EQ(world.engine().scenes().ActiveSceneName(), "BabySitterSelectMinigame");
    }
}

TEST_F(BlenderMeal, PlaysFromTheFruitsToNextAndRotatesTheLineUp) {
    EXPECT_NE(world.Find("Baby/Bib"), nullptr) << "the baby wears its bib";
    EXPECT_EQ(world.Find("Dish"), nullptr) << "no dish before the mash";
    Drag("Fruit1", "FruitPoint", 1.5f);
    Drag("Fruit2", "FruitPoint", 1.5f);
    EXPECT_EQ(world.Find("Fruit1"), nullptr) << "a fruit in the blender is gone";
    EXPECT_NE(world.Find("BlenderTop/Chop2"), nullptr) << "and lies chopped in the jug";
    // With two fruits in, the tap must do nothing, and 4.5 s would have been enough for a whole
    // blending to show up as a step.
    ASSERT_TRUE(world.Tap("BlenderButton"));
    world.Step(4.5f);
    EXPECT_EQ(Steps(), 0) << "the button waits for the third fruit";

    // The short wait of 0.4 s puts the next tap inside the second in which the button is still
    // dead.
    Drag("Fruit3", "FruitPoint", 0.4f);
    EXPECT_EQ(Steps(), 1);
    ASSERT_TRUE(world.Tap("BlenderButton"));
    world.Step(4.5f);
    EXPECT_EQ(Steps(), 1) << "the button works a second after the third fruit";
    ASSERT_TRUE(world.Tap("BlenderButton"));
    // 3 s is short of the four-second run and 3 + 1.3 = 4.3 s is past it, so the two checks
    // bracket the end.
    world.Step(3.0f);
    EXPECT_EQ(Steps(), 1) << "the blender runs for four seconds";
    world.Step(1.3f);
    EXPECT_EQ(Steps(), 2);
    EXPECT_NEAR(Bar(), 2.0f / 5.0f, 1e-3f);
    ASSERT_NE(world.Find("Dish"), nullptr);

    Drag("BlenderTop", "JugPourPoint", 2.0f);
    EXPECT_EQ(Steps(), 3);
    EXPECT_NE(world.Find("Dish/Food/DishFood"), nullptr) << "the mash is in the dish";
    world.Step(4.0f);
    EXPECT_EQ(world.Find("Canvas/Blender"), nullptr) << "the blender has gone";
    const float fullDish = At("Dish/Food/DishFood").y;

    // Stops at four because taking the fifth load hides the food, and At would then fail to find
    // it.
    for (int spoonful = 1; spoonful < 5; ++spoonful) {
        Spoonful();
        ASSERT_EQ(TheSpoon()->feedCount, spoonful);
        EXPECT_LT(At("Dish/Food/DishFood").y, fullDish) << "the dish empties";
        EXPECT_NEAR(Alpha("CleanWithTissue"), 0.2f * static_cast<float>(spoonful), 1e-3f);
    }
    EXPECT_EQ(Steps(), 3);
    Spoonful();
    EXPECT_EQ(world.Find("Dish/Food/DishFood"), nullptr) << "the dish is empty";
    EXPECT_EQ(Steps(), 4);
    world.Step(1.0f);
    Drag("Tissue", "FacePoint", 2.5f);
    EXPECT_EQ(world.Find("CleanWithTissue"), nullptr) << "the face is clean";
    EXPECT_EQ(Steps(), 5);
    LeaveWithNext(kFeeding);
}

TEST_F(BlenderMeal, NoSpoonBeforeTheMashAndAFullBabyEatsNoMore) {
    // Presses at a point of the spoon's holder, as the spoon itself is not active yet.
    const Vec2 spoonPlace = At("SpoonHolder/TP3FS");
    Stroke({spoonPlace, Mouth()}, 1.0f);
    EXPECT_FALSE(TheSpoon()->isActiveAndEnabled()) << "the spoon waits for the mash";
    EXPECT_EQ(Alpha("CleanWithTissue"), 0.0f);

    MakeMash();
    ASSERT_EQ(Steps(), 3);
    for (int spoonful = 0; spoonful < 4; ++spoonful) {
        Spoonful();
    }
    // The fifth: the spoon stays where it fed the baby while the finger goes on.
    Press(At("Spoon"));
    // Moved by hand and not through Spoonful, so the finger is still down when the fifth spoonful
    // ends the feeding.
    MoveTo(Mouth(), 1.2f);
    world.Step(0.2f);
    EXPECT_EQ(Steps(), 4);
    const Vec2 fedAt = At("Spoon");
    EXPECT_LT(BabySitter::Distance(fedAt, Mouth()), 100.0f);
    MoveTo(fedAt + Vec2{300.0f, -200.0f}, 0.4f);
    EXPECT_LT(BabySitter::Distance(At("Spoon"), fedAt), 1.0f) << "the spoon stays by the mouth";
    Release();
    world.Step(0.5f);
    EXPECT_EQ(TheSpoon(), nullptr) << "the spoon is taken away";
    EXPECT_EQ(Steps(), 4) << "a full baby eats no more";
    EXPECT_NE(world.Find("Tissue"), nullptr);
}

TEST_F(BlenderMeal, TheSpoonGoesDishAndMouthInTurnAndKeepsItsLoadWhenLetGoBeside) {
    MakeMash();
    ASSERT_NE(TheSpoon(), nullptr);
    const Vec2 mouth = Mouth();
    // Lifted out of the dish it is loaded; let go on the chest, it goes home still loaded.
    Stroke({At("Spoon"), mouth + Vec2{40.0f, -260.0f}}, 1.0f);
    EXPECT_EQ(TheSpoon()->feedCount, 0);
    EXPECT_NE(world.Find("Spoon/FoodSpoon"), nullptr) << "a full spoon stays full";
    // To the mouth and on, off and back to the mouth again: only the first touch feeds.
    Stroke({At("Spoon"), mouth, mouth + Vec2{300.0f, 0.0f}, mouth}, 1.0f, 0.3f);
    EXPECT_EQ(TheSpoon()->feedCount, 1) << "an empty spoon at the mouth counts nothing";
    EXPECT_EQ(world.Find("Spoon/FoodSpoon"), nullptr);
    EXPECT_EQ(BabyState(), "BabyEatAnimation");
}

TEST_F(BlenderMeal, ThePressOfASmallHandTakesTheSpoonWhileItSlidesHome) {
    MakeMash();
    ASSERT_NE(TheSpoon(), nullptr);
    const Vec2 mouth = Mouth();
    const Vec2 home = At("Spoon");
    Press(home);
    MoveTo(mouth + Vec2{40.0f, -260.0f}, 1.0f);
    // Release would wait 0.8 s and let the half-second slide finish, so the lift is pushed
    // directly.
    Push(engine::PointerPhase::Up, finger_);  // let go on the chest
    world.StepFrames(8);
    ASSERT_TRUE(TheSpoon()->bMovingBack);
    Stroke({At("Spoon"), mouth}, 1.2f);  // caught on its way home
    EXPECT_EQ(TheSpoon()->feedCount, 1) << "the press took the spoon to the mouth";
    world.Step(1.5f);
    // A catch that stored its own midway point as StartPosition would bring the spoon to rest
    // there.
    EXPECT_LT(BabySitter::Distance(At("Spoon"), home), 2.0f) << "and home is still home";
}

TEST_F(CerealMeal, PlaysFromTheMilkToNextAndRotatesTheLineUp) {
    EXPECT_NE(world.Find("Baby/Bib"), nullptr) << "the baby wears its bib";
    Drag("MilkGlass", "PourPoint", 5.5f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(world.Find("MilkGlass"), nullptr) << "the milk has gone";
    EXPECT_NE(world.Find("Dish/Food/Layer0"), nullptr) << "milk in the dish";
    Drag("CerealBox", "PourPoint", 4.5f);
    EXPECT_EQ(Steps(), 2);
    EXPECT_NE(world.Find("Dish/Food/Layer2"), nullptr) << "cereal in the milk";
    Drag("FruitBowl", "PourPoint", 4.2f);
    EXPECT_EQ(Steps(), 3);
    EXPECT_NE(world.Find("Dish/Food/Layer3"), nullptr) << "fruit on top";
    ASSERT_NE(world.Find("Spoon"), nullptr);

    // One second more than the five needed, to cover the moment before movement near the dish is
    // counted. The spoon leaves on its own at five; the finger's last moves find no drag.
    Stir(6.0f);
    EXPECT_EQ(Steps(), 4);
    world.Step(0.5f);
    EXPECT_NE(world.Find("Dish/Food/Layer4"), nullptr) << "the food is stirred";
    EXPECT_EQ(world.Find("Dish/Food/Layer3"), nullptr);
    for (int spoonful = 0; spoonful < 5; ++spoonful) {
        Spoonful();
    }
    EXPECT_EQ(Steps(), 5);
    world.Step(1.0f);
    Drag("Tissue", "FacePoint", 2.5f);
    EXPECT_EQ(Steps(), 6);
    LeaveWithNext(kFeeding);
}

TEST_F(CerealMeal, ContainersComeInTurnAndUnstirredFoodFeedsNobody) {
    Drag("CerealBox", "PourPoint", 1.0f);
    EXPECT_EQ(Steps(), 0) << "the cereal waits out of sight for the milk";
    Drag("MilkGlass", "PourPoint", 0.5f);
    // A second drag half a second into the pour must not add a step of its own.
    Drag("MilkGlass", "PourPoint", 4.5f);
    EXPECT_EQ(Steps(), 1) << "poured milk is used up";
    Drag("CerealBox", "PourPoint", 4.5f);
    Drag("FruitBowl", "PourPoint", 4.2f);
    ASSERT_EQ(Steps(), 3);
    // While the food awaits stirring, a press schedules no dish or mouth checks, so even a trip to
    // the mouth leaves the count at 0.
    Spoonful();
    EXPECT_EQ(TheSpoon()->feedCount, 0) << "the spoon stirs first";
    EXPECT_EQ(Alpha("CleanWithTissue"), 0.0f);
}

TEST_F(CerealMeal, AStillSpoonPausesStirringWithoutLosingIt) {
    PourAll();
    ASSERT_EQ(Steps(), 3);
    // The clock runs on for about half a second of the hold, then stops: 3 + 0.5 = 3.5 s, short of
    // five. Without the pause it would run through the hold as well and finish.
    Stir(3.0f, 3.0f);
    EXPECT_EQ(Steps(), 3) << "holding still stops the stirring clock";
    EXPECT_GT(TheSpoon()->timeMixingFood, 2.5f);
    // About 3.5 s kept plus 2 more pass the five-second mark; starting again from zero, 2 s would
    // not.
    Stir(2.0f);
    EXPECT_EQ(Steps(), 4) << "the time already stirred counts";
}

TEST_F(BlenderMeal, FeedingAndCleaningMessagesCountWheneverTheyArriveOthersWaitTheirTurn) {
    // steps is the running total after each message, not its own gain: the button without fruits
    // adds nothing, and the next three add one each, although no mash was made.
    const struct {
        const char* message;
        int steps;
    } cases[] = {{"BlenderButton", 0}, {"PourMash", 1}, {"FeedBaby", 2}, {"CleanBaby", 3}};
    for (const auto& c : cases) {
        BabySitter::SendToController(engine(), "NextPhase", std::string(c.message));
        world.Step(1.5f);
        EXPECT_EQ(Steps(), c.steps) << c.message;
    }
}

}  // namespace
