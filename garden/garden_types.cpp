/*
 * Translates the garden's enumeration values into names and matches tools to the mess they clean.
 * The functions hold no changing state, and a value outside its enumeration gets a fallback result
 * instead of an error.
 */
#include "garden/garden_types.h"

#include <iterator>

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

std::string_view ToolTypeName(ToolType type) {
    // Indexed by the numeric value of ToolType, so the order must follow the enumeration: Clippers
    // is 4 and reads the fifth name. A new tool needs its name at the same position.
    static constexpr std::string_view kNames[] = {
        "Broom",  "Rake",  "CleaningLiquid", "Sponge", "Clippers",    "Duster",
        "Showel", "Water", "Fertilizer",     "Seeds",  "ReapingHook", "Hand"};
    // A negative value turns into a huge unsigned index, so the single upper check below covers it
    // too.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "Hand";
}

TrashType TrashOfTool(ToolType tool) {
    switch (tool) {
        case ToolType::Rake:
            return TrashType::Rakeable;
        case ToolType::Broom:
            return TrashType::Broomable;
        case ToolType::Clippers:
            return TrashType::Clippable;
        case ToolType::CleaningLiquid:
            return TrashType::Dirt;
        case ToolType::Sponge:
            return TrashType::Foam;
        case ToolType::Duster:
            return TrashType::Dustable;
        default:
            return TrashType::DraggableTrash;
    }
}

std::string_view MiniGameTypeName(MiniGameType type) {
    return type == MiniGameType::Memory ? "Memory" : "FruitSlice";
}

}  // namespace CleaningGarden
