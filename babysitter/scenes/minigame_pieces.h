// Pieces the dressing, sleeping, diaper and bathing scenes share: placing pictures, the frame
// around a minigame (progress bar, Home, Next, celebration, hint pointer), the top menu bar with
// its drop points, and the laundry basket.
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace BabySitter {

class MinigameController;
class TopMenu;
class Tutorial;

engine::GameObject& PlaceUI(engine::GameObject& parent, const std::string& name,
                            engine::Vec2 position, engine::Vec2 size);
engine::GameObject& PlacePicture(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 position, engine::Vec2 size, engine::SpritePtr sprite,
                                 bool touchable = false);
// An emoji picture `size` design px wide (a touch target when `touchable`).
engine::GameObject& PlaceEmoji(engine::GameObject& parent, const std::string& name,
                               const std::string& emoji, engine::Vec2 position, float size,
                               bool touchable = false);

// Progress bar, Home, Next, the celebration and the hint pointer for `controller`; returns the
// hints so the scene can aim them.
Tutorial& BuildMinigameFrame(engine::GameObject& canvas, MinigameController& controller);

struct TopMenuBarDef {
    float y = 300.0f;                                           // centre height of the row
    std::vector<engine::Ref<engine::GameObject>> dropPoints{};  // one per menu
};
// The row of items at the top ("TopMenu", animator states "ShowMenu", "HideMenu") and the
// "ActiveItemHolder" dragged things travel in (made once, on top of the canvas).
TopMenu& BuildTopMenuBar(engine::GameObject& canvas, const TopMenuBarDef& def);
engine::GameObject& ActiveItemHolderOf(engine::GameObject& canvas);

// "Basket": the laundry basket with its state "Basket" (a happy squash) and its "TargetPoint".
engine::GameObject& BuildLaundryBasket(engine::GameObject& parent, engine::Vec2 position);

}  // namespace BabySitter
