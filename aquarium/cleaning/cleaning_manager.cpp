/*
 * Runs the tank cleaning as a chain of phases, where indexOfNextScreen holds the phase to start
 * next and goes up once that phase has begun. Start puts the scene in its opening state and
 * launches phase 0; after that activateNextScreen moves the chain on, by direct call or by
 * message. The counters belong to the engine, not to this component, so other scripts can reach
 * them without a reference to it.
 */
#include "aquarium/cleaning/cleaning_manager.h"

#include "aquarium/object_movement_script.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Aquarium {

namespace {

// Indices into playerObjects, so they must follow its order. Index 3, the bucket, has no constant
// because it is not brought in by a phase.
constexpr int kNet = 0;
constexpr int kWaterBucket = 1;
constexpr int kShovel = 2;
constexpr int kSponge = 4;
constexpr int kShower = 5;
constexpr float kFishBorderOffset = 0.8f;

}  // namespace

CleaningCounters& CleaningCountersOf(engine::Engine& engine) {
    return PerEngineState<CleaningCounters>(engine);
}

void CleaningManager::Start() {
    SetBordersForFishes();
    DecosClickableStatus(false);
    for (auto& tool : playerObjects) {
        // The bucket is recognised by name and keeps its state, since loads and decorations are
        // dropped there across several phases.
        if (tool && tool->name() != "Bucket") {
            tool->SetActive(false);
        }
    }
    CleaningCountersOf(engine()).decosOut = true;
    // Must come after the tools are hidden, or the net that phase 0 brings in would be switched
    // off again.
    indexOfNextScreen = 0;
    activateNextScreen();
    ResetCounters();
}

void CleaningManager::BringTool(int tool, const char* arrivalState) {
    engine::GameObject* object = playerObjects[static_cast<std::size_t>(tool)].Get();
    if (object == nullptr) {
        engine::Log::Write(std::string("Cleaning tool ") + std::to_string(tool) + " is missing");
        return;
    }
    object->SetActive(true);
    object->transform().SetLocalPosition(itemSpawnPosition);
    // The arrival animation belongs to the first child, which leaves the tool's own transform at
    // the spawn position.
    if (engine::Transform* motion = object->transform().GetChild(0)) {
        if (auto* animator = motion->gameObject().GetComponent<engine::Animator>()) {
            animator->Play(arrivalState);
        }
    }
}

// The phases mirror each other around the stains: 0 and 9 share the net, 1 and 8 the water bucket,
// 2 and 7 the decorations, 3 and 6 the shovel. Called with the index at 3, it hides the
// decorations, brings the shovel and leaves the index at 4.
void CleaningManager::activateNextScreen() {
    const int phase = indexOfNextScreen;
    switch (phase) {
        case 0:
        case 9:
            BringTool(kNet, "NetArriving");
            break;
        case 1:
        case 8:
            BringTool(kWaterBucket, "WaterBucketArrive");
            break;
        case 2:
        case 7:
            DecosClickableStatus(true);
            DecosVisibleStatus(true);
            break;
        case 3:
        case 6:
            DecosVisibleStatus(false);
            BringTool(kShovel, "ShovelArrive");
            break;
        case 4:
            BringTool(kSponge, "SpongeArrive");
            break;
        case 5:
            BringTool(kShower, "ShowerArrive");
            break;
        default:
            engine::Log::Write("Wrong indexOfNextScreen " + std::to_string(phase));
            // Returns before the increment, so the index stays at 10 and further calls end here
            // too.
            return;
    }
    ++indexOfNextScreen;
}

// Counts restart from the list sizes, including any empty entries. Enabling the stain colliders
// again lets a second tool work over the same stains.
void CleaningManager::ResetCounters() {
    CleaningCounters& counters = CleaningCountersOf(engine());
    counters.numOfDecos = static_cast<int>(decosList.size());
    counters.numOfStains = static_cast<int>(stainList.size());
    for (auto& stain : stainList) {
        if (auto* collider = stain ? stain->GetComponent<engine::Collider2D>() : nullptr) {
            collider->SetEnabled(true);
        }
    }
}

void CleaningManager::DecosClickableStatus(bool status) {
    for (auto& deco : decosList) {
        if (auto* collider = deco ? deco->GetComponent<engine::Collider2D>() : nullptr) {
            collider->SetEnabled(status);
        }
    }
}

// Hides through alpha instead of deactivating, so the objects and their scripts stay active and
// the colliders keep their own state.
void CleaningManager::DecosVisibleStatus(bool status) {
    for (auto& deco : decosList) {
        if (!deco) {
            continue;
        }
        for (auto* sprite : deco->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            sprite->color.a = status ? 1.0f : 0.0f;
        }
    }
}

void CleaningManager::SetBordersForFishes() {
    for (auto& fish : fishes) {
        if (auto* swimming = fish ? fish->GetComponent<ObjectMovementScript>() : nullptr) {
            swimming->SetParentAsBorder(kFishBorderOffset);
        }
    }
}

const engine::MessageTable& CleaningManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("activateNextScreen", &CleaningManager::activateNextScreen);
        t.On("ResetCounters", &CleaningManager::ResetCounters);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
