// Aquarium::PopupItem: one design in a doctor item's pop-up (a plaster, a thermometer, a
// hammer). Its tap gives the design's picture to the item that opened the pop-up
// (`itemForThisPopup`), which shows it on the spot and, after `timeWait` seconds when
// `needsWaitTime`, finishes that spot; then the items may be dragged again, the tutorial goes
// on and the pop-up closes.
//
// A design may sit behind a rewarded video (`lockedBehindVideo`, the scene's choice): it starts
// `locked`, with the "PlasterBGWatchVideo" badge, only while the advert network has a video
// ready, so with no network (the default) nothing is ever locked. A tap on a locked design
// opens the reward dialog (`rewardPanel`); the video watched to the end unlocks it: the badge
// hides, the key active scene + object name + `lockIndex` is stored as 1 (and read back on the
// next visit, so a child never pays twice), the analytics hear "RewardVideo_Aquarium_UnlockItem"
// and the dialog closes.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace Aquarium {

class HoldItemOverItem;

class PopupItem : public engine::Component {
  public:
    engine::Ref<HoldItemOverItem> itemForThisPopup;
    engine::SpritePtr popupItemSprite;
    bool needsWaitTime = false;
    float timeWait = 2.0f;
    bool lockedBehindVideo = false;
    bool locked = false;
    int lockIndex = 0;
    std::string popupItemSound;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> rewardPanel;

    void Awake() override;
    void Start() override;
    void Choose();
    // The rewarded video was watched: the design is free from now on.
    void UnlockWithVideo();
    std::string UnlockKey() const;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.PopupItem"; }

  private:
    void ShowBadge(bool shown);
    void OpenRewardDialog();
};

}  // namespace Aquarium
