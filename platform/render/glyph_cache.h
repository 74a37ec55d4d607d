// GlyphCache: the glyphs every engine draws text and emoji from, each rasterised once a process.
//
// A glyph never changes once rasterised, so the whole process shares them, like the open font
// files (SharedFonts): the emoji at the colour font's strike, and per text font and size a
// GlyphFace with each character's coverage, its advance and box as the shaper lays lines out,
// the font's pair kerning, its outline field per outline width, and its outlined picture per
// outline width and colours (a game draws its labels in a few colour pairs). Text glyphs are kept
// until the process ends: a few sizes of one font, some kilobytes per character and size. Emoji
// glyphs, some tens of kilobytes each and different in every game, are kept within a budget:
// past it the ones used longest ago go, and are made again if asked for.
// Safe from any thread: hold a face's Mutex() while reading or adding its glyphs.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/font_kerning.h"
#include "platform/render/outline_kernel.h"
#include "platform/render/picture.h"
#include "platform/render/shape_raster.h"

namespace engine {

// One character of a text font at one size. Positions are in pixels from the pen position on
// the line and from the top of the line.
struct TextGlyph {
    // False for characters the glyph layout does not model (missing from the font, marks,
    // controls); a text holding one is laid out and drawn whole by the shaper.
    bool composable = false;
    std::uint16_t index = 0;  // in the font
    int advance = 0;
    int boxLeft = 0;  // the glyph's box as the shaper measures a line with it
    int boxRight = 0;
    int inkLeft = 0;  // where `coverage` lies
    int inkTop = 0;
    int inkWidth = 0;
    int inkHeight = 0;
    std::vector<std::uint8_t> coverage;  // inkWidth x inkHeight, rows top to bottom
};

// The outline field of a glyph (OutlineKernel::FieldOf its coverage): its pixel (0, 0) lies at
// the glyph's (inkLeft, inkTop) minus the kernel's grow.
struct GlyphOutline {
    int width = 0;
    int height = 0;
    std::vector<float> alpha;
};

// A page pixel of `ink` at `coverage` (0 to 255) drawn on nothing, as a line picture gives it.
inline Rgba8 InkPixel(Rgba8 ink, std::uint8_t coverage) {
    if (coverage == 255) {
        return {ink.r, ink.g, ink.b, 255};
    }
    constexpr float kInv = 1.0f / 255.0f;
    Rgba8 pixel{};
    raster::BlendPixel(pixel, {ink.r * kInv, ink.g * kInv, ink.b * kInv, coverage * kInv}, 1.0f);
    return pixel;
}

// A page pixel `over` an outline of alpha `outline` in `outlineColor`: the outlined page's pixel.
inline Rgba8 OutlinedPixel(Rgba8 over, float outline, const Color& outlineColor) {
    if (over.a == 255) {
        return over;
    }
    Rgba8 pixel{};
    if (outline > 0.0f) {
        raster::BlendPixel(pixel, outlineColor, outline);
    }
    if (over.a != 0) {
        constexpr float kInv = 1.0f / 255.0f;
        raster::BlendPixel(pixel, {over.r * kInv, over.g * kInv, over.b * kInv, over.a * kInv},
                           1.0f);
    }
    return pixel;
}

class GlyphFace {
  public:
    GlyphFace(TTF_Font* font, const FontKerning& kerning, int pointSize);

    std::mutex& Mutex() { return mutex_; }
    // The open font, for what only the shaper draws (hold SharedFonts' mutex to use it).
    TTF_Font* Font() const { return font_; }
    // The height of a line's picture, and the step from one line to the next, in pixels.
    int LineHeight() const { return lineHeight_; }
    int LineSkip() const { return lineSkip_; }
    // The glyph of `codePoint`, rasterised on first use.
    const TextGlyph& Glyph(char32_t codePoint);
    // Its outline field for `width`, spread on first use.
    const GlyphOutline& Outline(char32_t codePoint, float width);
    // The glyph in `ink` over its outline of `width` in `outlineColor`, the size of its outline
    // field: what an outlined text shows wherever no other glyph or outline reaches.
    const Picture& Outlined(char32_t codePoint, float width, Rgba8 ink, const Color& outlineColor);
    // The kernel for outlines of `width`.
    const OutlineKernel& Kernel(float width);
    // How much further the pen moves after `left` when `right` follows, in 1/64 pixel.
    int Kerning(const TextGlyph& left, const TextGlyph& right);
    // False if the font kerns pairs in a way the glyph layout cannot follow.
    bool KerningComplete() const { return kerning_.Complete(); }

  private:
    TextGlyph Rasterise(char32_t codePoint) const;

    std::mutex mutex_;
    TTF_Font* font_;
    const FontKerning& kerning_;
    int pointSize_;
    int lineHeight_;
    int lineSkip_;
    std::unordered_map<char32_t, TextGlyph> glyphs_;
    std::unordered_map<std::uint32_t, OutlineKernel> kernels_;
    std::map<std::pair<char32_t, std::uint32_t>, GlyphOutline> outlines_;
    // By character, outline width, ink and the outline colour's bits.
    using OutlinedKey = std::tuple<char32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                   std::uint32_t, std::uint32_t, std::uint32_t>;
    std::map<OutlinedKey, Picture> outlined_;
    std::unordered_map<std::uint32_t, int> kerningPairs_;
};

class GlyphCache {
  public:
    static GlyphCache& Instance();

    // The face of the text font at `path` and `pointSize`; null if the font cannot be opened.
    GlyphFace* Face(const std::string& path, int pointSize);
    // The emoji glyph `emoji` of the colour font at `fontPath`, made by `render` on first use (a
    // null result, a missing glyph, is kept too).
    std::shared_ptr<const Picture> Emoji(
        const std::string& fontPath, const std::string& emoji,
        const std::function<std::shared_ptr<const Picture>()>& render);
    static constexpr std::size_t kEmojiBudgetBytes = 8u << 20;
    // The pixel bytes of the emoji glyphs kept now.
    std::size_t EmojiBytes();

  private:
    GlyphCache() = default;
    std::mutex mutex_;
    std::mutex emojiMutex_;
    std::map<std::string, FontKerning> kerning_;
    std::map<std::pair<std::string, int>, std::unique_ptr<GlyphFace>> faces_;
    struct KeptEmoji {
        std::shared_ptr<const Picture> glyph;
        std::uint64_t lastUsed = 0;
    };
    void KeepEmojiWithinBudget();
    std::map<std::pair<std::string, std::string>, KeptEmoji> emoji_;
    std::size_t emojiBytes_ = 0;
    std::uint64_t emojiUses_ = 0;
};

}  // namespace engine
