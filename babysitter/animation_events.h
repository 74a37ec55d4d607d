// BabySitter::AnimationEvents: passes the animation events of the curtain to the level
// transition (Instance); without one they do nothing.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace BabySitter {

class AnimationEvents : public engine::Component {
  public:
    void AnimEventHideSceneAnimStarted();
    void AnimEventShowSceneAnimFinished();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.AnimationEvents"; }
};

}  // namespace BabySitter
