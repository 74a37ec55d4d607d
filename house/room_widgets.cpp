#include "house/room_widgets.h"

#include "platform/render/text_rasterizer.h"

void RoomLabel::Awake() { Rebuild(); }

void RoomLabel::SetText(const std::string& value) {
    if (value == text && sprite) {
        return;
    }
    text = value;
    Rebuild();
}

void RoomLabel::Rebuild() {
    if (text.empty()) {
        sprite = nullptr;
        return;
    }
    engine::TextStyle style;
    style.outlineWidth = outlineWidth;
    // One design pixel per picture pixel: the camera shows 108 design pixels per world unit.
    sprite = engine::MakeSprite(engine::SharedTextPicture(text, sizePixels, textColor, style), text,
                                108.0f);
}
