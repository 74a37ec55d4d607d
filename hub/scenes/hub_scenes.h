// The hub's scene builders: "Splash" (title and friends while the launch is reported),
// "MainScene" (four big game buttons, rate and message pop-ups, sound toggles) and the house
// game's loading screen "GameSplash" (progress bar). Registered by RegisterHubContent.
#pragma once

#include "platform/core/engine.h"

void BuildSplashScene(engine::Engine& engine);
void BuildMainScene(engine::Engine& engine);
void BuildGameSplashScene(engine::Engine& engine);
