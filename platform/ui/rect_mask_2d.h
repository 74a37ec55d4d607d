// RectMask2D: clips every graphic below it to its own rectangle (axis-aligned in world units),
// and pointer hits outside it miss those graphics too. Nested masks intersect. Disabled masks
// clip nothing. Owned by its object (which needs a RectTransform).
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/draw_list.h"

namespace engine {

class RectTransform;

class RectMask2D : public Component {
  public:
    RectMask2D();

    // This mask's rectangle in world units (the bounds of its world corners), or nothing without
    // a RectTransform.
    std::optional<ClipRect> WorldClip() const;
    std::string TypeName() const override { return "RectMask2D"; }

  private:
    mutable Ref<const RectTransform> rect_;
};

}  // namespace engine
