// Aquarium::CleaningManager: the ten phases of a tank cleaning in "AquariumCleaning".
//
// Phases: 0 net the fish into the spare tank, 1 scoop the water out, 2 lift the decorations into
// the bucket, 3 dig the sand out, 4 soap the stains, 5 rinse them, 6 shovel the sand back,
// 7 put the decorations back, 8 pour fresh water in, 9 net the fish back. Each tool (and each
// decoration) notices its own end and asks for the next phase (activateNextScreen); a tool
// arrives at `itemSpawnPosition` with its arrival animation. A phase number above 9 is logged
// ("Wrong indexOfNextScreen 10") and starts nothing. numOfDecos / numOfStains, what is left of
// the running phase, are per-engine class-wide counters.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Aquarium {

// The class-wide counters of the running phase.
struct CleaningCounters {
    int numOfDecos = 0;
    int numOfStains = 0;
    bool decosOut = true;
};
CleaningCounters& CleaningCountersOf(engine::Engine& engine);

class CleaningManager : public engine::Component {
  public:
    // 0 net, 1 water bucket, 2 shovel, 3 bucket, 4 sponge, 5 shower.
    std::array<engine::Ref<engine::GameObject>, 6> playerObjects;
    std::vector<engine::Ref<engine::GameObject>> fishes;
    std::vector<engine::Ref<engine::GameObject>> decosList;
    std::vector<engine::Ref<engine::GameObject>> stainList;
    engine::Vec2 itemSpawnPosition{};
    int indexOfNextScreen = 0;

    void Start() override;

    void activateNextScreen();
    void ResetCounters();
    void DecosClickableStatus(bool status);
    void DecosVisibleStatus(bool status);
    void SetBordersForFishes();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.CleaningManager"; }

  private:
    void BringTool(int tool, const char* arrivalState);
};

}  // namespace Aquarium
