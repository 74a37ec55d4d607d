/*
 * Paints room surfaces, grime and props into Pictures from signed distances (negative inside a
 * shape) and seeded noise. Shapes are layered back to front, so the order of the fill calls is the
 * stacking order. Random choices come from one generator per picture, drawn in a fixed sequence:
 * adding, removing or moving a draw changes whatever is drawn after it for the same seed. Water,
 * wood and floor tiles write their rows directly instead of blending shapes over the whole area,
 * and tiles and wallpaper copy a painted repeat. Many measures use `unit`, one hundredth of the
 * shorter side, so that the look scales with the picture.
 */
#include "platform/render/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/picture_ops.h"
#include "platform/render/shape_raster.h"

namespace engine {

using raster::Box;
using raster::ClipBox;
using raster::Fbm;
using raster::Fill;
using raster::FillByRow;
using raster::FillSolid;
using raster::Rng;
using raster::Shade;
using raster::WholeBox;

namespace {

// x modulo `period` for the pattern coordinates here (never negative): std::fmod's exact
// remainder costs tens of cycles and patterns sample it several times per pixel.
float Wrap(float x, float period) {
    // With x = 19 and period = 8 the floor is 2 and r is 3.
    const float r = x - period * raster::Floor(x / period);
    // Rounding in the division can leave r slightly outside the period; one step of a period
    // brings it back.
    return r < 0.0f ? r + period : (r >= period ? r - period : r);
}

float SmoothStep(float edge0, float edge1, float x) {
    // The edges may be given in falling order: SmoothStep(0, -14, -7) has t = 0.5 and gives 0.5.
    // They must differ, or this divides by zero.
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// A round dot at (cx, cy), touching only its own bounding box.
void Dot(Picture& picture, float cx, float cy, float radius, const Color& color,
         float feather = 1.0f) {
    // The box has to cover the soft edge as well as the disc, or the dot would be cut off square:
    // radius 3 with feather 1 gives a reach of 5.
    const float reach = radius + feather + 1.0f;
    FillSolid(
        picture, ClipBox(picture, cx - reach, cy - reach, cx + reach, cy + reach),
        [&](float x, float y) { return raster::SdCircle(x, y, cx, cy, radius); }, color, feather);
}

// A thin line from a to b, touching only its own bounding box.
void Line(Picture& picture, Vec2 a, Vec2 b, float halfWidth, const Color& color) {
    // The two extra pixels leave room for the softened edge and the round ends of the segment.
    const float reach = halfWidth + 2.0f;
    FillSolid(
        picture,
        ClipBox(picture, std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach,
                std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach),
        [&](float x, float y) { return raster::SdSegment(x, y, a, b, halfWidth); }, color);
}

// Writes `color` into every pixel (no blending), for surfaces that start from a solid base.
void Flood(Picture& picture, const Color& color) {
    const Rgba8 value = Rgba8::From(color);
    Rgba8* px = picture.Data();
    // Widened before the multiplication, so the pixel count cannot overflow an int on a large
    // picture.
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
    std::fill(px, px + count, value);
}

}  // namespace

Picture Dirt(int width, int height, std::uint32_t seed, const Color& color) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    Rng rng(seed);
    const float cx = width * 0.5f, cy = height * 0.5f;
    // Drops sit up to 1.3 radii out, which is 0.468 of the width and still on the canvas. Their
    // droplets, 1.18 times further, can reach 0.552 and are then cut off at the picture's edge.
    const float rx = width * 0.36f, ry = height * 0.36f;
    const float unit = std::min(width, height) / 100.0f;
    // Splatter drops first so the main smudge overlaps their inner ends.
    const int drops = 7 + rng.Int(0, 5);
    for (int i = 0; i < drops; ++i) {
        const float angle = rng.Range(0.0f, 2.0f * kPi);
        const float dist = rng.Range(0.8f, 1.3f);
        const float r = rng.Range(2.0f, 6.0f) * unit;
        const float dx = std::cos(angle) * rx * dist, dy = std::sin(angle) * ry * dist;
        Dot(picture, cx + dx, cy + dy, r, Shade(color, rng.Range(-0.35f, -0.1f)).WithAlpha(0.9f));
        // This draw happens for each drop, whether or not a droplet follows, so the sequence stays
        // the same length per drop.
        if (rng.Unit() < 0.5f) {
            Dot(picture, cx + dx * 1.18f, cy + dy * 1.18f, r * 0.5f,
                Shade(color, -0.3f).WithAlpha(0.85f));
        }
    }
    // Unsigned arithmetic wraps on overflow, so any seed is valid here. The outline gets its own
    // seed and takes nothing from `rng`.
    const raster::BlobOutline outline(seed * 7919U + 1U, 0.28f);
    const Color dark = Shade(color, -0.45f);
    const Color light = Shade(color, 0.18f);
    const std::uint32_t noiseSeed = seed ^ 0xD1A7U;
    // The longer side spans 7 units of noise at any size, so a larger picture shows the same
    // clumps enlarged rather than more of them.
    const float grain = 7.0f / std::max(width, height);
    Fill(
        picture, WholeBox(picture),
        [&](float x, float y) { return outline.Distance(x, y, cx, cy, rx, ry); },
        [&](float x, float y) {
            // Clumps of darker mud with lighter dried patches; thinner (more see-through) at the
            // rim.
            const float n = Fbm(x * grain, y * grain, noiseSeed, 4);
            // The colour callback receives only the position, so the distance is worked out a
            // second time here.
            const float d = outline.Distance(x, y, cx, cy, rx, ry);
            // Depth is 0 on the outline and 1 from 14 units inside. In a 200 x 100 picture, 7
            // pixels inside gives 0.5 and an alpha of 0.88.
            const float depth = SmoothStep(0.0f, -unit * 14.0f, d);
            // Two blends joined at n = 0.5, where both give `color`: n = 0.25 is halfway from
            // dark, n = 0.75 halfway to light.
            Color c = n < 0.5f ? Color::Lerp(dark, color, n * 2.0f)
                               : Color::Lerp(color, light, n * 2.0f - 1.0f);
            c = Color::Lerp(c, dark, depth * 0.25f);
            return c.WithAlpha(0.78f + 0.2f * depth);
        },
        1.6f * unit);
    // A few pebbles of grit.
    for (int i = 0; i < 10; ++i) {
        const float angle = rng.Range(0.0f, 2.0f * kPi);
        // An even spread of distances crowds the grit towards the centre, since the inner rings
        // have less area.
        const float dist = rng.Range(0.0f, 0.75f);
        Dot(picture, cx + std::cos(angle) * rx * dist, cy + std::sin(angle) * ry * dist,
            rng.Range(1.0f, 2.5f) * unit, Shade(color, -0.55f).WithAlpha(0.8f));
    }
    return picture;
}

Picture Stain(int width, int height, std::uint32_t seed, const Color& color) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    Rng rng(seed);
    const float cx = width * 0.5f, cy = height * 0.5f;
    const float rx = width * 0.44f, ry = height * 0.42f;
    const float unit = std::min(width, height) / 100.0f;
    const raster::BlobOutline outline(seed * 2654435761U + 3U, 0.16f);
    const Color rim = Shade(color, -0.3f);
    const float rimWidth = 3.5f * unit;
    Fill(
        picture, WholeBox(picture),
        [&](float x, float y) { return outline.Distance(x, y, cx, cy, rx, ry); },
        [&](float x, float y) {
            // Liquid dries to a darker ring at its edge and stays pale in the middle.
            const float d = outline.Distance(x, y, cx, cy, rx, ry);
            // The ring rises from 0 at 14 units inside the edge to 1 at about 1 unit inside. Alpha
            // therefore climbs from 0.32 in the middle to 0.70 at the rim, before the small noise
            // term.
            const float ring = SmoothStep(-rimWidth * 4.0f, -rimWidth * 0.3f, d);
            // Dividing by `unit` ties the noise cells to the picture: one cell is 20 units wide,
            // so 40 pixels when the shorter side is 200.
            const float n = raster::ValueNoise(x * 0.05f / unit, y * 0.05f / unit, seed);
            const Color c = Color::Lerp(color, rim, ring);
            return c.WithAlpha(0.32f + 0.38f * ring + 0.08f * n);
        },
        1.4f * unit);
    // A smaller satellite drip beside the main puddle.
    const float angle = rng.Range(0.0f, 2.0f * kPi);
    // At 0.95 of the radii the drip lies across the puddle's edge rather than apart from it.
    const float sx = cx + std::cos(angle) * rx * 0.95f, sy = cy + std::sin(angle) * ry * 0.95f;
    const float sr = rng.Range(4.0f, 7.0f) * unit;
    Dot(picture, sx, sy, sr, color.WithAlpha(0.45f), 1.4f * unit);
    // A soft gleam on the wet surface.
    const float gx = cx - rx * 0.35f, gy = cy - ry * 0.35f;
    // The box is wider than the ellipse so the feather has room: on a 100 x 100 stain about 3.5
    // pixels at the sides and 4.2 above and below, for a feather of 3.
    FillSolid(
        picture, ClipBox(picture, gx - rx * 0.3f, gy - ry * 0.2f, gx + rx * 0.3f, gy + ry * 0.2f),
        [&](float x, float y) { return raster::SdEllipse(x, y, gx, gy, rx * 0.22f, ry * 0.1f); },
        Color::White().WithAlpha(0.28f), 3.0f * unit);
    return picture;
}

Picture Cobweb(int size, std::uint32_t seed, WebAnchor anchor) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    Rng rng(seed);
    const float s = static_cast<float>(size);
    Vec2 centre{s * 0.5f, s * 0.5f};
    float from = 0.0f, to = 2.0f * kPi, reach = s * 0.48f;
    // Here `threads` counts the gaps between spokes; `spokes` below counts the spokes themselves.
    int threads = 9;
    if (anchor != WebAnchor::kCentre) {
        // A corner web fans a quarter circle out of the corner, the way webs sit in a room.
        const bool left = anchor == WebAnchor::kTopLeft;
        centre = {left ? s * 0.02f : s * 0.98f, s * 0.02f};
        // With y pointing down, angles 0 to a quarter turn point right and down, as a top-left web
        // needs; the next quarter points left and down, for the other corner.
        from = left ? 0.0f : kPi * 0.5f;
        to = from + kPi * 0.5f;
        reach = s * 0.96f;
        threads = 6;
    }
    const bool full = anchor == WebAnchor::kCentre;
    std::vector<float> angles;
    std::vector<float> lengths;
    // A full web has as many spokes as gaps, 9 and 9, because the last gap closes on the first
    // spoke. A corner web with 6 gaps needs a seventh spoke at its far wall.
    const int spokes = full ? threads : threads + 1;
    for (int i = 0; i < spokes; ++i) {
        const float t = i / static_cast<float>(threads);
        // The outer spokes of a corner web get no jitter, so they run straight along the wall and
        // the ceiling. Elsewhere the jitter is at most 0.12 of a gap, 4.8 degrees of 40 in a full
        // web, so neighbouring spokes cannot cross.
        const float jitter = (i == 0 || (!full && i == threads)) ? 0.0f : rng.Range(-0.12f, 0.12f);
        angles.push_back(from + (to - from) * t + jitter * (to - from) / threads);
        lengths.push_back(reach * rng.Range(0.88f, 1.0f));
    }
    // Used as a half width by Line: a 460 pixel web has strands about 4 pixels wide, and the floor
    // of 0.6 keeps small webs from fading out.
    const float thread = std::max(0.6f, s / 230.0f);
    const Color silk = palette::kCobweb.WithAlpha(0.95f);
    const Color shade = Color{0.3f, 0.3f, 0.4f, 0.5f};
    auto at = [&](int i, float r) {
        return Vec2{centre.x + std::cos(angles[i]) * r, centre.y + std::sin(angles[i]) * r};
    };
    // Each strand is drawn twice: a faint dark copy a pixel lower so the web shows on light walls.
    auto strand = [&](Vec2 a, Vec2 b) {
        // The dark copy goes first so the silk lies over it. Its offset of 1.6 half widths is less
        // than a full strand, so a level strand's two copies still overlap.
        Line(picture, a + Vec2{0.0f, thread * 1.6f}, b + Vec2{0.0f, thread * 1.6f}, thread, shade);
        Line(picture, a, b, thread, silk);
    };
    for (int i = 0; i < spokes; ++i) {
        strand(centre, at(i, lengths[i]));
    }
    // Rings sag towards the centre between spokes (a quadratic curve through a pulled-in midpoint).
    const int rings = 6;
    for (int ring = 1; ring <= rings; ++ring) {
        // Dividing by 6.4 rather than 6 keeps the outermost ring at about 0.94 of the reach, short
        // of the longest spokes' tips.
        const float base = reach * (ring / static_cast<float>(rings + 0.4f));
        for (int i = 0; i < threads; ++i) {
            // A full web closes its rings; a corner web's last spoke ends them at the wall.
            const int j = (i + 1) % spokes;
            // The limit stops a ring from hanging past the end of a short spoke. Both ends are
            // drawn afresh for each segment, so neighbouring segments may meet the same spoke at
            // slightly different heights.
            const float r0 = std::min(base * rng.Range(0.95f, 1.05f), lengths[i]);
            const float r1 = std::min(base * rng.Range(0.95f, 1.05f), lengths[j]);
            const Vec2 a = at(i, r0), b = at(j, r1);
            const Vec2 mid = Vec2::Lerp(a, b, 0.5f);
            // The curve passes halfway between the straight midpoint and the control point, so a
            // pull of 12% makes a sag of 6% of the way to the centre.
            const Vec2 control = Vec2::Lerp(mid, centre, 0.12f);
            Vec2 prev = a;
            constexpr int kPieces = 5;
            for (int k = 1; k <= kPieces; ++k) {
                const float t = k / static_cast<float>(kPieces);
                // Three nested blends evaluate the quadratic curve at t; at t = 1 the result is b,
                // so the last piece ends on the spoke.
                const Vec2 p = Vec2::Lerp(Vec2::Lerp(a, control, t), Vec2::Lerp(control, b, t), t);
                strand(prev, p);
                prev = p;
            }
        }
    }
    return picture;
}

Picture Dust(int width, int height, std::uint32_t seed, const Color& color) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    Rng rng(seed);
    const float cx = width * 0.5f, cy = height * 0.5f;
    const float rx = width * 0.42f, ry = height * 0.4f;
    const float unit = std::min(width, height) / 100.0f;
    const raster::BlobOutline outline(seed + 17U, 0.22f);
    // Noise is scaled to the longer side, so the haze keeps its pattern when the picture is made
    // larger.
    const float grain = 9.0f / std::max(width, height);
    // A hazy film under the specks, fading out towards its edge.
    Fill(
        picture, WholeBox(picture),
        [&](float x, float y) { return outline.Distance(x, y, cx, cy, rx, ry); },
        [&](float x, float y) {
            const float n = Fbm(x * grain, y * grain, seed, 3);
            return Color::Lerp(color, Shade(color, 0.35f), n).WithAlpha(0.22f + 0.3f * n);
        },
        10.0f * unit);
    // The count grows with the area from a base of 70: a 300 x 200 picture gets 170 specks.
    const int specks = 70 + width * height / 600;
    for (int i = 0; i < specks; ++i) {
        const float angle = rng.Range(0.0f, 2.0f * kPi);
        // The square root spreads the specks evenly over the area; a plain random distance would
        // crowd them in the middle.
        const float dist = std::sqrt(rng.Unit()) * 0.95f;
        const float x = cx + std::cos(angle) * rx * dist;
        const float y = cy + std::sin(angle) * ry * dist;
        const Color c = Shade(color, rng.Range(-0.45f, 0.2f)).WithAlpha(rng.Range(0.45f, 0.9f));
        Dot(picture, x, y, rng.Range(0.6f, 2.2f) * unit, c);
    }
    // Curly bits of fluff.
    for (int i = 0; i < 5; ++i) {
        const float x = cx + rng.Range(-0.6f, 0.6f) * rx;
        const float y = cy + rng.Range(-0.6f, 0.6f) * ry;
        const float r = rng.Range(3.0f, 7.0f) * unit;
        const float start = rng.Range(0.0f, 2.0f * kPi);
        Vec2 prev{x + std::cos(start) * r, y + std::sin(start) * r};
        for (int k = 1; k <= 8; ++k) {
            // Eight steps of 0.6 radians turn about 275 degrees while the radius shrinks to 0.44
            // of its start, which leaves an open curl instead of a closed ring.
            const float a = start + k * 0.6f;
            const float rr = r * (1.0f - k * 0.07f);
            const Vec2 p{x + std::cos(a) * rr, y + std::sin(a) * rr};
            Line(picture, prev, p, 0.7f * unit, Shade(color, -0.25f).WithAlpha(0.7f));
            prev = p;
        }
    }
    return picture;
}

Picture Water(int width, int height, std::uint32_t seed, const WaterStyle& style) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    Rng rng(seed);
    const float h = static_cast<float>(height);
    const float w = static_cast<float>(width);
    const float amplitude = style.waves ? std::max(2.0f, h * 0.025f) : 0.0f;
    const float surface = style.waves ? amplitude * 2.5f : 0.0f;
    const float phase = rng.Range(0.0f, 2.0f * kPi);
    // Whole waves across the width so the texture tiles side by side.
    const float waveK = 2.0f * kPi * std::max(1.0f, std::round(w / 220.0f)) / w;
    // One water line height per column, worked out once for all rows. Width 500 gives round(2.27)
    // = 2 waves, and the second sine has exactly twice as many, so both meet themselves at the
    // right edge.
    std::vector<float> surfaceY(width);
    for (int x = 0; x < width; ++x) {
        const float px = x + 0.5f;
        surfaceY[x] = surface + amplitude * std::sin(px * waveK + phase) +
                      amplitude * 0.4f * std::sin(px * waveK * 2.0f + phase * 1.7f);
    }
    const float shimmerScale = 6.0f / std::max(1.0f, w);
    // Three light rays fit across the width; the slant is added per pixel through `py`.
    const float rayK = 2.0f * kPi * 3.0f / w;
    const Color foam = palette::kFoam.WithAlpha(0.85f);
    Rgba8* px = picture.Data();
    // Large surfaces are common (a whole tank), so this is one direct pass with per-row and
    // per-column terms hoisted out of the pixel loop.
    raster::ForRows(height, width, [&](int y0, int y1) {
        // The callback writes only the rows from y0 up to, but not including, y1, and reads shared
        // tables that no longer change, so the result does not depend on how the rows are divided.
        for (int y = y0; y < y1; ++y) {
            const float py = y + 0.5f;
            // Runs from 0 at the mean surface to 1 at the bottom. Above the mean line it is
            // clamped, so crests take the top colour.
            const float t = Clamp01((py - surface) / std::max(1.0f, h - surface));
            const Color base = Color::Lerp(style.top, style.bottom, t);
            const float near = 1.0f - t;
            Rgba8* row = px + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                // A one pixel ramp smooths the water line: 0 half a pixel above it, 0.5 on it, 1
                // half a pixel below. Without waves the line is at 0 and the first row's centre at
                // 0.5, so the whole picture is covered.
                const float coverage = Clamp01(0.5f + (py - surfaceY[x]));
                if (coverage <= 0.0f) {
                    // Pixels above the water keep the transparency the new picture started with.
                    continue;
                }
                const float fx = x + 0.5f;
                // Light rippling under the surface: stretched noise bands, strongest near the top.
                const float n =
                    raster::ValueNoise(fx * shimmerScale, py * shimmerScale * 2.5f, seed);
                Color c =
                    Color::Lerp(base, Color::White(), SmoothStep(0.62f, 0.8f, n) * near * 0.35f);
                if (style.lightRays) {
                    const float ray = 0.5f + 0.5f * std::sin((fx + py * 0.45f) * rayK + phase);
                    c = Color::Lerp(c, Color::White(), SmoothStep(0.85f, 1.0f, ray) * 0.12f * near);
                }
                // The pixel is built in a local value and stored without blending, with the
                // coverage as its alpha.
                Rgba8 out = Rgba8::From(c.WithAlpha(coverage));
                if (style.waves) {
                    // Foam along the crest, as a band just under the surface line.
                    const float band =
                        std::fabs(py - surfaceY[x] - amplitude * 0.6f) - amplitude * 0.5f;
                    // The foam is centred 0.6 amplitudes below the line and reaches 0.5 to each
                    // side. At height 400 that is from 1 to 11 pixels under the surface.
                    raster::BlendPixel(out, foam, Clamp01(0.5f - band));
                }
                row[x] = out;
            }
        }
    });
    return picture;
}

namespace {

// Planks lying across `height` rows of `width` pixels from `px` on, the grain running along the
// rows.
void PaintLyingWood(Rgba8* px, int width, int height, std::uint32_t seed, const WoodStyle& style) {
    // All random draws happen before the rows are painted, so the way ForRows divides the work
    // cannot change the picture. The caller must pass at least one pixel each way, since the sizes
    // are divided by below.
    Rng rng(seed);
    const int planks = std::max(1, style.planks);
    // Work in plank space: `u` runs along the grain (x), `v` across the planks (y).
    const float along = static_cast<float>(width);
    const float across = static_cast<float>(height);
    const float plankSize = across / planks;
    std::vector<float> tone(planks);
    // Grain bend by plank and position along it: low-frequency noise, looked up per pixel.
    std::vector<float> bend(static_cast<std::size_t>(planks) * width);
    for (int i = 0; i < planks; ++i) {
        tone[i] = rng.Range(-0.1f, 0.1f);
        // Each plank reads its own stretch of noise, so neighbours do not show the same bends.
        const float offset = rng.Range(0.0f, 1000.0f);
        for (int u = 0; u < width; ++u) {
            bend[static_cast<std::size_t>(i) * width + u] =
                raster::ValueNoise((u + 0.5f + offset) / (along * 0.35f), i * 3.1f, seed) *
                plankSize * 0.8f;
        }
    }
    struct Knot {
        float u, v, r;
    };
    std::vector<std::vector<Knot>> knots(planks);
    // About one knot per 60000 pixels, with at least one: 600 x 400 gives 4.
    const int knotCount = std::max(1, static_cast<int>(along * across / 60000.0f));
    for (int i = 0; i < knotCount; ++i) {
        const int plank = rng.Int(0, planks - 1);
        // Values in braces are evaluated left to right, which fixes the order of the three draws;
        // as plain function arguments their order would be up to the compiler. The knot's centre
        // stays between 0.35 and 0.65 of the plank and its radius below 0.14, so its dark part
        // does not reach a neighbouring plank.
        knots[plank].push_back({rng.Range(0.1f, 0.9f) * along,
                                (plank + rng.Range(0.35f, 0.65f)) * plankSize,
                                plankSize * rng.Range(0.08f, 0.14f)});
    }
    const Color dark = Shade(style.color, -0.3f);
    const Color light = Shade(style.color, 0.15f);
    const Color gapColor = Shade(style.color, -0.55f);
    const float gap = std::max(1.5f, plankSize * 0.04f);
    // Five grain lines fit across a plank, whatever its size.
    const float grainK = 2.0f * kPi * 5.0f / plankSize;
    raster::ForRows(height, width, [&](int y0, int y1) {
        // A row is painted in passes over arrays, so that the colour arithmetic runs several
        // pixels at a time; each pixel still gets exactly the sums a pixel-by-pixel loop gives.
        std::vector<float> curve(width), knotShade(width), line(width), grain(width);
        std::vector<float> red(width), green(width), blue(width);
        for (int y = y0; y < y1; ++y) {
            const float v = y + 0.5f;
            // The limit guards against rounding: in the last rows the division could otherwise
            // give `planks`, one past the end of the tables.
            const int plank = std::min(planks - 1, static_cast<int>(v / plankSize));
            const float inPlank = v - plank * plankSize;
            const float* bendRow = bend.data() + static_cast<std::size_t>(plank) * width;
            std::copy_n(bendRow, width, curve.begin());
            std::fill(knotShade.begin(), knotShade.end(), 0.0f);
            // A row looks only at the knots of its own plank, so the grain of the next plank is
            // not bent by them.
            for (const Knot& k : knots[plank]) {
                const float dv = v - k.v;
                const float reach = k.r * 6.0f;
                if (std::fabs(dv) > reach) {
                    continue;
                }
                // The range is one pixel generous on each side because the casts truncate; the
                // exact test inside the loop drops the extra pixels.
                const int first = std::max(0, static_cast<int>(k.u - reach) - 1);
                const int last = std::min(width - 1, static_cast<int>(k.u + reach) + 1);
                for (int x = first; x <= last; ++x) {
                    const float du = x + 0.5f - k.u;
                    if (std::fabs(du) > reach) {
                        continue;
                    }
                    // Grain flows round the knot; the pull fades to nothing at `reach`.
                    const float d2 = du * du + dv * dv;
                    const float fade = Clamp01(1.0f - d2 / (reach * reach));
                    // The push has the sign of `dv`, so the grain is displaced in opposite
                    // directions on the two sides of the knot. Directly above or below it at
                    // distance r the value is 2r times a fade of 0.945, about 1.9r. The added r
                    // squared keeps the divisor above zero at the centre.
                    curve[x] += k.r * k.r * 4.0f * dv / (d2 + k.r * k.r) * fade * fade;
                    // Distance along the grain counts 0.7, so the knot is an ellipse about 1.4
                    // times as long as it is wide. Taking the maximum keeps overlapping knots from
                    // going darker than one knot does.
                    const float d = std::sqrt(du * du * 0.49f + dv * dv);
                    knotShade[x] = std::max(knotShade[x], 0.7f * Clamp01(1.0f - d / k.r));
                }
            }
            // Bevel: lit near one edge, shaded near the other, dark gap between planks.
            const bool inGap = plank > 0 && inPlank < gap * 0.5f;
            if (inGap) {
                std::fill(red.begin(), red.end(), gapColor.r);
                std::fill(green.begin(), green.end(), gapColor.g);
                std::fill(blue.begin(), blue.end(), gapColor.b);
            } else {
                for (int x = 0; x < width; ++x) {
                    line[x] = 0.5f + 0.5f * std::sin((inPlank + curve[x]) * grainK);
                }
                // The row is fixed and x advances by just 0.08 per pixel, so the fine noise is
                // stretched into streaks along the grain.
                raster::ValueNoiseLine fine(v * 0.9f, seed + 5U);
                for (int x = 0; x < width; ++x) {
                    grain[x] = fine.At((x + 0.5f) * 0.08f);
                }
                const Color base = Shade(style.color, tone[plank]);
                // For a plank of 100 pixels the lit band is the first 8 rows and the shaded band
                // the last 10, each fading to nothing inwards. The amounts turn negative outside
                // their bands, so they must be used only under these flags.
                const bool lit = inPlank < gap * 2.0f;
                const float litAmount = 0.35f * (1.0f - inPlank / (gap * 2.0f));
                const bool shaded = plankSize - inPlank < gap * 2.5f;
                const float shadedAmount = 0.35f * (1.0f - (plankSize - inPlank) / (gap * 2.5f));
                // SmoothStep(0.75, 1, line) and SmoothStep(0.1, 0, line), spelled out.
                auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
                const float* lines = line.data();
                const float* grains = grain.data();
                auto channel = [&](std::vector<float>& values, float b, float d, float l) {
                    float* out = values.data();
                    for (int x = 0; x < width; ++x) {
                        // Line values above 0.75 pull towards the dark colour. The negative
                        // divisor below reverses the other ramp, so values under 0.1 pull towards
                        // the light one, fully at 0.
                        const float ridge = smooth(raster::Saturate((lines[x] - 0.75f) / 0.25f));
                        const float hollow = smooth(raster::Saturate((lines[x] - 0.1f) / -0.1f));
                        const float c = Lerp(b, d, ridge * 0.45f + grains[x] * 0.12f);
                        out[x] = Lerp(c, l, hollow * 0.3f);
                    }
                    if (lit) {
                        for (int x = 0; x < width; ++x) {
                            out[x] = Lerp(out[x], l, litAmount);
                        }
                    }
                    if (shaded) {
                        for (int x = 0; x < width; ++x) {
                            out[x] = Lerp(out[x], d, shadedAmount);
                        }
                    }
                };
                channel(red, base.r, dark.r, light.r);
                channel(green, base.g, dark.g, light.g);
                channel(blue, base.b, dark.b, light.b);
            }
            auto to8 = [](float c) {
                // Clamped before the cast, since converting a float outside the byte's range is
                // undefined; adding 0.5 rounds to nearest, so 0.5 becomes 128.
                return static_cast<std::uint8_t>(raster::Saturate(c) * 255.0f + 0.5f);
            };
            Rgba8* row = px + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                const float k = knotShade[x];
                // Knots go on after the grain and bevel, so neither lightens them. Alpha is
                // written as 255: wood replaces what the rows held.
                row[x] = {to8(Lerp(red[x], dark.r, k)), to8(Lerp(green[x], dark.g, k)),
                          to8(Lerp(blue[x], dark.b, k)), 255};
            }
        }
    });
}

Picture LyingWood(int width, int height, std::uint32_t seed, const WoodStyle& style) {
    Picture picture(width, height);
    PaintLyingWood(picture.Data(), width, height, seed, style);
    return picture;
}

// The picture mirrored over its main diagonal: rows become columns.
Picture Transposed(const Picture& source) {
    Picture out(source.Height(), source.Width());
    const Rgba8* src = source.Data();
    Rgba8* dst = out.Data();
    const std::size_t w = static_cast<std::size_t>(source.Width());
    const std::size_t h = static_cast<std::size_t>(source.Height());
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            // A row of the result is h pixels long. With w = 3 and h = 2 the source pixel x = 2, y
            // = 0 moves from index 2 to index 4.
            dst[x * h + y] = src[y * w + x];
        }
    }
    return out;
}

}  // namespace

Picture Wood(int width, int height, std::uint32_t seed, const WoodStyle& style) {
    // The painter divides by the plank size and a share of the length, so empty sizes have to stop
    // here.
    if (width < 1 || height < 1) {
        return {};
    }
    // Standing planks are lying ones turned over the diagonal: the grain then runs down the
    // columns, and one painter serves both.
    if (style.vertical) {
        // The sizes are swapped on purpose: standing wood of 300 x 100 is painted as 100 x 300 and
        // comes back from the transposition as 300 x 100.
        return Transposed(LyingWood(height, width, seed, style));
    }
    return LyingWood(width, height, seed, style);
}

void WoodFloor(Picture& target, int top, std::uint32_t seed, const WoodStyle& style) {
    // A negative top means the whole target. With a target 600 high, top = 450 leaves 150 rows of
    // floor, and a top at or below the bottom edge leaves the target untouched.
    top = std::max(0, top);
    const int height = target.Height() - top;
    if (target.Empty() || height < 1) {
        return;
    }
    if (style.vertical) {
        // Standing planks need the transposed copy, so they are painted apart and drawn over the
        // target.
        DrawOver(target, Wood(target.Width(), height, seed, style), 0, top);
        return;
    }
    // Lying wood is fully opaque and the target's rows follow each other in memory, so it can be
    // painted straight into them without a temporary picture.
    PaintLyingWood(target.Data() + static_cast<std::size_t>(top) * target.Width(), target.Width(),
                   height, seed, style);
}

namespace {

// The tiles of FloorTiles over `height` rows of `width` pixels from `px` on.
void PaintFloorTiles(Rgba8* px, int width, int height, int tile, const Color& a, const Color& b,
                     const Color& grout) {
    // The lower limit also keeps the divisions and the step of the copying loop away from zero.
    tile = std::max(4, tile);
    const float t = static_cast<float>(tile);
    const float groutHalf = std::max(1.0f, t * 0.03f);
    const float radius = t * 0.08f;
    // One tile of each face, side by side on grout. Every tile of the floor is a copy of one of
    // them: a tile's pixels depend only on where they lie within it, and pixel centres less a
    // tile's centre are exact in float arithmetic wherever the tile lies.
    Picture pair(2 * tile, tile);
    Flood(pair, grout);
    for (int face = 0; face < 2; ++face) {
        const Color colour = face == 0 ? a : b;
        const float cx = face * t + t * 0.5f, cy = t * 0.5f;
        // Each tile leaves grout on all four sides: a tile of 100 has 3 pixels on each, so the
        // joint between two tiles is 6 wide.
        const float half = t * 0.5f - groutHalf;
        Fill(
            pair, ClipBox(pair, face * t, 0.0f, face * t + t, t),
            [&](float x, float y) {
                return raster::SdRoundedBox(x, y, cx, cy, half, half, radius);
            },
            [&](float x, float y) {
                // A gentle glaze: lighter towards the top-left corner of each tile.
                const float k = ((x - cx) + (y - cy)) / (t * 2.0f);
                return Shade(colour, -k * 0.25f);
            });
    }
    const Rgba8* tiles = pair.Data();
    for (int y = 0; y < height; ++y) {
        const int ty = y / tile;
        const Rgba8* tileRow = tiles + static_cast<std::size_t>(y % tile) * pair.Width();
        Rgba8* row = px + static_cast<std::size_t>(y) * width;
        for (int x0 = 0; x0 < width; x0 += tile) {
            // Column plus row, odd or even, picks the face, which makes a chequerboard starting
            // with `a` at the top left.
            const int face = (x0 / tile + ty) % 2;
            // The last tile of a row is cut to what is left: with width 250 and tiles of 100 it
            // copies 50 pixels and so stays within the row.
            std::copy_n(tileRow + face * tile, std::min(tile, width - x0), row + x0);
        }
    }
}

}  // namespace

Picture FloorTiles(int width, int height, int tile, const Color& a, const Color& b,
                   const Color& grout) {
    Picture picture(width, height);
    if (!picture.Empty()) {
        PaintFloorTiles(picture.Data(), width, height, tile, a, b, grout);
    }
    return picture;
}

void TiledFloor(Picture& target, int top, int tile, const Color& a, const Color& b,
                const Color& grout) {
    top = std::max(0, top);
    const int height = target.Height() - top;
    if (target.Empty() || height < 1) {
        return;
    }
    // Row `top` becomes row 0 of the pattern, so the floor begins with whole tiles wherever it
    // starts.
    PaintFloorTiles(target.Data() + static_cast<std::size_t>(top) * target.Width(), target.Width(),
                    height, tile, a, b, grout);
}

Picture Wallpaper(int width, int height, const WallpaperStyle& style) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    Flood(picture, style.base);
    // The lower limit keeps the pattern's divisions away from zero and its shapes at least a few
    // pixels large.
    const int spacing = std::max(8, style.spacing);
    const float sp = static_cast<float>(spacing);
    // Each pattern repeats down the wall every few rows (stripes every row, checks every step,
    // staggered dots and hearts every two steps), so only the first repeat is painted and then
    // copied down. The rows copied are the rows painting would give: pixel centres folded by a
    // whole number of pixels come out exact in float arithmetic.
    int repeatRows = 2 * spacing;
    if (style.pattern == WallpaperPattern::kStripes) {
        repeatRows = 1;
    } else if (style.pattern == WallpaperPattern::kChecks) {
        repeatRows = spacing;
    }
    // Painting is limited to the first repeat, or to the picture if that is shorter; the copying
    // loop after the switch fills the rest.
    const Box all{0, 0, width, std::min(height, repeatRows)};
    switch (style.pattern) {
        case WallpaperPattern::kStripes:
            FillSolid(
                picture, all,
                [&](float x, float) {
                    const float m = Wrap(x, sp);
                    // With a spacing of 50 the stripe covers 14 to 36 of each step. The lighter
                    // line painted after it covers 23 to 27, so it must come second to show.
                    return std::fabs(m - sp * 0.5f) - sp * 0.22f;
                },
                style.accent);
            FillSolid(
                picture, all,
                [&](float x, float) {
                    const float m = Wrap(x, sp);
                    return std::fabs(m - sp * 0.5f) - sp * 0.04f;
                },
                Shade(style.accent, 0.3f));
            break;
        case WallpaperPattern::kDots:
            FillSolid(
                picture, all,
                [&](float x, float y) {
                    // Every other row shifts by half a step, like printed polka dots.
                    const int row = static_cast<int>(raster::Floor(y / sp));
                    const float ox = (row % 2) ? sp * 0.5f : 0.0f;
                    // Wrapping and then subtracting half a step gives the offset from the nearest
                    // dot's centre, so one circle serves the whole wall.
                    const float mx = Wrap(x + ox, sp) - sp * 0.5f;
                    const float my = Wrap(y, sp) - sp * 0.5f;
                    return raster::Length(mx, my) - sp * 0.16f;
                },
                style.accent);
            break;
        case WallpaperPattern::kChecks:
            FillByRow(
                picture, all,
                [&](float x, float y) {
                    const float mx = std::fabs(Wrap(x, sp) - sp * 0.5f);
                    const float my = std::fabs(Wrap(y, sp) - sp * 0.5f);
                    // The minimum joins upright and level bands into one shape. Painted as two
                    // fills, the see-through accent would be doubled where they cross.
                    return std::min(mx, my) - sp * 0.12f;
                },
                [&](float) { return style.accent.WithAlpha(0.6f); });
            break;
        case WallpaperPattern::kHearts:
            FillSolid(
                picture, all,
                [&](float x, float y) {
                    const int row = static_cast<int>(raster::Floor(y / sp));
                    const float ox = (row % 2) ? sp * 0.5f : 0.0f;
                    const float mx = (Wrap(x + ox, sp) - sp * 0.5f) / (sp * 0.3f);
                    // Flips y, because the heart is described with its tip at 0 and its lobes
                    // upwards. With a spacing of 100 the tip lies 65 pixels down the step, the
                    // lobes reach up to about 32, and the heart is some 36 wide.
                    const float my = (sp * 0.5f + sp * 0.15f - Wrap(y, sp)) / (sp * 0.3f);
                    const float ax = std::fabs(mx);
                    if (my + ax > 1.0f) {
                        // The upper part is an arc around the lobe's centre; using the absolute x
                        // gives both lobes. Multiplying by the scale turns the distance back into
                        // pixels, which the edge softening expects.
                        return (raster::Length(ax - 0.25f, my - 0.75f) - 0.3536f) * sp * 0.3f;
                    }
                    const float m = 0.5f * std::max(ax + my, 0.0f);
                    // The lower part takes the nearer of the notch between the lobes and the
                    // slanted side, as squared distances so that one root is enough. The sign is
                    // set afterwards: positive, outside, where ax exceeds my.
                    const float d = std::sqrt(std::min(ax * ax + (my - 1.0f) * (my - 1.0f),
                                                       (ax - m) * (ax - m) + (my - m) * (my - m)));
                    return d * (ax - my > 0.0f ? 1.0f : -1.0f) * sp * 0.3f;
                },
                style.accent);
            break;
    }
    Rgba8* px = picture.Data();
    const std::size_t rowPixels = static_cast<std::size_t>(width);
    // Going downwards matters: each row copies one that is already finished, so the first repeat
    // spreads through the whole height. When the picture is shorter than a repeat the loop does
    // not run.
    for (int y = repeatRows; y < height; ++y) {
        std::copy_n(px + static_cast<std::size_t>(y - repeatRows) * rowPixels, rowPixels,
                    px + static_cast<std::size_t>(y) * rowPixels);
    }
    return picture;
}

Picture Window(int width, int height, const Color& frame, const Color& skyTop,
               const Color& skyBottom) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float unit = std::min(w, h) / 100.0f;
    const float sill = 8.0f * unit;
    const float border = 7.0f * unit;
    const float cx = w * 0.5f;
    const float top = 2.0f * unit, bottom = h - sill;
    const float fcy = (top + bottom) * 0.5f, fhy = (bottom - top) * 0.5f,
                fhx = w * 0.5f - 5.0f * unit;
    const Box all = WholeBox(picture);
    // Frame with a soft shadow, then the glass inside it.
    FillSolid(
        picture, all,
        [&](float x, float y) {
            // Sampling 2 units higher moves the frame's shape 2 units down, which makes the
            // shadow.
            return raster::SdRoundedBox(x, y - 2.0f * unit, cx, fcy, fhx, fhy, 6.0f * unit);
        },
        palette::kShadow, 4.0f * unit);
    FillSolid(
        picture, all,
        [&](float x, float y) {
            return raster::SdRoundedBox(x, y, cx, fcy, fhx, fhy, 6.0f * unit);
        },
        frame);
    // The glass is the frame's outline drawn in by `border`; its distance function is reused below
    // to clip whatever lies behind the pane.
    const float gx = fhx - border, gy = fhy - border;
    auto glass = [&](float x, float y) {
        return raster::SdRoundedBox(x, y, cx, fcy, gx, gy, 3.0f * unit);
    };
    FillByRow(picture, all, glass, [&](float y) {
        // The sky depends on y alone, so its colour is found per row: `skyTop` at the upper edge
        // of the glass, `skyBottom` at the lower.
        return Color::Lerp(skyTop, skyBottom, Clamp01((y - (fcy - gy)) / (2.0f * gy)));
    });
    // Sun and a cloud, clipped to the glass.
    const float sunX = cx + gx * 0.5f, sunY = fcy - gy * 0.5f, sunR = std::min(gx, gy) * 0.28f;
    FillSolid(
        picture, all,
        [&](float x, float y) {
            // The larger of two distances is the overlap of the shapes, so the sun cannot spill
            // onto the frame.
            return std::max(glass(x, y), raster::SdCircle(x, y, sunX, sunY, sunR));
        },
        palette::kSun);
    const float cloudX = cx - gx * 0.35f, cloudY = fcy - gy * 0.15f, cr = std::min(gx, gy) * 0.18f;
    FillSolid(
        picture, all,
        [&](float x, float y) {
            float d = raster::SdCircle(x, y, cloudX, cloudY, cr);
            // The smaller distance joins shapes: three puffs and a flat base become one cloud.
            // Filled one by one, their see-through colour would add up where they overlap.
            d = std::min(
                d, raster::SdCircle(x, y, cloudX + cr * 1.1f, cloudY + cr * 0.25f, cr * 0.8f));
            d = std::min(d,
                         raster::SdCircle(x, y, cloudX - cr * 1.0f, cloudY + cr * 0.3f, cr * 0.7f));
            d = std::min(d, raster::SdRoundedBox(x, y, cloudX, cloudY + cr * 0.6f, cr * 1.7f,
                                                 cr * 0.4f, cr * 0.4f));
            return std::max(glass(x, y), d);
        },
        palette::kCloud.WithAlpha(0.95f));
    // Glass glint: two slanted bands.
    FillSolid(
        picture, all,
        [&](float x, float y) {
            // Lines of equal u lean: 10 pixels further down they lie 6 further left. The bands are
            // centred 0.35 and 0.1 of the glass half width left of the middle.
            const float u = (x - cx) + (y - fcy) * 0.6f;
            const float band = std::min(std::fabs(u + gx * 0.35f) - gx * 0.08f,
                                        std::fabs(u + gx * 0.1f) - gx * 0.03f);
            return std::max(glass(x, y), band);
        },
        Color::White().WithAlpha(0.3f));
    // Cross bars.
    const float bar = border * 0.45f;
    FillSolid(
        picture, all,
        [&](float x, float y) {
            const float d = std::min(std::fabs(x - cx) - bar, std::fabs(y - fcy) - bar);
            // The clip is half a pixel larger than the glass, so the bars run into its soft edge
            // and meet the frame.
            return std::max(glass(x, y) - 0.5f, d);
        },
        frame);
    // Sill.
    FillSolid(
        picture, all,
        [&](float x, float y) {
            // Painted last, because its upper edge rises a tenth of `sill` above the bottom of the
            // frame and has to cover it.
            return raster::SdRoundedBox(x, y, cx, h - sill * 0.6f, w * 0.5f - unit, sill * 0.5f,
                                        2.0f * unit);
        },
        Shade(frame, -0.08f));
    return picture;
}

Picture Rug(int width, int height, const Color& main, const Color& border) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float unit = std::min(w, h) / 100.0f;
    const float fringe = 8.0f * unit;
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float hx = w * 0.5f - fringe, hy = h * 0.5f - 2.0f * unit;
    const Box all = WholeBox(picture);
    // Fringe threads at the short ends.
    for (float y = cy - hy + 3.0f * unit; y < cy + hy - 2.0f * unit; y += 5.0f * unit) {
        // Each thread runs one unit under the rug's body, which is painted afterwards and hides
        // the inner ends.
        Line(picture, {unit, y}, {fringe + unit, y}, 0.9f * unit, Shade(border, -0.05f));
        Line(picture, {w - fringe - unit, y}, {w - unit, y}, 0.9f * unit, Shade(border, -0.05f));
    }
    auto body = [&](float x, float y) {
        return raster::SdRoundedBox(x, y, cx, cy, hx, hy, 6.0f * unit);
    };
    FillSolid(picture, all, body, border);
    // Adding to a distance shrinks the shape: 7 units more leaves a border 7 units wide all round.
    FillSolid(
        picture, all, [&](float x, float y) { return body(x, y) + 7.0f * unit; }, main);
    // A dashed stitch band and a diamond in the middle.
    FillSolid(
        picture, all,
        [&](float x, float y) {
            // The stitch line lies 12 units inside the edge and is 2 units wide.
            const float ring = std::fabs(body(x, y) + 12.0f * unit) - 1.0f * unit;
            // Along a level or upright side the dashes are 4 units long with gaps of 4, since half
            // of each 8 unit period is inside. Using x + y lets one formula serve all four sides.
            const float dash =
                std::fabs(Wrap(x + y + 1000.0f, 8.0f * unit) - 4.0f * unit) - 2.0f * unit;
            return std::max(ring, dash);
        },
        border.WithAlpha(0.9f));
    const float dh = std::min(hx, hy) * 0.45f;
    const std::vector<Vec2> diamond{
        {cx, cy - dh}, {cx + dh * 1.4f, cy}, {cx, cy + dh}, {cx - dh * 1.4f, cy}};
    FillSolid(
        picture, all, [&](float x, float y) { return raster::SdPolygon(x, y, diamond); }, border);
    FillSolid(
        picture, all,
        [&](float x, float y) { return raster::SdPolygon(x, y, diamond) + 4.0f * unit; },
        Shade(main, 0.25f));
    return picture;
}

Picture ShelfPlank(int width, int height, const Color& color) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The shadow needs its own strip under the board: at height 50 it takes 9 pixels and leaves 41
    // for the plank.
    const float shadow = std::max(2.0f, h * 0.18f);
    const float board = h - shadow;
    const float grain = 6.0f / std::max(1.0f, w);
    // Shadow cast on the wall below.
    FillSolid(
        picture, WholeBox(picture),
        [&](float x, float y) {
            return raster::SdRoundedBox(x, y, w * 0.5f, board * 0.5f + shadow * 0.6f,
                                        w * 0.5f - 2.0f, board * 0.5f, 3.0f);
        },
        palette::kShadow, shadow);
    Fill(
        picture, WholeBox(picture),
        [&](float x, float y) {
            return raster::SdRoundedBox(x, y, w * 0.5f, board * 0.5f, w * 0.5f, board * 0.5f,
                                        std::min(4.0f, board * 0.3f));
        },
        [&](float x, float y) {
            // Six noise cells span the width while y moves 0.6 of a cell per pixel, which draws
            // the noise out into long streaks. The seed is fixed, so equal arguments give equal
            // planks.
            const float n = raster::ValueNoise(x * grain, y * 0.6f, 77U);
            Color c = Color::Lerp(Shade(color, 0.1f), Shade(color, -0.12f), n);
            if (y < board * 0.28f) {
                c = Shade(color, 0.28f);  // the lit top face
            }
            // The dark lower edge is tested last and wins over the other colours. For a board of
            // 41 the top 11 rows are lit and the last 2 dark.
            return y > board - 2.0f ? Shade(color, -0.35f) : c;
        });
    return picture;
}

Picture Grass(int width, int height, std::uint32_t seed, const Color& color) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    Rng rng(seed);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The ground fills the part below 45% of the height; the rest is left for the blades.
    const float base = h * 0.45f;
    FillByRow(
        picture, ClipBox(picture, 0, base - 2.0f, w, h), [&](float, float y) { return base - y; },
        [&](float y) {
            return Color::Lerp(color, palette::kGrassDark, Clamp01((y - base) / (h - base)));
        });
    const int blades = std::max(8, width / 5);
    for (int i = 0; i < blades; ++i) {
        // Each blade gets its own slot and a random place in it, so no wide gaps appear: width 400
        // gives 80 slots of 5 pixels.
        const float x = (i + rng.Range(0.0f, 1.0f)) * w / blades;
        // The tip lies at most 0.8 of the way down to the ground, so even the shortest blade
        // stands out above it.
        const float tip = rng.Range(0.0f, base * 0.8f);
        const float lean = rng.Range(-0.12f, 0.12f) * h;
        const float half = rng.Range(2.0f, 4.0f) * h / 100.0f + 1.0f;
        // The feet sit 4 pixels below the ground line, so the blade overlaps the ground and no gap
        // shows between them.
        const std::vector<Vec2> blade{
            {x - half, base + 4.0f}, {x + lean, tip}, {x + half, base + 4.0f}};
        const Color c = Shade(color, rng.Range(-0.25f, 0.15f));
        FillSolid(
            picture,
            ClipBox(picture, x - half - std::fabs(lean) - 2.0f, tip - 2.0f,
                    x + half + std::fabs(lean) + 2.0f, base + 6.0f),
            [&](float px, float py) { return raster::SdPolygon(px, py, blade); }, c);
    }
    return picture;
}

Picture Soil(int width, int height, std::uint32_t seed, const Color& color) {
    Picture picture(width, height);
    if (picture.Empty()) {
        return picture;
    }
    Rng rng(seed);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float unit = std::min(w, h) / 100.0f;
    const float grain = 10.0f / std::max(w, h);
    const raster::BlobOutline outline(seed + 99U, 0.08f);
    Fill(
        picture, WholeBox(picture),
        [&](float x, float y) {
            return outline.Distance(x, y, w * 0.5f, h * 0.5f, w * 0.48f, h * 0.46f);
        },
        [&](float x, float y) {
            const float n = Fbm(x * grain, y * grain, seed, 4);
            return Color::Lerp(Shade(color, -0.3f), Shade(color, 0.15f), n);
        },
        2.0f * unit);
    for (int i = 0; i < 40; ++i) {
        const float angle = rng.Range(0.0f, 2.0f * kPi);
        // The root spreads the bits evenly over the area, and 0.85 keeps their centres clear of
        // the nominal edge.
        const float dist = std::sqrt(rng.Unit()) * 0.85f;
        const float x = w * 0.5f + std::cos(angle) * w * 0.48f * dist;
        const float y = h * 0.5f + std::sin(angle) * h * 0.46f * dist;
        const bool pebble = rng.Unit() < 0.3f;
        const float r = rng.Range(1.0f, 3.0f) * unit;
        // The shade is drawn only for bits that are not pebbles, so each pebble shifts the draws
        // that follow; the same seed still gives the same picture.
        Dot(picture, x, y, r, pebble ? Color::Hex(0xB9AFA3) : Shade(color, rng.Range(-0.4f, 0.2f)));
    }
    return picture;
}

Picture Bubble(int size, const Color& tint) {
    Picture picture(size, size);
    if (picture.Empty()) {
        return picture;
    }
    const float s = static_cast<float>(size);
    const float c = s * 0.5f, r = s * 0.47f;
    Fill(
        picture, WholeBox(picture),
        [&](float x, float y) { return raster::SdCircle(x, y, c, c, r); },
        [&](float x, float y) {
            // Clear in the middle, tinted and denser towards the rim like a real film.
            const float d = raster::Length(x - c, y - c) / r;
            // The cube keeps the film thin until near the rim: alpha is 0.12 at the centre, about
            // 0.18 halfway out and 0.62 at the edge.
            return Color::Lerp(tint, Color::White(), 0.4f).WithAlpha(0.12f + 0.5f * d * d * d);
        });
    // The large gleam sits up and to the left, and the small dot painted last sits opposite it,
    // both well inside the rim.
    const float gx = c - r * 0.4f, gy = c - r * 0.42f;
    FillSolid(
        picture, WholeBox(picture),
        [&](float x, float y) { return raster::SdEllipse(x, y, gx, gy, r * 0.22f, r * 0.14f); },
        Color::White().WithAlpha(0.85f), std::max(1.0f, s * 0.02f));
    Dot(picture, c + r * 0.45f, c + r * 0.45f, r * 0.07f, Color::White().WithAlpha(0.6f));
    return picture;
}

}  // namespace engine
