// BabySitter::Minigame6: tidying the playroom. Nine toys of three kinds chosen at random lie on
// the floor; each of the three shelves shows one kind on its label, and every toy placed on its
// shelf is one of the nine steps.
//
// Set-up shuffles the floor places, draws three different kinds (A for toys 0-2 and shelf 1, B
// for toys 3-5 and shelf 2, C for the rest and shelf 3) and puts each shelf's label on one of its
// places, which is then taken. The hint carries toy 5 to a free place of shelf 2.
#pragma once

#include <vector>

#include "babysitter/minigame_controller.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace BabySitter {

class Minigame6 : public MinigameController {
  public:
    std::vector<engine::Ref<engine::Image>> toysShelf;  // one label per shelf
    std::vector<engine::Ref<engine::Image>> toys;       // each inside its MoveToy holder
    std::vector<engine::SpritePtr> toysSprites;
    std::vector<engine::Ref<engine::GameObject>> StartPositions;
    std::vector<engine::Ref<engine::GameObject>> Shelf1Positions;
    std::vector<engine::Ref<engine::GameObject>> Shelf2Positions;
    std::vector<engine::Ref<engine::GameObject>> Shelf3Positions;
    engine::Ref<engine::GameObject> hintStart;  // moved above toy 5
    engine::Ref<engine::GameObject> hintEnd;    // moved above a free place of shelf 2
    int toyImgA = -1;
    int toyImgB = -1;
    int toyImgC = -1;

    Minigame6() {
        stepCount = 9;
        minigame = 5;
    }
    void Start() override;
    void NextPhase();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame6"; }

  private:
    void ShufflePlaces();
    void DrawKinds();
    void LayOutToys();
    void LabelShelves();
    void AimHint();
    const std::vector<engine::Ref<engine::GameObject>>& ShelfPlaces(int shelf) const;
};

}  // namespace BabySitter
