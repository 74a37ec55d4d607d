// Aquarium::DecorationManager: the player's own tank in "AquariumDecoration".
//
// When the scene opens it rebuilds the tank from the saved fishIndexes and decoIndexes under
// sceneLoading (so the rebuild changes neither array): every catalogue button is locked with
// "coins", the decorations go back to their places, then, once the decoration tutorial has been
// passed, the fish; on the first visit it hands over to "Canvas/DecorationTutorial".
//
// Fish kind k is the k-th fish button and fishPrefabs[k]; decoration d is the d-th decoration
// button and decoSprites[d], shown in place d / itemsPerPlaceHolder. fishParent's child 0 holds
// the decoration places; every later child is a fish. Emptying the tank (after the broom's
// question) makes every decoration choosable again.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace Aquarium {

class DecorationManager : public engine::Component {
  public:
    engine::Ref<engine::GameObject> fishButtonsHolder;
    engine::Ref<engine::GameObject> decosButtonsHolder;
    int coinsIndex = 8;
    int videoIndex = 14;
    std::vector<std::string> fishPrefabs;  // template paths, one per kind
    engine::Ref<engine::GameObject> fishParent;
    engine::SpritePtr emptySprite;
    std::vector<engine::SpritePtr> decoSprites;
    std::vector<engine::Ref<engine::Image>> decoPlaceHolders;
    int itemsPerPlaceHolder = 4;

    void Start() override;

    void SetDeco(int spriteIndex);
    void InstantiateFishPrefab(int prefabIndex);
    void ClearTank();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.DecorationManager"; }

  private:
    engine::Routine RebuildTank();
    void LockFishButtons(int from, int to);
    void LockDecoButtons(int firstOfGroup, int count);
    // Every decoration button (and its lock) tappable except those of the decorations on show.
    void RefreshDecoButtons();
};

// Adds one fish of the template `prefab` (kind `kind`) to `tank` and starts it swimming; it is
// counted in fishIndexes unless the tank is being rebuilt or the tutorial is still to come.
// Null (logged) when the template is unknown.
engine::GameObject* AddFish(engine::GameObject& tank, const std::string& prefab, int kind);

}  // namespace Aquarium
