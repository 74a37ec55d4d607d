// PNG files: saving and loading Pictures (through SDL2_image), for art sheets, screenshots and
// tests. Nothing is kept open between calls.
#pragma once

#include <string>

#include "platform/render/picture.h"

namespace engine {

// Writes `picture` to `path` as a PNG; false (and one log line) if it is empty or cannot be
// written.
bool SavePng(const Picture& picture, const std::string& path);
// Reads the image at `path` (PNG or any format SDL2_image knows); empty (and a log line) on
// failure.
Picture LoadPng(const std::string& path);

}  // namespace engine
