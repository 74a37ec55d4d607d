// House content: registers the house game's scenes, templates and sprites into an engine.
//
// Call once per engine before loading a house scene. Sprites go to the process-wide sprite
// library (registered once, built on first use); scenes and templates belong to the engine.
#pragma once

namespace engine {
class Engine;
}

// The scene "Room" (all eight rooms), every item template "Items/Room<n>/<Name>", the tools
// "Prefabs/Tools/Duster", "Brush" and "Sponge", their sprites and the room pictures.
void RegisterHouseRoomContent(engine::Engine& engine);

// The scene "Map" (the house seen from the front with its eight room buttons, the other games'
// buttons and the leave and more-games pop-ups) and the house bot ("--autoplay house").
void RegisterHouseMapContent(engine::Engine& engine);
