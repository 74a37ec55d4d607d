// Aquarium::TapingItem: a medical item that is put on its spot and then tapped (the reflex
// hammer). Dragged onto an unfinished spot it settles there, the other items stay put and the
// tutorial waits; each tap plays its animation (the last one its name + "TapingFinal") and, after
// 0.7 s, counts. On the `tapsNeeded`-th tap the spot is done and the item goes home; when all
// its spots are done its mark shows and the level manager counts it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Aquarium {

class ItemDragScript;

class TapingItem : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> allTargetItems;
    int targetItemsCountMin = 1;
    int targetItemsCountMax = 1;
    std::vector<engine::Ref<engine::GameObject>> allIndicatorImagesObjectHolders;
    int tapsNeeded = 3;
    std::string itemSound;
    std::string animationName = "Tap";
    engine::Ref<engine::GameObject> tappingAnimationHolder;  // the "tap here" hint
    engine::Ref<engine::GameObject> finishedUsingItemMarkHolder;

    std::vector<engine::Ref<engine::GameObject>> targetItems;
    std::vector<bool> itemsDone;
    int tapsOnItem = 0;
    bool readyForTapping = false;
    bool canTap = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool finished() const;
    engine::GameObject* NextSpot() const;
    std::string TypeName() const override { return "Aquarium.TapingItem"; }

  private:
    void OnGrab();
    void OnRelease();
    void Tap();
    engine::Routine Settle(int spot);
    engine::Routine CountTap();
    ItemDragScript* Drag() const;
    void ShowHints(bool shown);

    std::vector<engine::Ref<engine::GameObject>> hints_;
    int spot_ = -1;
};

}  // namespace Aquarium
