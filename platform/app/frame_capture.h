// FrameCapture: reading the drawn frame back as a Picture (the garden saves decorated gardens).
//
// The front end provides one in `engine.services()`; game code finds it with
// `engine.services().Find<FrameCapture>()` and must cope with null (a run without a front end).
// The capture renders the last built draw list at the design resolution with the same code that
// draws the window, so window and headless runs give the same picture. Main thread only.
#pragma once

#include "platform/render/picture.h"

namespace engine {

class FrameCapture {
  public:
    virtual ~FrameCapture() = default;
    // The last drawn frame at the design resolution; null (with a log line) if it cannot be made.
    virtual PicturePtr CaptureFrame() = 0;
};

}  // namespace engine
