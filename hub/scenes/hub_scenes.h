// The hub's scene builders: "Splash" (title and friends while the launch is reported),
// "MainScene" (four big game buttons, rate and message pop-ups, sound toggles) and the house
// game's loading screen "GameSplash" (progress bar). Registered by RegisterHubContent.
#pragma once

#include "platform/core/engine.h"

void BuildSplashScene(engine::Engine& engine);
// Starts painting the splash's pictures on other threads, so that the first frame finds them
// ready (run when the splash is asked for, see SceneManager::PrepareWith).
void PaintSplashAhead();
void BuildMainScene(engine::Engine& engine);
void BuildGameSplashScene(engine::Engine& engine);
