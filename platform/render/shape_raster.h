// Shape rasterising internals shared by the art-kit sources (not for game code).
//
// Shapes are described by signed distance functions in pixel units (negative inside); a pixel's
// coverage is how far its centre lies inside the edge, which gives anti-aliased edges without
// supersampling. Fills are templates so the distance and colour functions inline into the pixel
// loop. Also: a seeded random source and value noise, so every generator is deterministic.
#pragma once

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace engine::raster {

// ---- colour -------------------------------------------------------------------------------

// Clamp01 on values rather than references, which the compiler keeps free of branches and can
// run on several lanes at once; the same comparisons, so the same results.
inline float Saturate(float v) {
    const float low = v < 0.0f ? 0.0f : v;
    return 1.0f < low ? 1.0f : low;
}

// Source-over of a colour with alpha `sa` (0 < sa < 1) onto `dst`, the colour's channels given
// clamped and scaled to 0..255.
inline void BlendScaled(Rgba8& dst, float r255, float g255, float b255, float sa) {
    const float da = dst.a * (1.0f / 255.0f);
    const float outA = sa + da * (1.0f - sa);
    const float keep = da * (1.0f - sa);
    const float inv = 1.0f / outA;
    auto channel = [&](float s, std::uint8_t d) {
        const float v = (s * sa + d * keep) * inv;
        return static_cast<std::uint8_t>(std::min(255.0f, v + 0.5f));
    };
    dst = {channel(r255, dst.r), channel(g255, dst.g), channel(b255, dst.b),
           static_cast<std::uint8_t>(std::min(255.0f, outA * 255.0f + 0.5f))};
}

// Source-over of colour `c` with extra coverage `coverage` onto `dst` (straight alpha).
inline void BlendPixel(Rgba8& dst, const Color& c, float coverage) {
    const float sa = Clamp01(c.a * coverage);
    if (sa <= 0.0f) {
        return;
    }
    if (sa >= 0.999f) {  // opaque interiors: most pixels of most shapes
        dst = Rgba8::From(c.WithAlpha(1.0f));
        return;
    }
    BlendScaled(dst, Clamp01(c.r) * 255.0f, Clamp01(c.g) * 255.0f, Clamp01(c.b) * 255.0f, sa);
}

// BlendPixel for one colour many times: what depends on the colour alone is worked out once.
class SolidBlend {
  public:
    explicit SolidBlend(const Color& c)
        : alpha_(c.a),
          r255_(Clamp01(c.r) * 255.0f),
          g255_(Clamp01(c.g) * 255.0f),
          b255_(Clamp01(c.b) * 255.0f),
          opaque_(Rgba8::From(c.WithAlpha(1.0f))) {}
    void Apply(Rgba8& dst, float coverage) const {
        const float sa = Clamp01(alpha_ * coverage);
        if (sa <= 0.0f) {
            return;
        }
        if (sa >= 0.999f) {
            dst = opaque_;
            return;
        }
        BlendScaled(dst, r255_, g255_, b255_, sa);
    }

  private:
    float alpha_, r255_, g255_, b255_;
    Rgba8 opaque_;
};

// Lighter (amount > 0) or darker (amount < 0) version of `c`, alpha kept.
inline Color Shade(const Color& c, float amount) {
    if (amount >= 0.0f) {
        return {Lerp(c.r, 1.0f, amount), Lerp(c.g, 1.0f, amount), Lerp(c.b, 1.0f, amount), c.a};
    }
    const float k = 1.0f + amount;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// ---- rows in parallel -----------------------------------------------------------------------

// How many cores this process may run on (at most 8): a process held to fewer cores than the
// machine has gains nothing from more threads than it may use. Asked once, as it reads files.
inline unsigned PaintingCores() {
    static const unsigned cores = [] {
        unsigned count = std::thread::hardware_concurrency();
#ifdef __linux__
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
            count = static_cast<unsigned>(CPU_COUNT(&allowed));
        }
#endif
        return std::clamp(count, 1u, 8u);
    }();
    return cores;
}

// Calls `rows(y0, y1)` over bands that cover [0, height). Big pictures (whole-screen surfaces) are
// split across a few threads so start-up stays quick; `rows` must only write its own rows and
// read shared state. Small pictures run on the calling thread.
template <class RowsFn>
void ForRows(int height, int width, RowsFn&& rows) {
    constexpr long kParallelPixels = 160 * 1024;
    if (static_cast<long>(width) * height < kParallelPixels || height < 16) {
        rows(0, height);
        return;
    }
    const unsigned cores = PaintingCores();
    if (cores < 2) {
        rows(0, height);
        return;
    }
    const int bands = static_cast<int>(cores);
    std::vector<std::thread> workers;
    workers.reserve(bands - 1);
    const int step = (height + bands - 1) / bands;
    for (int b = 1; b < bands; ++b) {
        const int y0 = std::min(height, b * step);
        const int y1 = std::min(height, y0 + step);
        if (y0 < y1) {
            workers.emplace_back([&rows, y0, y1] { rows(y0, y1); });
        }
    }
    rows(0, std::min(height, step));
    for (std::thread& worker : workers) {
        worker.join();
    }
}

// ---- fills --------------------------------------------------------------------------------

// Pixel-space box [x0, x1) x [y0, y1), clipped to a picture.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline Box ClipBox(const Picture& picture, float x0, float y0, float x1, float y1) {
    return {std::max(0, static_cast<int>(std::floor(x0))),
            std::max(0, static_cast<int>(std::floor(y0))),
            std::min(picture.Width(), static_cast<int>(std::ceil(x1))),
            std::min(picture.Height(), static_cast<int>(std::ceil(y1)))};
}

inline Box WholeBox(const Picture& picture) {
    return {0, 0, picture.Width(), picture.Height()};
}

// Walks the rows of `box`, working out each row's coverage by `sdf` (pixel-centre distance, an
// edge ramp `feather` pixels wide) before `blendRow(py, row, coverage)` blends that row's pixels
// from box.x0 on. The distance pass has no branches and runs several pixels at a time where the
// painter's sources allow it (see the render library's build flags); the values are the ones a
// pixel-by-pixel loop gives.
template <class Sdf, class BlendRowFn>
void CoverRows(Picture& picture, Box box, Sdf&& sdf, float feather, BlendRowFn&& blendRow) {
    if (box.x1 <= box.x0 || box.y1 <= box.y0) {
        return;
    }
    const float invFeather = 1.0f / std::max(feather, 1e-3f);
    Rgba8* pixels = picture.Data();
    const int width = picture.Width();
    const int span = box.x1 - box.x0;
    ForRows(box.y1 - box.y0, span, [&](int r0, int r1) {
        std::vector<float> coverage(static_cast<std::size_t>(span));
        float* covered = coverage.data();
        for (int y = box.y0 + r0; y < box.y0 + r1; ++y) {
            const float py = y + 0.5f;
            for (int i = 0; i < span; ++i) {
                covered[i] = Saturate(0.5f - sdf(box.x0 + i + 0.5f, py) * invFeather);
            }
            blendRow(py, pixels + static_cast<std::size_t>(y) * width + box.x0,
                     static_cast<const float*>(covered));
        }
    });
}

// Blends `shade(x, y)` (a Color) wherever `sdf(x, y)` (pixel-centre distance) is inside, with an
// edge ramp `feather` pixels wide.
template <class Sdf, class ShadeFn>
void Fill(Picture& picture, Box box, Sdf&& sdf, ShadeFn&& shade, float feather = 1.0f) {
    const int span = box.x1 - box.x0;
    CoverRows(picture, box, sdf, feather, [&](float py, Rgba8* row, const float* covered) {
        for (int i = 0; i < span; ++i) {
            if (covered[i] > 0.0f) {
                BlendPixel(row[i], shade(box.x0 + i + 0.5f, py), covered[i]);
            }
        }
    });
}

// Same as Fill for a shade that changes only from row to row (flat colours, vertical
// gradients): `rowShade(py)` is asked once a row.
template <class Sdf, class RowShadeFn>
void FillByRow(Picture& picture, Box box, Sdf&& sdf, RowShadeFn&& rowShade, float feather = 1.0f) {
    const int span = box.x1 - box.x0;
    CoverRows(picture, box, sdf, feather, [&](float py, Rgba8* row, const float* covered) {
        const SolidBlend blend(rowShade(py));
        for (int i = 0; i < span; ++i) {
            if (covered[i] > 0.0f) {
                blend.Apply(row[i], covered[i]);
            }
        }
    });
}

// Same as Fill with one flat colour.
template <class Sdf>
void FillSolid(Picture& picture, Box box, Sdf&& sdf, const Color& color, float feather = 1.0f) {
    FillByRow(
        picture, box, sdf, [&](float) { return color; }, feather);
}

// ---- distance functions (pixel units, negative inside) -------------------------------------

// std::hypot guards against overflow we never meet in pixel space, and is several times slower.
inline float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

inline float SdCircle(float px, float py, float cx, float cy, float radius) {
    return Length(px - cx, py - cy) - radius;
}

// Rounded box centred at (cx, cy) with half sizes (hx, hy) and corner radius r.
inline float SdRoundedBox(float px, float py, float cx, float cy, float hx, float hy, float r) {
    r = std::min({r, hx, hy});
    const float qx = std::fabs(px - cx) - hx + r;
    const float qy = std::fabs(py - cy) - hy + r;
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Ellipse, approximated by scaling space (close to exact for moderate aspect ratios).
inline float SdEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    const float nx = (px - cx) / rx;
    const float ny = (py - cy) / ry;
    const float k = std::sqrt(nx * nx + ny * ny);
    return (k - 1.0f) * std::min(rx, ry);
}

// Distance to the segment a-b minus `radius` (a capsule).
inline float SdSegment(float px, float py, Vec2 a, Vec2 b, float radius) {
    const Vec2 pa{px - a.x, py - a.y};
    const Vec2 ba = b - a;
    const float len2 = std::max(Vec2::Dot(ba, ba), 1e-6f);
    const float h = Clamp01(Vec2::Dot(pa, ba) / len2);
    return Length(pa.x - ba.x * h, pa.y - ba.y * h) - radius;
}

// Signed distance to a closed polygon (any winding, may be concave).
inline float SdPolygon(float px, float py, std::span<const Vec2> points) {
    const std::size_t n = points.size();
    if (n < 3) {
        return 1e9f;
    }
    float best = 1e18f;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points[j];
        const Vec2 b = points[i];
        const Vec2 e = b - a;
        const Vec2 w{px - a.x, py - a.y};
        const float h = Clamp01(Vec2::Dot(w, e) / std::max(Vec2::Dot(e, e), 1e-9f));
        const float dx = w.x - e.x * h;
        const float dy = w.y - e.y * h;
        best = std::min(best, dx * dx + dy * dy);
        if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * e.x / e.y) {
            inside = !inside;
        }
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

// ---- rounding -----------------------------------------------------------------------------

// std::floor's exact result without the library call the baseline instruction set needs for it:
// noise and patterns take several per pixel.
inline float Floor(float x) {
    if (!(std::fabs(x) < 8388608.0f)) {
        return x;  // already whole (or not a number)
    }
    const float truncated = static_cast<float>(static_cast<int>(x));
    return truncated > x ? truncated - 1.0f : truncated;
}

// ---- randomness ---------------------------------------------------------------------------

inline std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return Hash(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                Hash(static_cast<std::uint32_t>(y) + seed * 0x85EBCA77U));
}

// A small deterministic random source (same seed, same sequence on every machine).
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(Hash(seed + 0x632BE5ABU)) {}
    std::uint32_t Next() {
        state_ += 0x9E3779B9U;
        return Hash(state_);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hiInclusive) {
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hiInclusive - lo + 1));
    }

  private:
    std::uint32_t state_;
};

inline float LatticeValue(int x, int y, std::uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

inline float SmoothFraction(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Smooth value noise in [0, 1] on a unit lattice.
inline float ValueNoise(float x, float y, std::uint32_t seed) {
    const float fx = Floor(x);
    const float fy = Floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float sx = SmoothFraction(x - fx);
    const float sy = SmoothFraction(y - fy);
    const float top = Lerp(LatticeValue(ix, iy, seed), LatticeValue(ix + 1, iy, seed), sx);
    const float bottom =
        Lerp(LatticeValue(ix, iy + 1, seed), LatticeValue(ix + 1, iy + 1, seed), sx);
    return Lerp(top, bottom, sy);
}

// ValueNoise along one line of constant y: the same values, with the four lattice corners around
// a sample hashed once per lattice cell rather than once per sample, which is what a painter
// walking a row of pixels wants.
class ValueNoiseLine {
  public:
    ValueNoiseLine(float y, std::uint32_t seed) : seed_(seed) {
        const float fy = Floor(y);
        iy_ = static_cast<int>(fy);
        sy_ = SmoothFraction(y - fy);
    }
    float At(float x) {
        const float fx = Floor(x);
        const int ix = static_cast<int>(fx);
        if (ix != ix_ || !cornersSet_) {
            ix_ = ix;
            cornersSet_ = true;
            topLeft_ = LatticeValue(ix, iy_, seed_);
            topRight_ = LatticeValue(ix + 1, iy_, seed_);
            bottomLeft_ = LatticeValue(ix, iy_ + 1, seed_);
            bottomRight_ = LatticeValue(ix + 1, iy_ + 1, seed_);
        }
        const float sx = SmoothFraction(x - fx);
        return Lerp(Lerp(topLeft_, topRight_, sx), Lerp(bottomLeft_, bottomRight_, sx), sy_);
    }

  private:
    std::uint32_t seed_;
    int iy_ = 0;
    float sy_ = 0.0f;
    int ix_ = 0;
    bool cornersSet_ = false;
    float topLeft_ = 0, topRight_ = 0, bottomLeft_ = 0, bottomRight_ = 0;
};

// Fractal value noise in [0, 1]: `octaves` layers, each twice as fine and half as strong.
inline float Fbm(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U) * amplitude;
        norm += amplitude;
        x *= 2.0f;
        y *= 2.0f;
        amplitude *= 0.5f;
    }
    return sum / norm;
}

// An irregular closed outline: radius by angle from a few seeded low harmonics, at most 1.
class BlobOutline {
  public:
    BlobOutline(std::uint32_t seed, float wobble) {
        Rng rng(seed);
        float amp[4], phase[4];
        for (int k = 0; k < 4; ++k) {
            amp[k] = rng.Range(0.4f, 1.0f) * wobble / (1.0f + k * 0.6f);
            phase[k] = rng.Range(0.0f, 2.0f * kPi);
        }
        float peak = 0.0f;
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = 2.0f * kPi * i / kSteps;
            float r = 1.0f;
            for (int k = 0; k < 4; ++k) {
                r += amp[k] * std::sin((k + 2) * angle + phase[k]);
            }
            radius_[i] = r;
            peak = std::max(peak, r);
        }
        for (float& r : radius_) {
            r /= peak;
        }
    }
    // Radius (0..1) towards the direction (nx, ny).
    float RadiusAt(float nx, float ny) const {
        float t = (std::atan2(ny, nx) + kPi) / (2.0f * kPi) * kSteps;
        const int i = std::clamp(static_cast<int>(t), 0, kSteps - 1);
        t -= static_cast<float>(i);
        return Lerp(radius_[i], radius_[i + 1], t);
    }
    // Distance in pixels for the blob stretched over the ellipse (cx, cy, rx, ry).
    float Distance(float x, float y, float cx, float cy, float rx, float ry) const {
        const float nx = (x - cx) / rx;
        const float ny = (y - cy) / ry;
        return (std::sqrt(nx * nx + ny * ny) - RadiusAt(nx, ny)) * std::min(rx, ry);
    }

  private:
    static constexpr int kSteps = 256;
    float radius_[kSteps + 1] = {};
};

}  // namespace engine::raster
