// The aquarium's scenes: builders and names for the application's scene table.
#pragma once

#include "platform/core/engine.h"

namespace Aquarium {

inline constexpr const char* kAquariumSplashScene = "AquariumSplash";
inline constexpr const char* kAquariumMainScene = "AquariumMainScene";
inline constexpr const char* kAquariumCleaningScene = "AquariumCleaning";
inline constexpr const char* kAquariumDecorationScene = "AquariumDecoration";
inline constexpr const char* kAquariumDoctorScene = "AquariumDoctor";

void BuildAquariumSplashScene(engine::Engine& engine);
void BuildAquariumMainScene(engine::Engine& engine);
void BuildAquariumCleaningScene(engine::Engine& engine);
void BuildAquariumDecorationScene(engine::Engine& engine);
void BuildAquariumDoctorScene(engine::Engine& engine);

// The object templates the aquarium scenes create from (the decoration tank's fish).
void RegisterAquariumTemplates(engine::Engine& engine);

}  // namespace Aquarium
