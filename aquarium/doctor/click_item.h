// Aquarium::ClickItem: a doctor item that must be earned in a mini-game first.
//
// Until then it shows `lockedGraphics` (the tool that opens the game, e.g. a torch), cannot be
// dragged and its hold-over behaviour sleeps; a tap opens `miniGame` as a pop-up. When the game
// is won (ItemGame), SwapGraphicsWhenMiniGameIsCompleted hides the locked graphics, shows the
// real ones (`realGraphics`, the item's first child, whose animator the item's animations then
// play on), and lets the item be dragged and work like any hold-over item.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Aquarium {

class ClickItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> lockedGraphics;
    engine::Ref<engine::GameObject> realGraphics;
    engine::Ref<engine::GameObject> miniGame;
    bool miniGameCompleted = false;

    void Awake() override;
    void Start() override;
    void OpenMiniGame();
    void SwapGraphicsWhenMiniGameIsCompleted();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.ClickItem"; }

  private:
    void SetUsable(bool usable);
};

}  // namespace Aquarium
