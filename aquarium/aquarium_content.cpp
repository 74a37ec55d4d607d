/*
 * Hands one engine in turn to the functions that register the aquarium's sprites, sounds, scene
 * templates and autoplay bot.
 */
#include "aquarium/aquarium_content.h"

#include "aquarium/bot.h"
#include "aquarium/scenes/aquarium_art.h"
#include "aquarium/scenes/aquarium_scenes.h"
#include "aquarium/scenes/sounds.h"

void RegisterAquariumContent(engine::Engine& engine) {
    Aquarium::RegisterAquariumSprites(engine);
    Aquarium::RegisterAquariumSounds(engine);
    Aquarium::RegisterAquariumTemplates(engine);
    Aquarium::RegisterAquariumBot(engine);
}
