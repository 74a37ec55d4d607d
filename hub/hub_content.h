// The hub's content: its scenes, templates, sprites and sounds.
//
// RegisterHubContent registers the hub's sounds (kit/scenes/sounds.h) into the engine's
// ClipLibrary (the hub's sprites join its SpriteLibrary as scenes ask for them). The hub's
// scenes ("Splash", "MainScene", "GameSplash") are built by the builders of
// hub/scenes/hub_scenes.h, which the application's scene table lists with their build numbers
// ("Splash" must be 0 and "MainScene" 1).
#pragma once

#include "kit/scene_names.h"
#include "platform/core/engine.h"

void RegisterHubContent(engine::Engine& engine);
