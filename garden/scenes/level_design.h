// The garden's level design: which level kind and table number each map position opens, the
// level tables of the level controller and the minigame scores that unlock map levels.
#pragma once

#include <vector>

#include "garden/garden_types.h"

namespace engine {
class Settings;
}

namespace CleaningGarden {

class GameManager;

struct MapLevelDef {
    LevelType levelType = LevelType::CleaningGarden;
    int levelToLoad = 1;  // level table number
};

// Map position i + 1 opens entry i.
const std::vector<MapLevelDef>& GardenMapLevels();
// How many decoration slots decoration level `level` has.
int DecorationSlotCount(int level);
// Fills every level table of `manager`.
void FillGardenLevelTables(GameManager& manager);
// The map levels listed in the setting `garden.reward_video_levels` ("3,7,12"); pieces that are
// not map numbers are skipped with a log line. Empty (the default): no level waits for a video.
std::vector<int> RewardVideoLevels(const engine::Settings& settings);

inline constexpr const char* kRewardVideoLevelsSetting = "garden.reward_video_levels";

}  // namespace CleaningGarden
