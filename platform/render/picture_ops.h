// Picture operations: resize, crop, flip, rotate, recolour and sticker effects (outline, shadow).
//
// Every operation takes its input by const reference and returns a new Picture (or edits the one
// passed by reference where the name says so); none keeps a reference. Filtering works on
// premultiplied colour, so transparent edges never turn dark. An empty input gives an empty output.
#pragma once

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace engine {

// A copy scaled to `width` x `height` (area-averaged when shrinking, bilinear when growing).
// Empty if either size is below 1 or the source is empty.
Picture Resize(const Picture& source, int width, int height);

// The `width` x `height` part of `source` at (x, y); parts outside the source are transparent.
Picture Crop(const Picture& source, int x, int y, int width, int height);

// The smallest crop holding every pixel whose alpha is above `threshold`; empty if none is.
// `offsetX`/`offsetY` (optional) receive where the crop started.
Picture TrimTransparent(const Picture& source, std::uint8_t threshold = 0, int* offsetX = nullptr,
                        int* offsetY = nullptr);

// A copy with `pixels` of transparent margin on every side.
Picture Pad(const Picture& source, int pixels);

Picture FlipX(const Picture& source);
Picture FlipY(const Picture& source);

// A copy rotated by `degrees` (counter-clockwise on screen) about its centre, on a canvas grown
// to hold every corner.
Picture Rotate(const Picture& source, float degrees);

// Multiplies every pixel's colour by `tint` (alpha included).
void MultiplyTint(Picture& picture, const Color& tint);

// Recolours towards `tint` while keeping light and shade: the pixel's brightness scales `tint`;
// `amount` 0 keeps the original colours, 1 recolours fully.
void Recolour(Picture& picture, const Color& tint, float amount = 1.0f);

// Moves colours towards their grey brightness; `amount` 1 is fully grey.
void Greyscale(Picture& picture, float amount = 1.0f);

// `source` with an outline of `width` pixels in `color` around its opaque parts; the result is
// `width` pixels larger on every side (rounded up).
Picture AddOutline(const Picture& source, float width, const Color& color);

// `source` over a blurred copy of its shape in `color`, shifted by `offset` pixels (y down); the
// canvas grows to hold the shadow.
Picture AddShadow(const Picture& source, Vec2 offset, float blur, const Color& color);

// Blends `source` over `target` with its top-left corner at (x, y); parts outside are clipped.
void DrawOver(Picture& target, const Picture& source, int x, int y, float opacity = 1.0f);

// Blends `source` scaled to fit inside a `size` x `size` box (aspect kept) centred at (cx, cy).
void DrawFitted(Picture& target, const Picture& source, float cx, float cy, int size);

}  // namespace engine
