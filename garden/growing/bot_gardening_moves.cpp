/*
 * Chooses at most one finger move per call on the allotment from the state of the lots and the
 * level's wanted counts. PlayGardeningMove closes a message first, then looks for the first lot
 * that accepts a drop and can be served, and drags the expected tool or a seed packet to it.
 * PlantToSow decides which plant is still short, and PacketOf turns its picture into the name of a
 * packet in the panel. Nothing is remembered between calls, so a step such as opening the panel is
 * followed up by reading the scene again.
 */
#include "garden/growing/bot_gardening_moves.h"

#include <string>
#include <vector>

#include "garden/game_manager.h"
#include "garden/growing/change_lot_image.h"
#include "garden/growing/lot_drop.h"
#include "garden/growing/seed.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace CleaningGarden {

namespace {

constexpr const char* kBody = "GardeningFlowers/AnimationHolder/Body";
constexpr const char* kMessage = "Canvas/PopUps/PopUpMessage";
constexpr float kDragSeconds = 0.5f;

// Index 4 alone is not enough: the lot must also show some growth or be waiting for the reaping
// hook, which counts whatever the growth index is.
bool Planted(const ChangeLotImage& lot) {
    return lot.index == 4 &&
           (lot.plantGrowthIndex > 0 || lot.expectedToolType == ToolType::ReapingHook);
}

// The picture of a wanted plant that no lot grows enough of yet, or null.
engine::SpritePtr PlantToSow(GameManager& manager, const std::vector<ChangeLotImage*>& lots) {
    GardeningFlowersLevel& level = manager.currentGFLevel;
    const bool flowers = manager.typeOfPlants == TypeOfPlants::Flowers;
    const std::vector<int>& counts =
        flowers ? level.timesToGrowFlowers : level.timesToGrowVegetables;
    const std::vector<engine::SpritePtr>& plants =
        flowers ? level.flowersToGrow : level.vegetablesToGrow;
    // Stops at the shorter list, so a count without a picture is never looked up.
    for (std::size_t i = 0; i < counts.size() && i < plants.size(); ++i) {
        int growing = 0;
        for (const ChangeLotImage* lot : lots) {
            growing += Planted(*lot) && lot->fullGrownPlantSeedSprite == plants[i] ? 1 : 0;
        }
        // With a count of 3 and two lots growing the plant, one is still short and the plant is
        // returned; with three growing, the search moves on. Ignoring the growing lots would sow
        // more than the count asks for.
        if (counts[i] - growing > 0) {
            return plants[i];
        }
    }
    return nullptr;
}

// The packet path of `plant` in the shown panel, or "".
std::string PacketOf(engine::Transform& panel, const engine::SpritePtr& plant) {
    for (engine::Transform* packet : panel.children()) {
        const auto* seed = packet->gameObject().GetComponent<Seed>();
        if (seed != nullptr && seed->PacketPlantSprite() == plant) {
            return packet->gameObject().name();
        }
    }
    return {};
}

}  // namespace

bool PlayGardeningMove(engine::Engine& engine, engine::Finger& finger) {
    // Inactive objects are included, so the allotment is recognised even while its body is hidden.
    engine::GameObject* body = engine.FindIncludingInactive(kBody);
    GameManager* manager = GameManager::instance(engine);
    if (body == nullptr || manager == nullptr) {
        return false;
    }
    if (engine.Find(kMessage) != nullptr) {
        finger.Tap(std::string(kMessage) + "/AnimationHolder/Body/ButtonsHolder/ButtonOk");
        return true;
    }
    const std::string base = kBody;
    engine::Transform* lots = body->transform().Find("Lots");
    std::vector<ChangeLotImage*> cycles;
    for (engine::Transform* lot : lots->children()) {
        // Inactive lots are left out both as drag targets and from the growing count in
        // PlantToSow.
        if (auto* cycle = lot->gameObject().GetComponent<ChangeLotImage>();
            cycle != nullptr && lot->gameObject().activeSelf()) {
            cycles.push_back(cycle);
        }
    }
    const char* panelName =
        manager->typeOfPlants == TypeOfPlants::Flowers ? "SeedsFlowers" : "SeedsVegetables";
    engine::Transform* panel = body->transform().Find(std::string("Tools/") + panelName);
    for (ChangeLotImage* cycle : cycles) {
        const auto* drop = cycle->gameObject().GetComponent<LotDrop>();
        if (drop == nullptr || !drop->canDrop) {
            continue;
        }
        const std::string lot = base + "/Lots/" + cycle->gameObject().name();
        if (cycle->expectedToolType != ToolType::Seeds) {
            // The tool objects bear the names ToolTypeName returns, so the expected tool gives the
            // start of the drag directly.
            finger.Drag(base + "/Tools/" + std::string(ToolTypeName(cycle->expectedToolType)), lot,
                        kDragSeconds);
            return true;
        }
        const engine::SpritePtr plant = PlantToSow(*manager, cycles);
        // Skips just this lot, since a later one may be waiting for a tool instead of seeds.
        if (plant == nullptr || panel == nullptr) {
            continue;
        }
        // Opening the panel uses up this call; the packet is dragged on a later one, when the
        // panel is active.
        if (!panel->gameObject().activeSelf()) {
            finger.Tap(base + "/Tools/SeedButton");
            return true;
        }
        const std::string packet = PacketOf(*panel, plant);
        if (!packet.empty()) {
            finger.Drag(base + "/Tools/" + panelName + "/" + packet, lot, kDragSeconds);
            return true;
        }
    }
    // Must be true even with no move queued: false would let OnLevel go on to tap the done button
    // while plants are still growing.
    return true;
}

}  // namespace CleaningGarden
