#include "launcher/scene_table.h"

#include "aquarium/aquarium_content.h"
#include "babysitter/babysitter_content.h"
#include "garden/garden_content.h"
#include "house/house_content.h"
#include "hub/hub_content.h"
#include "hub/scenes/hub_scenes.h"
#include "launcher/demo_scene.h"

const std::vector<engine::SceneTableRow>& ApplicationSceneTable() {
    static const std::vector<engine::SceneTableRow> table = {
        // hub and house
        {kSplashScene, 0, BuildSplashScene},
        {kMainScene, 1, BuildMainScene},
        {kHouseEntryScene, 2, BuildGameSplashScene},
        {kHouseMapScene, 3, BuildMapScene},
        {kHouseRoomScene, 4, BuildRoomScene},
        // the games' entry scenes
        {kGardenEntryScene, 5, BuildGardenSplashScene},
        {kBabySitterEntryScene, 6, BuildBabySitterSplashScene},
        {kAquariumEntryScene, 7, BuildAquariumSplashScene},
        {kDemoScene, 8, BuildDemoScene},
        // garden (20-99)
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
    };
    return table;
}
