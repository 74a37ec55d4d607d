// Math: the small value types of 2D space shared by every engine module and game.
//
// Vec2 for positions, sizes and scales; Color as RGBA floats 0..1; Affine2 for the world matrix of
// a transform (rotation about z in degrees, then scale, then translation, as a 2x3 matrix).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact float comparison: two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float LengthSquared() const { return x * x + y * y; }
    // Lengths up to 1e-6 give the zero vector instead of dividing by almost nothing. (3, 4) has
    // length 5 and gives (0.6, 0.8).
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-6f ? Vec2{x / length, y / length} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Moves `from` towards `to` by at most `maxStep`.
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
        const Vec2 delta = to - from;
        const float distance = delta.Length();
        // Returning `to` itself prevents overshoot, and the second test keeps the division below
        // away from zero when maxStep is 0 or less. From (0, 0) to (3, 4) with maxStep 1, the
        // result is (3, 4) * (1 / 5) = (0.6, 0.8).
        if (distance <= maxStep || distance < 1e-6f) {
            return to;
        }
        return from + delta * (maxStep / distance);
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel, alpha included, without clamping, so opaque white leaves the
    // other colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB (opaque) or 0xRRGGBBAA when `withAlpha`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // Each byte is shifted down, masked and divided by 255: 0xff8000 gives about (1, 0.502,
        // 0). Bits above the low 24 are ignored, and alpha comes from the argument alone.
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A 2x3 affine matrix: [a c tx; b d ty].
struct Affine2 {
    // The defaults form the identity. Fields run column by column, and the brace initialisers
    // below depend on this order.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // A point is scaled first, then rotated, then moved. With translation (5, 0), 90 degrees and
    // scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    static Affine2 Compose(Vec2 translation, float rotationDegrees, Vec2 scale) {
        const float radians = rotationDegrees * kDegToRad;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x,  -sn * scale.y,
                cs * scale.y, translation.x, translation.y};
    }
    // The right-hand matrix acts first: (m * o).Apply(p) equals m.Apply(o.Apply(p)) up to
    // rounding, so a parent's matrix goes on the left of its child's.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, as directions and offsets need.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        const float det = Determinant();
        // A zero scale on either axis makes the determinant zero and leaves nothing to invert. The
        // caller then gets the identity and no other sign of it.
        if (std::fabs(det) < 1e-12f) {
            return {};
        }
        const float inv = 1.0f / det;
        const float na = d * inv, nb = -b * inv, nc = -c * inv, nd = a * inv;
        // The new translation is the old one taken through the inverted 2x2 part and negated. A
        // uniform scale of 2 with tx 6 gives na 0.5 and tx -3, so x = 1 maps to 8 and back to 1.
        return {na, nb, nc, nd, -(na * tx + nc * ty), -(nb * tx + nd * ty)};
    }
};

inline constexpr float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// t is not limited, so values outside 0..1 extrapolate; pass it through Clamp01 first where the
// result must stay between a and b.
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
