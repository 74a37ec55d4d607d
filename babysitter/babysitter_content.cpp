#include "babysitter/babysitter_content.h"

#include "babysitter/babysitter_template.h"
#include "hub/scenes/scene_kit.h"
#include "platform/render/art_kit.h"

void BuildBabySitterSplashScene(engine::Engine& e) {
    BuildPlaceholderScene(e,
                          {.emoji = "\xF0\x9F\x91\xB6",       // 👶
                           .leftEmoji = "\xF0\x9F\xA7\xB8",   // 🧸
                           .rightEmoji = "\xF0\x9F\x8D\xBC",  // 🍼
                           .top = engine::palette::kWallPink,
                           .bottom = engine::palette::kPink},
                          BabySitter::BabySitterTemplateParts());
}
