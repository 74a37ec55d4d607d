// BabySitter::PlayRecord: turns its object about the screen axis while bRotate is on (the
// gramophone's platter, which carries the record dropped on it).
#pragma once

#include "platform/core/component.h"

namespace BabySitter {

class PlayRecord : public engine::Component {
  public:
    bool bRotate = false;
    float recordRotSpeed = -260.0f;  // degrees per second

    void Update() override;
    std::string TypeName() const override { return "BabySitter.PlayRecord"; }
};

}  // namespace BabySitter
