// BabySitter::GraphicIgnoreRaycast: a picture (and what it holds) that touches pass through.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/graphic.h"

namespace BabySitter {

class GraphicIgnoreRaycast : public engine::Component, public engine::RaycastFilter {
  public:
    bool IsRaycastLocationValid(engine::Vec2 /*worldPoint*/) const override { return false; }
    std::string TypeName() const override { return "BabySitter.GraphicIgnoreRaycast"; }
};

}  // namespace BabySitter
