// RawImage: a UI graphic that shows a Picture (a downloaded or captured image) in its rectangle,
// `uvRect` choosing the part shown (0..1, origin bottom-left). A null picture draws a solid
// rectangle in `color`. Owned by its object.
#pragma once

#include <string>

#include "platform/render/picture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class RawImage : public Graphic {
  public:
    PicturePtr texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Sizes the rectangle to the picture's pixels. Without a picture nothing changes.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    std::string TypeName() const override { return "RawImage"; }
};

}  // namespace engine
