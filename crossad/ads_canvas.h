// AdsCanvas and AdAnchor: how the cross-promotion canvas follows the camera and the screen edges.
//
// AdsCanvas sits on the "AdsCanvas" object and, after every Update, centres it on the main camera
// and scales it so that one local unit is one design pixel: its children are laid out in design
// pixels around the screen centre, whatever the scene's camera does. AdAnchor pins an object to
// a point of the screen: `anchor` from (-1, -1) bottom-left to (1, 1) top-right of the design
// size (which swaps in portrait), plus `offset` in design pixels. Both are owned by their objects.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace CrossAd {

class AdsCanvas : public engine::Component {
  public:
    void LateUpdate() override;
    void Start() override { LateUpdate(); }
    std::string TypeName() const override { return "CrossAd.AdsCanvas"; }
};

class AdAnchor : public engine::Component {
  public:
    engine::Vec2 anchor;
    engine::Vec2 offset;

    void LateUpdate() override;
    void Start() override { LateUpdate(); }
    std::string TypeName() const override { return "CrossAd.AdAnchor"; }
};

}  // namespace CrossAd
