// The baby-sitter game's scenes and content: the entry "BabySitterSplash", the selection scene,
// the transition scene, the grown-ups' home screen and the eight minigame scenes (placeholders
// with the shared frame until each minigame has its own rules).
//
// The launcher's scene table lists the builders below; RegisterBabySitterContent registers the
// game's pictures, sounds and its bot (`--autoplay babysitter`).
#pragma once

#include "platform/core/engine.h"

inline constexpr const char* kBabySitterSelectScene = "BabySitterSelectMinigame";
inline constexpr const char* kBabySitterTransitionScene = "BabySitterTransitionScene";
inline constexpr const char* kBabySitterHomeScene = "BabySitterHomeScene";
inline constexpr const char* kBabySitterMinigame1Scene = "BabySitterMinigame 1";
inline constexpr const char* kBabySitterMinigame2Scene = "BabySitterMinigame 2";
inline constexpr const char* kBabySitterMinigame3Scene = "BabySitterMinigame 3";
inline constexpr const char* kBabySitterMinigame4Scene = "BabySitterMinigame 4";
inline constexpr const char* kBabySitterMinigame5AScene = "BabySitterMinigame 5A";
inline constexpr const char* kBabySitterMinigame5BScene = "BabySitterMinigame 5B";
inline constexpr const char* kBabySitterMinigame6Scene = "BabySitterMinigame 6";
inline constexpr const char* kBabySitterMinigame7Scene = "BabySitterMinigame 7";
inline constexpr const char* kBabySitterMinigame8Scene = "BabySitterMinigame 8";

void BuildBabySitterSplashScene(engine::Engine& engine);
void BuildBabySitterSelectScene(engine::Engine& engine);
void BuildBabySitterTransitionScene(engine::Engine& engine);
void BuildBabySitterHomeScene(engine::Engine& engine);
void BuildBabySitterMinigame1Scene(engine::Engine& engine);
void BuildBabySitterMinigame2Scene(engine::Engine& engine);
void BuildBabySitterMinigame3Scene(engine::Engine& engine);
void BuildBabySitterMinigame4Scene(engine::Engine& engine);
void BuildBabySitterMinigame5AScene(engine::Engine& engine);
void BuildBabySitterMinigame5BScene(engine::Engine& engine);
void BuildBabySitterMinigame6Scene(engine::Engine& engine);
void BuildBabySitterMinigame7Scene(engine::Engine& engine);
void BuildBabySitterMinigame8Scene(engine::Engine& engine);

// Pictures, sounds, the top menu's templates and the bot.
void RegisterBabySitterContent(engine::Engine& engine);
// Registers every scene above under its name (for tests that build their own engine).
void RegisterBabySitterScenes(engine::Engine& engine);
