/*
 * Keeps a picture's pixels, id and known opacity in step while it is painted, written, released
 * and painted again. Pixel reads go through Restore, which runs the recipe if the pixels are gone;
 * writes then go through Touch, which takes a new id and forgets the recipe and the opacity.
 * Restore must come before Touch, because it needs the recipe that Touch drops. Released pixels
 * come back even in const calls, which is why that state is mutable.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <atomic>

#include "platform/core/log.h"

namespace engine {

namespace {
std::uint64_t NextPictureId() {
    // Starts at 1, as a default-constructed picture holds id 0.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

Picture::Picture(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      id_(NextPictureId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Picture Picture::Unpainted(int width, int height, bool opaque, Repaint repaint) {
    Picture picture;
    picture.width_ = std::max(0, width);
    picture.height_ = std::max(0, height);
    picture.id_ = NextPictureId();
    picture.SetRepaint(std::move(repaint));
    // Without a recipe, or with no area, there is nothing to paint later: the picture holds
    // transparent pixels at once and `opaque` is ignored.
    if (picture.CanRepaint() && !picture.Empty()) {
        picture.released_ = true;
        picture.opaque_ = opaque ? 1 : 0;
    } else {
        picture.pixels_.resize(static_cast<std::size_t>(picture.width_) * picture.height_);
    }
    return picture;
}

Rgba8 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    Restore();
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Picture::Set(int x, int y, Rgba8 pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Restore();
    Touch();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = pixel;
}

void Picture::Blend(int x, int y, Rgba8 src) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || src.a == 0) {
        return;
    }
    Restore();
    Touch();
    Rgba8& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    const float sa = src.a / 255.0f;
    const float da = dst.a / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    if (outA <= 0.0f) {
        dst = {};
        return;
    }
    // Weights each colour by its alpha, then divides by the result's alpha to return to straight
    // alpha: red 255 at alpha 128 over opaque black gives 128.
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        const float v = (s * sa + d * da * (1.0f - sa)) / outA;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
           static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f))};
}

bool Picture::Opaque() const {
    if (opaque_ < 0) {
        // Data() has to run before the size is read: while the pixels are released the vector is
        // empty, and a count of 0 would answer no.
        const Rgba8* pixels = Data();
        const std::size_t count = pixels_.size();
        opaque_ = count > 0 && std::all_of(pixels, pixels + count,
                                           [](const Rgba8& p) { return p.a == 255; })
                      ? 1
                      : 0;
    }
    return opaque_ == 1;
}

void Picture::SetRepaint(Repaint repaint) {
    // Held by shared pointer, so copies of the picture share one recipe.
    repaint_ = repaint ? std::make_shared<const Repaint>(std::move(repaint)) : nullptr;
}

void Picture::ReleasePixels() const {
    if (!repaint_ || released_ || Empty()) {
        return;
    }
    Opaque();  // known from now on without the pixels
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<Rgba8>().swap(pixels_);
    released_ = true;
}

void Picture::Restore() const {
    if (!released_) {
        return;
    }
    released_ = false;
    Picture again = (*repaint_)();
    if (again.width_ != width_ || again.height_ != height_) {
        // A recipe that paints another size breaks its promise; keep the size callers know.
        Log::Write("A repainted picture came out " + std::to_string(again.width_) + "x" +
                   std::to_string(again.height_) + " instead of " + std::to_string(width_) + "x" +
                   std::to_string(height_));
        pixels_.assign(static_cast<std::size_t>(width_) * height_, Rgba8{});
        return;
    }
    // Takes the pixels alone; this picture's id stays, so what was keyed by it still matches.
    pixels_ = std::move(again.pixels_);
}

void Picture::Touch() {
    // A copy carries its source's id until one of the two is written, and this is where they part.
    id_ = NextPictureId();
    repaint_.reset();
    opaque_ = -1;
}

}  // namespace engine
