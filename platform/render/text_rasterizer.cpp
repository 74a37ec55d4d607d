#include "platform/render/text_rasterizer.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/render/picture_ops.h"
#include "platform/render/surface_picture.h"

namespace engine {

namespace {

TTF_Font* FontFor(int size, const TextStyle& style) {
    return SharedFonts::Instance().Open(style.bold ? kTextFontBold : kTextFontRegular, size);
}

int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// Splits at '\n' and, with a wrap width, greedily at spaces; a word longer than the width keeps
// its own line rather than being cut.
std::vector<std::string> LayoutLines(TTF_Font* font, std::string_view text, int wrapWidth) {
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
                if (!line.empty() && LineWidth(font, candidate) > wrapWidth) {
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
};

Layout MakeLayout(TTF_Font* font, std::string_view text, const TextStyle& style) {
    Layout layout;
    layout.lines = LayoutLines(font, text, style.wrapWidth);
    layout.lineStep =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing)));
    for (const std::string& line : layout.lines) {
        layout.widths.push_back(LineWidth(font, line));
        layout.width = std::max(layout.width, layout.widths.back());
    }
    const int count = static_cast<int>(layout.lines.size());
    layout.height = layout.lineStep * (count - 1) + TTF_FontHeight(font);
    return layout;
}

Picture Render(std::string_view text, int size, const Color& color, const TextStyle& style) {
    SharedFonts& fonts = SharedFonts::Instance();
    std::lock_guard fontLock(fonts.Mutex());
    TTF_Font* font = FontFor(size, style);
    if (!font) {
        return {};
    }
    const Layout layout = MakeLayout(font, text, style);
    if (layout.width <= 0) {
        return {};
    }
    Picture page(layout.width, layout.height);
    const Rgba8 ink = Rgba8::From(color);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) {
            continue;
        }
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(),
                                                  SDL_Color{ink.r, ink.g, ink.b, 255}));
        Picture line = PictureFromSurface(surface.get());
        int x = 0;
        if (style.align == TextAlign::kCenter) {
            x = (layout.width - layout.widths[i]) / 2;
        } else if (style.align == TextAlign::kRight) {
            x = layout.width - layout.widths[i];
        }
        DrawOver(page, line, x, static_cast<int>(i) * layout.lineStep, ink.a / 255.0f);
    }
    if (style.outlineWidth > 0.0f) {
        page = AddOutline(page, style.outlineWidth, style.outlineColor);
    }
    if (style.shadow) {
        page = AddShadow(page, style.shadow->offset, style.shadow->blur, style.shadow->color);
    }
    return page;
}

}  // namespace

std::string TextPictureKey(std::string_view utf8, int sizePixels, Color color, const TextStyle& s) {
    const Rgba8 c = Rgba8::From(color);
    const Rgba8 o = Rgba8::From(s.outlineColor);
    char head[200];
    std::snprintf(head, sizeof head, "%d|%02x%02x%02x%02x|%d|%.2f|%02x%02x%02x%02x|%d|%d|%.3f|",
                  sizePixels, c.r, c.g, c.b, c.a, s.bold ? 1 : 0, s.outlineWidth, o.r, o.g, o.b,
                  o.a, s.wrapWidth, static_cast<int>(s.align), s.lineSpacing);
    std::string key = head;
    if (s.shadow) {
        const Rgba8 sc = Rgba8::From(s.shadow->color);
        char shadow[120];
        std::snprintf(shadow, sizeof shadow, "S%.2f,%.2f,%.2f,%02x%02x%02x%02x|",
                      s.shadow->offset.x, s.shadow->offset.y, s.shadow->blur, sc.r, sc.g, sc.b,
                      sc.a);
        key += shadow;
    }
    key.append(utf8);
    return key;
}

Picture TextPicture(std::string_view utf8, int sizePixels, Color color, const TextStyle& style) {
    if (utf8.empty() || sizePixels < 1) {
        return {};
    }
    return Render(utf8, sizePixels, color, style);
}

Vec2 MeasureText(std::string_view utf8, int sizePixels, const TextStyle& style) {
    if (utf8.empty() || sizePixels < 1) {
        return {};
    }
    SharedFonts& fonts = SharedFonts::Instance();
    std::lock_guard fontLock(fonts.Mutex());
    TTF_Font* font = FontFor(sizePixels, style);
    if (!font) {
        return {};
    }
    const Layout layout = MakeLayout(font, utf8, style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

SpriteRecipe TextRecipe(std::string utf8, int sizePixels, Color color, const TextStyle& style,
                        const SpriteOptions& options) {
    return PictureRecipe([text = std::move(utf8), sizePixels, color,
                          style] { return TextPicture(text, sizePixels, color, style); },
                         options);
}

}  // namespace engine
