// BurstFade: the short sparkle where a task was finished (a world sprite): it grows and fades,
// then stays invisible until its object is destroyed.
#pragma once

#include <string>

#include "platform/core/component.h"

class BurstFade : public engine::Component {
  public:
    float seconds = 0.6f;
    void Update() override;
    std::string TypeName() const override { return "BurstFade"; }

  private:
    float age_ = 0.0f;
};
