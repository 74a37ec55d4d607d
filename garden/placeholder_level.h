// CleaningGarden::PlaceholderLevel: stands in for a level kind or minigame whose play is still to
// come, so the flow around it can be played: "Finish" ends the level in play as won (with the
// level-complete pop-up), "WinMiniGame" unlocks the map level the minigame was started for and
// goes back to the map.
#pragma once

#include <string>

#include "garden/garden_types.h"
#include "platform/core/component.h"

namespace CleaningGarden {

class PlaceholderLevel : public engine::Component {
  public:
    MiniGameType miniGame = MiniGameType::Memory;  // which minigame, in a minigame scene

    void Finish();
    void WinMiniGame();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.PlaceholderLevel"; }
};

}  // namespace CleaningGarden
