/*
 * Draws single glyphs once and keeps them, so that text can be put together from stored coverage,
 * outlines and pair adjustments. A face serves one font at one size: Glyph rasterises a character,
 * Outline grows its coverage through a kernel, and Outlined colours the two into a picture, each
 * step filling its own map on first use. The cache hands out faces, and separately keeps emoji
 * pictures within a byte budget. Rasterising takes the shared font mutex itself, so a caller must
 * not already hold it when asking a face for a glyph.
 */
#include "platform/render/glyph_cache.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/render/font_library.h"
#include "platform/render/surface_picture.h"

namespace engine {

namespace {

// Four bytes a pixel, so 100 by 100 counts as 40000. A null picture counts as zero, which lets a
// failed render be kept without upsetting the total.
std::size_t BytesOf(const std::shared_ptr<const Picture>& picture) {
    return picture ? static_cast<std::size_t>(picture->Width()) * picture->Height() * 4 : 0;
}

// Splits the code point into six-bit groups behind a length-marking first byte: U+20AC becomes E2
// 82 AC.
std::string Utf8(char32_t codePoint) {
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// Characters the shaper does not simply place one after the other: controls, combining and
// invisible formatting characters, variation selectors.
bool ShapedSpecially(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x300 && c < 0x370) ||
           c == 0x34F || (c >= 0x1AB0 && c < 0x1B00) || (c >= 0x1DC0 && c < 0x1E00) ||
           (c >= 0x200B && c < 0x2010) || (c >= 0x2028 && c < 0x202F) ||
           (c >= 0x2060 && c < 0x2070) || (c >= 0x20D0 && c < 0x2100) ||
           (c >= 0xFE00 && c < 0xFE10) || (c >= 0xFE20 && c < 0xFE30) || c == 0xFEFF ||
           (c >= 0xFFF0 && c < 0xFFFC) || c >= 0xE0000;
}

}  // namespace

GlyphFace::GlyphFace(TTF_Font* font, const FontKerning& kerning, int pointSize)
    : font_(font),
      kerning_(kerning),
      pointSize_(pointSize),
      lineHeight_(TTF_FontHeight(font)),
      lineSkip_(TTF_FontLineSkip(font)) {}

// Every early return before composable is set hands back a glyph that must not be placed on its
// own. The glyph is drawn in white, so the alpha channel alone carries its coverage.
TextGlyph GlyphFace::Rasterise(char32_t codePoint) const {
    TextGlyph glyph;
    glyph.index = kerning_.GlyphIndex(codePoint);
    if (glyph.index == 0 || ShapedSpecially(codePoint) || kerning_.IsMark(glyph.index)) {
        return glyph;
    }
    SharedFonts& fonts = SharedFonts::Instance();
    std::lock_guard fontLock(fonts.Mutex());
    int minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(font_, codePoint, &glyph.boxLeft, &glyph.boxRight, &minY, &maxY,
                           &glyph.advance) != 0) {
        return glyph;
    }
    SurfacePtr surface(
        TTF_RenderUTF8_Blended(font_, Utf8(codePoint).c_str(), SDL_Color{255, 255, 255, 255}));
    // A glyph reaching above or below the line would move the whole line down in a shaped
    // line: such a text is drawn whole.
    if (!surface || surface->h != TTF_FontHeight(font_)) {
        return glyph;
    }
    const Picture alone = PictureFromSurface(surface.get());
    // Ink left of the pen shifts the drawing right by that much. With boxLeft -2 the origin is
    // column 2, so ink starting at column 0 gets inkLeft -2.
    const int origin = std::max(0, -glyph.boxLeft);
    // The bounds start inside out, so a picture without ink leaves right at -1, below left.
    int left = alone.Width(), right = -1, top = alone.Height(), bottom = -1;
    for (int y = 0; y < alone.Height(); ++y) {
        for (int x = 0; x < alone.Width(); ++x) {
            if (alone.At(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Set before the blank check, so a space can be composed too: it has an advance but empty
    // coverage.
    glyph.composable = true;
    if (right < left) {
        return glyph;  // a space
    }
    glyph.inkLeft = left - origin;
    glyph.inkTop = top;
    glyph.inkWidth = right - left + 1;
    glyph.inkHeight = bottom - top + 1;
    glyph.coverage.reserve(static_cast<std::size_t>(glyph.inkWidth) * glyph.inkHeight);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            glyph.coverage.push_back(alone.At(x, y).a);
        }
    }
    return glyph;
}

// Glyphs that cannot be composed are kept as well, so the font is asked once per character.
const TextGlyph& GlyphFace::Glyph(char32_t codePoint) {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) {
        return it->second;
    }
    return glyphs_.emplace(codePoint, Rasterise(codePoint)).first->second;
}

// Keyed by the exact bits of the width, so lookups need no float comparison; 0 and -0 merely get a
// kernel each.
const OutlineKernel& GlyphFace::Kernel(float width) {
    const std::uint32_t key = std::bit_cast<std::uint32_t>(width);
    if (auto it = kernels_.find(key); it != kernels_.end()) {
        return it->second;
    }
    return kernels_.emplace(key, OutlineKernel(width)).first->second;
}

// The kernel's growth is added on all four sides: ink 5 wide with a growth of 2 gives an outline 9
// wide. A glyph without coverage keeps a default outline.
const GlyphOutline& GlyphFace::Outline(char32_t codePoint, float width) {
    const auto key = std::make_pair(codePoint, std::bit_cast<std::uint32_t>(width));
    if (auto it = outlines_.find(key); it != outlines_.end()) {
        return it->second;
    }
    const TextGlyph& glyph = Glyph(codePoint);
    const OutlineKernel& kernel = Kernel(width);
    GlyphOutline outline;
    if (!glyph.coverage.empty()) {
        outline.width = glyph.inkWidth + 2 * kernel.Grow();
        outline.height = glyph.inkHeight + 2 * kernel.Grow();
        outline.alpha = kernel.FieldOf(glyph.coverage.data(), glyph.inkWidth, glyph.inkHeight);
    }
    return outlines_.emplace(key, std::move(outline)).first->second;
}

const Picture& GlyphFace::Outlined(char32_t codePoint, float width, Rgba8 ink,
                                   const Color& outlineColor) {
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    const OutlinedKey key{codePoint,
                          bits(width),
                          std::bit_cast<std::uint32_t>(ink),
                          bits(outlineColor.r),
                          bits(outlineColor.g),
                          bits(outlineColor.b),
                          bits(outlineColor.a)};
    if (auto it = outlined_.find(key); it != outlined_.end()) {
        return it->second;
    }
    const TextGlyph& glyph = Glyph(codePoint);
    const GlyphOutline& outline = Outline(codePoint, width);
    const int grow = Kernel(width).Grow();
    Picture picture(outline.width, outline.height);
    Rgba8* pixels = picture.Data();
    for (int y = 0; y < outline.height; ++y) {
        for (int x = 0; x < outline.width; ++x) {
            // Maps outline pixels back to ink pixels: with a growth of 2, column 2 is ink column 0
            // and column 1 falls outside, where coverage counts as 0.
            const int inkX = x - grow;
            const int inkY = y - grow;
            const bool inked =
                inkX >= 0 && inkY >= 0 && inkX < glyph.inkWidth && inkY < glyph.inkHeight;
            const std::uint8_t coverage =
                inked ? glyph.coverage[static_cast<std::size_t>(inkY) * glyph.inkWidth + inkX] : 0;
            const std::size_t i = static_cast<std::size_t>(y) * outline.width + x;
            pixels[i] = OutlinedPixel(coverage != 0 ? InkPixel(ink, coverage) : Rgba8{},
                                      outline.alpha[i], outlineColor);
        }
    }
    return outlined_.emplace(key, std::move(picture)).first->second;
}

int GlyphFace::Kerning(const TextGlyph& left, const TextGlyph& right) {
    // Left fills the high 16 bits and right the low ones, so order matters: 3 then 5 gives
    // 0x00030005. Zero adjustments are stored too.
    const std::uint32_t key = static_cast<std::uint32_t>(left.index) << 16 | right.index;
    if (auto it = kerningPairs_.find(key); it != kerningPairs_.end()) {
        return it->second;
    }
    const int adjustment = kerning_.Adjustment(left.index, right.index, pointSize_);
    kerningPairs_.emplace(key, adjustment);
    return adjustment;
}

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

GlyphFace* GlyphCache::Face(const std::string& path, int pointSize) {
    std::lock_guard lock(mutex_);
    const auto key = std::make_pair(path, pointSize);
    if (auto it = faces_.find(key); it != faces_.end()) {
        return it->second.get();
    }
    SharedFonts& fonts = SharedFonts::Instance();
    // Taken after the cache's own mutex; code needing both must keep this order or risk a
    // deadlock.
    std::lock_guard fontLock(fonts.Mutex());
    TTF_Font* font = fonts.Open(path, pointSize);
    if (!font) {
        return nullptr;
    }
    // Loaded once per file and used for all its sizes, since the size is passed in with each
    // adjustment.
    auto kerning = kerning_.find(path);
    if (kerning == kerning_.end()) {
        kerning = kerning_.emplace(path, FontKerning::Load(path)).first;
    }
    return faces_.emplace(key, std::make_unique<GlyphFace>(font, kerning->second, pointSize))
        .first->second.get();
}

std::shared_ptr<const Picture> GlyphCache::Emoji(
    const std::string& fontPath, const std::string& emoji,
    const std::function<std::shared_ptr<const Picture>()>& render) {
    std::lock_guard lock(emojiMutex_);
    auto key = std::make_pair(fontPath, emoji);
    ++emojiUses_;
    if (auto it = emoji_.find(key); it != emoji_.end()) {
        it->second.lastUsed = emojiUses_;
        return it->second.glyph;
    }
    // Runs under the emoji mutex, so a glyph is rendered once even if two threads ask together,
    // and the callback must not call back into Emoji or EmojiBytes.
    std::shared_ptr<const Picture> glyph = render();
    emojiBytes_ += BytesOf(glyph);
    emoji_.emplace(std::move(key), KeptEmoji{glyph, emojiUses_});
    KeepEmojiWithinBudget();
    return glyph;
}

std::size_t GlyphCache::EmojiBytes() {
    std::lock_guard lock(emojiMutex_);
    return emojiBytes_;
}

// Needs the emoji mutex held. The newest entry has the highest use count, so it outlasts the
// others, and a last remaining picture stays even when it alone exceeds the budget. Callers
// holding an evicted picture keep it alive.
void GlyphCache::KeepEmojiWithinBudget() {
    while (emojiBytes_ > kEmojiBudgetBytes && emoji_.size() > 1) {
        auto oldest = std::min_element(
            emoji_.begin(), emoji_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        // Subtracted before the erase, which invalidates the iterator.
        emojiBytes_ -= BytesOf(oldest->second.glyph);
        emoji_.erase(oldest);
    }
}

}  // namespace engine
