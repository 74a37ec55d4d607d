#include "aquarium/aquarium_content.h"

#include "aquarium/aquarium_template.h"
#include "hub/scenes/scene_kit.h"
#include "platform/render/art_kit.h"

void BuildAquariumSplashScene(engine::Engine& e) {
    BuildPlaceholderScene(e,
                          {.emoji = "\xF0\x9F\x90\xA0",       // 🐠
                           .leftEmoji = "\xF0\x9F\x90\x99",   // 🐙
                           .rightEmoji = "\xF0\x9F\x90\xA2",  // 🐢
                           .top = engine::palette::kWaterLight,
                           .bottom = engine::palette::kWaterDeep},
                          Aquarium::AquariumTemplateParts());
}
