#include "platform/render/emoji.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/threading.h"
#include "platform/render/font_library.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/picture_ops.h"
#include "platform/render/surface_picture.h"

namespace engine {

namespace {

// The only size the colour font's bitmap strike is drawn at.
constexpr int kStrikeSize = 109;

// Decodes the first UTF-8 code point of `text`; 0 if there is none or it is malformed.
char32_t FirstCodePoint(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto b0 = static_cast<unsigned char>(text[0]);
    int length = 1;
    char32_t cp = b0;
    if (b0 >= 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else if (b0 >= 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0x80) {
        return 0;
    }
    if (static_cast<int>(text.size()) < length) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

Picture Placeholder(int size) {
    RoundedRectStyle style;
    style.width = size;
    style.height = size;
    style.radius = size * 0.2f;
    style.fill = palette::kButtonGrey;
    style.outlineWidth = std::max(1.0f, size * 0.05f);
    style.outline = Color::Hex(0x8A919B);
    return RoundedRect(style);
}

// The glyph of `emoji` in the font at `fontPath`, trimmed; null (and a log line) if either is
// missing.
std::shared_ptr<const Picture> RenderGlyph(const std::string& fontPath, const std::string& emoji) {
    SharedFonts& fonts = SharedFonts::Instance();
    std::lock_guard fontLock(fonts.Mutex());
    TTF_Font* font = fonts.Open(fontPath, kStrikeSize);
    if (!font) {
        Log::Write("Emoji font missing: " + fontPath);
        return nullptr;
    }
    const char32_t first = FirstCodePoint(emoji);
    if (first == 0 || !TTF_GlyphIsProvided32(font, first)) {
        Log::Write("Emoji glyph missing: " + emoji);
        return nullptr;
    }
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255}));
    // SDL_ttf keeps each glyph it renders, a whole colour strike of some 70 KB; the glyph cache
    // keeps the trimmed one, so the font's copy only doubled every emoji. Setting the hinting
    // clears the font's glyphs (it changes nothing else for a bitmap font).
    TTF_SetFontHinting(font, TTF_GetFontHinting(font));
    Picture trimmed = TrimTransparent(PictureFromSurface(surface.get()), 8);
    if (trimmed.Empty()) {
        Log::Write("Emoji glyph missing: " + emoji);
        return nullptr;
    }
    return std::make_shared<const Picture>(std::move(trimmed));
}

// The trimmed glyph at strike size, null for a missing font or glyph, from the process's glyph
// cache: no engine paints one again, and a missing one is remembered too, so its log line is
// written once.
std::shared_ptr<const Picture> Glyph(const std::string& fontPath, const std::string& emoji) {
    return GlyphCache::Instance().Emoji(fontPath, emoji,
                                        [&] { return RenderGlyph(fontPath, emoji); });
}

// How far an outline and a shadow reach past the glyph, in output pixels.
float EffectPadding(const EmojiStyle& style) {
    float pad = std::max(0.0f, style.outline);
    if (style.shadow) {
        pad += style.shadow->blur * 2.0f +
               std::max(std::fabs(style.shadow->offset.x), std::fabs(style.shadow->offset.y));
    }
    return pad;
}

// The emoji picture itself, as EmojiPictureFrom describes it.
Picture Paint(const std::string& fontPath, std::string_view utf8Emoji, int sizePixels,
              const EmojiStyle& style) {
    if (sizePixels < 1) {
        return {};
    }
    const std::shared_ptr<const Picture> glyph = Glyph(fontPath, std::string(utf8Emoji));
    if (!glyph) {
        return Placeholder(sizePixels);
    }
    // Colour and orientation work at strike size, where the glyph has all its detail.
    Picture art = *glyph;
    if (style.tint) {
        if (style.tintMode == TintMode::kMultiply) {
            MultiplyTint(art, *style.tint);
        } else {
            Recolour(art, *style.tint);
        }
    }
    if (style.greyscale) {
        Greyscale(art);
    }
    if (style.flipX) {
        art = FlipX(art);
    }
    if (style.flipY) {
        art = FlipY(art);
    }
    if (std::fabs(style.rotation) > 0.01f) {
        art = TrimTransparent(Rotate(art, style.rotation), 4);
    }
    if (art.Empty()) {
        return Placeholder(sizePixels);
    }
    const float pad = EffectPadding(style);
    const float inner = std::max(1.0f, sizePixels - 2.0f * pad);
    const float scale = inner / std::max(art.Width(), art.Height());
    // Effects are drawn at strike size with widths divided by the scale, so they match the output.
    if (style.outline > 0.0f) {
        art = AddOutline(art, style.outline / scale, style.outlineColor);
    }
    if (style.shadow) {
        art = AddShadow(art, style.shadow->offset / scale, style.shadow->blur / scale,
                        style.shadow->color);
    }
    const int w = std::max(1, static_cast<int>(std::lround(art.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(art.Height() * scale)));
    const Picture scaled = Resize(art, std::min(w, sizePixels), std::min(h, sizePixels));
    Picture out(sizePixels, sizePixels);
    DrawOver(out, scaled, (sizePixels - scaled.Width()) / 2, (sizePixels - scaled.Height()) / 2,
             Clamp01(style.opacity));
    return out;
}

struct PaintingKey {
    std::string fontPath;
    std::string emoji;
    int sizePixels;
    EmojiStyle style;
    bool operator==(const PaintingKey&) const = default;
};

// The emoji being painted ahead, each given to the first call that asks for it.
class AheadPaintings {
  public:
    static AheadPaintings& Instance() {
        // Made after the fonts and glyphs the paintings use, so destroyed before them: the
        // destructor waits for any painting still under way when the process ends.
        SharedFonts::Instance();
        GlyphCache::Instance();
        static AheadPaintings paintings;
        return paintings;
    }

    void Start(PaintingKey key) {
        if (!ThreadsAvailable()) {
            return;  // painted on the main thread when first asked for
        }
        std::lock_guard lock(mutex_);
        if (std::any_of(jobs_.begin(), jobs_.end(),
                        [&](const Job& job) { return job.key == key; })) {
            return;
        }
        std::future<Picture> painting = std::async(std::launch::async, [key] {
            return Paint(key.fontPath, key.emoji, key.sizePixels, key.style);
        });
        jobs_.push_back({std::move(key), std::move(painting)});
    }

    std::optional<Picture> Take(const PaintingKey& key) {
        std::future<Picture> painting;
        {
            std::lock_guard lock(mutex_);
            const auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& candidate) {
                return candidate.key == key;
            });
            if (job == jobs_.end()) {
                return std::nullopt;
            }
            painting = std::move(job->painting);
            jobs_.erase(job);
        }
        return painting.get();
    }

  private:
    struct Job {
        PaintingKey key;
        std::future<Picture> painting;
    };
    std::mutex mutex_;
    std::vector<Job> jobs_;
};

}  // namespace

Picture EmojiPicture(std::string_view utf8Emoji, int sizePixels, const EmojiStyle& style) {
    return EmojiPictureFrom(kEmojiFontPath, utf8Emoji, sizePixels, style);
}

Picture EmojiPictureFrom(const std::string& fontPath, std::string_view utf8Emoji, int sizePixels,
                         const EmojiStyle& style) {
    if (std::optional<Picture> painted = AheadPaintings::Instance().Take(
            {fontPath, std::string(utf8Emoji), sizePixels, style})) {
        return std::move(*painted);
    }
    return Paint(fontPath, utf8Emoji, sizePixels, style);
}

void PaintEmojiAhead(std::string utf8Emoji, int sizePixels, const EmojiStyle& style) {
    AheadPaintings::Instance().Start({kEmojiFontPath, std::move(utf8Emoji), sizePixels, style});
}

bool FontHasEmoji(const std::string& fontPath, std::string_view utf8Emoji) {
    SharedFonts& fonts = SharedFonts::Instance();
    std::lock_guard fontLock(fonts.Mutex());
    TTF_Font* font = fonts.Open(fontPath, kStrikeSize);
    const char32_t first = FirstCodePoint(utf8Emoji);
    return font && first != 0 && TTF_GlyphIsProvided32(font, first);
}

SpriteRecipe EmojiRecipe(std::string utf8Emoji, int sizePixels, const EmojiStyle& style,
                         const SpriteOptions& options) {
    // Always `sizePixels` square with see-through corners: painted when first drawn.
    return UnpaintedPictureRecipe(
        sizePixels, sizePixels, false,
        [emoji = std::move(utf8Emoji), sizePixels, style] {
            return EmojiPicture(emoji, sizePixels, style);
        },
        options);
}

}  // namespace engine
