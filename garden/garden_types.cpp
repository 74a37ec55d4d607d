#include "garden/garden_types.h"

namespace CleaningGarden {

std::string_view LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::CleaningGarden:
            return "CleaningGarden";
        case LevelType::GardenDecoration:
            return "GardenDecoration";
        case LevelType::GardeningFlowers:
            return "GardeningFlowers";
        case LevelType::FlowerShop:
            return "FlowerShop";
    }
    return "CleaningGarden";
}

std::string_view MiniGameTypeName(MiniGameType type) {
    return type == MiniGameType::Memory ? "Memory" : "FruitSlice";
}

}  // namespace CleaningGarden
