#include "platform/render/picture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint64_t NextPictureId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

Picture::Picture(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      id_(NextPictureId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Rgba8 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Picture::Set(int x, int y, Rgba8 pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Touch();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = pixel;
}

void Picture::Blend(int x, int y, Rgba8 src) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || src.a == 0) {
        return;
    }
    Touch();
    Rgba8& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    const float sa = src.a / 255.0f;
    const float da = dst.a / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    if (outA <= 0.0f) {
        dst = {};
        return;
    }
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        const float v = (s * sa + d * da * (1.0f - sa)) / outA;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
           static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f))};
}

void Picture::Touch() {
    id_ = NextPictureId();
}

}  // namespace engine
