// MoreGamesButton: shows a scene's "more games" button only once there are games to show.
//
// The cross-promotion grid fills the "more games" pop-up; until its first pictures have arrived
// (no server, an empty list, a failed download) the pop-up would open empty, so the button stays
// hidden. The component sits on an object that stays active (the canvas) and shows or hides
// `button` after every Update. The cross-promotion code marks the list as ready.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

// Whether the "more games" grid of `engine` has pictures; set by the cross-promotion code.
bool& MoreGamesReady(engine::Engine& engine);

class MoreGamesButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;

    void Awake() override { LateUpdate(); }
    void LateUpdate() override;
    std::string TypeName() const override { return "MoreGamesButton"; }
};
