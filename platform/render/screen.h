// Screen: the window, the design resolution and the conversions between screen, design and
// world coordinates.
//
// The design resolution is 1920 x 1080 in landscape and 1080 x 1920 in portrait; the window shows
// it letterboxed (uniform scale, centred). Screen (window) pixels have their origin at the top
// left; design pixels at the bottom left. The world is seen through the main camera: 10 world
// units high in landscape (one unit = 108 design pixels).
#pragma once

#include "platform/core/math.h"
#include "platform/core/system.h"

namespace engine {

enum class ScreenOrientation { Landscape, Portrait };

class Screen : public System {
  public:
    explicit Screen(Engine& engine) : System(engine) {}

    ScreenOrientation orientation() const { return orientation_; }
    // Switches the design resolution; the window front end follows at its next frame.
    void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    Vec2 designSize() const {
        return orientation_ == ScreenOrientation::Landscape ? Vec2{1920, 1080} : Vec2{1080, 1920};
    }
    // Window size in pixels (the headless front end uses the design size).
    Vec2 windowSize() const { return windowSize_.x > 0 ? windowSize_ : designSize(); }
    void SetWindowSize(Vec2 size) { windowSize_ = size; }
    bool keepAwake() const { return keepAwake_; }
    void SetKeepAwake(bool keep) { keepAwake_ = keep; }

    // Letterbox: design pixels to window pixels is `scale` and `offset` (window =
    // design*scale+offset, with y flipped).
    float LetterboxScale() const;
    Vec2 LetterboxOffset() const;
    Vec2 WindowToDesign(Vec2 window) const;
    Vec2 DesignToWindow(Vec2 design) const;

    // Camera: centre of the view in world units and half its height (orthographic size).
    Vec2 cameraPosition() const { return cameraPosition_; }
    float cameraHalfHeight() const { return cameraHalfHeight_; }
    void SetCamera(Vec2 position, float halfHeight) {
        cameraPosition_ = position;
        cameraHalfHeight_ = halfHeight > 0 ? halfHeight : 5.0f;
    }
    float PixelsPerUnit() const { return designSize().y / (2.0f * cameraHalfHeight_); }
    Vec2 DesignToWorld(Vec2 design) const;
    Vec2 WorldToDesign(Vec2 world) const;
    Vec2 WindowToWorld(Vec2 window) const { return DesignToWorld(WindowToDesign(window)); }
    Vec2 WorldToWindow(Vec2 world) const { return DesignToWindow(WorldToDesign(world)); }

  private:
    ScreenOrientation orientation_ = ScreenOrientation::Landscape;
    Vec2 windowSize_;
    bool keepAwake_ = true;
    Vec2 cameraPosition_;
    float cameraHalfHeight_ = 5.0f;
};

}  // namespace engine
