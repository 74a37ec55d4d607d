#include "crossad/ad_frame.h"

#include <algorithm>
#include <cmath>

#include "crossad/ad_button.h"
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

engine::SpritePtr FrameSprite() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Shared();
    if (!library.Has(kFrameSprite)) {
        engine::PanelStyle style;
        style.width = 96;
        style.height = 96;
        style.radius = 18.0f;
        style.fill = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        style.border = engine::Color::White();
        style.borderWidth = 6.0f;
        style.shadow = false;
        library.Register(kFrameSprite, engine::PanelRecipe(style));
    }
    return library.Get(kFrameSprite);
}

engine::SpritePtr MarkSprite() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Shared();
    if (!library.Has(kMarkSprite)) {
        engine::RegisterPicture(library, kMarkSprite, [] {
            engine::RoundedRectStyle tab;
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
    if (button == nullptr || !button->sprite || !button->sprite->picture) {
        return;
    }
    std::optional<engine::ClipRect> clip;
    if (const engine::GameObject* area = button->clipArea.Get()) {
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
