// Picture: an RGBA image in memory (8 bits per channel, straight alpha, rows top to bottom).
//
// Everything drawn starts as a Picture: art-kit shapes, emoji glyphs, text, captured frames and
// decoded downloads. Pictures are immutable once shared; the renderer uploads each one to a
// texture once, keyed by its id.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static constexpr Rgba8 From(const Color& c) {
        auto to8 = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
        return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
    }
};

class Picture {
  public:
    Picture() = default;
    // A picture of `width` x `height` pixels, every pixel `fill`. Sizes below 0 count as 0.
    Picture(int width, int height, Rgba8 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    // A number unique to this picture's contents for the process (changes on every write access).
    std::uint64_t Id() const { return id_; }

    // Reads a pixel; outside the picture gives a transparent pixel.
    Rgba8 At(int x, int y) const;
    // Writes a pixel; outside the picture is ignored.
    void Set(int x, int y, Rgba8 pixel);
    // Blends `pixel` over the pixel at (x, y) with source-over alpha compositing.
    void Blend(int x, int y, Rgba8 pixel);

    Rgba8* Data() {
        Touch();
        return pixels_.data();
    }
    const Rgba8* Data() const { return pixels_.data(); }

  private:
    void Touch();

    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::vector<Rgba8> pixels_;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
