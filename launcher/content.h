// Content: the application's scene table (launcher/scene_table.h) and every game's templates,
// pictures and bots in one engine.
#pragma once

namespace engine {
class Engine;
}

void RegisterAllContent(engine::Engine& engine);
// The hub's scenes at their build numbers in the application's table ("Splash", "MainScene",
// "GameSplash") and the hub's content: for runs of one game that start on the hub or go back to it.
void RegisterHubScenesAndContent(engine::Engine& engine);
