// The hub's content: its scenes, templates, sprites and sounds.
//
// RegisterHubContent registers the hub's sounds (hub/scenes/sounds.h) into the engine's
// ClipLibrary (the hub's sprites join its SpriteLibrary as scenes ask for them). The hub's
// scenes ("Splash", "MainScene", "GameSplash") are built by the builders of
// hub/scenes/hub_scenes.h, which the application's scene table lists with their build numbers
// ("Splash" must be 0 and "MainScene" 1).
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
