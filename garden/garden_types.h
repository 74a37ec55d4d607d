// The garden's enumerations and level-table records. Level kinds and minigame kinds are stored by
// member name in some keys ("MGT", the rewarded-unlock keys), so the names below bind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace CleaningGarden {

enum class LevelType {
    CleaningGarden = 0,
    GardenDecoration = 1,
    GardeningFlowers = 2,
    FlowerShop = 3
};
enum class MiniGameType { Memory = 0, FruitSlice = 1 };
enum class TypeOfPlants { Flowers = 0, Vegetables = 1 };
enum class BasketType { Type1 = 0, Type2 = 1 };
// The tools of the cleaning and gardening levels (the member names also name the tool objects);
// `Hand` drags loose trash.
enum class ToolType {
    Broom = 0,
    Rake = 1,
    CleaningLiquid = 2,
    Sponge = 3,
    Clippers = 4,
    Duster = 5,
    Showel = 6,
    Water = 7,
    Fertilizer = 8,
    Seeds = 9,
    ReapingHook = 10,
    Hand = 11
};

// The kinds of mess in a cleaning level; each tool works on one of them.
enum class TrashType {
    DraggableTrash = 0,
    Rakeable = 1,
    Broomable = 2,
    Clippable = 3,
    Dustable = 4,
    Dirt = 5,
    Foam = 6,
    ReapingHook = 7
};

// The trash `tool` works on; the hand, and any tool that cleans nothing, carry loose trash.
TrashType TrashOfTool(ToolType tool);

// "CleaningGarden", "GardenDecoration", "GardeningFlowers" or "FlowerShop".
std::string_view LevelTypeName(LevelType type);
// The member name of `type` ("Rake", "CleaningLiquid", ...), which also names its tool object.
std::string_view ToolTypeName(ToolType type);
// "Memory" or "FruitSlice".
std::string_view MiniGameTypeName(MiniGameType type);

// One cleaning level: how many pieces of each kind of mess, and one instruction per tool step.
struct CleaningGardenLevel {
    int numberOfTrash = 0;
    int numberOfLeaves = 0;
    int numberOfBranches = 0;
    int numberOfWebs = 1;
    int numberOfStains = 0;
    int numberOfFoams = 0;
    int numberOfBroomable = 0;
    std::vector<std::string> instructions{};
};

// One gardening level: how many of each requested flower and vegetable to grow.
struct GardeningFlowersLevel {
    std::vector<int> timesToGrowFlowers{};
    std::vector<int> timesToGrowVegetables{};
    std::vector<engine::SpritePtr> flowersToGrow{};  // parallel to timesToGrowFlowers
    std::vector<engine::SpritePtr> vegetablesToGrow{};

    // A deep copy, so a level in play never changes the table.
    GardeningFlowersLevel Clone() const { return *this; }
};

// One decoration level: the chosen picture per decoration slot.
struct GardenDecorationLevel {
    std::vector<int> indexesOfSprites{};
    bool decorated = false;
};

struct FlowerShopLevel {
    int time = 120;  // seconds for the level
};

// The score a minigame must reach to unlock the map level it belongs to.
struct MiniGameUnlockData {
    int pointsToScore = 0;
    // The memory game's share of the row: grids to clear before the level opens, and the
    // seconds on its clock at the start.
    int memoryGrids = 6;
    float memorySeconds = 120.0f;
};

}  // namespace CleaningGarden
