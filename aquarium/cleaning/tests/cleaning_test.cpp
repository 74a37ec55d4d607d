// The tank cleaning played through finger drags: each phase's end, what ends it, the reward,
// and the fish that swim inside their borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "aquarium/cleaning/cleaning_manager.h"
#include "aquarium/cleaning/scoop_tool.h"
#include "aquarium/cleaning/tests/cleaning_player.h"
#include "aquarium/cleaning_item.h"
#include "aquarium/global_variables.h"
#include "aquarium/object_movement_script.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace {

using aquarium_test::CleaningPlayer;
using engine::Vec2;
using engine::testing::World;

// Gives each test its own world with the cleaning scene loaded and a player to drag in it. A
// failed load ends the test before its body runs, so the helpers can rely on the scene being
// there.
class Cleaning : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.LoadScene("AquariumCleaning")); }
    Aquarium::CleaningManager& Manager() {
        return *world.engine().FindObjectOfType<Aquarium::CleaningManager>();
    }
    // A missing object and a hidden one both give false; an object under a hidden parent counts as
    // hidden as well.
    bool Shown(const char* path) {
        engine::GameObject* object = world.engine().FindIncludingInactive(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Reads the stored balance, not the number on the screen, which lags behind while the reward's
    // coins are flying.
    int Coins() { return Aquarium::GlobalVariables::State(world.engine()).coins; }

    World world{aquarium_test::AquariumContent};
    // Declared after the world because it keeps a reference to it, and members are built in the
    // order of their declaration.
    CleaningPlayer player{world};
};

TEST_F(Cleaning, StartsWithTheNetAndTheBucketOnly) {
    EXPECT_TRUE(Shown("PlayerObjects/FishNet"));
    EXPECT_TRUE(Shown("PlayerObjects/Bucket"));
    for (const char* hidden : {"PlayerObjects/WaterBucket", "PlayerObjects/Shovel",
                               "PlayerObjects/SpongeHolder", "PlayerObjects/ShowerHolder"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    // The index names the phase that comes next, so it is already 1 while the first phase, number
    // 0, is running.
    EXPECT_EQ(Manager().indexOfNextScreen, 1);
}

// One full game, checked after each phase before the next one changes the scene again. The phases
// cannot be tested apart here, as each starts from what the one before it left behind.
TEST_F(Cleaning, TenPhasesOfDragsEarnTenCoinsWithTheSuccessMessage) {
    player.NetFishOut();
    EXPECT_TRUE(Shown("PlayerObjects/WaterBucket")) << "the water bucket follows the last fish";
    EXPECT_FALSE(Shown("PlayerObjects/FishNet"));
    for (auto& fish : Manager().fishes) {
        EXPECT_EQ(fish->transform().parent()->gameObject().name(), "HelpTank");
    }
    player.ScoopWater(true);
    EXPECT_TRUE(world.log.Contains("All water is out"));
    // Emptying the tank squashes the water picture to no height, so its vertical scale is what
    // shows the level.
    EXPECT_NEAR(
        world.engine().FindIncludingInactive("Tank/InsideTank/Water")->transform().localScale().y,
        0.0f, 1e-4f);
    player.LiftDecorations(true);
    EXPECT_TRUE(world.log.Contains("All decos out!"));
    for (auto& deco : Manager().decosList) {
        EXPECT_TRUE(deco->transform().parent()->gameObject().name().starts_with("Slot"));
    }
    player.DigSand(true);
    EXPECT_TRUE(world.log.Contains("All sand is out"));
    player.WipeStains("PlayerObjects/SpongeHolder");
    EXPECT_TRUE(Shown("PlayerObjects/ShowerHolder"));
    for (auto& stain : Manager().stainList) {
        EXPECT_TRUE(stain->GetComponent<engine::Collider2D>()->enabled())
            << "the sponge's last stain makes every stain touchable again";
    }
    player.WipeStains("PlayerObjects/ShowerHolder");
    for (auto& stain : Manager().stainList) {
        EXPECT_EQ(stain->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f) << stain->name();
    }
    player.DigSand(false);
    EXPECT_TRUE(world.log.Contains("All sand is in"));
    player.LiftDecorations(false);
    EXPECT_TRUE(world.log.Contains("All decos in!"));
    player.ScoopWater(false);
    EXPECT_TRUE(world.log.Contains("All water is in"));
    // Read just before the last phase: 50 here and 60 after the fish are home shows that the ten
    // coins are paid at the very end and only once.
    EXPECT_EQ(Coins(), 50);
    player.NetFishBack();

    EXPECT_TRUE(world.log.Contains("Game Over"));
    EXPECT_EQ(Coins(), 60);
    ASSERT_TRUE(Shown("Canvas/PopUps/PopUpMessage"));
    const auto* text = world.engine()
                           .Find(
                               "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/"
                               "TextMessage")
                           ->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "You have earned 10 coins. Now you have: 60 coins.");
    for (auto& fish : Manager().fishes) {
        EXPECT_EQ(fish->transform().parent()->gameObject().name(), "InsideTank");
    }
    // The phases are numbered 0 to 9, so asking for number 10 after the last one is expected to
    // end in this log line and bring no tool.
    EXPECT_TRUE(world.log.Contains("Wrong indexOfNextScreen 10"));
    EXPECT_FALSE(Shown("PlayerObjects/FishNet")) << "no tool arrives after the tenth phase";
    EXPECT_FALSE(Shown("Tutorial"));

    // Closing the game and starting it again: the coins are in the save file.
    const std::filesystem::path saved = world.dataFolder() / "SavkeFile.dat";
    ASSERT_TRUE(std::filesystem::exists(saved));
    World again(aquarium_test::AquariumContent);
    // The second world has a data folder of its own. The save has to be copied there before the
    // scene is loaded, or the game would start without it.
    std::filesystem::copy_file(saved, again.dataFolder() / "SavkeFile.dat");
    ASSERT_TRUE(again.LoadScene("AquariumMainScene"));
    EXPECT_EQ(Aquarium::GlobalVariables::State(again.engine()).coins, 60);
    EXPECT_EQ(again.Find("Canvas/Coins/Text")->GetComponent<engine::Text>()->text, "60");
}

// Plays up to the last phase and then dips the net once. The fish in the net must be the first of
// the manager's list, whichever one was caught first on the way out.
TEST_F(Cleaning, FishComeBackInTheOrderOfTheListNotTheOrderCaught) {
    player.NetFishOut();
    player.ScoopWater(true);
    player.LiftDecorations(true);
    player.DigSand(true);
    player.WipeStains("PlayerObjects/SpongeHolder");
    player.WipeStains("PlayerObjects/ShowerHolder");
    player.DigSand(false);
    player.LiftDecorations(false);
    player.ScoopWater(false);
    engine::GameObject* holder = world.engine().FindIncludingInactive("FishHolder");
    player.DragToolTo("PlayerObjects/FishNet", player.WorldOf("HelpTank"));
    world.Step(0.8f);
    // Exactly one fish per dip, which is also what NetFishBack counts on.
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(&holder->transform().GetChild(0)->gameObject(), Manager().fishes.front().Get());
}

TEST_F(Cleaning, AScoopAtTheTankDipsTowardsTheWaterAndComesBack) {
    player.NetFishOut();
    engine::GameObject& bucket = *world.Find("PlayerObjects/WaterBucket");
    auto* tool = bucket.GetComponent<Aquarium::WaterBucket>();
    player.DragToolTo("PlayerObjects/WaterBucket", player.WorldOf("Tank"));
    // Read straight after the drag, before another frame is stepped, so that the distance is
    // measured from the start of the dip.
    const engine::Vec2 start = tool->animStartPos;
    const float away = (tool->target - start).Length();
    // Guards the check below: with start and target almost together, coming closer would prove
    // nothing.
    ASSERT_GT(away, 0.5f);
    float closest = away;
    for (int frame = 0; frame < 60; ++frame) {
        world.StepFrames(1);
        // The bucket goes out and comes back within these 60 frames, so its final place says
        // nothing about the dip; the smallest distance on the way does. With a start 2.0 away, it
        // has to come nearer than 1.2.
        closest = std::min(closest, (bucket.transform().position() - tool->target).Length());
    }
    EXPECT_LT(closest, away * 0.6f) << "the bucket dips towards the water";
    EXPECT_FALSE(tool->isAnimating);
    EXPECT_TRUE(tool->objectFull);
}

TEST_F(Cleaning, ADecorationDroppedAwayFromTheBucketGoesHome) {
    player.NetFishOut();
    player.ScoopWater(true);
    engine::GameObject& deco = *Manager().decosList.front();
    // Parent and position are noted before the drag, as both have to be the same again once the
    // decoration has glided home.
    engine::Transform* place = deco.transform().parent();
    const engine::Vec2 home = deco.transform().position();
    world.DragAt(Aquarium::WorldToDesign(home), {960.0f, 900.0f}, 0.5f);
    world.Step(2.0f);
    EXPECT_EQ(deco.transform().parent(), place);
    EXPECT_NEAR((deco.transform().position() - home).Length(), 0.0f, 0.05f);
    // A drop that misses must not change the count of decorations.
    EXPECT_EQ(Aquarium::CleaningCountersOf(world.engine()).numOfDecos, 5);
}

// The way back of the test above: here home is the slot in the bucket, and the decoration also has
// to stay visible in front of the bucket, both while it glides and when it has arrived.
TEST_F(Cleaning, ADecorationDroppedAwayFromItsPlaceGoesBackIntoTheBucketInSight) {
    player.NetFishOut();
    player.ScoopWater(true);
    player.LiftDecorations(true);
    player.DigSand(true);
    player.WipeStains("PlayerObjects/SpongeHolder");
    player.WipeStains("PlayerObjects/ShowerHolder");
    player.DigSand(false);
    engine::GameObject& deco = *Manager().decosList.front();
    engine::Transform* slot = deco.transform().parent();
    ASSERT_TRUE(slot->gameObject().name().starts_with("Slot"));
    const int bucketOrder =
        world.Find("PlayerObjects/Bucket")->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    // Looks at the decoration's own sprite and those of its children. An equal order passes: with
    // the bucket at 3, a sprite at 3 is fine and one at 2 fails.
    const auto drawnOverTheBucket = [&] {
        for (const auto* sprite : deco.GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (sprite->sortingOrder < bucketOrder) {
                return false;
            }
        }
        return true;
    };
    world.DragAt(Aquarium::WorldToDesign(deco.transform().position()), {960.0f, 900.0f}, 0.5f);
    // Three frames are enough for the release to be handled and too few for the glide to end, so
    // the decoration is caught between the two places.
    world.StepFrames(3);
    EXPECT_EQ(deco.transform().parent(), slot);
    // Local positions are relative to the slot, so the length is the distance still to go and zero
    // means it has arrived.
    EXPECT_GT((deco.transform().localPosition()).Length(), 0.5f) << "it is on its way back";
    EXPECT_TRUE(drawnOverTheBucket()) << "seen on its way back";
    world.Step(2.0f);
    EXPECT_NEAR(deco.transform().localPosition().Length(), 0.0f, 0.05f);
    EXPECT_TRUE(drawnOverTheBucket()) << "seen in the bucket";
    EXPECT_EQ(Aquarium::CleaningCountersOf(world.engine()).numOfDecos, 5);
}

TEST_F(Cleaning, FishNeverStayOutsideTheirBordersForMoreThanAFrame) {
    for (auto& fish : Manager().fishes) {
        auto* swimming = fish->GetComponent<Aquarium::ObjectMovementScript>();
        // Borders from the tank, 0.8 in from each side.
        EXPECT_NEAR(swimming->rightBorder - swimming->leftBorder, 9.2f - 1.6f, 1e-4f);
    }
    // One minute at 60 frames per second.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        world.StepFrames(1);
        for (auto& fish : Manager().fishes) {
            const auto* swimming = fish->GetComponent<Aquarium::ObjectMovementScript>();
            const engine::Vec2 p = fish->transform().localPosition();
            // A fish may overshoot a border a little before it is pushed back. The allowance grows
            // with its speed: 1.2 gives 0.06 units.
            const float slack = swimming->movementSpeed / 20.0f;
            ASSERT_LE(p.x, swimming->rightBorder + slack) << fish->name() << " frame " << frame;
            ASSERT_GE(p.x, swimming->leftBorder - slack) << fish->name() << " frame " << frame;
            ASSERT_LE(p.y, swimming->topBorder + slack) << fish->name() << " frame " << frame;
            ASSERT_GE(p.y, swimming->botBorder - slack) << fish->name() << " frame " << frame;
        }
    }
}

// Follows the reward from the moment it appears. The stored coins and the number on the screen are
// looked at separately, because the number only changes once the flying coins have landed.
TEST_F(Cleaning, TheRewardsCoinsFlyIntoTheCounterBesideTheMessage) {
    player.NetFishOut();
    player.ScoopWater(true);
    player.LiftDecorations(true);
    player.DigSand(true);
    player.WipeStains("PlayerObjects/SpongeHolder");
    player.WipeStains("PlayerObjects/ShowerHolder");
    player.DigSand(false);
    player.LiftDecorations(false);
    player.ScoopWater(false);
    const auto counterText = [&] {
        return world.Find("Canvas/Coins/Text")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(counterText(), "50");
    // The last fish home, then watch: the message, and ten coins on their way.
    for (int i = 0; i < 4 && world.Find("Canvas/PopUps/CoinFlight") == nullptr; ++i) {
        player.DragToolTo("PlayerObjects/FishNet", player.WorldOf("HelpTank"));
        world.Step(0.8f);
        player.DragToolTo("PlayerObjects/FishNet", player.WorldOf("Tank"));
        for (int frame = 0; frame < 90 && world.Find("Canvas/PopUps/CoinFlight") == nullptr;
             ++frame) {
            world.StepFrames(1);
        }
    }
    engine::GameObject* flight = world.Find("Canvas/PopUps/CoinFlight");
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->transform().childCount(), 10);
    EXPECT_TRUE(world.Find("Canvas/PopUps/PopUpMessage") != nullptr) << "the text stays too";
    EXPECT_EQ(counterText(), "50") << "the counter waits for the coins";
    const engine::Vec2 counter = world.Find("Canvas/Coins")->transform().position();
    // Child 9 is the last of the ten coins. Its starting place is noted now, to be compared with
    // where it is after 1.5 seconds.
    const engine::Vec2 first = flight->transform().GetChild(9)->position();
    world.Step(1.5f);  // the last coin is under way
    ASSERT_NE(world.Find("Canvas/PopUps/CoinFlight/Coin9"), nullptr);
    EXPECT_LT(
        (world.Find("Canvas/PopUps/CoinFlight/Coin9")->transform().position() - counter).Length(),
        (first - counter).Length())
        << "the coins move towards the counter";
    world.Step(1.0f);
    // The flight object goes away together with its last coin, 2.5 seconds after it was first
    // seen, and by then the counter has caught up.
    EXPECT_EQ(world.Find("Canvas/PopUps/CoinFlight"), nullptr) << "every coin has landed";
    EXPECT_EQ(counterText(), "60");
    EXPECT_EQ(Coins(), 60);
}

// A finger that goes down, moves in small steps and stays down until told to lift.
class HeldFinger {
  public:
    // Keeps only a reference, so the world has to outlive the finger.
    explicit HeldFinger(World& world) : world_(world) {}
    void Down(Vec2 world) {
        at_ = world;
        // Each event is followed by one frame, so that the game handles it before the next one
        // arrives.
        Push(engine::PointerPhase::Down);
        world_.StepFrames(1);
    }
    // Moves in a straight line from the last point, one event per frame: 1.5 seconds make 90
    // steps, and step 45 is halfway. A time shorter than a frame still makes one step. Given the
    // point where the finger already is, it holds still there for that time.
    void MoveTo(Vec2 world, float seconds) {
        // Copied first, because at_ changes with every step and the line has to start from a fixed
        // point.
        const Vec2 from = at_;
        const int frames = std::max(1, static_cast<int>(seconds * 60.0f));
        for (int i = 1; i <= frames; ++i) {
            at_ = from + (world - from) * (static_cast<float>(i) / static_cast<float>(frames));
            Push(engine::PointerPhase::Move);
            world_.StepFrames(1);
        }
    }
    // Lifts at the last point reached; there is no position to pass.
    void Up() {
        Push(engine::PointerPhase::Up);
        world_.StepFrames(1);
    }

  private:
    void Push(engine::PointerPhase phase) {
        // Pointer events are in window coordinates, so the world point goes through the design
        // space first.
        const Vec2 window = world_.engine().GetSystem<engine::Screen>().DesignToWindow(
            Aquarium::WorldToDesign(at_));
        world_.engine().GetSystem<engine::EventSystem>().PushPointer(phase, 0, window);
    }
    World& world_;
    Vec2 at_{};
};

// The tool has to be active and have a collider. The result is its place at this moment, so it is
// asked for again after the tool has moved.
Vec2 GripOf(World& world, const char* tool) {
    return world.Find(tool)->GetComponent<engine::Collider2D>()->bounds().center();
}

// Tries two tools in their own phases. The resting place is compared with the local position,
// because the manager's spawn position is given relative to the tools' parent.
TEST_F(Cleaning, EveryToolLetGoAwayFromATargetGoesBackToTheTray) {
    const Vec2 tray = Manager().itemSpawnPosition;
    const Vec2 nowhere{-7.5f, -4.0f};  // below the tank, left of everything
    player.DragToolTo("PlayerObjects/FishNet", nowhere, 0.6f);
    world.Step(1.0f);
    EXPECT_NEAR((world.Find("PlayerObjects/FishNet")->transform().localPosition() - tray).Length(),
                0.0f, 1e-3f);
    // The net is used again from the tray, which also shows that it can still be picked up after a
    // drop that missed.
    player.NetFishOut();
    player.DragToolTo("PlayerObjects/WaterBucket", nowhere, 0.6f);
    world.Step(1.0f);
    EXPECT_NEAR(
        (world.Find("PlayerObjects/WaterBucket")->transform().localPosition() - tray).Length(),
        0.0f, 1e-3f);
}

// Needs a finger that stays down through the pour, as DragToolTo lets go at the end of each drag
// and would hide a tool that slipped away.
TEST_F(Cleaning, PouringIntoTheBucketKeepsTheToolInTheFinger) {
    player.NetFishOut();
    const char* tool = "PlayerObjects/WaterBucket";
    player.DragToolTo(tool, player.WorldOf("Tank"), 0.6f);
    // Time for the scoop to finish, since the pour can only be seen with a full bucket.
    world.Step(1.5f);
    ASSERT_TRUE(world.Find(tool)->GetComponent<Aquarium::WaterBucket>()->objectFull);
    HeldFinger finger(world);
    finger.Down(GripOf(world, tool));
    finger.MoveTo(player.WorldOf("PlayerObjects/Bucket"), 0.6f);
    finger.MoveTo(player.WorldOf("PlayerObjects/Bucket"), 1.5f);  // holding still: the pour
    EXPECT_FALSE(world.Find(tool)->GetComponent<Aquarium::WaterBucket>()->objectFull)
        << "poured into the bucket";
    EXPECT_TRUE(world.Find(tool)->GetComponent<Aquarium::WaterBucket>()->isHoldingItem)
        << "the bucket did not take the tool out of the finger";
    const Vec2 back = player.WorldOf("Tank");
    finger.MoveTo(back, 1.0f);
    // Half a second more at the same point lets the tool catch up with the finger before the
    // distance is measured. A tool dropped at the bucket would have stayed behind.
    finger.MoveTo(back, 0.5f);
    EXPECT_LT((GripOf(world, tool) - back).Length(), 0.5f) << "the tool came back with the finger";
    finger.Up();
}

// Not based on the fixture, whose SetUp loads the scene at once: the save file with the full purse
// has to be written before that.
TEST(CleaningReward, AtTheMostCoinsTheRewardStopsThereInsteadOfOverflowing) {
    World world{aquarium_test::AquariumContent};
    // The saved balance is the largest value a signed 32-bit integer holds, so adding ten to it
    // without a limit would overflow.
    aquarium_test::WriteFile(world.dataFolder() / "SavkeFile.dat",
                             aquarium_test::SaveStream(std::vector<std::int32_t>(20, 0),
                                                       {-1, -1, -1, -1, -1}, 2'147'483'647, true));
    ASSERT_TRUE(world.LoadScene("AquariumCleaning"));
    CleaningPlayer(world).PlayAll();
    ASSERT_TRUE(world.log.Contains("Game Over"));
    EXPECT_EQ(Aquarium::GlobalVariables::State(world.engine()).coins, Aquarium::kMaxCoins);
    const auto* text = world.engine()
                           .Find(
                               "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/"
                               "TextMessage")
                           ->GetComponent<engine::Text>();
    // The message still speaks of ten coins earned, while the total shown stays at the limit.
    EXPECT_EQ(text->text, "You have earned 10 coins. Now you have: " +
                              std::to_string(Aquarium::kMaxCoins) + " coins.");
}

// The spare tank is small: its fish meet a border every few seconds, often a corner.
TEST_F(Cleaning, FishInTheSpareTankStayInsideAndEachTurnIsLoggedOnce) {
    player.NetFishOut();
    for (auto& fish : Manager().fishes) {
        ASSERT_EQ(fish->transform().parent()->gameObject().name(), "HelpTank");
    }
    // Drops the lines from catching the fish, during which some may have turned in the big tank;
    // the count below must cover only the spare tank.
    world.log.Clear();
    std::map<const engine::GameObject*, int> framesOutside;
    std::map<const engine::GameObject*, float> facing;
    int turns = 0;
    // Three minutes at 60 frames per second, 10800 frames.
    for (int frame = 0; frame < 60 * 180; ++frame) {
        world.StepFrames(1);
        for (auto& fish : Manager().fishes) {
            const auto* swimming = fish->GetComponent<Aquarium::ObjectMovementScript>();
            const engine::Vec2 p = fish->transform().localPosition();
            const bool outside = p.x > swimming->rightBorder || p.x < swimming->leftBorder ||
                                 p.y > swimming->topBorder || p.y < swimming->botBorder;
            int& run = framesOutside[fish.Get()];
            // Counts frames outside in a row. In, out, in gives 0, 1, 0 and passes; a second frame
            // outside makes it 2 and fails.
            run = outside ? run + 1 : 0;
            ASSERT_LT(run, 2) << fish->name() << " outside its borders at frame " << frame << " ("
                              << p.x << ", " << p.y << ")";
            const float scale = fish->transform().localScale().x;
            // The first sight of a fish only stores its facing. After that each change counts as a
            // turn: -1, -1, 1 is one turn.
            auto [seen, first] = facing.try_emplace(fish.Get(), scale);
            turns += !first && seen->second != scale ? 1 : 0;
            seen->second = scale;
        }
    }
    const std::vector<std::string> lines = world.log.Lines();
    const auto redirected = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("redirected ");
    });
    EXPECT_GT(redirected, 0) << "three minutes in a small tank reach a side";
    // At most, not equal: a fish may turn without a border line, but a line must not come without
    // a turn.
    EXPECT_LE(redirected, turns) << "a border line without the fish turning";
}

// Sets the fish up by hand just past the right border, with a fixed rotation, facing and
// direction, so that one frame shows the whole reaction and chance plays no part.
TEST_F(Cleaning, AFishAtASideBorderIsPushedBackInAndTurnedAround) {
    engine::GameObject& fish = *Manager().fishes.front();
    auto* swimming = fish.GetComponent<Aquarium::ObjectMovementScript>();
    fish.transform().SetLocalPosition({swimming->rightBorder + 0.01f, 0.0f});
    fish.transform().SetLocalRotation(0.0f);
    fish.transform().SetLocalScale({-1.0f, 1.0f});
    swimming->translationVector = {-1.0f, 0.0f};
    world.StepFrames(1);
    EXPECT_LT(fish.transform().localPosition().x, swimming->rightBorder);
    EXPECT_EQ(fish.transform().localScale().x, 1.0f) << "turned around";
    EXPECT_TRUE(world.log.Contains("redirected Random"));
}

}  // namespace
