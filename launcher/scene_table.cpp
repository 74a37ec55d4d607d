/*
 * Ties each scene name to a fixed build number and to the function that builds the scene.
 * RegisterAllContent hands the list to the engine's scene manager, and the tests walk it to load
 * the scenes one after another. Names come from the constants the hub and the games declare, so a
 * scene loaded through its constant can't differ in spelling from its row. Numbers rise from row
 * to row, with gaps between the blocks where new scenes fit.
 */
#include "launcher/scene_table.h"

#include "aquarium/aquarium_content.h"
#include "babysitter/babysitter_content.h"
#include "garden/garden_content.h"
#include "house/house_content.h"
#include "hub/hub_content.h"
#include "hub/scenes/hub_scenes.h"
#include "launcher/demo_scene.h"

// A row's number is written out, not taken from its place in the list, so inserting a row moves no
// other scene. For the same reason a build number is no index into this vector: position 9 holds
// the garden's home scene, whose number is 20.
const std::vector<engine::SceneTableRow>& ApplicationSceneTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. In the garden's level rows the name arrays count from 0 but the builders and numbers
    // count from 1: kCleaningGardenScenes[0] goes with builder 1 and number 30 + 1 = 31, and
    // kGardenDecorationScenes[5] with builder 6 and number 60 + 6 = 66. Change index, argument and
    // number together, or a name will open another level.
    static const std::vector<engine::SceneTableRow> table = {
        // hub and house
        {kSplashScene, 0, BuildSplashScene},
        {kMainScene, 1, BuildMainScene},
        {kHouseEntryScene, 2, BuildGameSplashScene},
        {kHouseMapScene, 3, BuildMapScene},
        {kHouseRoomScene, 4, BuildRoomScene},
        // the games' entry scenes
        {kGardenEntryScene, 5, CleaningGarden::BuildGardenSplashScene},
        {kBabySitterEntryScene, 6, BuildBabySitterSplashScene},
        {kAquariumEntryScene, 7, Aquarium::BuildAquariumSplashScene},
        {kDemoScene, 8, BuildDemoScene},
        // garden (20-99)
        {CleaningGarden::kGardenHomeScene, 20, CleaningGarden::BuildGardenHomeScene},
        {CleaningGarden::kGardenMapScene, 21, CleaningGarden::BuildGardenMapScene},
        {CleaningGarden::kGardenTransitionScene, 22, CleaningGarden::BuildGardenTransitionScene},
        {CleaningGarden::kGardeningFlowersScene, 23, CleaningGarden::BuildGardeningFlowersScene},
        {CleaningGarden::kGardenFlowerShopScene, 24, CleaningGarden::BuildGardenFlowerShopScene},
        {CleaningGarden::kGardenMemoryGameScene, 25, CleaningGarden::BuildGardenMemoryGameScene},
        {CleaningGarden::kGardenFruitSliceScene, 26, CleaningGarden::BuildGardenFruitSliceScene},
        {CleaningGarden::kCleaningGardenScenes[0], 31,
         CleaningGarden::CleaningGardenSceneBuilder(1)},
        {CleaningGarden::kCleaningGardenScenes[1], 32,
         CleaningGarden::CleaningGardenSceneBuilder(2)},
        {CleaningGarden::kCleaningGardenScenes[2], 33,
         CleaningGarden::CleaningGardenSceneBuilder(3)},
        {CleaningGarden::kCleaningGardenScenes[3], 34,
         CleaningGarden::CleaningGardenSceneBuilder(4)},
        {CleaningGarden::kCleaningGardenScenes[4], 35,
         CleaningGarden::CleaningGardenSceneBuilder(5)},
        {CleaningGarden::kCleaningGardenScenes[5], 36,
         CleaningGarden::CleaningGardenSceneBuilder(6)},
        {CleaningGarden::kGardenDecorationScenes[0], 61,
         CleaningGarden::GardenDecorationSceneBuilder(1)},
        {CleaningGarden::kGardenDecorationScenes[1], 62,
         CleaningGarden::GardenDecorationSceneBuilder(2)},
        {CleaningGarden::kGardenDecorationScenes[2], 63,
         CleaningGarden::GardenDecorationSceneBuilder(3)},
        {CleaningGarden::kGardenDecorationScenes[3], 64,
         CleaningGarden::GardenDecorationSceneBuilder(4)},
        {CleaningGarden::kGardenDecorationScenes[4], 65,
         CleaningGarden::GardenDecorationSceneBuilder(5)},
        {CleaningGarden::kGardenDecorationScenes[5], 66,
         CleaningGarden::GardenDecorationSceneBuilder(6)},
        // baby-sitter (100-119)
        {kBabySitterSelectScene, 100, BuildBabySitterSelectScene},
        {kBabySitterTransitionScene, 101, BuildBabySitterTransitionScene},
        {kBabySitterHomeScene, 102, BuildBabySitterHomeScene},
        {kBabySitterMinigame1Scene, 103, BuildBabySitterMinigame1Scene},
        {kBabySitterMinigame2Scene, 104, BuildBabySitterMinigame2Scene},
        {kBabySitterMinigame3Scene, 105, BuildBabySitterMinigame3Scene},
        {kBabySitterMinigame4Scene, 106, BuildBabySitterMinigame4Scene},
        {kBabySitterMinigame5AScene, 107, BuildBabySitterMinigame5AScene},
        {kBabySitterMinigame5BScene, 108, BuildBabySitterMinigame5BScene},
        {kBabySitterMinigame6Scene, 109, BuildBabySitterMinigame6Scene},
        {kBabySitterMinigame7Scene, 110, BuildBabySitterMinigame7Scene},
        {kBabySitterMinigame8Scene, 111, BuildBabySitterMinigame8Scene},
        // aquarium (120-139)
        {Aquarium::kAquariumMainScene, 120, Aquarium::BuildAquariumMainScene},
        {Aquarium::kAquariumCleaningScene, 121, Aquarium::BuildAquariumCleaningScene},
        {Aquarium::kAquariumDecorationScene, 122, Aquarium::BuildAquariumDecorationScene},
        {Aquarium::kAquariumDoctorScene, 123, Aquarium::BuildAquariumDoctorScene},
    };
    // Every caller shares this one list; whoever needs a changed table takes a copy first, as the
    // scene table test does.
    return table;
}
