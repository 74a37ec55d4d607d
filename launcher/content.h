// Content: every game's scenes, templates, pictures and bots in one engine, in scene-table order
// ("Splash" at build number 0, the hub "MainScene" at 1, then the games).
#pragma once

namespace engine {
class Engine;
}

void RegisterAllContent(engine::Engine& engine);
