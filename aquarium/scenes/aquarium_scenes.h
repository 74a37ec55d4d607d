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
// Placeholders with a way back to the main scene until the decoration and doctor modes exist.
void BuildAquariumDecorationScene(engine::Engine& engine);
void BuildAquariumDoctorScene(engine::Engine& engine);

}  // namespace Aquarium
