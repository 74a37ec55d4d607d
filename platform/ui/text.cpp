/*
 * Turns a text's string, look and size into a picture and places it in the rectangle as one quad.
 * Draw asks PictureFor, which keeps the last picture together with everything it was made from and
 * goes to the font library when one of those has changed. Measuring and drawing share StyleOf, so
 * both see the same look apart from wrapping.
 */
#include "platform/ui/text.h"

#include "platform/render/font_library.h"
#include "platform/render/text_rasterizer.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// A wrap width of 0 stands for no wrapping. Anchors run in rows of three, so the remainder gives
// the column: MiddleRight is 5, 5 % 3 = 2, right.
TextStyle StyleOf(const Text& text, float wrapWidth) {
    TextStyle style;
    style.bold = text.bold;
    style.outlineWidth = text.outline ? text.outlineWidth : 0.0f;
    style.outlineColor = text.outlineColor;
    style.wrapWidth = text.wrap && wrapWidth > 0.0f ? static_cast<int>(wrapWidth) : 0;
    style.lineSpacing = text.lineSpacing;
    const int column = static_cast<int>(text.alignment) % 3;
    style.align = column == 0   ? TextAlign::kLeft
                  : column == 1 ? TextAlign::kCenter
                                : TextAlign::kRight;
    return style;
}

}  // namespace

Vec2 Text::PreferredSize() const {
    if (text.empty()) {
        return {};
    }
    // Measured with wrap width 0, so the result is the unwrapped size even when `wrap` is on.
    return MeasureText(text, fontSize, StyleOf(*this, 0.0f));
}

const PicturePtr& Text::PictureFor(const TextStyle& style) {
    const Color opaque = color.WithAlpha(1.0f);
    if (!drawn_.picture || drawn_.fontSize != fontSize || !(drawn_.color == opaque) ||
        drawn_.text != text || !(drawn_.style == style)) {
        // The glyphs are rasterised in the opaque colour; alpha, press tint and group fades go
        // on the vertices, so a fade does not make a new picture every frame.
        drawn_ = {text, fontSize, opaque, style,
                  FontLibrary::Of(engine()).Text(text, fontSize, opaque, style)};
    }
    return drawn_.picture;
}

void Text::Draw(DrawContext& context) {
    const RectTransform* rect = rectTransform();
    if (text.empty() || rect == nullptr || fontSize < 1) {
        return;
    }
    const Color drawn = DrawColor();
    if (drawn.a <= 0.0f) {
        return;
    }
    const Rect area = DrawRect();
    // Wrapping uses the rectangle's width, while feedbackScale below stretches the finished
    // picture without entering its style.
    const PicturePtr& picture = PictureFor(StyleOf(*this, rect->rect().width));
    if (!picture || picture->Empty()) {
        return;
    }
    const float scale = feedbackScale();
    const Vec2 size{picture->Width() * scale, picture->Height() * scale};
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    const float x = column == 0   ? area.x
                    : column == 1 ? area.center().x - size.x * 0.5f
                                  : area.max().x - size.x;
    // y grows upwards, so the upper row hangs from max().y. LowerCenter is 7: column 1, row 2,
    // resting on area.y.
    const float y = row == 2   ? area.y
                    : row == 1 ? area.center().y - size.y * 0.5f
                               : area.max().y - size.y;
    const Rect placed{x, y, size.x, size.y};
    // The glyphs already carry the text colour, so the vertices add just tint and alpha. Alpha is
    // then set again because the product would count the tint's alpha on top of drawn.a.
    Color vertex = tint() * Color{1.0f, 1.0f, 1.0f, drawn.a};
    vertex.a = drawn.a;
    AddPolygon(context, picture,
               {placed.min(), Vec2{placed.max().x, placed.y}, placed.max(),
                Vec2{placed.x, placed.max().y}},
               placed, {0.0f, 0.0f, 1.0f, 1.0f}, vertex);
}

}  // namespace engine
