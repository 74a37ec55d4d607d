// Texts composed from cached glyphs against the same texts drawn whole by the shaper, the way
// every text was drawn before glyphs were cached: one SDL_ttf line picture per line, outlined as
// one picture.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/render/picture_ops.h"
#include "platform/render/surface_picture.h"
#include "platform/render/text_rasterizer.h"

namespace engine {
namespace {

// Width of one line in pixels, or 0 if it is empty or SDL_ttf reports a failure through a nonzero
// result. The condition covers both tests, so `w` is read only after a successful call.
int ShapedWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    return line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0 ? 0 : w;
}

// Lines split at '\n' only: wrapping is compared through the lines it chose.
Picture DrawnWhole(const std::string& text, int size, Color color, const TextStyle& style) {
    SharedFonts& fonts = SharedFonts::Instance();
    // Held until return, because the font is shared and is used for both measuring and drawing. A
    // caller must not already hold this mutex.
    std::lock_guard lock(fonts.Mutex());
    TTF_Font* font = fonts.Open(style.bold ? kTextFontBold : kTextFontRegular, size);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With `<=`, text ending in a newline yields a last empty line: "a\n" gives "a" and "". `find`
    // returns a huge value when there is no newline, which `min` cuts to the text's end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    int width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, ShapedWidth(font, line));
    }
    // Rounded to whole pixels and kept at 1 or more: a line skip of 50 with spacing 0.6 gives a
    // step of 30.
    const int step =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing)));
    Picture page(width, step * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font));
    const Rgba8 ink = Rgba8::From(color);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing, yet its index still counts, so the lines below keep their
        // distance.
        if (lines[i].empty()) {
            continue;
        }
        const int lineWidth = ShapedWidth(font, lines[i]);
        const int x = style.align == TextAlign::kCenter  ? (width - lineWidth) / 2
                      : style.align == TextAlign::kRight ? width - lineWidth
                                                         : 0;
        // The line is rendered at full alpha; the ink's own alpha is applied once, when the line
        // is drawn over the page.
        SurfacePtr surface(
            TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{ink.r, ink.g, ink.b, 255}));
        DrawOver(page, PictureFromSurface(surface.get()), x, static_cast<int>(i) * step,
                 ink.a / 255.0f);
    }
    // The outline is added to the finished page, so the rims of neighbouring lines merge instead
    // of covering each other's ink.
    return style.outlineWidth > 0.0f ? AddOutline(page, style.outlineWidth, style.outlineColor)
                                     : page;
}

// The largest difference of any channel between two pictures of the same size.
int LargestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba8 p = a.At(x, y), q = b.At(x, y);
            // Channels are subtracted as `int`, so a negative difference survives until `abs`.
            // Callers check first that the sizes match, since `b` is read at the coordinates of
            // `a`.
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g),
                                std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
    }
    return largest;
}

struct Case {
    const char* text;
    int size;
    float outline;
    bool bold = true;
    TextAlign align = TextAlign::kCenter;
    float lineSpacing = 1.0f;
};

TEST(GlyphText, LooksAsTheShaperDrewTheWholeText) {
    // The cases vary font, size, alignment and spacing, with whole, fractional (64 / 14 is about
    // 4.57) and zero outlines. A spacing of 0.6 brings lines closer than their height, where their
    // ink can overlap.
    const Case cases[] = {
        {"1:59", 64, 64 / 14.0f},
        {"0:07", 64, 64 / 14.0f},
        {"4:45", 40, 3.0f},
        {"10:00", 90, 6.0f, false},
        {"12 / 12", 56, 4.0f},
        {"Level 7", 48, 3.0f},
        // Kerned pairs, some of them touching, in both fonts.
        {"Te To Ta AV WA LT Yo", 64, 4.5f},
        {"Te To Ta AV WA LT Yo", 40, 0.0f, false},
        {"VAV\"A\" f/j T.", 90, 2.0f, false},
        {"x", 12, 1.0f},
        {"Tidy the shelf!", 24, 1.5f, false, TextAlign::kLeft},
        {"Two lines\nT\n\nlast", 40, 3.0f, true, TextAlign::kRight},
        {"Close\nlines", 48, 3.0f, true, TextAlign::kCenter, 0.6f},
        {"ÀÉÎõü ç ß ñ", 48, 3.0f},
        {"~!@#$%^&*()_+{}|<>?`", 32, 2.0f},
        {"   ", 40, 3.0f},
        // Drawn whole either way: a combining accent, and a character the font lacks.
        {"e\xcc\x81t\xc3\xa9", 48, 3.0f},
        {"\xe2\x98\x83 snow", 48, 3.0f},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.bold = c.bold;
        style.outlineWidth = c.outline;
        style.align = c.align;
        style.lineSpacing = c.lineSpacing;
        // White has equal channels and would hide a mix-up between them; the blue ink would show
        // it.
        for (const Color ink : {Color::White(), Color::Hex(0x3a7bd5)}) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.size));
            const Picture composed = TextPicture(c.text, c.size, ink, style);
            const Picture whole = DrawnWhole(c.text, c.size, ink, style);
            // Reports the mismatch and moves on, so the remaining cases still run and pictures of
            // different sizes are not compared pixel by pixel.
            if (composed.Width() != whole.Width() || composed.Height() != whole.Height()) {
                ADD_FAILURE() << composed.Width() << "x" << composed.Height() << " drawn, "
                              << whole.Width() << "x" << whole.Height() << " expected";
                continue;
            }
            EXPECT_EQ(LargestDifference(composed, whole), 0);
        }
    }
}

TEST(GlyphText, KernedPairsSitCloserThanTheirGlyphsAlone) {
    for (const bool bold : {true, false}) {
        TextStyle style;
        style.bold = bold;
        for (const char* pair : {"Te", "AV", "LT"}) {
            const std::string left(1, pair[0]), right(1, pair[1]);
            SCOPED_TRACE(pair);
            // Kerning moves the second pen left. With advances of 30 and 28 and kerning of -128 in
            // 1/64 pixel, the final pen is at 56 instead of 58, so the pair is narrower than the
            // sum.
            EXPECT_LT(TextPicture(pair, 64, Color::White(), style).Width(),
                      TextPicture(left, 64, Color::White(), style).Width() +
                          TextPicture(right, 64, Color::White(), style).Width());
        }
    }
}

TEST(GlyphText, WrapsWhereTheShaperMeasuresTheLines) {
    TextStyle style;
    style.wrapWidth = 260;
    style.align = TextAlign::kLeft;
    const std::string text = "Tap the toys to put them back in the box";
    const Picture wrapped = TextPicture(text, 40, Color::White(), style);
    // The lines the wrap chose, drawn whole one per line, give the same picture.
    std::string lines;
    std::string line;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t space = std::min(text.find(' ', pos), text.size());
        const std::string word = text.substr(pos, space - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The same greedy rule as the wrap under test: a line's first word is taken whatever its
        // width. The measuring uses the default style, which picks the same font because `style`
        // leaves `bold` untouched.
        if (!line.empty() && MeasureText(candidate, 40).x > style.wrapWidth) {
            lines += line + "\n";
            line = word;
        } else {
            line = candidate;
        }
        pos = space + 1;
    }
    // The loop leaves its last line unflushed. It is added without a newline, which would give
    // `DrawnWhole` an extra empty line.
    lines += line;
    TextStyle unwrapped = style;
    unwrapped.wrapWidth = 0;
    const Picture whole = DrawnWhole(lines, 40, Color::White(), unwrapped);
    ASSERT_EQ(wrapped.Width(), whole.Width());
    ASSERT_EQ(wrapped.Height(), whole.Height());
    // Makes sure the text really wrapped, to more than twice the height of a single line.
    EXPECT_GT(wrapped.Height(), 2 * TextPicture("T", 40, Color::White()).Height());
    EXPECT_EQ(LargestDifference(wrapped, whole), 0);
}

}  // namespace
}  // namespace engine
