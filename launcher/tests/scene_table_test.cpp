// The application's scene table: every scene a game loads is in it at one fixed number, and a new
// row moves no other scene's number.
#include "launcher/scene_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "aquarium/aquarium_content.h"
#include "babysitter/babysitter_content.h"
#include "garden/garden_content.h"
#include "house/house_content.h"
#include "hub/hub_content.h"
#include "launcher/content.h"
#include "launcher/demo_scene.h"
#include "platform/testing/world.h"

namespace {

// The scenes the games name when they load one (their scene-name constants).
const std::set<std::string>& ScenesTheGamesLoad() {
    // Filled once by a lambda called on the spot, which lets the set be const. The single names
    // are listed by hand: a new scene constant has to be added here too, or its absence from the
    // table goes unnoticed.
    static const std::set<std::string> names = [] {
        std::set<std::string> loaded = {
            kSplashScene,
            kMainScene,
            kHouseEntryScene,
            kHouseMapScene,
            kHouseRoomScene,
            kGardenEntryScene,
            kBabySitterEntryScene,
            kAquariumEntryScene,
            kDemoScene,
            // baby-sitter
            kBabySitterSelectScene,
            kBabySitterTransitionScene,
            kBabySitterHomeScene,
            kBabySitterMinigame1Scene,
            kBabySitterMinigame2Scene,
            kBabySitterMinigame3Scene,
            kBabySitterMinigame4Scene,
            kBabySitterMinigame5AScene,
            kBabySitterMinigame5BScene,
            kBabySitterMinigame6Scene,
            kBabySitterMinigame7Scene,
            kBabySitterMinigame8Scene,
            // aquarium
            Aquarium::kAquariumMainScene,
            Aquarium::kAquariumCleaningScene,
            Aquarium::kAquariumDecorationScene,
            Aquarium::kAquariumDoctorScene,
            // garden
            CleaningGarden::kGardenHomeScene,
            CleaningGarden::kGardenMapScene,
            CleaningGarden::kGardenTransitionScene,
            CleaningGarden::kGardeningFlowersScene,
            CleaningGarden::kGardenFlowerShopScene,
            CleaningGarden::kGardenMemoryGameScene,
            CleaningGarden::kGardenFruitSliceScene,
        };
        // Levels are read from the games' own arrays, so one added there is expected in the table
        // without a change here.
        for (const char* level : CleaningGarden::kCleaningGardenScenes) {
            loaded.insert(level);
        }
        for (const char* level : CleaningGarden::kGardenDecorationScenes) {
            loaded.insert(level);
        }
        return loaded;
    }();
    return names;
}

// Turns the manager's number-to-name lookup round. It tries every number below the count and skips
// those with an empty name, such as the free 9 to 19. A name found twice keeps only its later
// number.
std::map<std::string, int> NumbersOf(const engine::SceneManager& scenes) {
    std::map<std::string, int> numbers;
    for (int index = 0; index < scenes.sceneCountInBuildSettings(); ++index) {
        if (const std::string name = scenes.NameAt(index); !name.empty()) {
            numbers[name] = index;
        }
    }
    return numbers;
}

TEST(SceneTable, EveryLoadedSceneHasOneNumberAndTheHubComesFirst) {
    engine::Engine engine;
    ASSERT_TRUE(engine.scenes().RegisterTable(ApplicationSceneTable()));
    const std::map<std::string, int> numbers = NumbersOf(engine.scenes());
    // Catches duplicates: two rows with the same name share one map entry, and a number can give
    // back only one name, so either case leaves the map smaller than the table.
    EXPECT_EQ(numbers.size(), ApplicationSceneTable().size());
    // Checked in one direction only: the table may hold scenes that this set doesn't name.
    for (const std::string& name : ScenesTheGamesLoad()) {
        EXPECT_TRUE(numbers.contains(name)) << name << " is loaded by a game but not in the table";
    }
    // The hub's two numbers are pinned to exact values because the splash loads the main scene as
    // number 1.
    EXPECT_EQ(engine.scenes().NameAt(0), kSplashScene);
    EXPECT_EQ(engine.scenes().NameAt(1), kMainScene);
    for (const engine::SceneTableRow& row : ApplicationSceneTable()) {
        EXPECT_TRUE(row.builder) << row.name << " has no builder";
    }
}

TEST(SceneTable, AddingASceneLeavesEveryOtherNumberUnchanged) {
    engine::Engine engine;
    ASSERT_TRUE(engine.scenes().RegisterTable(ApplicationSceneTable()));
    const std::map<std::string, int> before = NumbersOf(engine.scenes());

    // A copy, since the application's own table is const and shared.
    std::vector<engine::SceneTableRow> grown = ApplicationSceneTable();
    // Placed between the rows numbered 2 and 3 but given the free number 19. If numbers followed
    // position, each row from "3" on would shift by one and the comparison below would fail.
    grown.insert(grown.begin() + 3, {"NewScene", 19, [](engine::Engine&) {}});
    // A second engine registers the grown table from scratch, with nothing left over from the
    // first.
    engine::Engine other;
    ASSERT_TRUE(other.scenes().RegisterTable(grown));
    std::map<std::string, int> after = NumbersOf(other.scenes());
    EXPECT_EQ(after.at("NewScene"), 19);
    // With the new scene taken out, the maps must match in full, so a lost scene fails the test
    // just as a moved number does.
    after.erase("NewScene");
    EXPECT_EQ(after, before);
}

// One engine visits every scene in turn, as a player moving through the games would, so the
// pictures scenes share are drawn once.
TEST(SceneTable, EverySceneBuildsWithoutAnUnknownSceneOrMissingObject) {
    engine::testing::World world(RegisterAllContent);
    for (const engine::SceneTableRow& row : ApplicationSceneTable()) {
        SCOPED_TRACE(row.name);
        // Cleared before the load, so the checks see what this scene logs while it is built and
        // run, and no message from the scene before it.
        world.log.Clear();
        ASSERT_TRUE(world.LoadScene(row.name));
        // A quarter of a second lets lookups made after the build, in the scene's first frames,
        // leave their messages as well.
        world.Step(0.25f);
        EXPECT_FALSE(world.log.Contains("couldn't be loaded")) << row.name;
        EXPECT_FALSE(world.log.Contains("not found")) << row.name;
    }
}

}  // namespace
