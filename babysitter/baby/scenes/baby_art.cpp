/*
 * Paints the pictures of the baby game from simple shapes and registers each under a path in the
 * sprite library, from which the scenes fetch them. The drawing functions build on Disc, Oval and
 * Stroke and layer their shapes from back to front, an outline being a slightly larger, darker
 * shape painted first. RegisterBabySitterArt has to run before the fixed paths are looked up
 * through BabySprite or BabySpriteSetOf; BabyEmoji adds its own entries on demand. The path
 * strings and entry numbers are the only link between the two sides, so both must change together.
 */
#include "babysitter/baby/scenes/baby_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::Picture;
using engine::Rgba8;
namespace palette = engine::palette;

constexpr float kPi = 3.14159265f;

// ---- small drawing helpers (y grows downwards, as in pictures) ----

void Disc(Picture& p, float cx, float cy, float r, Color color) {
    // The box reaches one pixel past the radius to leave room for the soft rim. It isn't cut to
    // the picture's size, so Blend is also called for pixels outside it: Body's arm outline,
    // centred at x 30 with radius 31, reaches x -1.
    const int x0 = static_cast<int>(std::floor(cx - r - 1));
    const int x1 = static_cast<int>(std::ceil(cx + r + 1));
    const int y0 = static_cast<int>(std::floor(cy - r - 1));
    const int y1 = static_cast<int>(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Pixels are measured at their centres, and the rim fades over one pixel. With r = 10,
            // a centre at distance 9.5 is fully covered, one at 10 is half covered and one at 10.5
            // not at all.
            const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0.0f) {
                p.Blend(x, y, Rgba8::From(color.WithAlpha(color.a * cover)));
            }
        }
    }
}

// The distance to the edge is worked out in units of the radii and scaled by the smaller one, so
// it is exact along the short axis only. With radii 40 and 26 the soft rim is one pixel wide at
// the top and bottom and about 1.5 at the sides. Both radii must be above zero, as they are
// divisors.
void Oval(Picture& p, float cx, float cy, float rx, float ry, Color color) {
    const int x0 = static_cast<int>(cx - rx - 1);
    const int x1 = static_cast<int>(cx + rx + 1);
    const int y0 = static_cast<int>(cy - ry - 1);
    const int y1 = static_cast<int>(cy + ry + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float nx = (x + 0.5f - cx) / rx;
            const float ny = (y + 0.5f - cy) / ry;
            const float d = (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0.0f) {
                p.Blend(x, y, Rgba8::From(color.WithAlpha(color.a * cover)));
            }
        }
    }
}

// A thick line through `points`, made of overlapping round stamps.
void Stroke(Picture& p, const std::vector<engine::Vec2>& points, float width, Color color) {
    // The stamps overlap heavily, so painting them straight on with a translucent colour would
    // build up to a nearly solid line. They go opaque onto a layer of their own, and the colour's
    // alpha is applied once when that layer is drawn. Fewer than two points draw nothing.
    Picture layer(p.Width(), p.Height());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vec2 a = points[i];
        const engine::Vec2 b = points[i + 1];
        // Stamps an eighth of the width apart leave edges smooth to a third of a pixel.
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // A width of 20 puts stamps about 2.4 px apart, so a 25 px segment gets 10 steps and 11
        // stamps. The minimum of one step keeps the division below valid when two points coincide.
        const int steps = std::max(1, static_cast<int>(length / std::max(1.0f, width * 0.12f)));
        for (int s = 0; s <= steps; ++s) {
            const engine::Vec2 at = engine::Vec2::Lerp(a, b, static_cast<float>(s) / steps);
            Disc(layer, at.x, at.y, width * 0.5f, color.WithAlpha(1.0f));
        }
    }
    engine::DrawOver(p, layer, 0, 0, color.a);
}

// Since y grows downwards, angles run clockwise on screen: 0 is right, 90 bottom, 180 left and 270
// top. So 20 to 160 is a bow that hangs down, like a smile, and 200 to 340 one that arches up,
// like a frown. Angles may pass 360; 200 to 470 sweeps three quarters of a turn. The result has
// segments + 1 points.
std::vector<engine::Vec2> Arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg,
                              int segments = 24) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * i / segments) * kPi / 180.0f;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return points;
}

engine::ShapeStyle Fill(Color color, float outline = 0.0f, Color outlineColor = Color::White()) {
    engine::ShapeStyle style;
    style.fill = color;
    style.outlineWidth = outline;
    style.outline = outlineColor;
    return style;
}

// Blends towards a dark reddish brown instead of black, which keeps shades warm. The target takes
// over the alpha of `c`, so a translucent colour stays just as translucent.
Color Darker(Color c, float amount) {
    return Color::Lerp(c, Color{0.2f, 0.08f, 0.1f, c.a}, amount);
}

// ---- the four babies ----

enum class Hair { Tuft, Curls, Curl, Bow };

// What sets one baby apart from another in the drawing functions. The registered functions hold
// their own copy of it.
struct BabyLook {
    Color skin;
    Color hair;
    Color iris;
    Color clothes;
    Hair style;
};

// Baby1 .. Baby4.
const BabyLook kLooks[4] = {
    {Color::Hex(0xE0A47A), Color::Hex(0x2B1B14), Color::Hex(0x6B3E1E), palette::kLemon,
     Hair::Curls},
    {Color::Hex(0xFFE3CF), Color::Hex(0xF5CF5C), Color::Hex(0x3FA34D), palette::kPink, Hair::Curl},
    {Color::Hex(0x9C6644), Color::Hex(0x1E120C), Color::Hex(0x3B2314), palette::kLilac, Hair::Bow},
    {Color::Hex(0xFFD2B0), Color::Hex(0xD9692B), Color::Hex(0x3C8DEB), palette::kMint, Hair::Tuft},
};

constexpr Color kMouthLine = Color::Hex(0x9B2F3F);
constexpr Color kMouthInside = Color::Hex(0x7A1F2E);
constexpr Color kTongue = Color::Hex(0xFF8FA3);
constexpr Color kLash = Color::Hex(0x4A2A2A);

// The outline oval is 5 px larger than the skin oval on every side, which leaves a 5 px rim. The
// face covers the inner halves of the ears, and the hair is painted last so that it lies over the
// forehead.
Picture Head(const BabyLook& look) {
    Picture p(440, 420);
    const Color outline = Darker(look.skin, 0.25f);
    // Ears, then the face over them.
    Disc(p, 40, 230, 38, outline);
    Disc(p, 400, 230, 38, outline);
    Disc(p, 42, 230, 33, look.skin);
    Disc(p, 398, 230, 33, look.skin);
    Oval(p, 220, 225, 185, 180, outline);
    Oval(p, 220, 225, 180, 175, look.skin);
    // Rosy cheeks.
    Oval(p, 105, 285, 40, 26, Color::Hex(0xFF7F8E, 0.35f));
    Oval(p, 335, 285, 40, 26, Color::Hex(0xFF7F8E, 0.35f));
    switch (look.style) {
        case Hair::Tuft:
            Stroke(p, Arc(230, 70, 40, 40, 200, 470, 30), 20, look.hair);
            break;
        case Hair::Curls:
            // Nine overlapping discs spread from 200 to 340 degrees, 17.5 apart. The fifth (i = 4)
            // lands at 270 degrees, the top of the head, at about (220, 55).
            for (int i = 0; i < 9; ++i) {
                const float a = (200.0f + i * 17.5f) * kPi / 180.0f;
                Disc(p, 220 + 170 * std::cos(a), 215 + 160 * std::sin(a), 42, look.hair);
            }
            break;
        case Hair::Curl:
            Oval(p, 220, 75, 120, 40, look.hair);
            Stroke(p, Arc(250, 60, 34, 34, 160, 470, 30), 18, look.hair);
            break;
        case Hair::Bow:
            Oval(p, 220, 80, 150, 52, look.hair);
            Disc(p, 310, 62, 30, palette::kPink);
            Disc(p, 370, 62, 30, palette::kPink);
            Disc(p, 340, 64, 16, Color::Hex(0xFF5C9A));
            break;
    }
    return p;
}

// Limb outlines are 8 px wider than their skin strokes, giving a 4 px rim. The tummy comes after
// the limbs and hides the ends where they join it.
Picture Body(const BabyLook& look) {
    Picture p(380, 400);
    const Color outline = Darker(look.skin, 0.25f);
    // Arms, legs, then the round tummy.
    Stroke(p, {{70, 90}, {30, 200}}, 62, outline);
    Stroke(p, {{310, 90}, {350, 200}}, 62, outline);
    Stroke(p, {{70, 90}, {30, 200}}, 54, look.skin);
    Stroke(p, {{310, 90}, {350, 200}}, 54, look.skin);
    Stroke(p, {{130, 300}, {110, 370}}, 74, outline);
    Stroke(p, {{250, 300}, {270, 370}}, 74, outline);
    Stroke(p, {{130, 300}, {110, 370}}, 66, look.skin);
    Stroke(p, {{250, 300}, {270, 370}}, 66, look.skin);
    Oval(p, 190, 190, 135, 150, outline);
    Oval(p, 190, 190, 130, 145, look.skin);
    Disc(p, 190, 215, 6, outline);  // belly button
    return p;
}

Picture EyeWhite() {
    Picture p(96, 106);
    Oval(p, 48, 53, 46, 51, Color::Hex(0x5A3A3A));
    Oval(p, 48, 53, 43, 48, Color::White());
    return p;
}

// Holds the iris, pupil and glints but no white, so that it can be moved about over the separate
// EyeWhite picture.
Picture EyeBall(const BabyLook& look) {
    Picture p(56, 56);
    Disc(p, 28, 28, 27, look.iris);
    Disc(p, 28, 28, 14, Color::Hex(0x1A1020));
    Disc(p, 19, 18, 7, Color::White());
    Disc(p, 36, 38, 3, Color::White().WithAlpha(0.8f));
    return p;
}

Picture Eyebrow(const BabyLook& look) {
    Picture p(100, 40);
    // The arc's centre lies below the 40 px picture; only its upper bow, peaking at y 16, is
    // inside.
    Stroke(p, Arc(50, 46, 40, 30, 205, 335), 9, look.hair);
    return p;
}

// How much of the eye a lid covers from the top (0..1) and whether it shows lashes.
Picture EyeLid(const BabyLook& look, float cover, bool squeeze) {
    Picture p(100, 110);
    Picture lid(100, 110);
    // The first row left uncovered. A cover of 0.6 gives 65, so rows 0 to 64 stay skin; 1.0 gives
    // 105, nearly the full 110 px. With `squeeze`, rows 89 and below stay as well, as a raised
    // lower lid.
    const float edge = 5 + 100 * cover;
    Oval(lid, 50, 55, 48, 53, look.skin);
    if (squeeze) {
        Oval(lid, 50, 55, 48, 53, look.skin);
    }
    // Keep the lid only above its edge (and below the lower lid when squeezing).
    for (int y = 0; y < lid.Height(); ++y) {
        const bool upper = y < edge;
        const bool lower = squeeze && y > 88;
        if (upper || lower) {
            continue;
        }
        for (int x = 0; x < lid.Width(); ++x) {
            // Cutting is done on a layer because it erases pixels outright, and the eye's outline
            // curve stays intact on the rows that are kept.
            lid.Set(x, y, {});
        }
    }
    engine::DrawOver(p, lid, 0, 0);
    // The arc's centre sits 14 px above the edge and its vertical radius is 14, so the lowest
    // point of the lashes touches the lid's edge exactly.
    Stroke(p, Arc(50, edge - 14, 44, 14, 20, 160), 6, kLash);
    return p;
}

// The case numbers are the entry numbers under which RegisterBaby stores the mouths, 10 to 17. Any
// other number returns a picture with nothing painted on it.
Picture Mouth(int entry) {
    Picture p(150, 100);
    switch (entry) {
        case 10:  // a sweet smile
            Stroke(p, Arc(75, 30, 45, 35, 20, 160), 10, kMouthLine);
            break;
        case 11:  // a round "o"
            Oval(p, 75, 50, 26, 30, kMouthInside);
            Oval(p, 75, 66, 15, 10, kTongue);
            break;
        case 12:  // a big open laugh
            // Fills a half disc with 31 nested lower arcs. The vertical radius shrinks from 55 to
            // 7 in steps of 1.6, well below the 6 px stroke, so no gaps show between them. The
            // grin below uses the same method with a slightly shallower shape.
            for (int i = 0; i <= 30; ++i) {
                Stroke(p, Arc(75, 28, 55 - i * 0.2f, 55 - i * 1.6f, 0, 180), 6, kMouthInside);
            }
            Oval(p, 75, 68, 26, 12, kTongue);
            // Painted last to cover the ragged upper ends of the arcs with a straight lip.
            Stroke(p, {{20, 28}, {130, 28}}, 6, kMouthLine);
            break;
        case 13:  // a grin showing the first teeth
            for (int i = 0; i <= 30; ++i) {
                Stroke(p, Arc(75, 28, 55 - i * 0.2f, 50 - i * 1.5f, 0, 180), 6, kMouthInside);
            }
            Oval(p, 58, 35, 12, 9, Color::White());
            Oval(p, 92, 35, 12, 9, Color::White());
            Stroke(p, {{20, 28}, {130, 28}}, 6, kMouthLine);
            break;
        case 14:  // a frown
            Stroke(p, Arc(75, 80, 42, 34, 200, 340), 10, kMouthLine);
            break;
        case 15:  // chewing: a small closed pout
            Oval(p, 75, 50, 30, 14, kMouthLine);
            Oval(p, 75, 48, 20, 7, Color::Hex(0xC2566A));
            break;
        case 16:  // a wail, wide open
            Oval(p, 75, 52, 44, 42, kMouthInside);
            Oval(p, 75, 76, 26, 14, kTongue);
            break;
        case 17:  // a wobbly pout
            Stroke(p, {{30, 70}, {50, 55}, {65, 62}, {85, 55}, {100, 62}, {120, 70}}, 10,
                   kMouthLine);
            break;
        default:
            break;
    }
    return p;
}

Picture Nose(const BabyLook& look) {
    Picture p(60, 44);
    Oval(p, 30, 22, 26, 18, Darker(look.skin, 0.18f));
    Oval(p, 24, 16, 9, 6, Color::White().WithAlpha(0.5f));
    return p;
}

Picture Diaper(Color color, int pattern) {
    Picture p(260, 160);
    const Color edge = Darker(color, 0.2f);
    engine::RoundedRectStyle band;
    band.width = 260;
    band.height = 70;
    band.radius = 30;
    band.fill = color;
    band.outlineWidth = 4;
    band.outline = edge;
    engine::DrawOver(p, engine::RoundedRect(band), 0, 0);
    Oval(p, 130, 90, 100, 68, edge);
    Oval(p, 130, 88, 96, 64, color);
    // Tabs and a pattern so each diaper looks like its own.
    Disc(p, 22, 30, 14, palette::kButtonBlue);
    Disc(p, 238, 30, 14, palette::kButtonBlue);
    // Only the dots and the stripes use this colour. Dots come with pattern % 4 == 0, which is
    // always even and so blue; stripes come with 3, always odd and so coral.
    const Color mark = pattern % 2 == 0 ? palette::kButtonBlue : palette::kCoral;
    for (int i = 0; i < 5; ++i) {
        const float x = 70 + i * 30.0f;
        // Odd marks sit 18 px lower, so the five marks zigzag between y 95 and y 113.
        const float y = 95 + (i % 2) * 18.0f;
        switch (pattern % 4) {
            case 0:
                Disc(p, x, y, 7, mark.WithAlpha(0.8f));
                break;
            case 1:
                // DrawOver takes the top left corner, so half the star's 24 px is taken off to
                // centre it on (x, y). The hearts here and on the onesie are placed in the same
                // way.
                engine::DrawOver(p, engine::Star(24, Fill(palette::kGold)), int(x) - 12,
                                 int(y) - 12);
                break;
            case 2:
                engine::DrawOver(p, engine::Heart(22, Fill(palette::kCoral)), int(x) - 11,
                                 int(y) - 11);
                break;
            default:
                Stroke(p, {{x - 10, y - 16}, {x + 6, y + 16}}, 6, mark.WithAlpha(0.7f));
                break;
        }
    }
    return p;
}

Picture Onesie(Color color, int pattern) {
    Picture p(372, 500);
    const Color edge = Darker(color, 0.22f);
    // Sleeves, then the body, then the collar and snaps.
    Stroke(p, {{110, 90}, {30, 200}}, 96, edge);
    Stroke(p, {{262, 90}, {342, 200}}, 96, edge);
    Stroke(p, {{110, 90}, {30, 200}}, 88, color);
    Stroke(p, {{262, 90}, {342, 200}}, 88, color);
    engine::RoundedRectStyle body;
    body.width = 240;
    body.height = 430;
    body.radius = 100;
    body.fill = color;
    body.outline = edge;
    body.outlineWidth = 5;
    // The body is 240 px wide in a 372 px picture, and (372 - 240) / 2 = 66 centres it. Being
    // drawn after the sleeves, it covers their inner ends.
    engine::DrawOver(p, engine::RoundedRect(body), 66, 50);
    Oval(p, 186, 56, 60, 34, Color::Hex(0xFFFFFF, 0.0f));
    Stroke(p, Arc(186, 52, 58, 32, 0, 180), 12, Color::White());
    for (int i = 0; i < 3; ++i) {
        Disc(p, 150 + i * 36.0f, 440, 8, Color::White());
    }
    const Color mark = pattern % 3 == 0 ? Color::White().WithAlpha(0.8f) : Darker(color, 0.35f);
    // A grid of four rows by three columns with odd rows moved 20 px to the right, so row 1 starts
    // at (140, 220). The remainder of pattern / 3 picks the motif: 0 for dots, 1 for stars, 2 for
    // hearts.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float x = 120 + col * 66.0f + (row % 2) * 20.0f;
            const float y = 150 + row * 70.0f;
            if (pattern % 3 == 1) {
                engine::DrawOver(p, engine::Star(36, Fill(palette::kGold)), int(x) - 18,
                                 int(y) - 18);
            } else if (pattern % 3 == 2) {
                engine::DrawOver(p, engine::Heart(34, Fill(palette::kCoral)), int(x) - 17,
                                 int(y) - 17);
            } else {
                Disc(p, x, y, 12, mark);
            }
        }
    }
    return p;
}

// A pair of baby socks seen from the side: a ribbed cuff, a rounded foot with its heel and toe in
// a deeper shade, and a soft highlight along the top, like the house's shaded objects.
Picture Sock(Color color, int pattern, int width, int height) {
    Picture p(width, height);
    // All positions and widths are multiplied by this, so one drawing serves both the item and its
    // small icon. Only the width sets the scale; a caller has to choose a height in the same
    // proportion. For the icon, 160 / 375 is about 0.43, and 140 px of height shrink to about 60.
    const float s = width / 375.0f;
    const Color edge = Darker(color, 0.3f);
    const Color patch = Darker(color, 0.15f);
    // The cuff depends on whether the pattern is odd or even and the motif further down on its
    // remainder by 3. Pattern 1 therefore has a lemon cuff with dots, 2 a white cuff with a
    // stripe, and 3 a plain sock with a lemon cuff.
    const Color cuff = pattern % 2 == 0 ? Color::White() : palette::kLemon;
    for (int foot = 0; foot < 2; ++foot) {
        const float ox = (foot == 0 ? 40.0f : 210.0f) * s;
        const std::vector<engine::Vec2> leg{
            {ox + 40 * s, 26 * s}, {ox + 40 * s, 78 * s}, {ox + 104 * s, 98 * s}};
        Stroke(p, leg, 62 * s, edge);
        Stroke(p, leg, 54 * s, color);
        // Heel and toe.
        Disc(p, ox + 30 * s, 92 * s, 17 * s, patch);
        Disc(p, ox + 120 * s, 100 * s, 18 * s, patch);
        // Light from above along the top of the foot.
        Stroke(p, {{ox + 28 * s, 34 * s}, {ox + 28 * s, 70 * s}}, 8 * s,
               Color::White().WithAlpha(0.45f));
        Stroke(p, {{ox + 60 * s, 80 * s}, {ox + 108 * s, 86 * s}}, 7 * s,
               Color::White().WithAlpha(0.4f));
        // The ribbed cuff.
        Stroke(p, {{ox + 10 * s, 20 * s}, {ox + 70 * s, 20 * s}}, 24 * s, Darker(cuff, 0.12f));
        Stroke(p, {{ox + 12 * s, 18 * s}, {ox + 68 * s, 18 * s}}, 18 * s, cuff);
        for (int rib = 0; rib < 5; ++rib) {
            const float x = ox + (18 + rib * 11) * s;
            Stroke(p, {{x, 10 * s}, {x, 27 * s}}, 2.5f * s, Darker(cuff, 0.2f));
        }
        if (pattern % 3 == 1) {
            Disc(p, ox + 40 * s, 58 * s, 9 * s, Color::White().WithAlpha(0.85f));
            Disc(p, ox + 72 * s, 86 * s, 7 * s, Color::White().WithAlpha(0.85f));
        } else if (pattern % 3 == 2) {
            Stroke(p, {{ox + 18 * s, 50 * s}, {ox + 62 * s, 50 * s}}, 8 * s,
                   Color::White().WithAlpha(0.8f));
        }
    }
    return p;
}

Picture Bib(Color color, const char* emoji) {
    Picture p(200, 200);
    const Color edge = Darker(color, 0.22f);
    Disc(p, 100, 110, 88, edge);
    Disc(p, 100, 110, 83, color);
    // The neck opening.
    Picture cut(200, 200);
    // This oval is only a mask and is never shown. Painting can't make a pixel transparent again,
    // so the loop below empties each bib pixel where the mask is more than half opaque.
    Oval(cut, 100, 20, 42, 36, Color::White());
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (cut.At(x, y).a > 128) {
                p.Set(x, y, {});
            }
        }
    }
    // An 80 px emoji placed at x 60 is centred on x 100, and at y 95 it stays clear of the neck
    // opening, which ends at y 56.
    engine::DrawOver(p, engine::EmojiPicture(emoji, 80), 60, 95);
    return p;
}

// ---- registration ----

constexpr Color kItemColours[] = {
    palette::kPink,     palette::kButtonBlue,  palette::kMint,  palette::kLemon,
    palette::kLilac,    palette::kOrange,      palette::kCoral, Color::Hex(0xFFFFFF),
    palette::kSkyLight, palette::kButtonGreen, palette::kGold,  Color::Hex(0xFFB3D9),
};
// One entry for each of the nine bibs in RegisterMenuItems, which reads entry i - 1. Adding a bib
// there needs an entry here too, because this index doesn't wrap round.
constexpr const char* kBibEmoji[] = {"\xF0\x9F\x90\xBB", "\xF0\x9F\x8D\x93", "\xF0\x9F\x90\xA5",
                                     "\xE2\xAD\x90",     "\xF0\x9F\x90\xB0", "\xF0\x9F\x8C\x88",
                                     "\xF0\x9F\x90\xB3", "\xF0\x9F\x8D\x8C", "\xF0\x9F\xA6\x8B"};

Color ItemColour(int i) {
    // Wraps round the twelve colours, so callers may add an offset freely: diaper 6 asks for 12
    // and gets colour 0.
    return kItemColours[static_cast<std::size_t>(i) % std::size(kItemColours)];
}

// `set` counts from 0 and the folder from 1, so set 0 fills "Baby/Baby1/". Entry 9 is left
// unregistered, and BabySpriteSetOf skips it to match.
void RegisterBaby(engine::SpriteLibrary& library, int set) {
    const BabyLook& look = kLooks[set];
    const std::string folder = "Baby/Baby" + std::to_string(set + 1) + "/";
    // Puts the set's folder in front of the entry number, so the calls below read as a list of
    // entries.
    auto reg = [&](int entry, std::function<Picture()> make) {
        engine::RegisterPicture(library, folder + std::to_string(entry), std::move(make));
    };
    reg(0, [look] { return Head(look); });
    reg(1, [look] { return Body(look); });
    reg(2, [look] { return EyeBall(look); });
    reg(3, [look] { return Eyebrow(look); });
    reg(4, [look] { return EyeLid(look, 0.6f, false); });
    reg(5, [look] { return EyeLid(look, 0.3f, true); });
    reg(6, [look] { return EyeLid(look, 1.0f, false); });
    reg(7, [look] { return EyeLid(look, 0.45f, false); });
    reg(8, [] { return EyeWhite(); });
    // The loop number is both the entry in the path and the case that Mouth draws.
    for (int mouth = 10; mouth <= 17; ++mouth) {
        reg(mouth, [mouth] { return Mouth(mouth); });
    }
    reg(18, [look] { return Nose(look); });
    reg(19, [] { return Diaper(Color::White(), 0); });
    reg(20, [look] { return Onesie(look.clothes, 0); });
    reg(21, [look] { return Bib(Color::White(), "\xF0\x9F\x90\xA5"); });
}

// Items are numbered from 1, and the number picks both the colour and the pattern. The offsets
// added for ItemColour make the kinds start at different colours, so diaper 1 and onesie 1 don't
// look alike.
void RegisterMenuItems(engine::SpriteLibrary& library) {
    for (int i = 1; i <= 12; ++i) {
        engine::RegisterPicture(library, "MenuItems/diaper/diaper_" + std::to_string(i),
                                [i] { return Diaper(ItemColour(i + 6), i); });
    }
    for (int i = 1; i <= 9; ++i) {
        engine::RegisterPicture(library, "MenuItems/Onesie/" + std::to_string(i),
                                [i] { return Onesie(ItemColour(i), i); });
    }
    // The tenth onesie lives in the diaper folder and not beside the other nine, so a path built
    // from the onesie folder won't find it. Pattern 4 leaves remainder 1, which gives stars.
    engine::RegisterPicture(library, "MenuItems/diaper/10",
                            [] { return Onesie(ItemColour(10), 4); });
    for (int i = 1; i <= 10; ++i) {
        // Socks 1 to 3 are in the first folder and 4 to 10 in the second, while all their icons
        // are in the second. The bibs below are split the other way round. A sock and its icon get
        // the same colour and pattern so that they match.
        const std::string folder = i <= 3 ? "MenuItems/diaper/" : "MenuItems/diaper-2/";
        engine::RegisterPicture(library, folder + "socks_" + std::to_string(i),
                                [i] { return Sock(ItemColour(i + 2), i, 375, 140); });
        engine::RegisterPicture(library, "MenuItems/diaper-2/icon_socks_" + std::to_string(i),
                                [i] { return Sock(ItemColour(i + 2), i, 160, 60); });
    }
    for (int i = 1; i <= 9; ++i) {
        const std::string folder = i <= 3 ? "MenuItems/diaper-2/" : "MenuItems/diaper/";
        engine::RegisterPicture(library, folder + "bib_" + std::to_string(i),
                                [i] { return Bib(ItemColour(i + 4), kBibEmoji[i - 1]); });
    }
}

constexpr const char* kMinigameEmoji[] = {
    "\xF0\x9F\x91\x95",  // 👕 dressing
    "\xF0\x9F\x9B\x81",  // 🛁 bathing
    "\xF0\x9F\x8C\x99",  // 🌙 sleeping
    "\xF0\x9F\xA7\xB7",  // 🧷 diaper
    "\xF0\x9F\x8D\xBC",  // 🍼 feeding
    "\xF0\x9F\xA7\xB8",  // 🧸 toys
    "\xF0\x9F\xA6\x9F",  // 🦟 mosquitoes
    "\xF0\x9F\x8E\xB5",  // 🎵 music
};
// Runs parallel to the emoji list above. Both need eight entries, since MinigameIcon reads them
// without a range check for the minigames 0 to 7 that RegisterBabySitterArt passes.
constexpr Color kMinigameBadge[] = {palette::kLemon, palette::kWaterLight, palette::kLilac,
                                    palette::kMint,  palette::kPink,       palette::kOrange,
                                    palette::kGrass, palette::kSkyLight};

Picture MinigameIcon(int minigame) {
    Picture p(220, 220);
    engine::ShapeStyle badge = Fill(kMinigameBadge[minigame], 8.0f);
    badge.shadow = engine::ShadowStyle{};
    engine::DrawOver(p, engine::Circle(220, badge), 0, 0);
    // (220 - 140) / 2 = 40 centres the emoji from side to side; 36 from the top puts it 4 px above
    // the middle.
    engine::DrawOver(p, engine::EmojiPicture(kMinigameEmoji[minigame], 140), 40, 36);
    return p;
}

Picture CurtainHalf(bool left) {
    constexpr int kWidth = 980;
    constexpr int kHeight = 1080;
    Picture p(kWidth, kHeight);
    const Color red = Color::Hex(0xD7263D);
    for (int x = 0; x < kWidth; ++x) {
        // Soft vertical folds.
        const float fold = 0.5f + 0.5f * std::sin(x * 2.0f * kPi / 110.0f);
        // The sine repeats every 110 px and is moved into 0 to 1, and the blend then runs from
        // 0.35 in the valleys to 1 on the ridges, where the red is pure. At x = 0 the fold is 0.5
        // and the blend 0.675. The colour depends on x alone, so it is worked out once for each
        // column.
        const Color shade = Color::Lerp(Darker(red, 0.45f), red, 0.35f + 0.65f * fold);
        for (int y = 0; y < kHeight; ++y) {
            p.Set(x, y, Rgba8::From(shade));
        }
    }
    // A golden fringe along the edge that meets the other half.
    const int fringeX = left ? kWidth - 26 : 0;
    // Each group of four rows gets two gold rows and one darker one, and the fourth stays curtain
    // red, which makes the fringe look threaded. The height is a multiple of 4, so y + 2 stays
    // inside the picture.
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = fringeX; x < fringeX + 26; ++x) {
            p.Set(x, y, Rgba8::From(palette::kGold));
            p.Set(x, y + 1, Rgba8::From(palette::kGold));
            p.Set(x, y + 2, Rgba8::From(Darker(palette::kGold, 0.25f)));
        }
    }
    // A pelmet band along the top.
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Rows 0 to 60 are dark red and 61 to 69 gold. This runs last so that the band also
            // covers the top of the fringe.
            p.Set(x, y, Rgba8::From(y > 60 ? palette::kGold : Darker(red, 0.3f)));
        }
    }
    return p;
}

Picture Tear() {
    Picture p(40, 56);
    Disc(p, 20, 36, 16, Color::Hex(0x7FDBFF, 0.9f));
    Stroke(p, {{20, 6}, {20, 30}}, 14, Color::Hex(0x7FDBFF, 0.9f));
    Disc(p, 15, 34, 5, Color::White().WithAlpha(0.8f));
    return p;
}

Picture Stain() {
    return engine::Stain(150, 110, 77, Color::Hex(0x8A6A2E));
}

Picture Rash() {
    Picture p(110, 80);
    // Each entry is a spot's centre x, centre y and radius, in pixels.
    const float spots[][3] = {{25, 30, 12}, {55, 20, 9}, {80, 40, 13}, {45, 55, 10}, {90, 65, 8}};
    for (const auto& s : spots) {
        Disc(p, s[0], s[1], s[2], Color::Hex(0xFF4D5E, 0.75f));
    }
    return p;
}

Picture NoseDrip() {
    Picture p(40, 60);
    Stroke(p, {{20, 6}, {22, 40}}, 16, Color::Hex(0xB8F0B0, 0.85f));
    Disc(p, 22, 44, 12, Color::Hex(0xB8F0B0, 0.85f));
    return p;
}

}  // namespace

engine::SpriteLibrary& BabySprites(engine::Engine& engine) {
    return engine::SpriteLibrary::Of(engine);
}

// The single entry point that fills the library. It registers the four babies, the menu items, the
// eight minigame icons and then the shared scene pictures.
void RegisterBabySitterArt(engine::SpriteLibrary& library) {
    for (int set = 0; set < 4; ++set) {
        RegisterBaby(library, set);
    }
    RegisterMenuItems(library);
    for (int minigame = 0; minigame < 8; ++minigame) {
        engine::RegisterPicture(library, "BabySitter/Icons/" + std::to_string(minigame),
                                [minigame] { return MinigameIcon(minigame); });
    }
    engine::RegisterPicture(library, "BabySitter/CurtainLeft", [] { return CurtainHalf(true); });
    engine::RegisterPicture(library, "BabySitter/CurtainRight", [] { return CurtainHalf(false); });
    engine::RegisterPicture(library, "BabySitter/Tear", Tear);
    engine::RegisterPicture(library, "BabySitter/Stain", Stain);
    engine::RegisterPicture(library, "BabySitter/Rash", Rash);
    engine::RegisterPicture(library, "BabySitter/NoseDrip", NoseDrip);
    engine::RegisterPicture(library, "BabySitter/Nursery", [] {
        Picture wall = engine::Wallpaper(1920, 1080,
                                         {.pattern = engine::WallpaperPattern::kHearts,
                                          .base = palette::kWallPink,
                                          .accent = Color::Hex(0xFFC8DD),
                                          .spacing = 90});
        const Picture floor =
            engine::Wood(1920, 300, 5, {.color = palette::kWoodLight, .planks = 3});
        // The 300 px floor at y 780 ends exactly at the wall's lower edge, 1080.
        engine::DrawOver(wall, floor, 0, 780);
        return wall;
    });
    engine::RegisterPicture(library, "BabySitter/Rug",
                            [] { return engine::Ellipse(1500, 260, Fill(palette::kMint, 10.0f)); });
    const Color stages[] = {palette::kLemon, palette::kMint, palette::kLilac};
    for (int slot = 0; slot < 3; ++slot) {
        // Copied into a local and captured by value, because the function handed to the library
        // may run after this loop and the `stages` array are gone.
        const Color colour = stages[slot];
        engine::RegisterPicture(library, "BabySitter/Stage" + std::to_string(slot), [colour] {
            engine::RoundedRectStyle stage;
            stage.width = 500;
            stage.height = 760;
            stage.radius = 90;
            stage.fill = colour.WithAlpha(0.85f);
            stage.fillBottom = Color::White().WithAlpha(0.85f);
            stage.outlineWidth = 10;
            stage.outline = Color::White();
            stage.shadow = engine::ShadowStyle{};
            return engine::RoundedRect(stage);
        });
    }
    engine::RegisterPicture(library, "BabySitter/MenuTile", [] {
        engine::RoundedRectStyle tile;
        tile.width = 170;
        tile.height = 170;
        tile.radius = 36;
        tile.fill = Color::White();
        tile.fillBottom = palette::kWallBlue;
        tile.outlineWidth = 6;
        tile.outline = palette::kButtonBlue;
        return engine::RoundedRect(tile);
    });
    engine::RegisterPicture(library, "BabySitter/Lock", [] { return engine::Lock(70); });
    engine::RegisterPicture(library, "BabySitter/ProgressFrame",
                            [] { return engine::ProgressBarFrame(700, 70); });
    engine::RegisterPicture(library, "BabySitter/ProgressFill",
                            [] { return engine::ProgressBarFill(680, 52, palette::kPink); });
}

// Here `set` counts from 1, as the folders do, whereas RegisterBaby counts from 0: set 1 returns
// the baby drawn from kLooks[0].
BabySpriteSet BabySpriteSetOf(engine::Engine& engine, int set) {
    BabySpriteSet sprites;
    const std::string folder = "Baby/Baby" + std::to_string(set) + "/";
    for (int entry = 0; entry < kBabySpriteCount; ++entry) {
        // Nothing is registered for entry 9, so its place in the set keeps its initial value
        // instead of being looked up.
        if (entry != 9) {
            sprites[static_cast<std::size_t>(entry)] =
                BabySprites(engine).Get(folder + std::to_string(entry));
        }
    }
    return sprites;
}

engine::SpritePtr BabySprite(engine::Engine& engine, const std::string& path) {
    return BabySprites(engine).Get(path);
}

engine::SpritePtr BabyEmoji(engine::Engine& engine, const std::string& emoji, int size) {
    engine::SpriteLibrary& library = BabySprites(engine);
    // The size is part of the path, so the same emoji at 80 and at 140 px makes two entries. Each
    // is registered on its first request, and later calls reuse it.
    const std::string path = "BabySitter/Emoji/" + emoji + "/" + std::to_string(size);
    if (!library.Has(path)) {
        library.Register(path, engine::EmojiRecipe(emoji, size));
    }
    return library.Get(path);
}

}  // namespace BabySitter
