// CleaningGarden::StartMiniGame: the button of a map level's mini pop-up that starts the minigame
// unlocking that level. The two minigames alternate: `miniGameType` (class-wide, stored as "MGT")
// is always the one the next tap starts.
//
// The pop-up is the child of "MiniPopUps" for map position p, so the button's grandparent has
// sibling index p - 1. The fruit game gets the level and the score to reach (entry p - 5 of the
// level controller's `miniGamesLevelUnlock`); the memory game gets the level and, from the same
// entry, the number of grids to clear and the seconds on its clock.
#pragma once

#include <string>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace CleaningGarden {

// What the launcher hands to the fruit-slicing game (its class-wide values).
struct FruitSliceLaunch {
    int levelToUnlock = 0;
    int pointsToScore = 0;
};
// What the launcher hands to the memory game (its class-wide values).
struct MemoryGameLaunch {
    float startingTime = 1000.0f;
    int levelToUnlock = 0;
    int currentLevel = 0;
    int gridsToOpen = 6;  // grids cleared when the level opens
};

class StartMiniGame : public engine::Component {
  public:
    static MiniGameType& miniGameType(engine::Engine& engine);
    static FruitSliceLaunch& fruitSlice(engine::Engine& engine);
    static MemoryGameLaunch& memoryGame(engine::Engine& engine);

    // The button's picture, showing the minigame the next tap starts (scene-set, optional).
    engine::Ref<engine::Image> icon;
    engine::SpritePtr memorySprite, fruitSliceSprite;

    void OnEnable() override;
    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.StartMiniGame"; }

  private:
    // The map position p of the pop-up this button sits in.
    int MapPosition() const;
};

}  // namespace CleaningGarden
