/*
 * Draws a generated outline and corner tab over the AdButton on the same object, reading that
 * button's size, sprite and clip area afresh in each Draw. FrameSprite and MarkSprite register
 * their pictures in the shared SpriteLibrary under fixed names on first use, so all AdFrames share
 * them. MakeKey hands over to the button, so both get their layer and order by the same rule.
 */
#include "crossad/ad_frame.h"

#include <algorithm>
#include <cmath>

#include "crossad/ad_button.h"
#include "crossad/ad_cover.h"
#include "platform/core/game_object.h"
#include "platform/render/art_kit.h"
#include "platform/render/picture_ops.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_rasterizer.h"

namespace CrossAd {

namespace {

constexpr const char* kFrameSprite = "CrossAd/AdFrame";
constexpr const char* kMarkSprite = "CrossAd/AdMark";
constexpr engine::Vec2 kMarkSize{64.0f, 40.0f};  // design pixels, whatever the picture's size

// A white rounded outline with a thin dark edge, clear inside, drawn nine-sliced.
engine::Picture FramePicture() {
    constexpr int kSize = 96;
    constexpr float kRadius = 18.0f, kWidth = 6.0f;
    engine::Picture picture(kSize, kSize);
    const engine::Rgba8 white = engine::Rgba8::From(engine::Color::White());
    const engine::Rgba8 edge = engine::Rgba8::From(engine::palette::kTextDark);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distance from the rounded rectangle's outline, inside positive.
            const float px = std::max(kRadius - (x + 0.5f), (x + 0.5f) - (kSize - kRadius));
            const float py = std::max(kRadius - (y + 0.5f), (y + 0.5f) - (kSize - kRadius));
            const float corner = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f));
            // Corner pixels measure to the arc, others to the nearest side. Pixel (0, 0) has
            // corner at about 24.7, so inside is about -6.7 and it is skipped.
            const float inside =
                px > 0.0f && py > 0.0f
                    ? kRadius - corner
                    : std::min({x + 0.5f, y + 0.5f, kSize - x - 0.5f, kSize - y - 0.5f});
            if (inside < 0.0f || inside > kWidth + 1.5f) {
                continue;
            }
            // Across a straight left side, column 0 is dark, 1 to 5 are white, 6 and 7 are dark,
            // and 8 onward is skipped.
            engine::Rgba8 pixel = inside < 1.5f || inside > kWidth ? edge : white;
            // Fades the outer rim of the arcs: inside 0.2 gives 0.7, alpha 178. Straight sides
            // start at 0.5 and so are opaque.
            pixel.a = static_cast<std::uint8_t>(255.0f * std::clamp(inside + 0.5f, 0.0f, 1.0f));
            picture.Set(x, y, pixel);
        }
    }
    return picture;
}

engine::SpritePtr FrameSprite() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Shared();
    if (!library.Has(kFrameSprite)) {
        engine::SpriteOptions options;
        // 24 is more than the 18-pixel radius, so the arcs lie whole in the unstretched corners
        // and only straight outline is stretched.
        options.borders = {24.0f, 24.0f, 24.0f, 24.0f};
        engine::RegisterPicture(library, kFrameSprite, FramePicture, options);
    }
    return library.Get(kFrameSprite);
}

engine::SpritePtr MarkSprite() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Shared();
    if (!library.Has(kMarkSprite)) {
        engine::RegisterPicture(library, kMarkSprite, [] {
            engine::RoundedRectStyle tab;
            // Twice kMarkSize in both directions, so the drawn tab keeps its proportions.
            tab.width = 128;
            tab.height = 80;
            tab.radius = 22.0f;
            tab.fill = engine::Color::Hex(0xFFD54A);
            tab.outlineWidth = 5.0f;
            tab.outline = engine::Color::White();
            engine::Picture picture = engine::RoundedRect(tab);
            const engine::Picture label = engine::TextPicture("Ad", 58, engine::palette::kTextDark);
            engine::DrawOver(picture, label, (picture.Width() - label.Width()) / 2,
                             (picture.Height() - label.Height()) / 2);
            return picture;
        });
    }
    return library.Get(kMarkSprite);
}

}  // namespace

void AdFrame::Draw(engine::DrawContext& context) {
    const auto* button = gameObject().GetComponent<AdButton>();
    if (button == nullptr || !button->sprite || !button->sprite->picture ||
        !CoverOf(engine()).Shows(InGrid(gameObject()))) {
        return;
    }
    std::optional<engine::ClipRect> clip;
    if (const engine::GameObject* area = button->clipArea.Get()) {
        // Built the same way as in AdButton::Draw, so frame and picture are cut at the same edges.
        const engine::Vec2 a = area->transform().TransformPoint(button->clipSize * -0.5f);
        const engine::Vec2 b = area->transform().TransformPoint(button->clipSize * 0.5f);
        clip = engine::ClipRect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    const engine::Vec2 half = button->size * 0.5f;
    const engine::Affine2 matrix = transform().LocalToWorld();
    if (const engine::SpritePtr frame = FrameSprite(); frame && frame->picture) {
        engine::DrawSpriteRect(context.list, *frame, matrix, -half, half, engine::Color::White(),
                               false, false, frame->Sliced(), 1.0f, context.key, clip);
    }
    if (const engine::SpritePtr mark = MarkSprite(); mark && mark->picture) {
        // y grows upwards. For a 160 by 160 button the tab spans (-76, 36) to (-12, 76); its size
        // does not follow the button's.
        const engine::Vec2 topLeft{-half.x + 4.0f, half.y - 4.0f};
        engine::DrawSpriteRect(context.list, *mark, matrix, {topLeft.x, topLeft.y - kMarkSize.y},
                               {topLeft.x + kMarkSize.x, topLeft.y}, engine::Color::White(), false,
                               false, false, 1.0f, context.key, clip);
    }
}

engine::SortKey AdFrame::MakeKey(const engine::RenderSystem& system, std::uint64_t sequence) const {
    if (const auto* button = gameObject().GetComponent<AdButton>()) {
        return button->MakeKey(system, sequence);
    }
    return Renderer::MakeKey(system, sequence);
}

}  // namespace CrossAd
