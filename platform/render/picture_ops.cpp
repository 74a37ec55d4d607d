/*
 * Makes new pictures by resizing, cropping, turning, outlining and shadowing, and tints or
 * composites others in place. Resize and Rotate mix neighbouring pixels, so they convert to
 * alpha-weighted floats first and back at the end; otherwise colours hidden under transparent
 * pixels would bleed into the edges. Outline and shadow build a field from alpha alone, paint it
 * in one colour and lay the source on top with DrawOver. The in-place functions write through the
 * non-const Data(), which gives the target a new id and makes it forget its repaint recipe.
 */
#include "platform/render/picture_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/outline_kernel.h"
#include "platform/render/shape_raster.h"

namespace engine {

namespace {

// Colours run from 0 to 255 times alpha while alpha runs from 0 to 1: red 200 at alpha 51 is
// stored as r = 40, a = 0.2.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

std::vector<Premul> ToPremul(const Picture& picture) {
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
    std::vector<Premul> out(count);
    const Rgba8* src = picture.Data();
    for (std::size_t i = 0; i < count; ++i) {
        const float a = src[i].a * (1.0f / 255.0f);
        out[i] = {src[i].r * a, src[i].g * a, src[i].b * a, a};
    }
    return out;
}

Rgba8 FromPremul(const Premul& p) {
    // With practically no alpha there is no colour to divide back out, and the division would blow
    // up rounding noise.
    if (p.a <= 1e-6f) {
        return {};
    }
    const float inv = 1.0f / p.a;
    auto to8 = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    return {to8(p.r * inv), to8(p.g * inv), to8(p.b * inv), to8(p.a * 255.0f)};
}

Picture FromPremul(const std::vector<Premul>& pixels, int width, int height) {
    Picture out(width, height);
    Rgba8* dst = out.Data();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        dst[i] = FromPremul(pixels[i]);
    }
    return out;
}

// Taps of a tent filter that maps `inCount` samples onto `outCount`; wide enough when shrinking
// to average every source sample, which is what keeps downscaled emoji crisp but not aliased.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    // Source positions, clamped to the picture, so an output at the edge may list the same one
    // more than once.
    std::vector<int> index;
    std::vector<float> weight;
    // Output sample `o` owns `count[o]` entries of `index` and `weight`, beginning at `start[o]`.
    std::vector<std::size_t> start;
};

// Shrinking 4 samples to 2 gives scale and radius 2. Output 0 has its centre at 0.5, and positions
// -1 to 2 weigh 0.25, 0.75, 0.75 and 0.25; divided by their sum of 2 they become 0.125, 0.375,
// 0.375 and 0.125. Position -1 is clamped to 0, so source sample 0 counts for half.
Taps MakeTaps(int inCount, int outCount) {
    Taps taps;
    const float scale = static_cast<float>(inCount) / outCount;
    // At least 1, so that enlarging still blends the two nearest samples: from 2 to 4, output 1
    // has its centre at 0.25 and takes 0.75 of sample 0 and 0.25 of sample 1.
    const float radius = std::max(1.0f, scale);
    for (int o = 0; o < outCount; ++o) {
        // The half-pixel terms line up pixel centres rather than corners; without them the result
        // would shift against the source.
        const float centre = (o + 0.5f) * scale - 0.5f;
        const int lo = static_cast<int>(std::floor(centre - radius));
        const int hi = static_cast<int>(std::ceil(centre + radius));
        taps.start.push_back(taps.index.size());
        float sum = 0.0f;
        const std::size_t begin = taps.weight.size();
        for (int i = lo; i <= hi; ++i) {
            const float w = std::max(0.0f, 1.0f - std::fabs(i - centre) / radius);
            if (w <= 0.0f) {
                continue;
            }
            // Repeating the edge sample keeps the border from fading towards transparent.
            taps.index.push_back(std::clamp(i, 0, inCount - 1));
            taps.weight.push_back(w);
            sum += w;
        }
        // Weights that sum to 1 leave a flat colour unchanged, whatever the phase of the centre.
        for (std::size_t k = begin; k < taps.weight.size(); ++k) {
            taps.weight[k] /= sum;
        }
        taps.count.push_back(static_cast<int>(taps.weight.size() - begin));
    }
    return taps;
}

// Blends the four pixels around (x, y), which count from pixel centres. Neighbours outside the
// picture add nothing and so act as transparent: at x = -0.5 column 0 contributes half its value,
// which softens the edges of a turned picture.
Premul Sample(const std::vector<Premul>& pixels, int width, int height, float x, float y) {
    const float fx = raster::Floor(x);
    const float fy = raster::Floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = x - fx;
    const float ty = y - fy;
    Premul out;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int sx = ix + dx;
            const int sy = iy + dy;
            if (sx < 0 || sy < 0 || sx >= width || sy >= height) {
                continue;
            }
            const float w = (dx ? tx : 1.0f - tx) * (dy ? ty : 1.0f - ty);
            const Premul& p = pixels[static_cast<std::size_t>(sy) * width + sx];
            out.r += p.r * w;
            out.g += p.g * w;
            out.b += p.b * w;
            out.a += p.a * w;
        }
    }
    return out;
}

// Separable box blur of an alpha plane, `radius` pixels each way, run twice (close to a Gaussian).
void BlurAlpha(std::vector<float>& alpha, int width, int height, int radius) {
    if (radius <= 0) {
        return;
    }
    std::vector<float> tmp(alpha.size());
    // The divisor stays the full window (5 for radius 2) even where part of it lies outside and
    // counts as 0, so alpha fades towards the plane's ends.
    const float inv = 1.0f / (2 * radius + 1);
    // `from` and `to` must be different planes, since the running sum still reads samples behind
    // the one being written.
    auto pass = [&](std::vector<float>& from, std::vector<float>& to, bool horizontal) {
        const int lines = horizontal ? height : width;
        const int length = horizontal ? width : height;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> float& {
                const int x = horizontal ? i : line;
                const int y = horizontal ? line : i;
                return from[static_cast<std::size_t>(y) * width + x];
            };
            float sum = 0.0f;
            for (int i = -radius; i <= radius; ++i) {
                sum += (i >= 0 && i < length) ? at(i) : 0.0f;
            }
            for (int i = 0; i < length; ++i) {
                const int x = horizontal ? i : line;
                const int y = horizontal ? line : i;
                to[static_cast<std::size_t>(y) * width + x] = sum * inv;
                // Slides the window one step, so the cost per pixel does not grow with the radius:
                // with radius 1 the sum at i = 1 covers 0 to 2, then gains 3 and loses 0.
                const int add = i + radius + 1;
                const int drop = i - radius;
                sum += (add < length) ? at(add) : 0.0f;
                sum -= (drop >= 0) ? at(drop) : 0.0f;
            }
        }
    };
    // Each round ends with the vertical pass back in `alpha`, where the caller looks for the
    // result. Two rounds spread alpha up to 2 * radius pixels, the distance AddShadow leaves as
    // margin.
    for (int round = 0; round < 2; ++round) {
        pass(alpha, tmp, true);
        pass(tmp, alpha, false);
    }
}

}  // namespace

Picture Resize(const Picture& source, int width, int height) {
    if (source.Empty() || width < 1 || height < 1) {
        return {};
    }
    // Nothing to filter: the copy keeps the source's id and recipe as well as its pixels.
    if (width == source.Width() && height == source.Height()) {
        return source;
    }
    const int inW = source.Width();
    const int inH = source.Height();
    const std::vector<Premul> src = ToPremul(source);
    const Taps horizontal = MakeTaps(inW, width);
    const Taps vertical = MakeTaps(inH, height);
    // The horizontal pass comes first, so this plane already has the new width but still the old
    // height; the vertical pass indexes its rows by source row.
    std::vector<Premul> tmp(static_cast<std::size_t>(width) * inH);
    for (int y = 0; y < inH; ++y) {
        const Premul* row = src.data() + static_cast<std::size_t>(y) * inW;
        for (int x = 0; x < width; ++x) {
            Premul sum;
            const std::size_t s = horizontal.start[x];
            for (int k = 0; k < horizontal.count[x]; ++k) {
                const Premul& p = row[horizontal.index[s + k]];
                const float w = horizontal.weight[s + k];
                sum.r += p.r * w;
                sum.g += p.g * w;
                sum.b += p.b * w;
                sum.a += p.a * w;
            }
            tmp[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    std::vector<Premul> out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::size_t s = vertical.start[y];
        for (int x = 0; x < width; ++x) {
            Premul sum;
            for (int k = 0; k < vertical.count[y]; ++k) {
                const Premul& p = tmp[static_cast<std::size_t>(vertical.index[s + k]) * width + x];
                const float w = vertical.weight[s + k];
                sum.r += p.r * w;
                sum.g += p.g * w;
                sum.b += p.b * w;
                sum.a += p.a * w;
            }
            out[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    return FromPremul(out, width, height);
}

// The rectangle may reach outside the source, where At gives transparent pixels; Pad is built on
// this. A width or height of 0 or less gives an empty picture.
Picture Crop(const Picture& source, int x, int y, int width, int height) {
    Picture out(width, height);
    if (out.Empty()) {
        return out;
    }
    Rgba8* dst = out.Data();
    for (int row = 0; row < out.Height(); ++row) {
        for (int col = 0; col < out.Width(); ++col) {
            dst[static_cast<std::size_t>(row) * out.Width() + col] = source.At(x + col, y + row);
        }
    }
    return out;
}

Picture TrimTransparent(const Picture& source, std::uint8_t threshold, int* offsetX, int* offsetY) {
    // The box starts inside out, so the first pixel found sets all four sides, and x1 still at -1
    // means none was found.
    int x0 = source.Width(), y0 = source.Height(), x1 = -1, y1 = -1;
    const Rgba8* src = source.Data();
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Strictly above: threshold 0 keeps pixels from alpha 1 upwards, and 255 finds
            // nothing.
            if (src[static_cast<std::size_t>(y) * source.Width() + x].a > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    // The caller's offsets are left as they were in this case.
    if (x1 < 0) {
        return {};
    }
    // The offsets are where the result's pixel (0, 0) lay in the source; either pointer may be
    // null.
    if (offsetX) {
        *offsetX = x0;
    }
    if (offsetY) {
        *offsetY = y0;
    }
    // Both ends belong to the box, hence the + 1: columns 3 to 7 are 5 wide.
    return Crop(source, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

Picture Pad(const Picture& source, int pixels) {
    pixels = std::max(0, pixels);
    // Starts the crop outside the source, so the border comes out transparent: 10 columns padded
    // by 2 become 14, and column 2 reads source column 0.
    return Crop(source, -pixels, -pixels, source.Width() + 2 * pixels,
                source.Height() + 2 * pixels);
}

Picture FlipX(const Picture& source) {
    Picture out(source.Width(), source.Height());
    Rgba8* dst = out.Data();
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Columns trade ends: with a width of 5, column 0 reads column 4 and column 2 stays.
            dst[static_cast<std::size_t>(y) * source.Width() + x] =
                source.At(source.Width() - 1 - x, y);
        }
    }
    return out;
}

Picture FlipY(const Picture& source) {
    Picture out(source.Width(), source.Height());
    Rgba8* dst = out.Data();
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            dst[static_cast<std::size_t>(y) * source.Width() + x] =
                source.At(x, source.Height() - 1 - y);
        }
    }
    return out;
}

Picture Rotate(const Picture& source, float degrees) {
    if (source.Empty()) {
        return {};
    }
    // Picture rows run downwards, so a counter-clockwise turn on screen is a negative angle here.
    const float radians = -degrees * kDegToRad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const float w = static_cast<float>(source.Width());
    const float h = static_cast<float>(source.Height());
    // The box around the turned rectangle. The small subtraction absorbs float noise: a quarter
    // turn of 4 x 3 has a cosine not quite 0, and without it the width of 3 would round up to 4.
    const int outW = static_cast<int>(std::ceil(std::fabs(w * cs) + std::fabs(h * sn) - 1e-3f));
    const int outH = static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * cs) - 1e-3f));
    const std::vector<Premul> src = ToPremul(source);
    std::vector<Premul> out(static_cast<std::size_t>(outW) * outH);
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            // Measured from the middle of the output to the pixel's centre, so the turn is about
            // the middle of both pictures.
            const float dx = x + 0.5f - outW * 0.5f;
            const float dy = y + 0.5f - outH * 0.5f;
            // Inverse rotation maps the output pixel back into the source.
            const float sx = dx * cs + dy * sn + w * 0.5f - 0.5f;
            // The last half pixel goes from centres back to the positions Sample expects: with no
            // turn and equal sizes, output pixel 0 lands on source 0.
            const float sy = -dx * sn + dy * cs + h * 0.5f - 0.5f;
            out[static_cast<std::size_t>(y) * outW + x] =
                Sample(src, source.Width(), source.Height(), sx, sy);
        }
    }
    return FromPremul(out, outW, outH);
}

void MultiplyTint(Picture& picture, const Color& tint) {
    // The tint is clamped to 0 to 1 here, so a tint above 1 cannot brighten.
    const Rgba8 t = Rgba8::From(tint);
    Rgba8* px = picture.Data();
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
    auto mul = [](std::uint8_t a, std::uint8_t b) {
        // Adding 127 rounds to nearest: 100 times 254 gives 25527 / 255 = 100, where plain
        // division would give 99. A tint of 255 leaves the channel as it is.
        return static_cast<std::uint8_t>((a * b + 127) / 255);
    };
    for (std::size_t i = 0; i < count; ++i) {
        px[i] = {mul(px[i].r, t.r), mul(px[i].g, t.g), mul(px[i].b, t.b), mul(px[i].a, t.a)};
    }
}

void Recolour(Picture& picture, const Color& tint, float amount) {
    amount = Clamp01(amount);
    Rgba8* px = picture.Data();
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
    for (std::size_t i = 0; i < count; ++i) {
        // Perceived brightness from 0 to 1, with green counting most and blue least.
        const float lum = (0.299f * px[i].r + 0.587f * px[i].g + 0.114f * px[i].b) / 255.0f;
        // Mid grey maps onto the tint itself; lighter pixels lift towards white, darker ones sink.
        const float k = lum * 2.0f;
        auto channel = [&](float t, std::uint8_t original) {
            // Black stays black and white stays white. For a tint channel of 0.4, brightness 0.75
            // gives k = 1.5, halfway from 0.4 to 1, so 0.7.
            const float recoloured = k <= 1.0f ? t * k : Lerp(t, 1.0f, k - 1.0f);
            const float v = Lerp(original / 255.0f, recoloured, amount);
            return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
        };
        px[i] = {channel(tint.r, px[i].r), channel(tint.g, px[i].g), channel(tint.b, px[i].b),
                 px[i].a};
    }
}

void Greyscale(Picture& picture, float amount) {
    amount = Clamp01(amount);
    Rgba8* px = picture.Data();
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
    for (std::size_t i = 0; i < count; ++i) {
        // Kept on the 0 to 255 scale of the channels, unlike in Recolour. Pure red 200 has
        // brightness 59.8, so an amount of 0.5 turns it into red 130 with green and blue 30.
        const float lum = 0.299f * px[i].r + 0.587f * px[i].g + 0.114f * px[i].b;
        auto channel = [&](std::uint8_t c) {
            return static_cast<std::uint8_t>(std::clamp(Lerp(c, lum, amount) + 0.5f, 0.0f, 255.0f));
        };
        px[i] = {channel(px[i].r), channel(px[i].g), channel(px[i].b), px[i].a};
    }
}

Picture AddOutline(const Picture& source, float width, const Color& color) {
    // Without an outline the source comes back as a copy, not grown.
    if (source.Empty() || width <= 0.0f) {
        return source;
    }
    const OutlineKernel kernel(width);
    const int grow = kernel.Grow();
    const std::size_t count = static_cast<std::size_t>(source.Width()) * source.Height();
    std::vector<std::uint8_t> coverage(count);
    const Rgba8* src = source.Data();
    for (std::size_t i = 0; i < count; ++i) {
        coverage[i] = src[i].a;
    }
    const std::vector<float> alpha =
        kernel.FieldOf(coverage.data(), source.Width(), source.Height());
    // The same size as the field, so one index serves both: 10 columns with width 1.5 grow by 2 on
    // each side to 14.
    Picture out(source.Width() + 2 * grow, source.Height() + 2 * grow);
    Rgba8* dst = out.Data();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        raster::BlendPixel(dst[i], color, alpha[i]);
    }
    // Comes last, so that half-transparent source edges blend with the outline beneath them.
    DrawOver(out, source, grow, grow);
    return out;
}

Picture AddShadow(const Picture& source, Vec2 offset, float blur, const Color& color) {
    if (source.Empty()) {
        return source;
    }
    const int radius = std::max(0, static_cast<int>(std::lround(blur)));
    const int ox = static_cast<int>(std::lround(offset.x));
    // Rows run downwards, so a positive y offset moves the shadow down.
    const int oy = static_cast<int>(std::lround(offset.y));
    // Each side gets room for the blur's reach, less or more by the offset, and never less than
    // the source needs. Radius 3 and x offset 4 give left 6 - 4 = 2 and right 6 + 4 = 10; the
    // shadow starts at column 2 + 4 = 6, with 6 columns clear for the blur.
    const int left = std::max(0, radius * 2 - ox);
    const int top = std::max(0, radius * 2 - oy);
    const int right = std::max(0, radius * 2 + ox);
    const int bottom = std::max(0, radius * 2 + oy);
    const int outW = source.Width() + left + right;
    const int outH = source.Height() + top + bottom;
    std::vector<float> alpha(static_cast<std::size_t>(outW) * outH, 0.0f);
    const Rgba8* src = source.Data();
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // `left + ox` is at least radius * 2 by the choice of margins, so the position cannot
            // be negative even for a large negative offset.
            const int sx = x + left + ox;
            const int sy = y + top + oy;
            alpha[static_cast<std::size_t>(sy) * outW + sx] =
                src[static_cast<std::size_t>(y) * source.Width() + x].a * (1.0f / 255.0f);
        }
    }
    BlurAlpha(alpha, outW, outH, radius);
    Picture out(outW, outH);
    Rgba8* dst = out.Data();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        raster::BlendPixel(dst[i], color, alpha[i]);
    }
    DrawOver(out, source, left, top);
    return out;
}

void DrawOver(Picture& target, const Picture& source, int x, int y, float opacity) {
    // Clips the source's rectangle to the target, so `x` and `y` may be negative or lie past its
    // far edges.
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(target.Width(), x + source.Width());
    const int y1 = std::min(target.Height(), y + source.Height());
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    // Asked for after the overlap test, so a draw that misses the target leaves its id and recipe
    // alone.
    Rgba8* dst = target.Data();
    const Rgba8* src = source.Data();
    constexpr float kInv = 1.0f / 255.0f;
    // The same test BlendPixel makes: an opaque pixel at full opacity replaces what is under it.
    const bool opaque = opacity >= 0.999f;
    const int count = x1 - x0;
    for (int row = y0; row < y1; ++row) {
        // Skips the source columns cut off at the left: with x = -3, x0 is 0 and reading starts at
        // source column 3.
        const Rgba8* from = src + static_cast<std::size_t>(row - y) * source.Width() + (x0 - x);
        Rgba8* to = dst + static_cast<std::size_t>(row) * target.Width() + x0;
        for (int i = 0; i < count; ++i) {
            const Rgba8 s = from[i];
            if (s.a == 0) {
                continue;
            }
            if (s.a == 255 && opaque) {
                to[i] = s;
                continue;
            }
            raster::BlendPixel(to[i], {s.r * kInv, s.g * kInv, s.b * kInv, s.a * kInv}, opacity);
        }
    }
}

void DrawFitted(Picture& target, const Picture& source, float cx, float cy, int size) {
    if (source.Empty() || size < 1) {
        return;
    }
    // The longer side becomes `size` and the shape is kept: 200 x 100 at size 50 becomes 50 x 25.
    const float scale = static_cast<float>(size) / std::max(source.Width(), source.Height());
    // At least 1, since Resize gives an empty picture below that: 400 x 1 at size 50 would
    // otherwise round to a height of 0.
    const int w = std::max(1, static_cast<int>(std::lround(source.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(source.Height() * scale)));
    const Picture fitted = Resize(source, w, h);
    // (cx, cy) is the middle of the drawn picture, rounded to whole target pixels: cx = 100 with w
    // = 50 puts the left edge at 75.
    DrawOver(target, fitted, static_cast<int>(std::lround(cx - w * 0.5f)),
             static_cast<int>(std::lround(cy - h * 0.5f)));
}

}  // namespace engine
