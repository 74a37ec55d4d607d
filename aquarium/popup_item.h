// Aquarium::PopupItem: one design in a doctor item's pop-up (a plaster, a thermometer). Its tap
// gives the design's picture to the item that opened the pop-up (`itemForThisPopup`), which
// shows it on the spot and, after `timeWait` seconds when `needsWaitTime`, finishes that spot;
// then the items may be dragged again, the tutorial goes on and the pop-up closes. The designs
// start unlocked: with no advert network a rewarded video could never open them.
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
    std::string popupItemSound;
    engine::Ref<engine::GameObject> popup;

    void Choose();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.PopupItem"; }
};

}  // namespace Aquarium
