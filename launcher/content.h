// Content: the application's scene table (launcher/scene_table.h) and every game's templates,
// pictures and bots in one engine.
#pragma once

namespace engine {
class Engine;
}

void RegisterAllContent(engine::Engine& engine);
