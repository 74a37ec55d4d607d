/*
 * Converts points between window, design and world space. Each conversion and its partner use the
 * same scale and offset, or the same camera, so they undo each other up to rounding. Nothing is
 * cached, so a resize or camera move counts from the next call.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace engine {

float Screen::LetterboxScale() const {
    const Vec2 design = designSize();
    const Vec2 window = windowSize();
    return std::min(window.x / design.x, window.y / design.y);
}

Vec2 Screen::LetterboxOffset() const {
    const Vec2 design = designSize();
    const Vec2 window = windowSize();
    const float scale = LetterboxScale();
    // Half the space left over on each axis: a 1920 x 1200 window on the landscape design has
    // scale 1 and offset (0, 60).
    return {(window.x - design.x * scale) * 0.5f, (window.y - design.y * scale) * 0.5f};
}

Vec2 Screen::WindowToDesign(Vec2 window) const {
    const float scale = LetterboxScale();
    const Vec2 offset = LetterboxOffset();
    const Vec2 design = designSize();
    // Window y runs down and design y up: there, window y 60 gives design y 1080, the top edge.
    return {(window.x - offset.x) / scale, design.y - (window.y - offset.y) / scale};
}

Vec2 Screen::DesignToWindow(Vec2 design) const {
    const float scale = LetterboxScale();
    const Vec2 offset = LetterboxOffset();
    return {design.x * scale + offset.x, (designSize().y - design.y) * scale + offset.y};
}

Vec2 Screen::DesignToWorld(Vec2 design) const {
    const Vec2 centre = designSize() * 0.5f;
    return cameraPosition_ + (design - centre) / PixelsPerUnit();
}

Vec2 Screen::WorldToDesign(Vec2 world) const {
    const Vec2 centre = designSize() * 0.5f;
    return centre + (world - cameraPosition_) * PixelsPerUnit();
}

}  // namespace engine
