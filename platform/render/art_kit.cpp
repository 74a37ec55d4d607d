/*
 * Paints UI and game shapes by handing signed distance functions, negative inside the shape, to
 * the raster fill helpers, back layer first. Most single shapes reserve shadow margins, place
 * themselves in what remains and pass a distance lambda to PaintShape, while the lock, marks, bar
 * frame and button stack their own layers. Adding to a distance shrinks a shape, subtracting grows
 * it, min joins two shapes and max intersects them. The recipe functions wrap painters for the
 * sprite library; panel and button borders are computed from the same style and shadow constants
 * as their pictures, so these must change together.
 */
#include "platform/render/art_kit.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/picture_ops.h"
#include "platform/render/shape_raster.h"

namespace engine {

using raster::Box;
using raster::Fill;
using raster::FillByRow;
using raster::FillSolid;
using raster::Shade;
using raster::WholeBox;

namespace {

// Panels float over the scene; buttons sit closer to it.
const ShadowStyle kPanelShadow{{0.0f, 6.0f}, 6.0f, palette::kShadow};
// With these numbers ShadowMargins gives a button 5 pixels left, top and right and 9 below; a
// panel gets 7 and 13. Both x offsets are zero, and ButtonPicture shifts its shadow by y alone.
const ShadowStyle kButtonShadow{{0.0f, 4.0f}, 4.0f, palette::kShadow};

// Room a shadow needs on each side of its shape.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Turns a shadow into the empty band a shape must leave inside its picture. No shadow gives zero
// margins, so the shape may reach the picture's edges.
Margins ShadowMargins(const std::optional<ShadowStyle>& shadow) {
    if (!shadow) {
        return {};
    }
    // The shadow's soft edge fades out `blur` pixels past the shape; one more keeps the last row
    // clear.
    const float spread = shadow->blur + 1.0f;
    // The offset adds room just on the side the shadow moves towards. Offset (0, 5) with blur 5
    // gives spread 6, so left, top and right are 6 and bottom is 11.
    return {spread + std::max(0.0f, -shadow->offset.x), spread + std::max(0.0f, -shadow->offset.y),
            spread + std::max(0.0f, shadow->offset.x), spread + std::max(0.0f, shadow->offset.y)};
}

// Paints shadow, outline and fill of the shape `sdf`, whose fill gradient runs from y `top` to
// `bottom`. The outline lies inside the shape so the shape never grows past its distance field.
template <class Sdf>
void PaintShape(Picture& picture, Sdf&& sdf, float top, float bottom, const ShapeStyle& style) {
    // Layers go down back to front, so the order of the three fills matters: the outline must
    // cover the shadow and the fill must cover the outline's middle.
    const Box all = WholeBox(picture);
    if (style.shadow) {
        const ShadowStyle& shadow = *style.shadow;
        // Sampling the distance at the point minus the offset moves the shape by plus the offset.
        // The softness is twice the blur because the fade straddles the edge, half of it outside,
        // which is the reach ShadowMargins reserves.
        FillSolid(
            picture, all,
            [&](float x, float y) { return sdf(x - shadow.offset.x, y - shadow.offset.y); },
            shadow.color, std::max(1.0f, shadow.blur * 2.0f));
    }
    if (style.outlineWidth > 0.0f) {
        // This covers the whole shape, not just a ring; the inset fill painted next leaves the rim
        // showing. A translucent fill therefore has the outline colour behind it.
        FillSolid(picture, all, sdf, style.outline);
    }
    // Adding the outline width to the distance pulls the fill's edge inwards by that many pixels;
    // with no outline the fill takes the whole shape.
    const float inset = style.outlineWidth;
    // Without a bottom colour both ends of the gradient are the same, which gives a flat fill
    // through the same path.
    const Color bottomColor = style.fillBottom.value_or(style.fill);
    // Keeps the division below away from zero when the shape is less than a pixel tall. Rows
    // outside top and bottom are clamped to the end colours.
    const float span = std::max(1.0f, bottom - top);
    FillByRow(
        picture, all, [&](float x, float y) { return sdf(x, y) + inset; },
        [&](float y) { return Color::Lerp(style.fill, bottomColor, Clamp01((y - top) / span)); });
}

// The corners of a star, tip up; callers round it by growing the distance (see Star).
std::vector<Vec2> StarPoints(float cx, float cy, float outer, float inner, int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at minus 90 degrees, which is straight up because y runs down, and steps half a
        // tip at a time. Five points step by 36 degrees, even indices landing on the outer radius
        // and odd ones on the inner.
        const float angle = -kPi / 2 + i * kPi / points;
        const float r = (i % 2 == 0) ? outer : inner;
        out.push_back({cx + std::cos(angle) * r, cy + std::sin(angle) * r});
    }
    return out;
}

// The heart distance function on a unit heart with its tip at the origin, y up.
float SdHeartUnit(float x, float y) {
    // The heart is symmetric, so folding x to its positive side lets one half's formulas serve
    // both.
    x = std::fabs(x);
    // Above the line x + y = 1 the nearest edge is the lobe, an arc around (0.25, 0.75) with
    // radius about 0.354. The point (0.5, 1) gives 0.354 - 0.354 = 0, so it lies on the edge.
    if (y + x > 1.0f) {
        return raster::Length(x - 0.25f, y - 0.75f) - std::sqrt(2.0f) / 4.0f;
    }
    // Squared distance to the notch at (0, 1), where the two lobes meet.
    const float a = (x) * (x) + (y - 1.0f) * (y - 1.0f);
    // Projects the point onto the straight side x = y, held at zero so that points below the tip
    // measure to the tip itself.
    const float m = 0.5f * std::max(x + y, 0.0f);
    const float b = (x - m) * (x - m) + (y - m) * (y - m);
    // The square root waits until the nearer candidate is known, and the side of the diagonal sets
    // the sign. For (0, 0.5), a is 0.25 and b is 0.125, giving about -0.354, which is inside.
    return std::sqrt(std::min(a, b)) * (x - y > 0.0f ? 1.0f : -1.0f);
}

// Turns the points about the origin, scales them, then moves them to the centre, so the input must
// be laid out around (0, 0). At 90 degrees the point (1, 0) ends up directly above the centre. The
// list is taken by value, leaving the caller's copy unchanged.
std::vector<Vec2> Transformed(std::vector<Vec2> points, Vec2 centre, float scale, float degrees) {
    // Picture y runs down, so a counter-clockwise turn on screen uses the negated angle.
    const float radians = -degrees * kDegToRad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    for (Vec2& p : points) {
        // Both new coordinates are worked out from the old p before the assignment; setting p.x
        // first would spoil the y result.
        p = {centre.x + (p.x * cs - p.y * sn) * scale, centre.y + (p.x * sn + p.y * cs) * scale};
    }
    return points;
}

}  // namespace

Picture RoundedRect(const RoundedRectStyle& style) {
    Picture picture(style.width, style.height);
    if (picture.Empty()) {
        return picture;
    }
    // The margins come off the picture size, so adding a shadow makes the box smaller rather than
    // the picture larger. A 200 x 100 picture with the default shadow leaves a box from (6, 6) to
    // (194, 89).
    const Margins m = ShadowMargins(style.shadow);
    const float x0 = m.left, y0 = m.top;
    const float x1 = style.width - m.right, y1 = style.height - m.bottom;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Half extents stay at 0.5 or more, so a picture smaller than its shadow margins never passes
    // a zero or negative box size to the distance function.
    const float hx = std::max(0.5f, (x1 - x0) * 0.5f), hy = std::max(0.5f, (y1 - y0) * 0.5f);
    PaintShape(
        picture,
        [&](float x, float y) { return raster::SdRoundedBox(x, y, cx, cy, hx, hy, style.radius); },
        y0, y1, style);
    return picture;
}

Picture Ellipse(int width, int height, const ShapeStyle& style) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    const Margins m = ShadowMargins(style.shadow);
    const float x0 = m.left, y0 = m.top, x1 = width - m.right, y1 = height - m.bottom;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // The radii have the same lower limit as RoundedRect's half extents, for pictures that the
    // margins use up.
    const float rx = std::max(0.5f, (x1 - x0) * 0.5f), ry = std::max(0.5f, (y1 - y0) * 0.5f);
    PaintShape(
        picture, [&](float x, float y) { return raster::SdEllipse(x, y, cx, cy, rx, ry); }, y0, y1,
        style);
    return picture;
}

Picture Circle(int diameter, const ShapeStyle& style) {
    return Ellipse(diameter, diameter, style);
}

Picture LinearGradient(int width, int height, const Color& from, const Color& to,
                       float angleDegrees) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    const float radians = angleDegrees * kDegToRad;
    const Vec2 dir{std::cos(radians), std::sin(radians)};
    // Project the corners to find the range the gradient spans.
    const std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{static_cast<float>(width), 0},
                                      Vec2{0, static_cast<float>(height)},
                                      Vec2{static_cast<float>(width), static_cast<float>(height)}};
    // Starts the range inside out so the first corner sets both ends. At 90 degrees a 200 x 100
    // picture projects to 0 and 100; at 180 degrees it runs from -200 to 0, so the gradient starts
    // at the right.
    float lo = 1e9f, hi = -1e9f;
    for (const Vec2& c : corners) {
        lo = std::min(lo, Vec2::Dot(c, dir));
        hi = std::max(hi, Vec2::Dot(c, dir));
    }
    const float span = std::max(1e-3f, hi - lo);
    Rgba8* px = picture.Data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sampling pixel centres keeps t between 0 and 1 without a clamp, since they lie
            // within the corners' range. In a 100 pixel high vertical gradient the first row gets
            // 0.005 and the last 0.995.
            const float t = (Vec2::Dot({x + 0.5f, y + 0.5f}, dir) - lo) / span;
            // Pixels are stored directly, with no blending, and the index is widened before the
            // multiplication so that large pictures don't overflow int.
            px[static_cast<std::size_t>(y) * width + x] = Rgba8::From(Color::Lerp(from, to, t));
        }
    }
    return picture;
}

Picture Star(int size, const ShapeStyle& style, int points, float innerRatio) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    points = std::max(3, points);
    const Margins m = ShadowMargins(style.shadow);
    // The smaller side left after the margins sizes the star, so it isn't stretched when the
    // shadow takes more room on one axis.
    const float avail = std::min(size - m.left - m.right, size - m.top - m.bottom);
    const float cx = m.left + (size - m.left - m.right) * 0.5f;
    // A five-point star's bottom tips sit above the circle's bottom; lower it to look centred.
    const float cy = m.top + (size - m.top - m.bottom) * 0.5f + avail * 0.04f;
    // The polygon is shrunk by `round` and its distance grown back: the same size, rounder tips.
    const float round = avail * 0.04f;
    // For size 100 without a shadow, round is 4, outer 46 and cy 54, so the top corner sits at y 8
    // and its rounded tip reaches y 4.
    const float outer = avail * 0.5f - round;
    // The ratio is clamped so the inner corners can't pass the outer ones; at 1 all the corners
    // share one radius.
    const std::vector<Vec2> poly = StarPoints(cx, cy, outer, outer * Clamp01(innerRatio), points);
    // The gradient ends at 0.8 of the outer radius because a five-point star's lower tips lie
    // about 0.81 of it below the centre.
    PaintShape(
        picture, [&](float x, float y) { return raster::SdPolygon(x, y, poly) - round; },
        cy - outer, cy + outer * 0.8f, style);
    return picture;
}

Picture Heart(int size, const ShapeStyle& style) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    const Margins m = ShadowMargins(style.shadow);
    const float availW = size - m.left - m.right;
    const float availH = size - m.top - m.bottom;
    // The unit heart is about 1.207 wide and 1.104 tall; the divisors are slightly larger to leave
    // a sliver of space. Size 100 without a shadow gives min(82.6, 90.1), so width is the limit.
    const float scale = std::min(availW / 1.21f, availH / 1.11f);
    const float cx = m.left + availW * 0.5f;
    // The tip goes half the heart's height below the middle, which centres the heart vertically.
    // At size 100 it spans roughly y 4.4 to 95.6.
    const float tipY = m.top + availH * 0.5f + scale * 1.104f * 0.5f;
    // Pixels are mapped to the unit heart with y flipped, and the result is scaled back so that
    // the distance is in pixels again, as outline widths and edge softness require.
    PaintShape(
        picture,
        [&](float x, float y) { return SdHeartUnit((x - cx) / scale, (tipY - y) / scale) * scale; },
        tipY - scale * 1.104f, tipY, style);
    return picture;
}

Picture Blob(int width, int height, std::uint32_t seed, const ShapeStyle& style, float wobble) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    // Built once and shared by the shadow, outline and fill, so the three layers follow the same
    // irregular edge.
    const raster::BlobOutline outline(seed, wobble);
    const Margins m = ShadowMargins(style.shadow);
    const float x0 = m.left, y0 = m.top, x1 = width - m.right, y1 = height - m.bottom;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const float rx = std::max(0.5f, (x1 - x0) * 0.5f), ry = std::max(0.5f, (y1 - y0) * 0.5f);
    PaintShape(
        picture, [&](float x, float y) { return outline.Distance(x, y, cx, cy, rx, ry); }, y0, y1,
        style);
    return picture;
}

Picture Arrow(int size, const ShapeStyle& style, float angleDegrees) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    const Margins m = ShadowMargins(style.shadow);
    const float avail = std::min(size - m.left - m.right, size - m.top - m.bottom);
    const Vec2 centre{m.left + (size - m.left - m.right) * 0.5f,
                      m.top + (size - m.top - m.bottom) * 0.5f};
    const float round = avail * 0.05f;
    // Unit arrow pointing right, centred on the origin, shrunk by `round` for soft corners.
    const std::vector<Vec2> unit{{-0.45f, -0.15f}, {0.02f, -0.15f}, {0.02f, -0.4f}, {0.45f, 0.0f},
                                 {0.02f, 0.4f},    {0.02f, 0.15f},  {-0.45f, 0.15f}};
    // The scale gives up twice the rounding, which the lambda below grows back. At size 100 the
    // tip's corner is at x 90.5 and the painted tip reaches 95.5. The farthest corner is about
    // 0.474 units out, so the arrow fits at any angle.
    const std::vector<Vec2> poly = Transformed(unit, centre, avail - round * 2.0f, angleDegrees);
    // The gradient follows the picture's rows, so it stays top to bottom however the arrow is
    // turned.
    PaintShape(
        picture, [&](float x, float y) { return raster::SdPolygon(x, y, poly) - round; },
        centre.y - avail * 0.45f, centre.y + avail * 0.45f, style);
    return picture;
}

Picture Lock(int size, const Color& body, const Color& shackle) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    const float s = static_cast<float>(size);
    const float cx = s * 0.5f;
    const Box all = WholeBox(picture);
    const Color dark = palette::kTextDark;
    // Shackle: an upper half ring with two legs reaching into the body.
    const float ringY = s * 0.36f, ringR = s * 0.2f, thick = s * 0.065f;
    // The legs end below the body's top edge at 0.45 of the size, so the body, painted later,
    // hides their ends.
    const float legBottom = s * 0.55f;
    auto shackleSdf = [&](float x, float y) {
        // The ring counts just above ringY; below it a huge distance takes it out of the min,
        // leaving the two legs to continue the shape.
        float d = (y < ringY) ? std::fabs(raster::Length(x - cx, y - ringY) - ringR) - thick : 1e9f;
        d = std::min(d,
                     raster::SdSegment(x, y, {cx - ringR, ringY}, {cx - ringR, legBottom}, thick));
        return std::min(
            d, raster::SdSegment(x, y, {cx + ringR, ringY}, {cx + ringR, legBottom}, thick));
    };
    // Here the dark edge grows outwards from the shape, unlike PaintShape's inward outline, and
    // the minimum of 1.5 pixels keeps it visible on small icons.
    const float outline = std::max(1.5f, s * 0.03f);
    FillSolid(
        picture, all, [&](float x, float y) { return shackleSdf(x, y) - outline; }, dark);
    FillByRow(picture, all, shackleSdf, [&](float y) {
        return Color::Lerp(Shade(shackle, 0.3f), Shade(shackle, -0.15f),
                           Clamp01((y - s * 0.1f) / (s * 0.45f)));
    });
    // Body with a keyhole.
    const float bodyTop = s * 0.45f, bodyBottom = s * 0.93f;
    const float bcy = (bodyTop + bodyBottom) * 0.5f, bhy = (bodyBottom - bodyTop) * 0.5f,
                bhx = s * 0.36f;
    auto bodySdf = [&](float x, float y) {
        return raster::SdRoundedBox(x, y, cx, bcy, bhx, bhy, s * 0.09f);
    };
    // Painted over the finished shackle, so the body's dark edge also separates the two parts
    // where they overlap.
    FillSolid(
        picture, all, [&](float x, float y) { return bodySdf(x, y) - outline; }, dark);
    FillByRow(picture, all, bodySdf, [&](float y) {
        return Color::Lerp(Shade(body, 0.25f), Shade(body, -0.2f),
                           Clamp01((y - bodyTop) / (bhy * 2.0f)));
    });
    // A translucent pill near the top of the body as a gloss; at size 100 it is centred at y 53.4
    // and is just under 6 pixels tall.
    FillSolid(
        picture, all,
        [&](float x, float y) {
            return raster::SdRoundedBox(x, y, cx, bodyTop + bhy * 0.35f, bhx * 0.8f, bhy * 0.12f,
                                        bhy * 0.12f);
        },
        Color::White().WithAlpha(0.35f));
    const float holeY = bcy + bhy * 0.05f;
    FillSolid(
        picture, all,
        [&](float x, float y) {
            // The min joins a round hole and a narrower slot running down from its centre into one
            // keyhole, painted in a single pass.
            return std::min(
                raster::SdCircle(x, y, cx, holeY, s * 0.065f),
                raster::SdSegment(x, y, {cx, holeY}, {cx, holeY + s * 0.14f}, s * 0.03f));
        },
        dark);
    return picture;
}

Picture CheckMark(int size, const Color& color) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    const float s = static_cast<float>(size);
    // Both strokes share point b, so their rounded ends merge into one joint at the bend.
    const Vec2 a{s * 0.2f, s * 0.52f}, b{s * 0.41f, s * 0.72f}, c{s * 0.8f, s * 0.28f};
    const float thick = s * 0.085f;
    auto sdf = [&](float x, float y) {
        return std::min(raster::SdSegment(x, y, a, b, thick), raster::SdSegment(x, y, b, c, thick));
    };
    const Box all = WholeBox(picture);
    // The layers shrink as they go up: the shadow grows the mark by 0.06 of the size and drops it
    // by 0.03, the white rim grows it by 0.05, and the colour uses the plain shape. Another order
    // would hide the rim or the colour.
    FillSolid(
        picture, all, [&](float x, float y) { return sdf(x, y - s * 0.03f) - s * 0.06f; },
        palette::kShadow, std::max(1.0f, s * 0.04f));
    FillSolid(
        picture, all, [&](float x, float y) { return sdf(x, y) - s * 0.05f; }, Color::White());
    FillByRow(picture, all, sdf, [&](float y) {
        return Color::Lerp(Shade(color, 0.2f), Shade(color, -0.15f),
                           Clamp01((y - s * 0.2f) / (s * 0.6f)));
    });
    return picture;
}

Picture CrossMark(int size, const Color& color) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    const float s = static_cast<float>(size);
    // The strokes run corner to corner of a square between a quarter and three quarters of the
    // size, leaving room for their thickness, the rim and the shadow.
    const float lo = s * 0.25f, hi = s * 0.75f, thick = s * 0.085f;
    auto sdf = [&](float x, float y) {
        return std::min(raster::SdSegment(x, y, {lo, lo}, {hi, hi}, thick),
                        raster::SdSegment(x, y, {hi, lo}, {lo, hi}, thick));
    };
    const Box all = WholeBox(picture);
    FillSolid(
        picture, all, [&](float x, float y) { return sdf(x, y - s * 0.03f) - s * 0.06f; },
        palette::kShadow, std::max(1.0f, s * 0.04f));
    FillSolid(
        picture, all, [&](float x, float y) { return sdf(x, y) - s * 0.05f; }, Color::White());
    FillByRow(picture, all, sdf, [&](float y) {
        return Color::Lerp(Shade(color, 0.2f), Shade(color, -0.15f), Clamp01((y - lo) / (hi - lo)));
    });
    return picture;
}

Picture ProgressBarFrame(int width, int height, const Color& frame, const Color& trough) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    // A corner radius equal to half the height makes the ends of the bar round.
    const float hx = width * 0.5f, hy = height * 0.5f, r = hy;
    const float rim = std::max(2.0f, height * 0.14f);
    const Box all = WholeBox(picture);
    auto sdf = [&](float x, float y) { return raster::SdRoundedBox(x, y, hx, hy, hx, hy, r); };
    FillByRow(picture, all, sdf, [&](float y) {
        return Color::Lerp(Shade(frame, 0.25f), Shade(frame, -0.2f), y / height);
    });
    // Punch the trough: replace the inside rather than blending over the rim colour.
    Rgba8* px = picture.Data();
    const Rgba8 inner = Rgba8::From(trough);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Adding the rim insets the trough. Coverage is then 1 from half a pixel inside its
            // edge, 0.5 on the edge and 0 from half a pixel outside, which smooths the edge.
            const float d = sdf(x + 0.5f, y + 0.5f) + rim;
            const float coverage = Clamp01(0.5f - d);
            if (coverage <= 0.0f) {
                continue;
            }
            Rgba8& p = px[static_cast<std::size_t>(y) * width + x];
            auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(Lerp(a, b, coverage) + 0.5f);
            };
            // Alpha is mixed along with the colours, so a translucent trough really lowers the
            // frame's opacity there. Mixing 200 towards 100 at coverage 0.25 stores 175.
            p = {mix(p.r, inner.r), mix(p.g, inner.g), mix(p.b, inner.b), mix(p.a, inner.a)};
        }
    }
    return picture;
}

Picture ProgressBarFill(int width, int height, const Color& color) {
    // No outline or shadow is set, so RoundedRect reserves no margins and the pill fills the whole
    // picture.
    RoundedRectStyle style;
    style.width = width;
    style.height = height;
    style.radius = height * 0.5f;
    style.fill = Shade(color, 0.2f);
    style.fillBottom = Shade(color, -0.15f);
    Picture picture = RoundedRect(style);
    if (picture.Empty()) {
        return picture;
    }
    const float hx = width * 0.5f;
    FillSolid(
        picture, WholeBox(picture),
        [&](float x, float y) {
            // The max keeps the gloss where the thin band and the pill overlap, so it can't spill
            // past the rounded ends. At height 40 the band covers y 8 to 16.
            return std::max(
                raster::SdRoundedBox(x, y, hx, height * 0.3f, hx - height * 0.3f, height * 0.1f,
                                     height * 0.1f),
                raster::SdRoundedBox(x, y, hx, height * 0.5f, hx, height * 0.5f, height * 0.5f));
        },
        Color::White().WithAlpha(0.4f));
    return picture;
}

Picture Panel(const PanelStyle& style) {
    RoundedRectStyle shape;
    shape.width = style.width;
    shape.height = style.height;
    shape.radius = style.radius;
    shape.fill = Shade(style.fill, 0.3f);
    shape.fillBottom = style.fill;
    shape.outlineWidth = style.borderWidth;
    shape.outline = style.border;
    // PanelBorders makes the same choice from the same constant; if the two differed, the slice
    // lines would no longer match the painted corners.
    if (style.shadow) {
        shape.shadow = kPanelShadow;
    }
    return RoundedRect(shape);
}

SliceBorders PanelBorders(const PanelStyle& style) {
    const Margins m =
        ShadowMargins(style.shadow ? std::optional<ShadowStyle>(kPanelShadow) : std::nullopt);
    // Each border must hold a whole corner, so that stretching affects straight edges alone. The
    // default style gives 46.5 on the left, right and top and 52.5 at the bottom, leaving a 67 x
    // 61 middle in a 160 pixel picture.
    const float inner = style.radius + style.borderWidth * 0.5f;
    // The sprite's y runs up, so its bottom border is the picture's lower margin.
    return {m.left + inner, m.bottom + inner, m.right + inner, m.top + inner};
}

Picture ButtonPicture(const ButtonStyle& style) {
    Picture picture(style.width, style.height);
    if (picture.Empty()) {
        return picture;
    }
    const std::optional<ShadowStyle> shadow =
        style.shadow ? std::optional<ShadowStyle>(kButtonShadow) : std::nullopt;
    const Margins m = ShadowMargins(shadow);
    const float x0 = m.left, y0 = m.top, x1 = style.width - m.right, y1 = style.height - m.bottom;
    const float hx = std::max(1.0f, (x1 - x0) * 0.5f);
    const float cx = (x0 + x1) * 0.5f;
    const float depth = std::clamp(style.depth, 0.0f, (y1 - y0) * 0.4f);
    // The face is the whole shape less the lip; the lip shows below it as the button's side.
    const float faceHy = std::max(1.0f, (y1 - y0 - depth) * 0.5f);
    const float faceCy = y0 + faceHy;
    const float lipCy = faceCy + depth;
    // The radius can't exceed either half side, so short or narrow buttons become pills instead of
    // getting corners larger than their box.
    const float r = std::min(style.radius, std::min(hx, faceHy));
    const Box all = WholeBox(picture);
    auto face = [&](float x, float y) {
        return raster::SdRoundedBox(x, y, cx, faceCy, hx, faceHy, r);
    };
    auto lip = [&](float x, float y) {
        return raster::SdRoundedBox(x, y, cx, lipCy, hx, faceHy, r);
    };
    // The union of face and lip is the button's full silhouette, used for both the shadow and the
    // white rim.
    auto whole = [&](float x, float y) { return std::min(face(x, y), lip(x, y)); };
    if (shadow) {
        FillSolid(
            picture, all, [&](float x, float y) { return whole(x, y - shadow->offset.y); },
            shadow->color, shadow->blur * 2.0f);
    }
    const float rim = style.outlineWidth;
    if (rim > 0.0f) {
        FillSolid(picture, all, whole, Color::White());
    }
    // The lip must go down before the face, which then covers all of it but the strip at the
    // bottom. Both are inset by the rim so the white edge stays visible.
    FillSolid(
        picture, all, [&](float x, float y) { return lip(x, y) + rim; }, Shade(style.face, -0.28f));
    const Color top = Shade(style.face, 0.22f);
    const Color bottom = Shade(style.face, -0.06f);
    FillByRow(
        picture, all, [&](float x, float y) { return face(x, y) + rim; },
        [&](float y) { return Color::Lerp(top, bottom, Clamp01((y - y0) / (faceHy * 2.0f))); });
    if (style.highlight) {
        const float bandHy = faceHy * 0.28f;
        const float bandCy = y0 + rim + faceHy * 0.42f;
        FillSolid(
            picture, all,
            [&](float x, float y) {
                // The gloss is limited to the face pulled in a little further, so it follows the
                // rounded corners without touching the rim. With the default style the band runs
                // from about y 15 to 40.
                return std::max(face(x, y) + rim + faceHy * 0.12f,
                                raster::SdRoundedBox(x, y, cx, bandCy, hx, bandHy, bandHy));
            },
            Color::White().WithAlpha(0.32f));
    }
    return picture;
}

SliceBorders ButtonBorders(const ButtonStyle& style) {
    const Margins m = style.shadow ? ShadowMargins(kButtonShadow) : Margins{};
    // Radius and rim together clear the rounded corners, and the bottom border also takes in the
    // lip. The default style gives 45 on the left, right and top and 57 at the bottom.
    const float side = style.radius + style.outlineWidth;
    return {m.left + side, m.bottom + side + style.depth, m.right + side, m.top + side};
}

namespace {
void Apply(const SpriteOptions& options, Sprite& sprite) {
    sprite.pivot = options.pivot;
    sprite.pixelsPerUnit = options.pixelsPerUnit;
    sprite.borderLeft = options.borders.left;
    sprite.borderBottom = options.borders.bottom;
    sprite.borderRight = options.borders.right;
    sprite.borderTop = options.borders.top;
}
}  // namespace

SpriteRecipe PictureRecipe(std::function<Picture()> make, const SpriteOptions& options) {
    // The recipe owns copies of the painter and options because it runs after this call has
    // returned. Each run makes a new Picture, and an empty painter gives an empty one.
    return [make = std::move(make), options](Sprite& sprite) {
        auto picture = std::make_shared<Picture>(make ? make() : Picture{});
        // The recipe paints the same pixels every time, so a window that keeps them in a
        // texture may let the picture's own copy go.
        if (make) {
            // Passes a copy, so the recipe keeps its own painter and can run again.
            picture->SetRepaint(make);
        }
        sprite.picture = std::move(picture);
        Apply(options, sprite);
    };
}

SpriteRecipe UnpaintedPictureRecipe(int width, int height, bool opaque,
                                    std::function<Picture()> make, const SpriteOptions& options) {
    // The size and opacity are given before anything is painted, so they must agree with what the
    // painter later produces.
    return [width, height, opaque, make = std::move(make), options](Sprite& sprite) {
        sprite.picture = std::make_shared<Picture>(Picture::Unpainted(width, height, opaque, make));
        Apply(options, sprite);
    };
}

void RegisterPicture(SpriteLibrary& library, const std::string& path, std::function<Picture()> make,
                     const SpriteOptions& options) {
    library.Register(path, PictureRecipe(std::move(make), options));
}

// Panels and buttons are exactly their style's size, with a soft rim that is never opaque: they
// are painted when first drawn, so the pop-ups a scene builds but keeps hidden cost nothing.
SpriteRecipe PanelRecipe(const PanelStyle& style) {
    // The borders are computed now, while the panel is painted later from a captured copy of the
    // same style, so the caller may change or discard its own.
    SpriteOptions options;
    options.borders = PanelBorders(style);
    return UnpaintedPictureRecipe(
        style.width, style.height, false, [style] { return Panel(style); }, options);
}

SpriteRecipe ButtonRecipe(const ButtonStyle& style) {
    // Borders and picture come from one style here too, which keeps the slice lines on the painted
    // corners.
    SpriteOptions options;
    options.borders = ButtonBorders(style);
    return UnpaintedPictureRecipe(
        style.width, style.height, false, [style] { return ButtonPicture(style); }, options);
}

}  // namespace engine
