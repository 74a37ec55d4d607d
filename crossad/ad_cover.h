// AdCover: keeps the advert placements out of play's way, once per frame.
//
// While a pop-up is open (an active child of any object named "PopUps": the template canvas's
// pop-ups, the room's own and the parental gate's), the placements are drawn just under the
// lowest open pop-up, so its veil dims them and its panel lies over them, and they take no taps.
// They also take no taps while a scene load waits or a full-screen "BlockAll" blocks input (a
// scene change or a pop-up animating). The grid is the content of the "more games" pop-ups (the
// hub's "PopUpMoreGames", the room's "PopUpCrossPromotion"): it is drawn over such a pop-up and
// taps while that pop-up is the top one, and is neither drawn nor tapped otherwise.
#pragma once

#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/system.h"
#include "platform/render/draw_list.h"

namespace CrossAd {

// Whether a pop-up named `name` holds the grid.
bool HostsGrid(const std::string& name);

class AdCover final : public engine::System {
  public:
    explicit AdCover(engine::Engine& engine) : engine::System(engine) {}

    // After Update: the pop-ups, blockers and loads of this frame.
    void OnAfterUpdate(float deltaTime) override;

    // The key an advert draws with instead of `normal` (`inGrid`: a grid picture).
    engine::SortKey KeyFor(bool inGrid, const engine::SortKey& normal) const;
    // Whether an advert may be tapped now.
    bool TapsAllowed(bool inGrid) const;
    // Whether an advert is drawn at all now (the grid only inside its pop-up).
    bool Shows(bool inGrid) const { return !inGrid || gridHosted_; }

    bool covered() const { return coverKey_.has_value(); }

  private:
    std::optional<engine::SortKey> coverKey_;  // set while a pop-up is open
    bool gridHosted_ = false;                  // the "more games" pop-up is the top one
    bool blocked_ = false;                     // a load waits or a blocker is up
};

// True for the grid's pictures and buttons (below "Quad").
bool InGrid(const engine::GameObject& object);

// The engine's cover. Never fails.
inline AdCover& CoverOf(engine::Engine& engine) {
    return engine.GetSystem<AdCover>();
}

}  // namespace CrossAd
