// The hub's content: its scenes, templates, sprites and sounds.
//
// RegisterHubContent registers, into a fresh engine, the scenes "Splash" (build number 0) and
// "MainScene" (1) and "GameSplash" (2), and the synth catalogue into the engine's ClipLibrary (the
// hub's sprites join its SpriteLibrary as scenes ask for them). Call it first: the house content
// adds "Map" and "Room" after it, and each other game registers its own entry scene. Registering
// twice replaces the builders and keeps the build numbers.
#pragma once

#include "platform/core/engine.h"

void RegisterHubContent(engine::Engine& engine);

// Scene names the hub binds.
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kHouseEntryScene = "GameSplash";
inline constexpr const char* kGardenEntryScene = "CleaningGardenSplash";
inline constexpr const char* kBabySitterEntryScene = "BabySitterSplash";
inline constexpr const char* kAquariumEntryScene = "AquariumSplash";
