// Letterbox: where the design resolution sits in an output of any size (window or off-screen).
//
// The design picture is scaled uniformly to fit and centred; the rest are bars. Design pixels
// have their origin bottom-left, output pixels top-left. A plain value: recompute it when the
// output or the orientation changes.
#pragma once

#include <algorithm>

#include "platform/core/math.h"

namespace engine {

struct Letterbox {
    Vec2 design{1920, 1080};
    float scale = 1.0f;
    Vec2 offset;  // output pixels from the top-left corner to the design picture

    // Fits `design` into `output`; an empty output gives scale 0 (nothing visible).
    static Letterbox Fit(Vec2 design, Vec2 output) {
        Letterbox box;
        box.design = design;
        if (design.x <= 0 || design.y <= 0 || output.x <= 0 || output.y <= 0) {
            box.scale = 0.0f;
            return box;
        }
        box.scale = std::min(output.x / design.x, output.y / design.y);
        box.offset = {(output.x - design.x * box.scale) * 0.5f,
                      (output.y - design.y * box.scale) * 0.5f};
        return box;
    }
    Vec2 ToOutput(Vec2 designPoint) const {
        return {designPoint.x * scale + offset.x, (design.y - designPoint.y) * scale + offset.y};
    }
    // The design point under an output pixel; the origin when nothing is visible.
    Vec2 ToDesign(Vec2 outputPoint) const {
        if (scale <= 0) {
            return {};
        }
        return {(outputPoint.x - offset.x) / scale, design.y - (outputPoint.y - offset.y) / scale};
    }
    // Size of the design picture in output pixels.
    Vec2 OutputSize() const { return design * scale; }
};

}  // namespace engine
