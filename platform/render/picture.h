// Picture: an RGBA image in memory (8 bits per channel, straight alpha, rows top to bottom).
//
// Everything drawn starts as a Picture: art-kit shapes, emoji glyphs, text, captured frames and
// decoded downloads. Pictures are immutable once shared; the renderer uploads each one to a
// texture once, keyed by its id.
//
// A picture that knows how to paint itself again (SetRepaint: the recipe that made it) may let
// its pixels go once something else keeps them, such as a window's texture: ReleasePixels frees
// the memory, and reading the pixels later paints them again, the same, under the same id. Width,
// height, id and whether it is opaque stay known meanwhile. Main thread only, like drawing.
#pragma once

#include <cstdint>
#include <functional>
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
    // Paints a picture anew: the same size and pixels each time it is called.
    using Repaint = std::function<Picture()>;

    Picture() = default;
    // A picture of `width` x `height` pixels, every pixel `fill`. Sizes below 0 count as 0.
    Picture(int width, int height, Rgba8 fill = {});
    // A picture of `width` x `height` whose pixels `repaint` paints when they are first read, as
    // if they had been released: a scene that builds a picture it draws later (or never) pays
    // for its pixels only then, after the scene before has given its own back. `opaque` is what
    // Opaque() answers without painting, and must be what the painted pixels give.
    static Picture Unpainted(int width, int height, bool opaque, Repaint repaint);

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
        Restore();
        Touch();
        return pixels_.data();
    }
    const Rgba8* Data() const {
        Restore();
        return pixels_.data();
    }

    // True if every pixel is fully opaque (false for an empty picture); worked out once.
    bool Opaque() const;

    // Lets this picture paint its pixels again from `repaint`, which must give exactly these
    // pixels. Writing to the picture afterwards forgets it: the pixels are then its own.
    void SetRepaint(Repaint repaint);
    bool CanRepaint() const { return repaint_ != nullptr; }
    // Frees the pixel memory of a picture that can repaint it; nothing otherwise.
    void ReleasePixels() const;
    // False while the pixels are released.
    bool HoldsPixels() const { return !released_; }

  private:
    void Touch();
    void Restore() const;

    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    mutable std::vector<Rgba8> pixels_;
    std::shared_ptr<const Repaint> repaint_;
    mutable bool released_ = false;
    // Unknown (-1), no (0) or yes (1).
    mutable std::int8_t opaque_ = -1;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
