// The fruit-slicing game through swipes: what a swipe breaks, bombs, the stopwatch and the goal.
#include <gtest/gtest.h>

#include <string>

#include "garden/bot_minigame_moves.h"
#include "garden/fruit_slice/fruit_slice_manager.h"
#include "garden/fruit_slice/fruit_slice_stopwatch.h"
#include "garden/scenes/minigame_art.h"
#include "garden/start_mini_game.h"
#include "garden/tests/garden_test_world.h"
#include "platform/anim/particle_system.h"
#include "platform/bot/finger.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/screen.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::SpriteSlicer2DDemoManager;
using engine::Vec2;

constexpr int kLevel = 6;
// A cut fruit scores 100 in these tests, so the goal takes five fruits.
constexpr int kGoal = 500;

// The table expects 2 for mostly sideways, 3 for mostly up or down, 1 for a diagonal with equal
// signs and 0 for one with opposite signs. The last two rows hold the small movements: no movement
// gives 3, and (7, 7) gives 2 although (10, 10) gives 1.
TEST(FruitSwipeDirection, ClassesAMovementByItsMainDirection) {
    const struct {
        Vec2 dif;
        int expected;
    } cases[] = {{{10, 3}, 2},    {{3, 10}, 3},   {{10, 10}, 1}, {{10, -10}, 0},
                 {{-10, -10}, 1}, {{-10, 10}, 0}, {{0, 0}, 3},   {{7, 7}, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(CleaningGarden::SwipeDirectionClass(c.dif), c.expected)
            << "(" << c.dif.x << ", " << c.dif.y << ")";
    }
}

class FruitSliceTest : public ::testing::Test {
  protected:
    // Loads the scene and gets past the tutorial to running play. The launch values are set before
    // the scene loads so that the game starts with them. A failed ASSERT leaves just this helper,
    // not the test that called it.
    void StartGame(bool throwing = false) {
        CleaningGarden::FruitSliceLaunch& launch =
            CleaningGarden::StartMiniGame::fruitSlice(world.engine());
        launch.levelToUnlock = kLevel;
        launch.pointsToScore = kGoal;
        ASSERT_TRUE(world.LoadScene("CleaningGardenMiniGameFruitSlice"));
        ASSERT_TRUE(garden_testing::PopUpShown(world, "PopUpTutorial"));
        EXPECT_EQ(world.engine().time().timeScale, 0.0f);
        world.Step(0.6f);  // the pop-up opens on real time
        ASSERT_TRUE(
            world.Tap("Canvas/PopUps/PopUpTutorial/AnimationHolder/Body/ButtonsHolder/ButtonPlay"));
        EXPECT_EQ(world.engine().time().timeScale, 1.0f);
        // Without the thrower no random fruit or bomb can drift into a swipe, so scores and piece
        // counts are exact.
        if (!throwing) {
            world.Find("FruitSpawner")->SetActive(false);
        }
        world.Step(0.1f);
    }

    // A fruit (or bomb) from its template, held still at `at` unless it is to fall.
    engine::GameObject& Place(const std::string& path, Vec2 at, bool falls = false) {
        engine::GameObject* object = world.engine().Instantiate(path, at);
        EXPECT_NE(object, nullptr);
        if (!falls) {
            object->GetComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        }
        return *object;
    }

    // The first template is used throughout because Pieces counts halves by the watermelon's name.
    engine::GameObject& Fruit(Vec2 at, bool falls = false) {
        return Place(CleaningGarden::FruitTemplates()[0], at, falls);
    }

    // Tests give swipes in world units, where the fruits are, while the finger works in design
    // coordinates, so both ends are converted first.
    void Swipe(Vec2 fromWorld, Vec2 toWorld, float seconds = 0.15f) {
        const engine::Screen& screen = world.engine().GetSystem<engine::Screen>();
        world.DragAt(screen.WorldToDesign(fromWorld), screen.WorldToDesign(toWorld), seconds);
    }

    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int LinesWith(const std::string& text) {
        int count = 0;
        for (const std::string& line : world.log.Lines()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    int Score() { return SpriteSlicer2DDemoManager::score(world.engine()); }

    int Pieces() {
        int count = 0;
        for (const auto& object : world.engine().objects()) {
            count += object->name() == "Watermelon_child" ? 1 : 0;
        }
        return count;
    }

    bool Unlocked() {
        return CleaningGarden::GlobalVariables::Contains(
            garden_testing::Progress(world).unlockedLevels, kLevel);
    }

    // More than twice the 20 s the scene gives, so the end and its pop-up have time to appear. It
    // also serves after a bomb, when the stopwatch is already stopped.
    void RunOutTheStopwatch() { world.Step(45.0f); }

    // Asks for activeInHierarchy, so a picture that is itself active still counts as not shown
    // while its pop-up is closed.
    bool EndPictureShown(const std::string& name) {
        engine::GameObject* picture =
            world.Find("Canvas/PopUps/PopUpTimeUp/AnimationHolder/Body/ContentHolder/" + name);
        return picture != nullptr && picture->activeInHierarchy();
    }

    // Fruits come one at a time at the origin, where the middle of the swipe passes, so each round
    // cuts one fruit and adds 100.
    void SliceFruits(int fruits) {
        for (int i = 0; i < fruits; ++i) {
            Fruit({0.0f, 0.0f});
            world.Step(0.05f);
            Swipe({-3.0f, 0.3f}, {3.0f, -0.3f});
        }
    }

    engine::testing::World world{garden_testing::GardenWorldOptions()};
};

TEST_F(FruitSliceTest, ASwipeThroughTwoFruitsCutsBothAndScoresEach) {
    StartGame();
    // A Ref turns empty when its object is destroyed, which lets the test ask afterwards whether
    // the fruit is gone; a plain reference would dangle.
    engine::Ref<engine::GameObject> left = &Fruit({-2.0f, 0.0f});
    engine::Ref<engine::GameObject> right = &Fruit({2.0f, 0.0f});
    world.Step(0.1f);
    // The swipe drops 0.4 over 10 units, so it passes the fruits at y = 0.08 and y = -0.08, close
    // to both centres.
    Swipe({-5.0f, 0.2f}, {5.0f, -0.2f});
    world.Step(0.1f);
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
    EXPECT_EQ(Score(), 200);
    EXPECT_EQ(LinesWith("Destroyed: Fruits"), 2);
    EXPECT_EQ(Pieces(), 4);  // two halves each
    EXPECT_EQ(world.Find("Canvas/Score/ScoreText")->GetComponent<engine::Text>()->text, "200");
    EXPECT_NE(world.engine().FindObjectOfType<engine::ParticleSystem>(), nullptr);
}

TEST_F(FruitSliceTest, ASwipeThatMissesAndAnObjectWithoutABodyBreakNothing) {
    StartGame();
    engine::Ref<engine::GameObject> fruit = &Fruit({0.0f, 0.0f});
    engine::GameObject& still = world.engine().CreateObject("Leaf");
    still.transform().SetPosition({0.0f, -3.0f});
    // The leaf has a collider but no rigid body, so a swipe straight through its centre tests that
    // a collider alone is not enough to be cut.
    still.AddComponent<engine::CircleCollider2D>().radius = 0.8f;
    world.Step(0.1f);
    Swipe({-5.0f, 2.0f}, {5.0f, 2.0f});    // above the fruit
    Swipe({-5.0f, -3.0f}, {5.0f, -3.0f});  // through the leaf
    world.Step(0.1f);
    EXPECT_TRUE(fruit);
    EXPECT_NE(world.Find("Leaf"), nullptr);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Pieces(), 0);
}

TEST_F(FruitSliceTest, AFruitFallingUnslicedIsTakenAwayAndScoresNothing) {
    StartGame();
    // Starts 4.5 units above the top of the kill zone at y = -8.5 and keeps its gravity, so two
    // seconds are enough to fall in.
    engine::Ref<engine::GameObject> fruit = &Fruit({0.0f, -4.0f}, true);
    world.Step(2.0f);
    EXPECT_FALSE(fruit);
    EXPECT_EQ(Score(), 0);
}

TEST_F(FruitSliceTest, ABombBeforeTheGoalEndsTheGameAtOnceWithoutAWin) {
    StartGame();
    // Sets the score to 400, one fruit short of the goal, so a bomb that added points or counted
    // as a win would show up.
    SpriteSlicer2DDemoManager::score(world.engine()) = kGoal - 100;
    Place(CleaningGarden::kBombTemplate, {0.0f, 0.0f});
    world.Step(0.1f);
    Swipe({0.0f, 2.0f}, {0.0f, -2.0f});
    world.Step(0.1f);
    EXPECT_TRUE(world.log.Contains("Destroyed: Bomb"));
    EXPECT_NE(world.engine().Find("Explosion"), nullptr);
    world.Step(1.0f);
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpTimeUp"));
    EXPECT_TRUE(EndPictureShown("Bomb"));
    EXPECT_FALSE(EndPictureShown("Picture")) << "the stopwatch is not why the game ended";
    EXPECT_FALSE(EndPictureShown("Won"));
    EXPECT_TRUE(CleaningGarden::StopwatchScript::stopTimer(world.engine()));
    EXPECT_FALSE(SpriteSlicer2DDemoManager::instance(world.engine())->enabled());

    engine::Ref<engine::GameObject> fruit = &Fruit({0.0f, 1.0f});
    Swipe({-3.0f, 1.0f}, {3.0f, 1.0f});  // the game is over: nothing more is cut
    // The time passes with stopTimer set, so the countdown must not bring a second ending or a
    // late unlock.
    RunOutTheStopwatch();
    EXPECT_FALSE(Unlocked());
    EXPECT_FALSE(garden_testing::PopUpShown(world, "PopUpMessage"));
}

TEST_F(FruitSliceTest, ABombAfterTheGoalEndsTheGameButKeepsTheWin) {
    StartGame();
    // The escaped literal stands for one backslash, a space and the goal.
    EXPECT_EQ(world.Find("Canvas/Score/GoalText")->GetComponent<engine::Text>()->text, "\\ 500");
    SliceFruits(4);
    EXPECT_FALSE(Unlocked());
    // Takes the score from 400 to 600; the goal is passed at the fifth fruit, while the stopwatch
    // is still running.
    SliceFruits(2);
    EXPECT_TRUE(Unlocked()) << "won the moment the goal is reached";
    EXPECT_EQ(world.preferences().GetString("Unlocked", ""), "1,6,");
    Place(CleaningGarden::kBombTemplate, {0.0f, 0.0f});
    world.Step(0.1f);
    Swipe({0.0f, 2.0f}, {0.0f, -2.0f});
    world.Step(1.2f);
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpTimeUp"));
    EXPECT_TRUE(EndPictureShown("Bomb"));
    EXPECT_TRUE(EndPictureShown("Won"));
    EXPECT_FALSE(EndPictureShown("Picture"));
    RunOutTheStopwatch();
    EXPECT_TRUE(Unlocked());
    // Level 1 was open from the start and each entry ends with a comma. The same text as before
    // the bomb shows that the end of the game did not add level 6 a second time.
    EXPECT_EQ(world.preferences().GetString("Unlocked", ""), "1,6,");
}

TEST_F(FruitSliceTest, TheStopwatchUnlocksTheLevelOnlyWhenTheGoalIsReached) {
    // Both rounds share one world, so the losing round must come first: a level unlocked with five
    // fruits would still be open in the round with four. The second round's score of 500 also
    // shows that a new game starts from 0.
    for (const int fruits : {4, 5}) {
        SCOPED_TRACE(testing::Message() << fruits << " fruits for a goal of " << kGoal);
        StartGame();
        SliceFruits(fruits);
        EXPECT_EQ(Score(), fruits * 100);
        RunOutTheStopwatch();
        const bool enough = fruits * 100 >= kGoal;
        EXPECT_EQ(Unlocked(), enough);
        EXPECT_EQ(garden_testing::PopUpShown(world, "PopUpMessage"), enough);
        // The two endings exclude each other: a win brings the unlock message in place of the
        // time-up pop-up.
        EXPECT_EQ(garden_testing::PopUpShown(world, "PopUpTimeUp"), !enough);
        EXPECT_EQ(EndPictureShown("Picture"), !enough);
    }
}

TEST_F(FruitSliceTest, ThrowsStartBelowTheScreenWithinTheThrowingWidth) {
    StartGame(true);
    engine::GameObject* thrower = world.Find("FruitSpawner");
    int thrown = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        const std::size_t before = world.engine().objects().size();
        world.StepFrames(1);
        // A throw is noticed by the growing number of objects. The thrower's own position is then
        // checked, since Throw moves it to the throwing point and leaves it there. A frame that
        // removes as many objects as it adds goes uncounted, so the count is a lower bound.
        if (world.engine().objects().size() > before) {
            const Vec2 at = thrower->transform().position();
            EXPECT_GE(at.x, -6.0f);
            EXPECT_LE(at.x, 6.0f);
            EXPECT_EQ(at.y, -6.0f);
            ++thrown;
        }
    }
    EXPECT_GT(thrown, 10);
}

TEST_F(FruitSliceTest, TheBotWinsItThroughSwipesAloneAndGoesBackToTheMap) {
    CleaningGarden::FruitSliceLaunch& launch =
        CleaningGarden::StartMiniGame::fruitSlice(world.engine());
    launch.levelToUnlock = kLevel;
    launch.pointsToScore = 900;
    ASSERT_TRUE(world.LoadScene("CleaningGardenMiniGameFruitSlice"));
    engine::Finger finger(world.engine(), 1);
    // Gives the bot at most 7200 frames, 120 s at 60 frames a second, and stops early once the
    // scene changes. If the frames run out, the scene check at the end fails.
    for (int frame = 0; frame < 60 * 120 && world.engine().scenes().ActiveSceneName() ==
                                                "CleaningGardenMiniGameFruitSlice";
         ++frame) {
        // The bot is asked for a new move just when the finger has finished the last one, so moves
        // do not overlap.
        if (!finger.busy()) {
            CleaningGarden::PlayMiniGame(world.engine(), finger,
                                         "CleaningGardenMiniGameFruitSlice");
            finger.Wait(0.6f);
        }
        // The finger moves before the frame runs, so the game sees the touch in that same frame.
        finger.Pump(1.0f / 60.0f);
        world.engine().Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(Unlocked());
    EXPECT_FALSE(world.log.Contains("Destroyed: Bomb"));
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "CleaningGardenMap");
}

}  // namespace
