/*
 * Fills an engine from the one application scene table, either whole with the content of the hub
 * and the games, or cut down to the hub's part, so a row changed there reaches both.
 */
#include "launcher/content.h"

#include "aquarium/aquarium_content.h"
#include "babysitter/babysitter_content.h"
#include "crossad/crossad_content.h"
#include "garden/garden_content.h"
#include "house/house_content.h"
#include "hub/hub_content.h"
#include "launcher/scene_table.h"
#include "platform/core/engine.h"

// A new game needs its rows in the table and also its own content call here.
void RegisterAllContent(engine::Engine& engine) {
    engine.scenes().RegisterTable(ApplicationSceneTable());
    RegisterHubContent(engine);
    RegisterHouseMapContent(engine);
    RegisterHouseRoomContent(engine);
    RegisterCrossAdContent(engine);
    RegisterBabySitterContent(engine);
    RegisterGardenContent(engine);
    RegisterAquariumContent(engine);
}

void RegisterHubScenesAndContent(engine::Engine& engine) {
    for (const engine::SceneTableRow& row : ApplicationSceneTable()) {
        // Rows with other names are skipped silently, so a one-game run must register that game's
        // scenes itself.
        if (row.name == kSplashScene || row.name == kMainScene || row.name == kHouseEntryScene) {
            engine.scenes().Register(row.name, row.buildIndex, row.builder);
        }
    }
    RegisterHubContent(engine);
}
