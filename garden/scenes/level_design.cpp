#include "garden/scenes/level_design.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "garden/game_manager.h"
#include "platform/core/log.h"
#include "platform/services/settings.h"

namespace CleaningGarden {

namespace {

using LT = LevelType;

// Every kind in the first four levels, then the kinds take turns while each grows harder.
const std::vector<MapLevelDef> kMap = {
    {LT::CleaningGarden, 1},   {LT::GardenDecoration, 1}, {LT::GardeningFlowers, 1},
    {LT::FlowerShop, 1},       {LT::CleaningGarden, 2},   {LT::GardeningFlowers, 2},
    {LT::GardenDecoration, 2}, {LT::FlowerShop, 2},       {LT::CleaningGarden, 3},
    {LT::GardeningFlowers, 3}, {LT::FlowerShop, 3},       {LT::GardenDecoration, 3},
    {LT::CleaningGarden, 4},   {LT::GardeningFlowers, 4}, {LT::FlowerShop, 4},
    {LT::GardenDecoration, 4}, {LT::CleaningGarden, 5},   {LT::GardeningFlowers, 5},
    {LT::FlowerShop, 5},       {LT::GardenDecoration, 5}, {LT::CleaningGarden, 6},
    {LT::GardeningFlowers, 6}, {LT::FlowerShop, 6},       {LT::GardenDecoration, 6},
};

std::vector<CleaningGardenLevel> CleaningLevels() {
    // One instruction per step: the hand phase, then each tool of the order.
    const std::vector<std::string> steps = {"hand",  "rake", "broom", "clip",
                                            "spray", "wipe", "dust"};
    // trash, leaves, branches, webs, stains, foams, broomable: the pieces of each garden's scene
    // (a foam for every stain), more of them each level, and always a cobweb, whose dusting
    // finishes the level. The pond has nothing to sweep.
    const int pieces[6][7] = {{2, 3, 1, 1, 1, 1, 2}, {3, 3, 2, 1, 2, 2, 2}, {3, 4, 2, 2, 2, 2, 0},
                              {4, 4, 2, 2, 2, 2, 3}, {4, 5, 3, 2, 3, 3, 3}, {5, 5, 3, 3, 3, 3, 4}};
    std::vector<CleaningGardenLevel> levels;
    for (const auto& p : pieces) {
        levels.push_back({p[0], p[1], p[2], p[3], p[4], p[5], p[6], steps});
    }
    return levels;
}

std::vector<GardeningFlowersLevel> GardeningLevels() {
    // How many of each requested flower and vegetable; the pictures come with the gardening scene.
    return {
        {{1}, {1}, {}, {}},       {{2}, {1}, {}, {}},       {{2, 1}, {1, 1}, {}, {}},
        {{2, 2}, {2, 1}, {}, {}}, {{3, 2}, {2, 2}, {}, {}}, {{3, 2, 1}, {2, 2, 1}, {}, {}},
    };
}

std::vector<GardenDecorationLevel> DecorationLevels() {
    std::vector<GardenDecorationLevel> levels;
    for (int level = 1; level <= 6; ++level) {
        levels.push_back(
            {std::vector<int>(static_cast<std::size_t>(DecorationSlotCount(level)), 0), false});
    }
    return levels;
}

}  // namespace

int DecorationSlotCount(int level) {
    // Four slots in the first two gardens, then five, then six.
    return 4 + (std::clamp(level, 1, 6) - 1) / 2;
}

const std::vector<MapLevelDef>& GardenMapLevels() {
    return kMap;
}

void FillGardenLevelTables(GameManager& manager) {
    manager.cleaningGardenLevels = CleaningLevels();
    manager.gardeningFlowersLevels = GardeningLevels();
    manager.gardeningFlowersTimes = {150, 140, 130, 120, 110, 100};
    manager.gardenDecorationLevels = DecorationLevels();
    manager.flowerShopLevels = {{180}, {170}, {160}, {150}, {140}, {130}};
    // One entry per map level from 5 on. The fruit game scores 100 per fruit: the goal grows
    // from three fruits to nine. The memory game asks a four-year-old for a few small grids
    // first (grids 1 to 3 hold 2, 3 and 3 pairs) on a clock that a slow, forgetful player beats,
    // and only later for the six-pair grids.
    manager.miniGamesLevelUnlock.clear();
    for (int map = 5; map <= static_cast<int>(kMap.size()); ++map) {
        const int stage = (map - 5) / 3;  // 0 .. 6
        manager.miniGamesLevelUnlock.push_back(
            {.pointsToScore = 300 + 100 * stage,
             .memoryGrids = 3 + stage / 3,
             .memorySeconds = 180.0f + 30.0f * static_cast<float>(stage / 3)});
    }
}

std::vector<int> RewardVideoLevels(const engine::Settings& settings) {
    const std::string text = settings.GetString(kRewardVideoLevelsSetting);
    std::vector<int> levels;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string piece = text.substr(start, end - start);
        int value = 0;
        const auto [rest, error] =
            std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error == std::errc() && rest == piece.data() + piece.size() && value >= 1 &&
            value <= static_cast<int>(kMap.size())) {
            levels.push_back(value);
        } else if (!piece.empty()) {
            engine::Log::Write(std::string(kRewardVideoLevelsSetting) + ": skipped \"" + piece +
                               "\"");
        }
        start = end + 1;
    }
    return levels;
}

}  // namespace CleaningGarden
