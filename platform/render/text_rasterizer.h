// Text rasteriser: pictures of UI text in Comic Neue, with outline, shadow, wrapping and alignment.
//
// Text is composed from cached glyphs (glyph_cache.h, shared by the process): each character's
// coverage and outline is rasterised once per font, size and outline width, and a new text costs
// placing them, with the font's kerning, as the text shaper would; the picture is the one the
// shaper's whole line would give. Texts the glyph layout does not model (combining marks,
// controls, characters the font lacks, translucent ink) are drawn whole by the shaper. An engine
// keeps the text pictures it asks for again in its FontLibrary. A missing font logs one line and
// gives an empty picture. Safe to call from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/art_kit.h"

namespace engine {

enum class TextAlign { kLeft, kCenter, kRight };

struct TextStyle {
    bool bold = true;
    float outlineWidth = 0.0f;  // pixels; 0 for none
    Color outlineColor = palette::kTextDark;
    std::optional<ShadowStyle> shadow;
    int wrapWidth = 0;  // pixels; 0 breaks only at '\n'
    TextAlign align = TextAlign::kCenter;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool operator==(const TextStyle&) const = default;
};

constexpr const char* kTextFontBold = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
constexpr const char* kTextFontRegular =
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";

// The picture of `utf8` at `sizePixels` (font size) in `color`, wrapped and aligned as `style`
// says, just large enough for the ink plus outline and shadow. Empty for empty text, a size below
// 1, or a missing font (one log line).
Picture TextPicture(std::string_view utf8, int sizePixels, Color color,
                    const TextStyle& style = {});
// Width and height the text would take before outline and shadow; {0, 0} if it cannot be laid out.
Vec2 MeasureText(std::string_view utf8, int sizePixels, const TextStyle& style = {});
// A sprite recipe that renders the text when the sprite is first used.
SpriteRecipe TextRecipe(std::string utf8, int sizePixels, Color color, const TextStyle& style = {},
                        const SpriteOptions& options = {});

}  // namespace engine
