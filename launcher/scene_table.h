// The application's scene table: every scene of the hub and the four games with its fixed build
// number and its builder.
//
// Build numbers never move: the cross-promotion scene lists and the splash ("MainScene" is loaded
// as number 1) name scenes by number. A new scene takes a free number in its game's block:
//
//   0-19     hub, house, the games' entry scenes and the demo (the numbers they first had)
//   20-99    garden: 20-29 its own scenes, 30-59 "CleaningGarden" + N, 60-89 "GardenDecoration" + N
//   100-119  baby-sitter
//   120-139  aquarium
#pragma once

#include <vector>

#include "platform/core/scene.h"

// The rows in build-number order.
const std::vector<engine::SceneTableRow>& ApplicationSceneTable();
