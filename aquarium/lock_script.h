// Aquarium::LockScript: the coin lock over a catalogue button (its second child).
//
// The lock's first child is the coin lock (its second child the price text), its second child
// a video badge. LockItem makes the parent button untappable and shows the badge of the kind;
// a tap on the lock's own button (CheckForRequirement) pays the price and runs the parent
// button's action when there are enough coins; otherwise nothing is bought, the "locked" sound
// plays, the button shakes and a badge shows how many coins are still missing. Coins never go
// below 0. A purchase is recorded first (coins paid, the action run) and then saved once; a fish
// kind the tank holds at its most is not sold. With no advert network a "video" lock is priced in
// coins like the others (the scenes lock everything with "coins").
//
// A lock whose catalogue panel (five levels above it) is its parent's second child opens for
// the rest of the visit; in the other panel each use costs the price again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Aquarium {

class LockScript : public engine::Component {
  public:
    std::int32_t coinsRequired = 0;
    std::string identifier = "coins";

    void Start() override;
    void LockItem(const std::string& lockType);
    void CheckForRequirement();
    // Shows or hides the lock with its parent button tappable or not (the tutorials use it).
    void SetTappable(bool tappable);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.LockScript"; }

  private:
    bool OpensForTheVisit() const;
    // The parent is a fish button whose kind the tank already holds at its most.
    bool BuysAFullKind() const;
    // Too few coins: the "locked" sound, the button shakes and the lock's "CoinsNeeded" badge
    // shows how many coins are missing for a moment.
    void ShowTooDear();
    void HideCoinsNeeded();

    engine::TweenId shake_ = 0;
};

// Every lock below `holder` (each catalogue button's second child).
void ForEachLock(engine::GameObject& holder, const std::function<void(LockScript&)>& action);
// Locks the child button at `index` of `holder` with `type`: shows its lock and calls LockItem.
void LockButtonAt(engine::GameObject& holder, int index, const std::string& type);
// Makes a button and, when it has one, its lock button tappable or not.
void SetButtonTappable(engine::GameObject& button, bool tappable);

}  // namespace Aquarium
