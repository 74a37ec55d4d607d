// OurAdsIconAnimation: the wobble of the cross-promotion icon.
//
// After every frame's update the object turns by `rotateSpeed` degrees, reversing past 9.5 or
// -11.5 degrees, and its scale eases towards `currentScale`, which flips between 1.1 and 0.9 at
// 1.05 and 0.95: the icon swings between about -11.5 and 9.5 degrees and pulses between 0.95 and
// 1.05. Owned by its object.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CrossAd {

class OurAdsIconAnimation : public engine::Component {
  public:
    float currentScale = 1.1f;
    float rotateSpeed = 0.2f;

    void Awake() override;
    void LateUpdate() override;
    std::string TypeName() const override { return "CrossAd.OurAdsIconAnimation"; }
};

}  // namespace CrossAd
