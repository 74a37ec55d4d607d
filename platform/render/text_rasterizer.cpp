#include "platform/render/text_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/picture_ops.h"
#include "platform/render/shape_raster.h"
#include "platform/render/surface_picture.h"

namespace engine {

namespace {

const char* FontPath(const TextStyle& style) {
    return style.bold ? kTextFontBold : kTextFontRegular;
}

// Decodes UTF-8 into code points; false for malformed text, which only the shaper handles.
bool DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const int length = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        char32_t cp = length == 1 ? b0 : b0 & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
            return false;
        }
        out.push_back(cp);
        i += length;
    }
    return true;
}

// Splits at '\n' and, with a wrap width, greedily at spaces; a word longer than the width keeps
// its own line rather than being cut.
std::vector<std::string> LayoutLines(std::string_view text, int wrapWidth,
                                     const std::function<int(const std::string&)>& widthOf) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        if (wrapWidth <= 0) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t pos = 0;
            while (pos <= paragraph.size()) {
                const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
                const std::string word(paragraph.substr(pos, space - pos));
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && widthOf(candidate) > wrapWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                pos = space + 1;
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

struct Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int width = 0;
    int height = 0;
    int lineStep = 0;
    int lineHeight = 0;
};

struct LineMetrics {
    int height = 0;  // of one line's picture
    int skip = 0;    // from one line's top to the next one's
};

LineMetrics MetricsOf(TTF_Font* font) {
    return {TTF_FontHeight(font), TTF_FontLineSkip(font)};
}

Layout MakeLayout(LineMetrics metrics, std::string_view text, const TextStyle& style,
                  const std::function<int(const std::string&)>& widthOf) {
    Layout layout;
    layout.lines = LayoutLines(text, style.wrapWidth, widthOf);
    layout.lineHeight = metrics.height;
    layout.lineStep = std::max(1, static_cast<int>(std::lround(metrics.skip * style.lineSpacing)));
    for (const std::string& line : layout.lines) {
        layout.widths.push_back(widthOf(line));
        layout.width = std::max(layout.width, layout.widths.back());
    }
    const int count = static_cast<int>(layout.lines.size());
    layout.height = layout.lineStep * (count - 1) + metrics.height;
    return layout;
}

int LineX(const Layout& layout, std::size_t line, TextAlign align) {
    if (align == TextAlign::kCenter) {
        return (layout.width - layout.widths[line]) / 2;
    }
    return align == TextAlign::kRight ? layout.width - layout.widths[line] : 0;
}

// ---- Lines from cached glyphs ----------------------------------------------------------------

// A line placed as the shaper places it: pens in 1/64 pixel with the font's pair kerning, each
// glyph drawn at its pen rounded down, the line as wide as the glyph boxes and the final pen.
struct GlyphRun {
    std::vector<const TextGlyph*> glyphs;
    std::u32string codePoints;
    std::vector<int> x;  // each glyph's pen in the line picture
    int width = 0;
};

GlyphRun PlaceGlyphs(GlyphFace& face, std::string_view line) {
    GlyphRun run;
    DecodeUtf8(line, run.codePoints);
    int pen = 0;
    int minX = 0, maxX = 0;
    for (std::size_t i = 0; i < run.codePoints.size(); ++i) {
        const TextGlyph& glyph = face.Glyph(run.codePoints[i]);
        if (i > 0) {
            pen += face.Kerning(*run.glyphs.back(), glyph);
        }
        const int x = pen >> 6;
        minX = std::min(minX, x + glyph.boxLeft);
        maxX = std::max(maxX, x + glyph.boxRight);
        run.glyphs.push_back(&glyph);
        run.x.push_back(x);
        pen += glyph.advance * 64;
    }
    maxX = std::max(maxX, pen >> 6);
    for (int& x : run.x) {
        x -= minX;
    }
    run.width = maxX - minX;
    return run;
}

// True if every character of `text` is a glyph the layout above models.
bool Composable(GlyphFace& face, std::string_view text) {
    std::u32string codePoints;
    if (!face.KerningComplete() || !DecodeUtf8(text, codePoints)) {
        return false;
    }
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [&face](char32_t c) { return c == '\n' || face.Glyph(c).composable; });
}

// Where a glyph's ink lies on the page of its text.
struct PlacedGlyph {
    char32_t codePoint;
    const TextGlyph* glyph;
    int x;  // pen on the page
    int y;  // line top on the page
    int Left() const { return x + glyph->inkLeft; }
    int Top() const { return y + glyph->inkTop; }
    int Right() const { return Left() + glyph->inkWidth; }
    int Bottom() const { return Top() + glyph->inkHeight; }
};

// ORs `glyph`'s coverage into `line` (`lineW` x `lineH`) with its pen at `penX`.
void InkGlyph(const TextGlyph& glyph, int penX, std::vector<std::uint8_t>& line, int lineW,
              int lineH) {
    for (int y = 0; y < glyph.inkHeight; ++y) {
        const int cy = glyph.inkTop + y;
        if (cy < 0 || cy >= lineH) {
            continue;
        }
        const std::uint8_t* source =
            glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.inkWidth;
        std::uint8_t* target = line.data() + static_cast<std::size_t>(cy) * lineW;
        const int from = std::max(0, -(penX + glyph.inkLeft));
        const int to = std::min(glyph.inkWidth, lineW - (penX + glyph.inkLeft));
        for (int x = from; x < to; ++x) {
            target[penX + glyph.inkLeft + x] |= source[x];
        }
    }
}

// Blends a line's coverage in `ink` over the page at (x, y), as a line picture would go over.
void DrawLineOver(Picture& page, const std::vector<std::uint8_t>& line, int lineW, int lineH, int x,
                  int y, Rgba8 ink) {
    constexpr float kInv = 1.0f / 255.0f;
    Rgba8* pixels = page.Data();
    const int width = std::min(lineW, page.Width() - x);
    for (int row = 0; row < lineH; ++row) {
        Rgba8* target = pixels + static_cast<std::size_t>(y + row) * page.Width() + x;
        const std::uint8_t* source = line.data() + static_cast<std::size_t>(row) * lineW;
        for (int col = 0; col < width; ++col) {
            if (source[col] == 255) {
                target[col] = Rgba8{ink.r, ink.g, ink.b, 255};
            } else if (source[col] != 0) {
                raster::BlendPixel(target[col],
                                   {ink.r * kInv, ink.g * kInv, ink.b * kInv, source[col] * kInv},
                                   1.0f);
            }
        }
    }
}

// Each non-empty line of the layout with its glyphs placed, and where it lies on the page.
template <class LineVisitor>
void ForEachLine(GlyphFace& face, const Layout& layout, const TextStyle& style,
                 std::vector<PlacedGlyph>& placed, LineVisitor&& visit) {
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) {
            continue;
        }
        const GlyphRun run = PlaceGlyphs(face, layout.lines[i]);
        const int lineX = LineX(layout, i, style.align);
        const int lineY = static_cast<int>(i) * layout.lineStep;
        const int lineH = std::min(layout.height - lineY, layout.lineHeight);
        for (std::size_t g = 0; g < run.glyphs.size(); ++g) {
            placed.push_back({run.codePoints[g], run.glyphs[g], lineX + run.x[g], lineY});
        }
        visit(run, lineX, lineY, lineH);
    }
}

Picture ComposePage(GlyphFace& face, const Layout& layout, Rgba8 ink, const TextStyle& style,
                    std::vector<PlacedGlyph>& placed) {
    Picture page(layout.width, layout.height);
    std::vector<std::uint8_t> line;
    ForEachLine(face, layout, style, placed,
                [&](const GlyphRun& run, int lineX, int lineY, int lineH) {
                    // A line's glyphs share one coverage, where overlapping ink keeps the bits of
                    // both as the shaper's line does; the line then goes over the page like a
                    // picture.
                    line.assign(static_cast<std::size_t>(run.width) * lineH, 0);
                    for (std::size_t g = 0; g < run.glyphs.size(); ++g) {
                        InkGlyph(*run.glyphs[g], run.x[g], line, run.width, lineH);
                    }
                    DrawLineOver(page, line, run.width, lineH, lineX, lineY, ink);
                });
    return page;
}

// A text's page as its outline reads it: the composed page where lines overlap, else the
// glyphs' own coverage (lines apart, a page pixel is the OR of the coverages there, in the ink).
struct PageInk {
    int width;
    int height;
    Rgba8 ink;
    const Picture* picture = nullptr;
    const std::vector<PlacedGlyph>* glyphs = nullptr;

    // The page pixel at (x, y), where only the glyphs listed in `near` can have ink.
    Rgba8 At(int x, int y, const std::vector<std::size_t>& near) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return {};
        }
        if (picture) {
            return picture->Data()[static_cast<std::size_t>(y) * width + x];
        }
        std::uint8_t a = 0;
        for (const std::size_t index : near) {
            const PlacedGlyph& placed = (*glyphs)[index];
            const int gx = x - placed.Left();
            const int gy = y - placed.Top();
            if (gx >= 0 && gy >= 0 && gx < placed.glyph->inkWidth && gy < placed.glyph->inkHeight) {
                a |= placed.glyph
                         ->coverage[static_cast<std::size_t>(gy) * placed.glyph->inkWidth + gx];
            }
        }
        return a == 0 ? Rgba8{} : InkPixel(ink, a);
    }
};

struct PixelBox {
    int left, top, right, bottom;
    int Width() const { return right - left; }
};

std::optional<PixelBox> Overlap(const PixelBox& a, const PixelBox& b) {
    const PixelBox box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    if (box.left >= box.right || box.top >= box.bottom) {
        return std::nullopt;
    }
    return box;
}

// The page areas two glyphs both ink (kerned pairs that touch, lines closer than their height):
// there the page holds more than either glyph, so the outline spreads from the page itself.
std::vector<PixelBox> SharedInk(const std::vector<PlacedGlyph>& placed) {
    std::vector<PixelBox> shared;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t k = i + 1; k < placed.size(); ++k) {
            const PixelBox a{placed[i].Left(), placed[i].Top(), placed[i].Right(),
                             placed[i].Bottom()};
            const PixelBox b{placed[k].Left(), placed[k].Top(), placed[k].Right(),
                             placed[k].Bottom()};
            if (const auto box = Overlap(a, b)) {
                shared.push_back(*box);
            }
        }
    }
    return shared;
}

// Where outlines overlap on the outlined page, and the glyphs whose outlines reach there.
struct OutlineMeeting {
    PixelBox area;
    std::vector<std::size_t> glyphs;
};

class GlyphOutliner {
  public:
    GlyphOutliner(GlyphFace& face, const PageInk& page, const TextStyle& style,
                  const std::vector<PlacedGlyph>& placed)
        : face_(face),
          page_(page),
          style_(style),
          placed_(placed),
          kernel_(face.Kernel(style.outlineWidth)),
          grow_(kernel_.Grow()) {}

    // The page over its outline. Where one glyph's outline box is alone, the outlined page is
    // that glyph's cached outlined picture; where boxes overlap, the glyphs' outline fields
    // combine (with what shared ink spreads) and the page goes over them pixel by pixel.
    Picture Outline() {
        Picture out(page_.width + 2 * grow_, page_.height + 2 * grow_);
        CopyOutlinedGlyphs(out);
        const std::vector<PixelBox> sharedInk = SharedInk(placed_);
        for (const OutlineMeeting& meeting : Meetings(out)) {
            PaintMeeting(out, meeting, sharedInk);
        }
        return out;
    }

  private:
    void CopyOutlinedGlyphs(Picture& out) {
        const PixelBox whole{0, 0, out.Width(), out.Height()};
        Rgba8* dst = out.Data();
        for (const PlacedGlyph& glyph : placed_) {
            const GlyphOutline& outline = face_.Outline(glyph.codePoint, style_.outlineWidth);
            // A glyph's field starts `grow` before its ink, as the outlined page does.
            const PixelBox box{glyph.Left(), glyph.Top(), glyph.Left() + outline.width,
                               glyph.Top() + outline.height};
            boxes_.push_back(box);
            const std::optional<PixelBox> shown = Overlap(box, whole);
            if (!shown) {
                continue;
            }
            const Picture& outlined = face_.Outlined(glyph.codePoint, style_.outlineWidth,
                                                     page_.ink, style_.outlineColor);
            for (int y = shown->top; y < shown->bottom; ++y) {
                const Rgba8* source = outlined.Data() +
                                      static_cast<std::size_t>(y - box.top) * outline.width +
                                      (shown->left - box.left);
                std::copy_n(source, shown->Width(),
                            dst + static_cast<std::size_t>(y) * out.Width() + shown->left);
            }
        }
    }

    std::vector<OutlineMeeting> Meetings(const Picture& out) const {
        const PixelBox whole{0, 0, out.Width(), out.Height()};
        std::vector<OutlineMeeting> meetings;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t k = i + 1; k < boxes_.size(); ++k) {
                const auto pair = Overlap(boxes_[i], boxes_[k]);
                const auto area = pair ? Overlap(*pair, whole) : std::nullopt;
                if (!area) {
                    continue;
                }
                OutlineMeeting meeting{*area, {}};
                for (std::size_t g = 0; g < boxes_.size(); ++g) {
                    if (Overlap(*area, boxes_[g])) {
                        meeting.glyphs.push_back(g);
                    }
                }
                meetings.push_back(std::move(meeting));
            }
        }
        return meetings;
    }

    void PaintMeeting(Picture& out, const OutlineMeeting& meeting,
                      const std::vector<PixelBox>& sharedInk) {
        const PixelBox& area = meeting.area;
        const int width = area.Width();
        field_.assign(static_cast<std::size_t>(width) * (area.bottom - area.top), 0.0f);
        for (const std::size_t g : meeting.glyphs) {
            const PixelBox part = *Overlap(area, boxes_[g]);
            const GlyphOutline& outline = face_.Outline(placed_[g].codePoint, style_.outlineWidth);
            for (int y = part.top; y < part.bottom; ++y) {
                float* row =
                    field_.data() + static_cast<std::size_t>(y - area.top) * width - area.left;
                const float* source = outline.alpha.data() +
                                      static_cast<std::size_t>(y - boxes_[g].top) * outline.width -
                                      boxes_[g].left;
                for (int x = part.left; x < part.right; ++x) {
                    row[x] = std::max(row[x], source[x]);
                }
            }
        }
        // Shared ink lies inside two glyphs' ink, so it spreads only where their outlines meet.
        for (const PixelBox& shared : sharedInk) {
            for (int y = std::max(0, shared.top); y < std::min(page_.height, shared.bottom); ++y) {
                for (int x = std::max(0, shared.left); x < std::min(page_.width, shared.right);
                     ++x) {
                    const std::uint8_t a = page_.At(x, y, meeting.glyphs).a;
                    if (a != 0) {
                        kernel_.Spread(field_.data(), width, area.bottom - area.top,
                                       x + grow_ - area.left, y + grow_ - area.top,
                                       a * (1.0f / 255.0f));
                    }
                }
            }
        }
        Rgba8* dst = out.Data();
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const float outline =
                    field_[static_cast<std::size_t>(y - area.top) * width + (x - area.left)];
                const Rgba8 over = page_.At(x - grow_, y - grow_, meeting.glyphs);
                // Neither ink nor outline: no glyph's outlined picture showed anything here.
                if (over.a != 0 || outline > 0.0f) {
                    dst[static_cast<std::size_t>(y) * out.Width() + x] =
                        OutlinedPixel(over, outline, style_.outlineColor);
                }
            }
        }
    }

    GlyphFace& face_;
    const PageInk& page_;
    const TextStyle& style_;
    const std::vector<PlacedGlyph>& placed_;
    const OutlineKernel& kernel_;
    const int grow_;
    std::vector<PixelBox> boxes_;  // each glyph's outline box on the outlined page
    std::vector<float> field_;     // of the meeting being painted
};

Picture RenderFromGlyphs(GlyphFace& face, std::string_view text, Rgba8 ink,
                         const TextStyle& style) {
    const Layout layout =
        MakeLayout({face.LineHeight(), face.LineSkip()}, text, style,
                   [&face](const std::string& line) { return PlaceGlyphs(face, line).width; });
    if (layout.width <= 0) {
        return {};
    }
    std::vector<PlacedGlyph> placed;
    if (style.outlineWidth <= 0.0f) {
        return ComposePage(face, layout, ink, style, placed);
    }
    // Lines closer than their height blend where they meet; only then is the page composed.
    if (layout.lines.size() > 1 && layout.lineStep < layout.lineHeight) {
        const Picture page = ComposePage(face, layout, ink, style, placed);
        const PageInk composed{page.Width(), page.Height(), ink, &page, nullptr};
        return GlyphOutliner(face, composed, style, placed).Outline();
    }
    ForEachLine(face, layout, style, placed, [](const GlyphRun&, int, int, int) {});
    const PageInk glyphs{layout.width, layout.height, ink, nullptr, &placed};
    return GlyphOutliner(face, glyphs, style, placed).Outline();
}

// ---- Lines the shaper draws whole ------------------------------------------------------------

int ShapedWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

Picture RenderShaped(TTF_Font* font, std::string_view text, Rgba8 ink, const TextStyle& style) {
    std::lock_guard fontLock(SharedFonts::Instance().Mutex());
    const Layout layout = MakeLayout(MetricsOf(font), text, style, [font](const std::string& line) {
        return ShapedWidth(font, line);
    });
    if (layout.width <= 0) {
        return {};
    }
    Picture page(layout.width, layout.height);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) {
            continue;
        }
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(),
                                                  SDL_Color{ink.r, ink.g, ink.b, 255}));
        DrawOver(page, PictureFromSurface(surface.get()), LineX(layout, i, style.align),
                 static_cast<int>(i) * layout.lineStep, ink.a / 255.0f);
    }
    if (style.outlineWidth > 0.0f) {
        page = AddOutline(page, style.outlineWidth, style.outlineColor);
    }
    return page;
}

}  // namespace

Picture TextPicture(std::string_view utf8, int sizePixels, Color color, const TextStyle& style) {
    if (utf8.empty() || sizePixels < 1) {
        return {};
    }
    GlyphFace* face = GlyphCache::Instance().Face(FontPath(style), sizePixels);
    if (!face) {
        return {};
    }
    const Rgba8 ink = Rgba8::From(color);
    Picture page;
    {
        std::lock_guard lock(face->Mutex());
        // Translucent ink thins the outline by rounding on the page; such texts are rare and
        // drawn whole.
        page = ink.a == 255 && Composable(*face, utf8)
                   ? RenderFromGlyphs(*face, utf8, ink, style)
                   : RenderShaped(face->Font(), utf8, ink, style);
    }
    if (style.shadow && !page.Empty()) {
        page = AddShadow(page, style.shadow->offset, style.shadow->blur, style.shadow->color);
    }
    return page;
}

Vec2 MeasureText(std::string_view utf8, int sizePixels, const TextStyle& style) {
    if (utf8.empty() || sizePixels < 1) {
        return {};
    }
    GlyphFace* face = GlyphCache::Instance().Face(FontPath(style), sizePixels);
    if (!face) {
        return {};
    }
    std::lock_guard lock(face->Mutex());
    Layout layout;
    if (Composable(*face, utf8)) {
        layout =
            MakeLayout({face->LineHeight(), face->LineSkip()}, utf8, style,
                       [face](const std::string& line) { return PlaceGlyphs(*face, line).width; });
    } else {
        std::lock_guard fontLock(SharedFonts::Instance().Mutex());
        TTF_Font* font = face->Font();
        layout = MakeLayout(MetricsOf(font), utf8, style,
                            [font](const std::string& line) { return ShapedWidth(font, line); });
    }
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

SpriteRecipe TextRecipe(std::string utf8, int sizePixels, Color color, const TextStyle& style,
                        const SpriteOptions& options) {
    return PictureRecipe([text = std::move(utf8), sizePixels, color,
                          style] { return TextPicture(text, sizePixels, color, style); },
                         options);
}

}  // namespace engine
