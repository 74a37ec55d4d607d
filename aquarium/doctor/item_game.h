// Aquarium::ItemGame: the end of a doctor mini-game (the sewing, the torch in the throat).
//
// GameFinished resets the patient to "CharacterIdle", closes the game's pop-up, plays the
// success effect, swaps in the real graphics of the item the game unlocks (`clickItem`) and,
// when the game is `partOfPhase`, counts as one finished item towards the cure; a cure reached
// this way also shows the level manager's button back to the patients. For games made of
// pieces to find, PieceFound counts them and finishes the game, `finishDelay` seconds after the
// last one, so the child sees it go.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Aquarium {

class ClickItem;

class ItemGame : public engine::Component {
  public:
    bool partOfPhase = true;
    engine::Ref<engine::GameObject> popUp;
    engine::Ref<ClickItem> clickItem;
    int piecesToFind = 0;
    int piecesFound = 0;
    float finishDelay = 0.8f;

    void OnEnable() override;
    void GameFinished();
    void PieceFound();
    bool finished() const { return finished_; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.ItemGame"; }

  private:
    engine::Routine FinishSoon();
    bool finished_ = false;
};

}  // namespace Aquarium
