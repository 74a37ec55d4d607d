#include "garden/garden_content.h"

#include "garden/garden_template.h"
#include "hub/scenes/scene_kit.h"
#include "platform/render/art_kit.h"

void BuildGardenSplashScene(engine::Engine& e) {
    BuildPlaceholderScene(e,
                          {.emoji = "\xF0\x9F\x8C\xBB",       // 🌻
                           .leftEmoji = "\xF0\x9F\x90\x9D",   // 🐝
                           .rightEmoji = "\xF0\x9F\x8C\xB7",  // 🌷
                           .top = engine::palette::kSky,
                           .bottom = engine::palette::kGrass},
                          CleaningGarden::GardenTemplateParts());
}
