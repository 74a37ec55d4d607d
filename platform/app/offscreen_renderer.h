// Off-screen rendering: the frame drawn into memory at the design resolution, with the same
// draw-list code as the window (SDL's software renderer on a surface).
//
// Used for `--screenshot`, script screenshots, the fixture's Screenshot and FrameCapture. Each
// OffscreenRenderer keeps its own texture cache; it needs no window and no video driver. Main
// thread only; keep it shorter-lived than the engine it draws.
#pragma once

#include <memory>
#include <string>

#include "platform/app/frame_capture.h"
#include "platform/render/picture.h"

namespace engine {

class Engine;
class DrawListRenderer;

class OffscreenRenderer final : public FrameCapture {
  public:
    explicit OffscreenRenderer(Engine& engine);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // The last built draw list of the engine's RenderSystem, drawn at the design size (built
    // now if no frame has been drawn yet). Empty (with a log line) if SDL cannot make the target.
    Picture Render();
    // Render() written to `path` as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    PicturePtr CaptureFrame() override;

  private:
    struct Target;
    Engine& engine_;
    std::unique_ptr<Target> target_;
};

}  // namespace engine
