// A headless world with the hub and the whole baby-sitter game, for the baby tests.
#pragma once

#include "babysitter/babysitter_content.h"
#include "launcher/content.h"
#include "platform/testing/world.h"

inline void BabyGameContent(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    RegisterBabySitterScenes(engine);
    RegisterBabySitterContent(engine);
}

inline engine::testing::WorldOptions BabyWorldOptions(std::uint64_t seed = 1) {
    engine::testing::WorldOptions options;
    options.registerContent = BabyGameContent;
    options.seed = seed;
    return options;
}
