// CleaningGarden::LevelOnMapScript: one level button of the garden map.
//
// Tapping an open level loads it through the transition scene (after its rewarded video, when
// the button asks for one that has not been watched yet). Tapping the locked level right after
// the last finished one, from map level 5 on, shows its mini pop-up (the child mapLevelNumber - 1
// of "MiniPopUps" beside the button's parent), which offers the minigame that unlocks it. Other
// locked levels do nothing.
#pragma once

#include <string>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace CleaningGarden {

class LevelOnMapScript : public engine::Component {
  public:
    int levelToLoad = 1;  // level table number
    LevelType levelType = LevelType::CleaningGarden;
    int mapLevelNumber = 1;
    bool openWithRewardVideo = false;
    engine::Ref<engine::GameObject> rewardPanel;  // carries a RewardVideoPanel
    bool locked = true;

    // The stored key of a rewarded unlock: kind name, table number and map number
    // ("GardeningFlowers312").
    static std::string RewardUnlockKey(LevelType type, int levelToLoad, int mapLevelNumber);

    void OnClick();
    void LoadLevel();
    // Run by the advert facade when the rewarded video has been watched to the end.
    void RewardAction();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.LevelOnMapScript"; }
};

}  // namespace CleaningGarden
