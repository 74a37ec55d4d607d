// Emoji: pictures of Noto Color Emoji glyphs for objects, food, animals, toys and tools.
//
// The colour font is a bitmap font with one strike, so every glyph is rendered once at that strike,
// trimmed and kept for the process (a glyph never changes, so every engine shares it); each
// EmojiPicture call then derives its variant (tint, flip, rotation, sticker outline, shadow, grey)
// from the kept glyph and scales it with area filtering. The result is always `sizePixels` square
// with the glyph centred and fitted inside (outline and shadow included). A missing font or glyph
// logs one line and gives a grey placeholder square, so a scene still shows where the object is.
// Safe to call from any thread (glyph rendering is serialised). An engine's FontLibrary draws
// with that engine's emoji font (font_library.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/art_kit.h"

namespace engine {

enum class TintMode {
    kMultiply,  // colour times tint: darkens, keeps every detail
    kRecolour,  // replaces the hue by the tint, keeping light and shade
};

struct EmojiStyle {
    std::optional<Color> tint;
    TintMode tintMode = TintMode::kMultiply;
    bool flipX = false;
    bool flipY = false;
    float rotation = 0.0f;  // degrees, counter-clockwise on screen
    float outline = 0.0f;   // sticker outline width in output pixels (0 for none)
    Color outlineColor = Color::White();
    std::optional<ShadowStyle> shadow;  // offsets and blur in output pixels
    bool greyscale = false;             // the "locked" look
    float opacity = 1.0f;
    bool operator==(const EmojiStyle&) const = default;
};

constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// A `sizePixels` square picture of `utf8Emoji` in `style`; a grey placeholder (and one log line per
// emoji) if the font or the glyph is missing; empty if `sizePixels` is below 1.
Picture EmojiPicture(std::string_view utf8Emoji, int sizePixels, const EmojiStyle& style = {});
// The same, drawn from the colour font at `fontPath`.
Picture EmojiPictureFrom(const std::string& fontPath, std::string_view utf8Emoji, int sizePixels,
                         const EmojiStyle& style = {});
// Starts painting EmojiPicture(utf8Emoji, sizePixels, style) on a thread of its own, for a
// picture wanted soon (what a scene shows first, painted while the window opens): the next call
// that asks for exactly that picture takes it, waiting for the painting if it is still under way,
// and gets the same pixels it would have painted itself. A picture painted ahead and never asked
// for is kept until the process ends.
void PaintEmojiAhead(std::string utf8Emoji, int sizePixels, const EmojiStyle& style = {});
// True if the colour font at `fontPath` has a glyph for the first character of `utf8Emoji`.
bool FontHasEmoji(const std::string& fontPath, std::string_view utf8Emoji);
// A sprite recipe that renders the emoji when the sprite is first used.
SpriteRecipe EmojiRecipe(std::string utf8Emoji, int sizePixels, const EmojiStyle& style = {},
                         const SpriteOptions& options = {});

}  // namespace engine
