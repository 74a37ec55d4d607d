// The cleaning gardens played through pointer input: every garden of the map won by a finger
// alone, its table counters matching its pieces, and the rules a child meets on the way: loose
// trash into the bin (or back when dropped beside it), three rake passes per leaf, the spray's
// foam and the sponge, one branch per clippers pass, a tool on the wrong mess, a skipped tool,
// the tutorial of the first garden and a pop-up that stops play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "garden/cleaning/tests/cleaning_player.h"
#include "garden/cleaning/trash_drag.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/level_design.h"
#include "garden/tests/garden_test_world.h"
#include "garden/tests/garden_touch.h"
#include "garden/tool_drag.h"
#include "platform/anim/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::GameManager;
using CleaningGarden::ToolType;
using CleaningGarden::TrashType;
using engine::GameObject;
using engine::Vec2;
using engine::testing::World;
using garden_testing::Manager;
using garden_testing::PopUpShown;
using garden_testing::Touch;

// Plays whole cleaning scenes with a simulated finger and checks what the child would see and what
// the manager counts. The fixture opens a level the way the map does, and its helpers turn object
// names into touch points, so the tests hold no fixed positions of pieces. Tools appear only when
// their step comes, so a test about a later tool first plays the earlier steps in order. A
// separate parameterised test wins each cleaning level found on the map, in a world of its own.
constexpr const char* kComplete = "PopUpLevelCompleteGardenDecoration";

class CleaningLevel : public ::testing::Test {
  protected:
    // Opens cleaning level `level` as the map does (map position `map`).
    void Open(int level, int map) {
        // The map scene comes first, and the manager is told the level before the level scene
        // loads, since it prepares the level on that load. A failed ASSERT leaves only this
        // function; the calling test goes on.
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        GameManager& manager = Manager(world);
        manager.levelType = CleaningGarden::LevelType::CleaningGarden;
        manager.levelNumber = level;
        manager.mapLevelNumber = map;
        manager.RegisterOnSceneLoaded();
        ASSERT_TRUE(world.LoadScene("CleaningGarden" + std::to_string(level)));
        world.Step(0.2f);
    }
    GameObject& Object(const std::string& name) {
        // Inactive objects are found too, because tools, foam and binned trash are hidden rather
        // than absent.
        GameObject* object = world.engine().FindIncludingInactive(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    Vec2 At(const std::string& name) {
        // Reads the current place in the units the finger uses, so a call during a drag gives the
        // carried position. Tests that need the resting place store it beforehand.
        return garden_testing::DesignOf(world, Object(name).transform().position());
    }
    float Alpha(const std::string& name) {
        return Object(name).GetComponent<engine::SpriteRenderer>()->color.a;
    }
    int Left(ToolType tool) { return Manager(world).LeftOfTrashType(tool); }
    std::string Hint() {
        // The text is disabled and drawn as a picture, but it still holds the name of the current
        // step.
        return Object("HintCloud/Instruction").GetComponent<engine::Text>()->text;
    }
    // One pass of `tool` from its place onto `piece`, and the release there.
    void Stroke(const std::string& tool, const std::string& piece) {
        touch.Drag(At(tool), At(piece));
    }
    // Bins every piece of loose trash with the finger.
    void BinAllTrash() {
        // Stops at the first number never used: with two pieces it tries Trash1 and Trash2 and
        // ends at Trash3. Binned pieces are only hidden, so they do not end the loop early; the
        // check inside skips them.
        for (int i = 1; world.engine().FindIncludingInactive("Trash" + std::to_string(i)); ++i) {
            const std::string name = "Trash" + std::to_string(i);
            if (Object(name).activeSelf()) {
                touch.Drag(At(name), At("TrashBin"));
            }
        }
    }
    // Finishes one piece with all its passes before the next. The tool must already be out, and
    // `passes` must fit the mess: three for leaves, dust and foam, one for branches.
    void CleanAll(const std::string& tool, const std::string& kind, int passes) {
        for (int i = 1; world.engine().FindIncludingInactive(kind + std::to_string(i)); ++i) {
            for (int pass = 0; pass < passes; ++pass) {
                Stroke(tool, kind + std::to_string(i));
            }
        }
    }
    std::string Motion(const std::string& tool) {
        return Object(tool).GetComponent<engine::Animator>()->currentStateName();
    }

    World world{garden_testing::GardenWorldOptions()};
    Touch touch{world};
};

// Each cleaning level of the map, opened from its map position and won by the finger alone.
class CleaningLevelWon : public ::testing::TestWithParam<int> {};

TEST_P(CleaningLevelWon, ByTheFingerAlone) {
    const int position = GetParam();
    // The parameter is the map position, counted from 1; the cleaning level to load is a different
    // number, taken from the entry.
    const CleaningGarden::MapLevelDef& entry =
        CleaningGarden::GardenMapLevels()[static_cast<std::size_t>(position - 1)];
    ASSERT_EQ(entry.levelType, CleaningGarden::LevelType::CleaningGarden);
    const int level = entry.levelToLoad;
    World world(garden_testing::GardenWorldOptions());
    ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
    GameManager& manager = Manager(world);
    manager.levelType = CleaningGarden::LevelType::CleaningGarden;
    manager.levelNumber = level;
    manager.mapLevelNumber = position;
    manager.RegisterOnSceneLoaded();
    ASSERT_TRUE(world.LoadScene("CleaningGarden" + std::to_string(level)));

    ASSERT_TRUE(garden_testing::CleanTheGarden(world.engine()));
    // Gives the pop-up a moment to appear after the last piece.
    world.Step(0.3f);
    EXPECT_TRUE(PopUpShown(world, kComplete));
    for (ToolType tool : {ToolType::Hand, ToolType::Rake, ToolType::Broom, ToolType::Clippers,
                          ToolType::CleaningLiquid, ToolType::Sponge, ToolType::Duster}) {
        EXPECT_EQ(manager.LeftOfTrashType(tool), 0) << CleaningGarden::ToolTypeName(tool);
    }
    // Only the clipped branches stay, clipped.
    for (engine::Transform* child : world.engine().Find("Removable")->transform().children()) {
        GameObject& piece = child->gameObject();
        if (piece.name().starts_with("Branch") && piece.activeSelf()) {
            EXPECT_EQ(piece.GetComponent<engine::Animator>()->currentStateName(), "Clipped");
        } else {
            EXPECT_FALSE(piece.activeSelf()) << piece.name();
        }
    }
    EXPECT_NE(world.preferences().GetString("Finished").find(std::to_string(position) + ","),
              std::string::npos);
    // Compares both ways: level 1 must store the passed tutorial, and the other levels must not.
    EXPECT_EQ(world.preferences().GetString("CGTut") == "true", level == 1)
        << "only the first cleaning garden passes the tutorial";
}

// Collects the positions from the map's table, so a cleaning level added there is played without a
// change here. It needs no world, because the parameters are gathered before any test runs.
std::vector<int> CleaningMapPositions() {
    std::vector<int> positions;
    const std::vector<CleaningGarden::MapLevelDef>& map = CleaningGarden::GardenMapLevels();
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i].levelType == CleaningGarden::LevelType::CleaningGarden) {
            positions.push_back(static_cast<int>(i) + 1);
        }
    }
    return positions;
}

INSTANTIATE_TEST_SUITE_P(EveryCleaningLevelOfTheMap, CleaningLevelWon,
                         ::testing::ValuesIn(CleaningMapPositions()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names the case after its map position, so position 17 reads
                             // "MapLevel17"; the names must be unique and made of letters, digits
                             // or underscores.
                             return "MapLevel" + std::to_string(info.param);
                         });

TEST_F(CleaningLevel, EachGardensCountersMatchItsPiecesAndItHasACobweb) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE("cleaning level " + std::to_string(level));
        Open(level, 1);
        // One slot per TrashType number, started afresh for each garden. A new type numbered 8 or
        // higher would need a larger array.
        int count[8] = {};
        for (engine::Transform* child : world.engine().Find("Removable")->transform().children()) {
            // Glows carry no TrashDrag and are passed over, while hidden foams are counted. A step
            // ends when its counter reaches zero, so a table entry above the real number would
            // leave a step that cannot be finished.
            if (const auto* piece = child->gameObject().GetComponent<CleaningGarden::TrashDrag>()) {
                ++count[static_cast<int>(piece->trashType)];
            }
        }
        const CleaningGarden::CleaningGardenLevel& entry =
            Manager(world).cleaningGardenLevels[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(count[static_cast<int>(TrashType::DraggableTrash)], entry.numberOfTrash);
        EXPECT_EQ(count[static_cast<int>(TrashType::Rakeable)], entry.numberOfLeaves);
        EXPECT_EQ(count[static_cast<int>(TrashType::Broomable)], entry.numberOfBroomable);
        EXPECT_EQ(count[static_cast<int>(TrashType::Clippable)], entry.numberOfBranches);
        EXPECT_EQ(count[static_cast<int>(TrashType::Dirt)], entry.numberOfStains);
        EXPECT_EQ(count[static_cast<int>(TrashType::Foam)], entry.numberOfFoams);
        EXPECT_EQ(count[static_cast<int>(TrashType::Dustable)], entry.numberOfWebs);
        EXPECT_GE(entry.numberOfWebs, 1);
    }
}

TEST_F(CleaningLevel, LooseTrashGoesIntoTheBinOrBackWhenDroppedBesideIt) {
    Open(1, 1);
    // Taken before the first drag and used again for the second, which works only if the piece
    // really went back.
    const Vec2 home = At("Trash1");
    // Beside the bin, on the lawn: back where it lay, nothing counted.
    touch.Drag(home, At("TrashBin") + Vec2{500.0f, 200.0f});
    EXPECT_TRUE(Shown("Trash1"));
    EXPECT_NEAR(At("Trash1").x, home.x, 0.5f);
    EXPECT_NEAR(At("Trash1").y, home.y, 0.5f);
    EXPECT_EQ(Left(ToolType::Hand), 2);
    EXPECT_TRUE(Shown("HintCloud")) << "the hint comes back after a release";

    // A little off the bin's middle still lands in it.
    touch.Drag(home, At("TrashBin") + Vec2{120.0f, 110.0f});
    // The bin's touch is 3.4 world units wide, so it reaches about 184 design pixels from its
    // middle. An offset of 120 and 110 is inside; the earlier 500 was far outside.
    EXPECT_FALSE(Shown("Trash1"));
    EXPECT_EQ(Left(ToolType::Hand), 1);
    EXPECT_TRUE(world.log.Contains("OnDropTrashBin"));
    // The bin shows the very picture of the piece dropped into it.
    EXPECT_EQ(Object("DroppedPiece").GetComponent<engine::SpriteRenderer>()->sprite,
              Object("Trash1").GetComponent<engine::SpriteRenderer>()->sprite);
    // Checked straight after the drop, since the state lasts only half a second before the bin is
    // idle again.
    EXPECT_EQ(Object("TrashBin").GetComponent<engine::Animator>()->currentStateName(), "Drop");

    // Carried up past the drag limit it stays below it, and still goes back when let go.
    touch.Down(At("Trash2"));
    // A first short move starts the drag; the next one jumps to the height of 1060 at once, so the
    // limit has to hold against a sudden move as well.
    touch.MoveTo(At("Trash2") + Vec2{0.0f, 150.0f});
    touch.MoveTo({At("Trash2").x, 1060.0f}, 1);
    EXPECT_LT(Object("Trash2").transform().position().y,
              Object("Canvas/DragLimit").transform().position().y);
    touch.Up();
    EXPECT_TRUE(Shown("Trash2"));
    EXPECT_EQ(Left(ToolType::Hand), 1);

    // A leaf cannot be picked up by hand.
    const Vec2 leaf = At("Leaf1");
    touch.Down(leaf);
    touch.MoveTo(leaf + Vec2{200.0f, 100.0f});
    EXPECT_NEAR(At("Leaf1").x, leaf.x, 0.5f);
    touch.Up();
    // The try must not leave the leaf registered as the piece in hand.
    EXPECT_EQ(CleaningGarden::TrashDrag::trashBeingDragged(world.engine()).Get(), nullptr);

    // The last piece: the rake comes out.
    EXPECT_FALSE(Shown("Tools/Rake"));
    // Two pieces lay here and one is binned, so this drop brings the counter to zero and opens the
    // next step.
    touch.Drag(At("Trash2"), At("TrashBin"));
    EXPECT_TRUE(Shown("Tools/Rake"));
    EXPECT_EQ(Hint(), "rake");
}

TEST_F(CleaningLevel, ThreeRakePassesTakeOneLeafAndAToolOnTheWrongMessDoesNothing) {
    Open(1, 1);
    BinAllTrash();
    ASSERT_TRUE(Shown("Tools/Rake"));
    // The rake over a stain: nothing.
    Stroke("Tools/Rake", "Stain1");
    // A leaf would have faded by 0.35 on such a pass; the stain keeps its full alpha and its
    // count.
    EXPECT_FLOAT_EQ(Alpha("Stain1"), 1.0f);
    EXPECT_EQ(Left(ToolType::CleaningLiquid), 1);

    // Each pass takes 0.35 of the alpha: 1, then 0.65, then 0.3. The third would go below zero,
    // and that is when the leaf disappears and is counted.
    const float expected[] = {0.65f, 0.3f};
    for (float alpha : expected) {
        Stroke("Tools/Rake", "Leaf1");
        EXPECT_NEAR(Alpha("Leaf1"), alpha, 1e-4f);
        EXPECT_EQ(Motion("Tools/Rake"), "Motion") << "the rake rakes on every pass";
        EXPECT_EQ(Left(ToolType::Rake), 3);
        // Longer than the 0.36 seconds of the swing, so the rake is idle again and the next check
        // sees a new swing, not the old one.
        world.Step(0.5f);
    }
    Stroke("Tools/Rake", "Leaf1");
    EXPECT_EQ(Motion("Tools/Rake"), "Motion");
    EXPECT_FALSE(Shown("Leaf1"));
    EXPECT_EQ(Left(ToolType::Rake), 2) << "exactly one leaf";
    // Back where it was picked up.
    EXPECT_NEAR(At("Tools/Rake").x, At("ToolSpot").x, 1.0f);
}

TEST_F(CleaningLevel, SprayingShowsTheFoamAtOnceCountsTheStainASecondLaterAndTheSpongeWipesIt) {
    Open(1, 1);
    BinAllTrash();
    CleanAll("Tools/Rake", "Leaf", 3);
    CleanAll("Tools/Broom", "Dust", 3);
    CleanAll("Tools/Clippers", "Branch", 1);
    world.Step(0.6f);
    ASSERT_TRUE(Shown("Tools/CleaningLiquid"));
    EXPECT_EQ(Hint(), "spray");

    touch.Down(At("Tools/CleaningLiquid"));
    touch.MoveTo(At("Stain1"));
    // The foam shows while the finger is still down, and the stain stays visible and uncounted for
    // now.
    EXPECT_TRUE(Shown("Foam1"));
    EXPECT_TRUE(Shown("Stain1"));
    EXPECT_EQ(Left(ToolType::CleaningLiquid), 1);
    const Vec2 held = At("Tools/CleaningLiquid");
    touch.MoveTo(At("Stain1") + Vec2{300.0f, 0.0f});
    EXPECT_NEAR(At("Tools/CleaningLiquid").x, held.x, 0.5f) << "the spray holds still";
    touch.Up();
    // After 0.6 seconds the stain is not yet counted; another 0.5 passes the full second, and the
    // stain and the spray both go.
    world.Step(0.6f);
    EXPECT_EQ(Left(ToolType::CleaningLiquid), 1);
    world.Step(0.5f);
    EXPECT_FALSE(Shown("Stain1"));
    EXPECT_FALSE(Shown("Tools/CleaningLiquid"));
    ASSERT_TRUE(Shown("Tools/Sponge"));
    EXPECT_EQ(Hint(), "wipe");
    // The spray was hidden by the level, so it must not remain registered as the tool in hand, or
    // the sponge could not be picked up properly.
    EXPECT_EQ(CleaningGarden::ToolDrag::toolBeingDragged(world.engine()).Get(), nullptr);

    CleanAll("Tools/Sponge", "Foam", 3);
    EXPECT_FALSE(Shown("Foam1"));
    EXPECT_EQ(Left(ToolType::Sponge), 0);
    EXPECT_TRUE(Shown("Tools/Duster"));
    EXPECT_EQ(Hint(), "dust");
}

TEST_F(CleaningLevel, OneClippersPassOverTwoBranchesClipsOnlyTheFirst) {
    Open(5, 17);  // the patio has three branches
    BinAllTrash();
    CleanAll("Tools/Rake", "Leaf", 3);
    CleanAll("Tools/Broom", "Dust", 3);
    ASSERT_TRUE(Shown("Tools/Clippers"));
    auto state = [this](const std::string& branch) {
        return Object(branch).GetComponent<engine::Animator>()->currentStateName();
    };
    // Branch1 and Branch3 are passed within a quarter of a second.
    touch.Down(At("Tools/Clippers"));
    touch.MoveTo(At("Branch1"), 4);
    touch.MoveTo(At("Branch3"), 6);
    world.StepFrames(2);
    // Both branches were crossed in one stroke, but only the first counts, so three becomes two.
    EXPECT_EQ(state("Branch1"), "Clipped");
    EXPECT_EQ(state("Branch3"), "New State");
    EXPECT_EQ(Left(ToolType::Clippers), 2);
    touch.Up();
    // Once the clippers are ready again a pass clips the next one; the clipped one only fades.
    world.Step(0.6f);
    // The wait lets the clippers get ready; this stroke brings the count from two to one. The last
    // stroke goes over Branch1 again and must leave it at one.
    Stroke("Tools/Clippers", "Branch3");
    EXPECT_EQ(state("Branch3"), "Clipped");
    world.Step(0.6f);
    Stroke("Tools/Clippers", "Branch1");
    EXPECT_EQ(Left(ToolType::Clippers), 1) << "a clipped branch is counted once";
}

TEST_F(CleaningLevel, AGardenWithoutSweepingSkipsTheBroom) {
    Open(3, 9);  // the pond
    BinAllTrash();
    // Index 0 is the loose trash and 1 the rake. With no dust to sweep the level goes from 1
    // straight to 3, the clippers, and the broom at 2 never comes out.
    EXPECT_EQ(Manager(world).currentInstructionIndex, 1);
    CleanAll("Tools/Rake", "Leaf", 3);
    EXPECT_FALSE(Shown("Tools/Broom"));
    EXPECT_TRUE(Shown("Tools/Clippers"));
    EXPECT_EQ(Manager(world).currentInstructionIndex, 3);
    EXPECT_EQ(Hint(), "clip");
}

TEST_F(CleaningLevel, TheFirstGardensTutorialHandShowsEachStepAndStopsWhileTheChildPlays) {
    Open(1, 1);
    const std::string hand = "CleaningGardenView/AnimationHolder/Body/Tutorial";
    // Fetches the animator anew at each use, so every check reads its present state.
    auto tutorial = [&] { return Object(hand).GetComponent<engine::Animator>(); };
    EXPECT_EQ(tutorial()->currentStateName(), "hand");
    EXPECT_TRUE(Shown(hand + "/Hand"));
    // Each piece picked up stops the hand, also when it is already stopped.
    for (int i = 0; i < 2; ++i) {
        touch.Down(At("Trash1"));
        touch.MoveTo(At("Trash1") + Vec2{100.0f, 100.0f});
        world.StepFrames(2);
        EXPECT_FALSE(Shown(hand + "/Hand"));
        touch.Up();
    }
    BinAllTrash();
    world.StepFrames(3);
    EXPECT_EQ(tutorial()->currentStateName(), "rake") << "the next step is shown";
    EXPECT_TRUE(Shown(hand + "/Hand"));
}

TEST_F(CleaningLevel, APopUpOverTheGardenStopsPlay) {
    Open(1, 1);
    // The back key opens the question whether to leave, and the wait lets it come up fully.
    world.Back();
    world.Step(0.5f);
    ASSERT_TRUE(PopUpShown(world, "PopUpDialogBackToMap"));
    const Vec2 home = At("Trash1");
    touch.Drag(home, At("TrashBin"));
    EXPECT_TRUE(Shown("Trash1"));
    // The same drag would bin the piece in open play; under the pop-up the count stays at two.
    EXPECT_EQ(Left(ToolType::Hand), 2);
}

}  // namespace
