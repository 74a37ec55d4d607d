#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// The sprite's part of its picture in uv (origin top-left); the whole picture without a sprite.
Rect SpriteUv(const Sprite* sprite) {
    if (sprite == nullptr || !sprite->picture || sprite->picture->Empty()) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float pw = static_cast<float>(sprite->picture->Width());
    const float ph = static_cast<float>(sprite->picture->Height());
    return {sprite->rectX / pw, sprite->rectY / ph, sprite->Width() / pw, sprite->Height() / ph};
}

// `area` shrunk to the sprite's aspect ratio, centred.
Rect FitAspect(Rect area, const Sprite& sprite) {
    if (sprite.Width() <= 0 || sprite.Height() <= 0 || area.width <= 0 || area.height <= 0) {
        return area;
    }
    const float aspect = static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height());
    Vec2 size = area.size();
    if (size.x / size.y > aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    const Vec2 centre = area.center();
    return Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

std::vector<Vec2> Corners(Rect r) {
    return {r.min(), Vec2{r.x + r.width, r.y}, r.max(), Vec2{r.x, r.y + r.height}};
}

// Where a ray from the centre of the unit square [-1,1]^2 at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
    const float radians = degrees * kDegToRad;
    const Vec2 dir{std::cos(radians), std::sin(radians)};
    return dir * (1.0f / std::max(std::fabs(dir.x), std::fabs(dir.y)));
}

// The filled part of `area` for a radial sweep, as a fan around the centre. The sweep is measured
// in the square the rectangle is stretched from, so a quarter fill is exactly one quadrant.
std::vector<Vec2> RadialFill(Rect area, float amount, int origin, bool clockwise) {
    static constexpr float kStartDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStartDegrees[std::clamp(origin, 0, 3)];
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    const Vec2 centre = area.center();
    const Vec2 half = area.size() * 0.5f;
    auto place = [&](Vec2 square) { return centre + Vec2::Scale(square, half); };

    std::vector<Vec2> points{centre, place(SquareEdge(start))};
    // Corners of the square sit at 45 + 90k degrees; add those the sweep passes, in sweep order.
    const float firstCorner = std::fmod(std::fmod(sign * (45.0f - start), 90.0f) + 90.0f, 90.0f);
    for (float progress = firstCorner; progress < sweep; progress += 90.0f) {
        if (progress > 0.0f) {
            points.push_back(place(SquareEdge(start + sign * progress)));
        }
    }
    points.push_back(place(SquareEdge(start + sign * sweep)));
    return points;
}

std::vector<Vec2> FilledPoints(const Image& image, Rect area, float amount) {
    switch (image.fillMethod) {
        case FillMethod::Horizontal: {
            Rect part = area;
            part.width = area.width * amount;
            if (image.fillOrigin == 1) {
                part.x = area.x + area.width - part.width;
            }
            return Corners(part);
        }
        case FillMethod::Vertical: {
            Rect part = area;
            part.height = area.height * amount;
            if (image.fillOrigin == 1) {
                part.y = area.y + area.height - part.height;
            }
            return Corners(part);
        }
        case FillMethod::Radial360:
            return RadialFill(area, amount, image.fillOrigin, image.fillClockwise);
    }
    return {};
}

}  // namespace

void Image::SetNativeSize() {
    auto* rect = rectTransform();
    if (!sprite || rect == nullptr) {
        return;
    }
    // Canvas units count 100 sprite pixels per world-style unit, like the sprites' own default.
    const float pixelsPerCanvasUnit = sprite->pixelsPerUnit / 100.0f;
    rect->SetSizeDelta(
        {sprite->Width() / pixelsPerCanvasUnit, sprite->Height() / pixelsPerCanvasUnit});
}

void Image::Draw(DrawContext& context) {
    if (rectTransform() == nullptr) {
        return;
    }
    const Color drawn = DrawColor();
    if (drawn.a <= 0.0f) {
        return;
    }
    const Sprite* shown =
        sprite && sprite->picture && !sprite->picture->Empty() ? sprite.get() : nullptr;
    Rect area = DrawRect();
    if (preserveAspect && shown != nullptr && type != ImageType::Sliced) {
        area = FitAspect(area, *shown);
    }
    const PicturePtr picture = shown != nullptr ? shown->picture : nullptr;
    const Rect uv = SpriteUv(shown);
    if (type == ImageType::Filled) {
        const float amount = Clamp01(fillAmount);
        if (!(amount > 0.0f)) {  // also refuses a NaN amount
            return;
        }
        const std::vector<Vec2> points =
            amount >= 1.0f ? Corners(area) : FilledPoints(*this, area, amount);
        AddPolygon(context, picture, points, area, uv, drawn);
        return;
    }
    if (shown == nullptr) {
        AddPolygon(context, nullptr, Corners(area), area, uv, drawn);
        return;
    }
    const bool sliced = type == ImageType::Sliced && shown->Sliced();
    DrawSpriteRect(context.list, *shown, transform().LocalToWorld(), area.min(), area.max(), drawn,
                   false, false, sliced, shown->pixelsPerUnit / 100.0f, context.key, Clip());
}

Renderer::DrawInputs Image::CompareDrawInputs() {
    Inputs now;
    now.hasRect = rectTransform() != nullptr;
    now.color = now.hasRect ? DrawColor() : Color{};
    // An invisible image (a blocker) draws nothing whatever the rest is.
    if (now.color.a > 0.0f) {
        now.look = SpriteLook::Of(sprite.get());
        now.world = MatrixValues(transform().LocalToWorld());
        now.area = DrawRect();
        now.clip = Clip();
        now.type = type;
        now.fillMethod = fillMethod;
        now.fillOrigin = fillOrigin;
        now.fillClockwise = fillClockwise;
        now.fillAmount = fillAmount;
        now.preserveAspect = preserveAspect;
    }
    const bool same = now == lastInputs_;
    lastInputs_ = now;
    return same ? DrawInputs::Same : DrawInputs::Changed;
}

}  // namespace engine
