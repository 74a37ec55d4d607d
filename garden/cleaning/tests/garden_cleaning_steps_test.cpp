// The cleaning level's counting and steps: each finished tool is put away, the next tool with
// pieces left is offered (tools without pieces are skipped), the instruction follows the step and
// the last cobweb finishes the level.
#include <gtest/gtest.h>

#include <string>

#include "garden/back_to_map_on_click.h"
#include "garden/restart_button_on_click.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/tests/garden_test_world.h"
#include "kit/scenes/scene_kit.h"
#include "platform/testing/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::GameManager;
using CleaningGarden::ToolType;
using engine::testing::World;
using garden_testing::Manager;

// The hand has no entry because the scene builds no object for it. The first step is checked
// through the hint text and the rake that follows.
constexpr ToolType kTools[] = {ToolType::Rake,           ToolType::Broom,  ToolType::Clippers,
                               ToolType::CleaningLiquid, ToolType::Sponge, ToolType::Duster};

// A cleaning view with the tools container, the hint bubble and the level pop-ups.
void CleaningStepsScene(engine::Engine& engine) {
    CleaningGarden::GardenScene scene = CleaningGarden::BuildGardenSceneBase(engine);
    // Body holds both the tools and the hint bubble. The tests reach them by partial paths such as
    // "Tools/..." and "HintCloud/Text", so renaming an object here breaks the lookups in the
    // fixture.
    engine::GameObject& body = engine::CreateUIObject(engine, "Body", &scene.canvas->transform());
    engine::GameObject& tools = engine::CreateUIObject(engine, "Tools", &body.transform());
    tools.SetTag("Tools");
    for (ToolType tool : kTools) {
        // Each tool takes its name from ToolTypeName, which ToolShown also uses to build its path.
        // All of them start inactive, so a tool that is found later was switched on by the level's
        // own steps.
        engine::CreateUIObject(engine, std::string(CleaningGarden::ToolTypeName(tool)),
                               &tools.transform())
            .SetActive(false);
    }
    engine::GameObject& hint = engine::CreateUIObject(engine, "HintCloud", &body.transform());
    engine::CreateUIObject(engine, "Text", &hint.transform()).AddComponent<engine::Text>();
    engine::GameObject& toMap =
        CleaningGarden::AddHandler<CleaningGarden::BackToMapOnClick>(engine, "BackToMap");
    engine::GameObject& restart =
        CleaningGarden::AddHandler<CleaningGarden::RestartButtonOnClick>(engine, "Restart");
    CleaningGarden::BuildLevelPopUps(scene, toMap, restart);
    CleaningGarden::FinishGardenScene(scene);
}

// Runs a small hand-built scene with known counts, so the tests can drive the steps through
// RegisterAction alone, without pointer input or real pieces of mess. GoogleTest builds a new
// fixture for each test, so each one gets its own World.
class CleaningSteps : public ::testing::Test {
  protected:
    // The map is loaded first, then the level data and numbers are written, and only then is
    // CleaningSteps loaded, since that load has to find them in place. A failed ASSERT here keeps
    // the test body from running.
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("CleaningGardenMap"));
        // Leaves 2, no swept dirt, one branch, one stain with its foam, one cobweb, one bag.
        Manager(world).cleaningGardenLevels[0] = {
            1, 2, 1, 1, 1, 1, 0, {"hand", "rake", "broom", "clip", "spray", "wipe", "dust"}};
        Manager(world).levelType = CleaningGarden::LevelType::CleaningGarden;
        Manager(world).levelNumber = 1;
        Manager(world).mapLevelNumber = 1;
        Manager(world).RegisterOnSceneLoaded();
        ASSERT_TRUE(world.LoadScene("CleaningSteps"));
    }
    // Relies on Find passing over inactive objects: a tool that exists but is put away counts as
    // not shown.
    bool ToolShown(ToolType tool) {
        return world.Find("Tools/" + std::string(CleaningGarden::ToolTypeName(tool))) != nullptr;
    }
    std::string Hint() { return world.Find("HintCloud/Text")->GetComponent<engine::Text>()->text; }

    // The options are built by a lambda called on the spot, so the extra scene is registered as
    // part of constructing the World, before SetUp loads anything. Assigning registerContent
    // replaces the previous callback, which is why GardenContent is called inside it to keep the
    // ordinary garden scenes available.
    World world{[] {
        engine::testing::WorldOptions options = garden_testing::GardenWorldOptions();
        options.registerContent = [](engine::Engine& engine) {
            garden_testing::GardenContent(engine);
            engine.scenes().Register("CleaningSteps", CleaningStepsScene);
        };
        return options;
    }()};
};

TEST_F(CleaningSteps, ToolsWithoutPiecesAreSkippedAndTheLastCobwebFinishesTheLevel) {
    EXPECT_EQ(Hint(), "hand");
    // There is one bag, so a single action ends the hand's step and moves on to the rake,
    // instruction 1.
    Manager(world).RegisterAction(ToolType::Hand);
    EXPECT_TRUE(ToolShown(ToolType::Rake));
    EXPECT_EQ(Manager(world).currentInstructionIndex, 1);
    EXPECT_EQ(Hint(), "rake");

    Manager(world).RegisterAction(ToolType::Rake);
    EXPECT_TRUE(ToolShown(ToolType::Rake)) << "one leaf still to rake";
    // The second of the two leaves ends the raking. The broom has nothing to sweep, so the index
    // jumps from 1 to 3 and the clippers come out in the same call.
    Manager(world).RegisterAction(ToolType::Rake);
    EXPECT_FALSE(ToolShown(ToolType::Rake));
    EXPECT_FALSE(ToolShown(ToolType::Broom));
    EXPECT_TRUE(ToolShown(ToolType::Clippers));
    EXPECT_EQ(Manager(world).currentInstructionIndex, 3);
    EXPECT_EQ(Hint(), "clip");

    // One branch, one stain and one foam are left, so one action for each tool, in step order,
    // leads to the duster.
    for (ToolType tool : {ToolType::Clippers, ToolType::CleaningLiquid, ToolType::Sponge}) {
        Manager(world).RegisterAction(tool);
    }
    EXPECT_TRUE(ToolShown(ToolType::Duster));
    EXPECT_EQ(Hint(), "dust");
    // Checked just before the last action, so the pop-up seen afterwards can only come from the
    // cobweb.
    EXPECT_FALSE(garden_testing::PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    Manager(world).RegisterAction(ToolType::Duster);
    world.Step(0.2f);
    EXPECT_TRUE(garden_testing::PopUpShown(world, "PopUpLevelCompleteGardenDecoration"));
    EXPECT_EQ(world.preferences().GetString("CGTut"), "true")
        << "cleaning level 1 passes the tutorial";
    // The finished level is stored as its number followed by a comma.
    EXPECT_EQ(world.preferences().GetString("Finished"), "1,");
}

TEST_F(CleaningSteps, OnlyTheFirstCleaningLevelPassesTheTutorial) {
    // Changed after the scene has loaded as level 1, while mapLevelNumber stays 1, so the tutorial
    // key has to depend on levelNumber at the moment the level ends.
    Manager(world).levelNumber = 2;
    // Overwrites the counts of the running level, since editing cleaningGardenLevels now would
    // come after the load that SetUp has already done. A single piece remains, so one action is
    // enough to empty the level.
    Manager(world).currentCGLevel = {0, 0, 0, 1, 0, 0, 0, {}};
    Manager(world).RegisterAction(ToolType::Duster);
    EXPECT_FALSE(world.preferences().HasKey("CGTut"));
    EXPECT_EQ(Manager(world).LeftOfTrashType(ToolType::Duster), 0);
}

}  // namespace
