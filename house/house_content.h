// House content: registers the house game's templates, sprites and bot into an engine, and
// names the builders of its two scenes, which the application's scene table lists.
//
// Call once per engine before loading a house scene. Sprites go to the process-wide sprite
// library (registered once, built on first use); templates belong to the engine.
#pragma once

#include "house/room/scenes/room_scene_builder.h"

namespace engine {
class Engine;
}

inline constexpr const char* kHouseMapScene = "Map";
inline constexpr const char* kHouseRoomScene = "Room";

// "Room" (the room chosen on the map) is built by BuildRoomScene
// (house/room/scenes/room_scene_builder.h), which returns what the caller may wire further. Builds
// "Map" into the scene being loaded (house/map/scenes/map_scene_builder.h).
void BuildMapScene(engine::Engine& engine);

// Every item template "Items/Room<n>/<Name>", the tools
// "Prefabs/Tools/Duster", "Brush" and "Sponge", their sprites and the room pictures.
void RegisterHouseRoomContent(engine::Engine& engine);

// What "Map" needs beyond its builder: the house bot ("--autoplay house").
void RegisterHouseMapContent(engine::Engine& engine);
