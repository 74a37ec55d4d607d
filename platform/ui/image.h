// Image: a UI graphic that shows a sprite in its rectangle (or a plain colour without one).
//
// Simple stretches the sprite over the rectangle (or fits it when `preserveAspect`); Sliced keeps
// the sprite's nine-slice borders at their size in canvas units (sprite pixels / pixelsPerUnit x
// 100, so a 100-pixel-per-unit sprite border of 20 pixels is 20 units); Filled shows the part
// `fillAmount` (0..1) of it, horizontally, vertically or as a radial sweep from `fillOrigin`.
// A null sprite draws a solid rectangle in `color` (full-screen blockers are such images with
// alpha 0: invisible but still hit). Owned by its object.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: the sweep starts pointing 0 down, 1 right, 2 up, 3 left from the centre.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // clamped to 0..1 when drawn
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels (one pixel per canvas unit at 100 pixels per
    // unit). Without a sprite nothing changes.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    std::string TypeName() const override { return "Image"; }

  protected:
    bool DrawsInsideRect() const override { return true; }
    DrawInputs CompareDrawInputs() override;

  private:
    struct Inputs {
        SpriteLook look;
        std::array<float, 6> world{};
        Rect area;
        Color color;
        std::optional<ClipRect> clip;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        bool fillClockwise = true;
        float fillAmount = 1.0f;
        bool preserveAspect = false;
        bool hasRect = false;
        bool operator==(const Inputs&) const = default;
    };
    Inputs lastInputs_;
};

}  // namespace engine
