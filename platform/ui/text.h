// Text: a UI graphic that shows a line or paragraph of text in its rectangle.
//
// The text is rasterised in Comic Neue at `fontSize` pixels (cached by the text rasteriser, so
// setting the same text every frame costs a lookup) and drawn one picture pixel per canvas unit,
// placed in the rectangle by `alignment`; it wraps at the rectangle's width when `wrap` is on.
// With `outline` a dark edge of `outlineWidth` pixels surrounds the glyphs. Empty text draws
// nothing. Unlike images, texts do not take pointer hits unless `raycastTarget` is set, so a
// label never blocks the button or item it sits over. Owned by its object.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/text_rasterizer.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = true;
    bool wrap = true;
    bool outline = false;
    float outlineWidth = 3.0f;
    Color outlineColor = Color::Hex(0x2b2b3a);
    float lineSpacing = 1.0f;

    Text() { raycastTarget = false; }

    // Width and height the text takes at its font size (canvas units); {0,0} for empty text.
    Vec2 PreferredSize() const;

    void Draw(DrawContext& context) override;
    std::string TypeName() const override { return "Text"; }

  private:
    // The picture last drawn and what it was made from: an unchanged text reuses it without
    // building the rasteriser's cache key every frame.
    struct Drawn {
        std::string text;
        int fontSize = 0;
        Color color;
        TextStyle style;
        PicturePtr picture;
    };
    const PicturePtr& PictureFor(const TextStyle& style);
    Drawn drawn_;
};

}  // namespace engine
