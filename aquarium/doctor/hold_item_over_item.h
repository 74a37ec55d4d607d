// Aquarium::HoldItemOverItem: a medical item that works on spots of the patient (bruises, cuts,
// a splinter, a fever): the cream that is rubbed, the ice pack that is held, the tweezers that
// pull, the plaster, thermometer and hammer that open a pop-up of designs, the needle that opens
// the sewing game, the medicine that a torch game finds first (with a ClickItem).
//
// When created it picks its spots among `allTargetItems` (targetItemsCountMin of them when the
// bounds are equal, else a random count from min to max, max excluded) and removes the others.
// Held over one of its unfinished spots it works on it: `progressTime` seconds at
// `itemsProgressSpeed` (only while the finger moves when `rub`), the spot's picture fading
// (`fadeout`) or shrinking (`scale`) as it goes. `justDragToAppropriatePlace` items finish a spot
// on arrival, or wait `waitTime` first, or open their pop-up / mini-game, whose answer finishes
// the spot. A spot that needs another item first (`itemThatNeedToBeDone`, on the same spot)
// makes that item blink instead. When every spot is done the item's mark shows and the level
// manager counts it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace Aquarium {

class ItemDragScript;

class HoldItemOverItem : public engine::Component {
  public:
    // Spots.
    std::vector<engine::Ref<engine::GameObject>> allTargetItems;
    int targetItemsCountMin = 1;
    int targetItemsCountMax = 1;
    std::vector<engine::Ref<engine::GameObject>> allIndicatorImagesObjectHolders;
    bool hideTargetGraphics = false;
    // Progress.
    float progressTime = 1.5f;
    float itemsProgressSpeed = 1.0f;
    bool rub = false;
    bool fadeout = false;
    bool scale = false;
    // Look and sound.
    bool thisItemMakesCharacterSad = false;
    bool soundNeedsToPlayWhenOnTarget = false;
    std::string soundName;
    engine::Ref<engine::GameObject> finishedUsingItemMarkHolder;
    // Instant items.
    bool justDragToAppropriatePlace = false;
    bool needsWaitTime = false;
    float waitTime = 1.0f;
    bool graphicsDissappearWhenTargetReached = false;
    // Pop-ups and mini-games.
    bool opensPopup = false;
    engine::Ref<engine::GameObject> itemPopup;
    bool thisItemOpensMiniGame = false;
    engine::Ref<engine::GameObject> itemPanel;
    // Order between items.
    bool itemNeedsToBeDoneBeforeThisOne = false;
    engine::Ref<HoldItemOverItem> itemThatNeedToBeDone;

    // Working state.
    std::vector<engine::Ref<engine::GameObject>> targetItems;
    std::vector<int> targetIndices;
    std::vector<engine::Ref<engine::GameObject>> indicatorImagesObjects;
    std::vector<float> progressTimeByItem;
    std::vector<bool> itemsDone;
    bool alreadyWaiting = false;
    engine::SpritePtr spriteThatNeedsToBeSet;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool finished() const;
    // True when the spot `spot` is one of this item's and is done.
    bool SpotDone(const engine::GameObject& spot) const;
    // The answer of this item's pop-up or mini-game: shows `sprite` on the spot it was opened on
    // (when given), then waits `seconds` (when above 0) and finishes that spot. An answer that
    // `countsTowardsCure` false finishes the item without counting it (its game counted).
    void AnswerFromPopUp(engine::SpritePtr sprite, float seconds, bool countsTowardsCure = true);
    // The first unfinished spot, or null.
    engine::GameObject* NextSpot() const;

    std::string TypeName() const override { return "Aquarium.HoldItemOverItem"; }

  private:
    void ChooseSpots();
    void OnGrab();
    void OnRelease();
    void WorkOn(int spot);
    void Arrive(int spot);
    void FinishSpot(int spot);
    void ShowHints(bool shown);
    void StopSound();
    int SpotUnderItem() const;
    engine::Routine WaitAndFinish(int spot, float seconds);
    ItemDragScript* Drag() const;

    int overSpot_ = -1;
    int pendingSpot_ = -1;
    engine::Vec2 lastFinger_{};
    bool soundPlaying_ = false;
    bool countsTowardsCure_ = true;
};

// True when the item (its collider) and the spot (its collider) overlap at either's centre.
bool ItemOverSpot(const engine::GameObject& item, const engine::GameObject& spot);

// Picks `count` entries of `candidates` at random (each at most once), in draw order: the
// indexes into `candidates`. Used by every kind of spot item.
std::vector<int> DrawSpots(engine::Engine& engine, int candidates, int countMin, int countMax);

}  // namespace Aquarium
