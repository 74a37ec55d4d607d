// The frame around the minigames, played from the hub through taps: splash, selection scene,
// curtain, a minigame finished or left, and back to the selection scene with the line-up rotated
// or kept.
#include <gtest/gtest.h>

#include <algorithm>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/set_baby_atlas.h"
#include "babysitter/block_clicks.h"
#include "babysitter/game_data.h"
#include "babysitter/level_transition.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/progress_bar.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tests/baby_world.h"
#include "platform/anim/animator.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/ui/image.h"

namespace {

using BabySitter::GameData;
using engine::testing::World;

// Plays in one world with the hub and the real baby game, through taps and waits of game time. The
// waits have to outlast the splash and the curtain, so a longer animation there means longer steps
// here.
class BabyFrame : public ::testing::Test {
  protected:
    engine::Engine& engine() { return world.engine(); }
    std::string Scene() { return engine().scenes().ActiveSceneName(); }

    // From the hub's baby button to the selection scene with its curtain open.
    void SetUp() override {
        // No rate offer in the hub: it would cover the baby button.
        world.preferences().SetInt("alreadyRated", 1);
    }
    void OpenGameFromHub() {
        ASSERT_TRUE(world.LoadScene("MainScene"));
        world.Step(1.0f);
        // Read right before the tap, so the later comparison measures only the start counted by
        // the baby splash.
        startsBefore = world.preferences().GetInt("appStartedNumber", 0);
        ASSERT_TRUE(world.Tap("ButtonBaby"));
        world.Step(0.5f);
        ASSERT_EQ(Scene(), "BabySitterSplash");
        // The splash takes about 4.15 s, so 0.5 s after the tap it is still showing, and 4.5 s
        // later the selection scene is open.
        world.Step(4.5f);
        ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
        world.Step(2.5f);
    }
    // Taps the baby of `slot` and waits until its minigame is open and playable.
    std::string PlaySlot(int slot) {
        // Slots count from 0 in the game's data but from 1 in the scene, so PlaySlot(1) taps
        // "Slot2". The checks here are EXPECT because a fatal ASSERT cannot be used in a function
        // that returns a value.
        const std::string path = "Slot" + std::to_string(slot + 1);
        EXPECT_TRUE(world.Tap(path));
        world.Step(1.5f);
        EXPECT_TRUE(Scene().starts_with("BabySitterMinigame ")) << Scene();
        // The first wait covers the closing curtain and the load, this one the opening curtain,
        // before which the minigame takes no input.
        world.Step(2.5f);
        return Scene();
    }
    // Dereferences the search result unchecked, so call it only while a minigame scene is open.
    BabySitter::MinigameController& Controller() {
        return *engine().FindObjectOfType<BabySitter::MinigameController>();
    }

    // The fixed seed gives each test the same draws in every run.
    World world{BabyWorldOptions(17)};
    int startsBefore = 0;
};

TEST_F(BabyFrame, TheHubButtonLeadsThroughTheSplashToThreeBabies) {
    OpenGameFromHub();
    for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
        const engine::GameObject* stage = world.Find(slot);
        ASSERT_NE(stage, nullptr) << slot;
        EXPECT_NE(stage->GetComponentInChildren<BabySitter::BabyController>(), nullptr) << slot;
    }
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber", 0), startsBefore + 1);
    EXPECT_EQ(world.Find("TransitionImageC"), nullptr) << "the curtain has opened";
    for (int slot = 0; slot < 3; ++slot) {
        auto* baby = world.Find("Slot" + std::to_string(slot + 1))
                         ->GetComponentInChildren<BabySitter::SetBabyAtlas>();
        // Compares the baby shown in the scene with the one the game data assigns to the slot, so
        // a stage that ignored the data would fail.
        EXPECT_EQ(baby->baby(), GameData::babiesMG(engine())[static_cast<std::size_t>(slot)]);
    }
}

TEST_F(BabyFrame, AFinishedMinigameRotatesItsSlotAndBringsTheSpareBaby) {
    OpenGameFromHub();
    // These values are copied before play, since finishing the minigame changes all three.
    const int played = (*GameData::activeMinigames(engine()))[1];
    const int front = GameData::minigamesQueye(engine()).front();
    const auto babies = GameData::babiesMG(engine());
    const std::string scene = PlaySlot(1);
    EXPECT_EQ(std::ranges::count(world.analytics().EventNames(), "Mini Game " + scene + " Start"),
              1);
    EXPECT_EQ(world.Find("ButtonNext"), nullptr) << "Next stays hidden until the end";

    // Every step reported the way the scene's items report theirs; the frame does the rest.
    for (int step = 1; step <= Controller().stepCount; ++step) {
        // Sent as a message to the controller's own object, which counts each one; the loop ends
        // when the scene's step count is reached.
        Controller().gameObject().SendMessage("CompletedAction");
        EXPECT_EQ(BabySitter::MinigameController::CompletedActionNo(engine()), step);
        world.Step(0.3f);
    }
    // Gives the ending time to run, after which the bar is full and Next has replaced Home.
    world.Step(4.5f);
    EXPECT_FLOAT_EQ(Controller().progressBar->Fill(), 1.0f);
    EXPECT_TRUE(GameData::bCompletedMinigame(engine()));
    EXPECT_NE(world.Find("ButtonNext"), nullptr);
    EXPECT_EQ(world.Find("ButtonHome"), nullptr);
    EXPECT_NE(world.Find("psLevelCompleted"), nullptr);

    ASSERT_TRUE(world.Tap("ButtonNext"));
    world.Step(1.6f);
    ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
    EXPECT_EQ(std::ranges::count(world.analytics().EventNames(), "Mini Game " + scene + " End"), 1);
    // With slots {3, 1, 2} and queue 0 4 5 6 7, finishing slot 1 gives {3, 0, 2} and 4 5 6 7 1.
    // The slot's baby trades places with the spare one at index 3.
    EXPECT_EQ((*GameData::activeMinigames(engine()))[1], front);
    EXPECT_EQ(GameData::minigamesQueye(engine()).back(), played);
    EXPECT_EQ(GameData::babiesMG(engine())[1], babies[3]);
    EXPECT_EQ(GameData::babiesMG(engine())[3], babies[1]);
    world.Step(2.0f);
    EXPECT_NE(world.Find("Slot2"), nullptr);
    EXPECT_FLOAT_EQ(world.Find("Slot2")->transform().localScale().x, 1.0f) << "shown again";
}

TEST_F(BabyFrame, LeavingAMinigameWithHomeKeepsTheSlotsMinigameAndBaby) {
    // Set before the game opens: the splash keeps a line-up that already exists, so slot 0 is sure
    // to hold minigame 3, the diaper change, which the drag below relies on.
    GameData::activeMinigames(engine()) = std::array<int, BabySitter::kSlotCount>{3, 1, 2};
    GameData::minigamesQueye(engine()) = {0, 4, 5, 6, 7};
    OpenGameFromHub();
    const auto active = *GameData::activeMinigames(engine());
    const auto babies = GameData::babiesMG(engine());
    PlaySlot(0);
    ASSERT_TRUE(world.Drag("DirtyDiaper", "TargetPoint", 0.8f));  // one step of the diaper change
    // The step is counted only after its animation, so the test waits before reading the count.
    world.Step(1.8f);
    ASSERT_EQ(BabySitter::MinigameController::CompletedActionNo(engine()), 1);
    ASSERT_TRUE(world.Tap("ButtonHome"));
    world.Step(1.6f);
    ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
    // Home leaves the completion flag unset, so one finished step is not enough to rotate the slot
    // or swap its baby.
    EXPECT_EQ(*GameData::activeMinigames(engine()), active);
    EXPECT_EQ(GameData::babiesMG(engine()), babies);
    EXPECT_EQ(BabySitter::MinigameController::CompletedActionNo(engine()), 0);
}

// The first request, for minigame 3, wins: the later one for 6 is dropped, and so is the tap on a
// baby while clicks are blocked.
TEST_F(BabyFrame, TheCurtainRefusesASecondRequestWhileItCloses) {
    OpenGameFromHub();
    auto* transition = BabySitter::LevelTransition::Instance(engine());
    ASSERT_NE(transition, nullptr);
    transition->HideSceneAndLoadNext("BabySitterMinigame 3");
    world.Step(0.3f);
    EXPECT_TRUE(BabySitter::BlockClicks::Instance(engine())->blocking());
    transition->HideSceneAndLoadNext("BabySitterMinigame 6");
    ASSERT_TRUE(world.Tap("Slot1"));
    // The tap itself reports success, so the index tells whether it had any effect; -1 means that
    // no slot has been selected.
    EXPECT_EQ(GameData::selectedMinigameIndex(engine()), -1) << "input is blocked while closing";
    world.Step(1.5f);
    EXPECT_EQ(Scene(), "BabySitterMinigame 3");
    EXPECT_NE(world.Find("TransitionImageC"), nullptr) << "a new scene starts behind the curtain";
    world.Step(2.5f);
    EXPECT_EQ(world.Find("TransitionImageC"), nullptr);
}

TEST_F(BabyFrame, HomeFromTheSelectionSceneReturnsToTheHubAndEndsTheGamesSounds) {
    OpenGameFromHub();
    ASSERT_NE(BabySitter::SoundManager::Instance(engine()), nullptr);
    ASSERT_TRUE(world.Tap("ButtonHome"));
    world.Step(2.0f);
    EXPECT_EQ(Scene(), "MainScene");
    // The sound manager and the curtain outlive scene changes within the game, so their absence
    // here shows that leaving the game ended them.
    EXPECT_EQ(BabySitter::SoundManager::Instance(engine()), nullptr);
    EXPECT_EQ(BabySitter::LevelTransition::Instance(engine()), nullptr);

    // Coming back makes a fresh game frame and keeps the run's line-up.
    const auto active = *GameData::activeMinigames(engine());
    const int starts = world.preferences().GetInt("appStartedNumber", 0);
    ASSERT_TRUE(world.Tap("ButtonBaby"));
    // One long wait covers the change of scene, the splash of about 4.15 s and the load of the
    // selection scene.
    world.Step(7.0f);
    EXPECT_EQ(Scene(), "BabySitterSelectMinigame");
    EXPECT_EQ(*GameData::activeMinigames(engine()), active);
    EXPECT_NE(BabySitter::SoundManager::Instance(engine()), nullptr);
    EXPECT_EQ(world.preferences().GetInt("appStartedNumber", 0), starts + 1);
}

// The curtain is closing at 0.5 s, has been told to open by 2.5 s, and by 4 s clicks are free
// again. The final tap proves that the scene stayed usable.
TEST_F(BabyFrame, TheCurtainClosesOverTheSceneAndOpensAgainWithoutLoading) {
    OpenGameFromHub();
    BabySitter::LevelTransition& transition = *BabySitter::LevelTransition::Instance(engine());
    transition.HideAndShowSceneWithoutLoading();
    world.Step(0.5f);
    const engine::GameObject* curtain = world.Find("TransitionImageC");
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(curtain->GetComponent<engine::Animator>()->GetBool("bClose"));
    EXPECT_TRUE(BabySitter::BlockClicks::Instance(engine())->blocking());
    world.Step(2.0f);
    EXPECT_EQ(Scene(), "BabySitterSelectMinigame") << "nothing was loaded";
    // The curtain may already be inactive by now, so the search includes inactive objects.
    EXPECT_FALSE(engine()
                     .FindIncludingInactive("TransitionImageC")
                     ->GetComponent<engine::Animator>()
                     ->GetBool("bClose"));
    world.Step(1.5f);
    EXPECT_FALSE(BabySitter::BlockClicks::Instance(engine())->blocking());
    ASSERT_TRUE(world.Tap("Slot1")) << "the babies take taps again";
    world.Step(1.5f);
    EXPECT_TRUE(Scene().starts_with("BabySitterMinigame ")) << Scene();
}

TEST_F(BabyFrame, ASecondTransitionGoesAtOnceAndTakesTheCurtainAway) {
    OpenGameFromHub();
    BabySitter::LevelTransition* live = BabySitter::LevelTransition::Instance(engine());
    // Shown by hand, because the curtain is hidden after opening and the test could not otherwise
    // see it being taken away.
    engine().FindIncludingInactive("TransitionImageC")->SetActive(true);
    engine().CreateObject("SpareTransition").AddComponent<BabySitter::LevelTransition>();
    // Gives the new transition the frames it needs to start and to be removed.
    world.StepFrames(2);
    EXPECT_EQ(world.Find("SpareTransition"), nullptr);
    EXPECT_EQ(world.Find("TransitionImageC"), nullptr) << "the curtain is hidden";
    EXPECT_EQ(BabySitter::LevelTransition::Instance(engine()), live) << "the live one stays";
}

TEST_F(BabyFrame, TheGearOpensTheSoundSwitchesOnTheSelectionSceneAndNoRateOffer) {
    OpenGameFromHub();
    ASSERT_TRUE(world.Tap("Canvas/ButtonSettings"));
    world.Step(1.0f);
    EXPECT_EQ(Scene(), "BabySitterSelectMinigame") << "the gear leaves no scene";
    ASSERT_NE(world.Find("PopUps/PopUpSettings"), nullptr);
    EXPECT_EQ(world.Find("PopUpRate"), nullptr);
    ASSERT_TRUE(world.Tap("PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/ButtonSound"));
    world.Step(0.5f);
    // The default is 1, so this passes only if the toggle really stored a 0.
    EXPECT_EQ(world.preferences().GetInt("SoundOn", 1), 0);
    const engine::GameObject* cross = world.Find("ButtonSound/SoundOnOff");
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->GetComponent<engine::Image>()->enabled()) << "the switch shows it is off";
    ASSERT_TRUE(world.Tap("PopUps/PopUpSettings/AnimationHolder/Body/ButtonsHolder/ButtonClose"));
    // Waits for the closing animation, after which the pop-up is inactive and no longer found.
    world.Step(1.0f);
    EXPECT_EQ(world.Find("PopUps/PopUpSettings"), nullptr);
    EXPECT_EQ(Scene(), "BabySitterSelectMinigame");
    EXPECT_EQ(world.Find("PopUpRate"), nullptr);
}

TEST_F(BabyFrame, TheBotPlaysEveryMinigameSceneAndReturnsToTheHub) {
    auto bot = engine().GetSystem<engine::AutoplayRegistry>().Create("baby");
    ASSERT_TRUE(bot);
    ASSERT_TRUE(world.LoadScene("MainScene"));
    engine::Finger finger(engine());
    // A limit of 900 s of game time at 60 frames a second, so a stuck bot fails the test instead
    // of hanging it.
    for (int frame = 0; frame < 60 * 900 && !bot->Finished(); ++frame) {
        // A new decision is made only when the last gesture is over; the finger is still pumped
        // every frame, before the world steps, so that the frame sees its input.
        if (!finger.busy()) {
            bot->Drive(engine(), finger);
        }
        finger.Pump(1.0f / 60.0f);
        world.StepFrames(1);
    }
    EXPECT_TRUE(bot->Finished()) << bot->Progress();
    EXPECT_EQ(Scene(), "MainScene");
    for (const char* scene :
         {"BabySitterMinigame 1", "BabySitterMinigame 2", "BabySitterMinigame 3",
          "BabySitterMinigame 4", "BabySitterMinigame 5A", "BabySitterMinigame 5B",
          "BabySitterMinigame 6", "BabySitterMinigame 7", "BabySitterMinigame 8"}) {
        // At least one, not exactly one, since a minigame can come round again while the bot works
        // through the queue. The feeding minigame has to be played twice to reach both 5A and 5B.
        EXPECT_GE(std::ranges::count(world.analytics().EventNames(),
                                     std::string("Mini Game ") + scene + " End"),
                  1)
            << scene;
    }
}

}  // namespace
