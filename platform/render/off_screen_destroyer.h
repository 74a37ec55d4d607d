// OffScreenDestroyer: destroys its object once it has left the camera's view for good, as flying
// pieces, thrown things and trails do.
//
// After each frame's updates the object is destroyed when everything within `radius` of its
// position lies beyond the left, right or bottom edge of the main camera's view. Above the top it
// is kept (gravity brings it back) unless `keepAbove` is false.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace engine {

class Screen;

class OffScreenDestroyer : public Component {
  public:
    float radius = 0.5f;  // world units around the position that the object may cover
    bool keepAbove = true;

    void Awake() override;
    void LateUpdate() override;
    std::string TypeName() const override { return "OffScreenDestroyer"; }

  private:
    const Screen* screen_ = nullptr;  // owned by the engine, which outlives its components
};

}  // namespace engine
