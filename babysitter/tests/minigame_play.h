// A fixture that opens the baby-sitter game from the hub with a chosen line-up, plays a slot's
// minigame through taps and drags, and leaves it with Next.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "babysitter/game_data.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/progress_bar.h"
#include "babysitter/tests/baby_world.h"

class BabyMinigamePlay : public ::testing::Test {
  protected:
    engine::Engine& engine() { return world.engine(); }
    std::string Scene() { return engine().scenes().ActiveSceneName(); }
    int Steps() { return BabySitter::MinigameController::CompletedActionNo(engine()); }
    float Bar() {
        world.Step(0.6f);  // the bar moves smoothly
        return engine().FindObjectOfType<BabySitter::MinigameController>()->progressBar->Fill();
    }

    // Opens the game with `minigame` in the first slot and starts it.
    void OpenMinigame(int minigame) {
        world.preferences().SetInt("alreadyRated", 1);
        auto& lineUp = BabySitter::GameData::activeMinigames(engine());
        lineUp = std::array<int, BabySitter::kSlotCount>{minigame, (minigame + 1) % 8,
                                                         (minigame + 2) % 8};
        auto& queue = BabySitter::GameData::minigamesQueye(engine());
        queue.clear();
        for (int other = 3; other < 8; ++other) {
            queue.push_back((minigame + other) % 8);
        }
        ASSERT_TRUE(world.LoadScene("MainScene"));
        world.Step(1.0f);
        ASSERT_TRUE(world.Tap("ButtonBaby"));
        world.Step(5.0f);
        ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
        world.Step(2.5f);
        ASSERT_TRUE(world.Tap("Slot1"));
        world.Step(1.5f);
        ASSERT_EQ(Scene(), "BabySitterMinigame " + std::to_string(minigame + 1));
        world.Step(2.5f);
    }

    // Next is shown; tapping it goes back to the selection scene with the first slot rotated.
    void LeaveWithNext(int minigame) {
        world.Step(2.0f);
        EXPECT_TRUE(BabySitter::GameData::bCompletedMinigame(engine()));
        EXPECT_FLOAT_EQ(Bar(), 1.0f);
        ASSERT_NE(world.Find("ButtonNext"), nullptr);
        EXPECT_EQ(world.Find("ButtonHome"), nullptr);
        const int front = BabySitter::GameData::minigamesQueye(engine()).front();
        ASSERT_TRUE(world.Tap("ButtonNext"));
        world.Step(1.6f);
        ASSERT_EQ(Scene(), "BabySitterSelectMinigame");
        EXPECT_EQ((*BabySitter::GameData::activeMinigames(engine()))[0], front);
        EXPECT_EQ(BabySitter::GameData::minigamesQueye(engine()).back(), minigame);
    }

    engine::testing::World world{BabyWorldOptions(5)};
};
