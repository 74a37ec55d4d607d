// MoreGamesPopUp: marks a pop-up as a game's "more games" pop-up, whatever the scene calls it
// (the hub's "PopUpMoreGames", the house's "PopUpCrossPromotion", the baby-sitter's
// "PupUpMoreGames"). The cross-promotion grid is shown over the pop-up that carries it, while that
// pop-up is the top one.
#pragma once

#include <string>

#include "platform/core/component.h"

class MoreGamesPopUp : public engine::Component {
  public:
    std::string TypeName() const override { return "MoreGamesPopUp"; }
};
