#include "launcher/content.h"

#include "aquarium/aquarium_content.h"
#include "babysitter/babysitter_content.h"
#include "crossad/crossad_content.h"
#include "garden/garden_content.h"
#include "house/house_content.h"
#include "hub/hub_content.h"
#include "launcher/demo_scene.h"

void RegisterAllContent(engine::Engine& engine) {
    RegisterHubContent(engine);
    RegisterHouseMapContent(engine);
    RegisterHouseRoomContent(engine);
    RegisterGardenContent(engine);
    RegisterBabySitterContent(engine);
    RegisterAquariumContent(engine);
    RegisterDemoScene(engine);
    // Last: the placements' scene lists follow the build numbers registered above.
    RegisterCrossAdContent(engine);
}
