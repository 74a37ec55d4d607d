// The names of the hub's scenes and of each game's entry scene: where the hub sends a player and
// where a game goes back to.
#pragma once

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kHouseEntryScene = "GameSplash";
inline constexpr const char* kGardenEntryScene = "CleaningGardenSplash";
inline constexpr const char* kBabySitterEntryScene = "BabySitterSplash";
inline constexpr const char* kAquariumEntryScene = "AquariumSplash";
