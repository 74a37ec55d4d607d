/*
 * Draws a picture, or a plain colour without one, as a single four-cornered polygon through
 * AddPolygon, and can size the rectangle to the part shown.
 */
#include "platform/ui/raw_image.h"

namespace engine {

void RawImage::SetNativeSize() {
    auto* rect = rectTransform();
    if (!texture || rect == nullptr) {
        return;
    }
    // Only the shown part counts: a 512x256 picture with a uvRect 0.5 wide and 1 high gives
    // 256x256.
    rect->SetSizeDelta({static_cast<float>(texture->Width()) * uvRect.width,
                        static_cast<float>(texture->Height()) * uvRect.height});
}

void RawImage::Draw(DrawContext& context) {
    if (rectTransform() == nullptr) {
        return;
    }
    const Color drawn = DrawColor();
    if (drawn.a <= 0.0f) {
        return;
    }
    const Rect area = DrawRect();
    // uvRect counts from the bottom of the picture; picture uv from its top.
    const Rect uv{uvRect.x, 1.0f - uvRect.y - uvRect.height, uvRect.width, uvRect.height};
    // An empty picture is drawn like a null one.
    const PicturePtr picture = texture && !texture->Empty() ? texture : nullptr;
    AddPolygon(context, picture,
               {area.min(), Vec2{area.x + area.width, area.y}, area.max(),
                Vec2{area.x, area.y + area.height}},
               area, uv, drawn);
}

}  // namespace engine
