#include "crossad/scenes/ads_canvas_layout.h"

#include <algorithm>
#include <cmath>

#include "crossad/ad_cover.h"
#include "crossad/cross_ads.h"
#include "crossad/our_ads_icon_animation.h"
#include "crossad/placement_fit.h"
#include "crossad/quad_layout.h"
#include "platform/core/game_object.h"
#include "platform/render/art_kit.h"
#include "platform/render/picture_ops.h"
#include "platform/render/text_rasterizer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace CrossAd {

namespace {

constexpr const char* kBackgroundSprite = "CrossAd/QuadBackground";
constexpr const char* kPrevSprite = "CrossAd/QuadPrev";
constexpr const char* kNextSprite = "CrossAd/QuadNext";
constexpr const char* kFrameSprite = "CrossAd/AdFrame";
constexpr const char* kMarkSprite = "CrossAd/AdMark";
constexpr engine::Vec2 kMarkSize{64.0f, 40.0f};  // design pixels, whatever the advert's size
constexpr engine::Vec2 kBackgroundSize{1000.0f, 760.0f};
constexpr float kArrowSize = 110.0f;
constexpr float kSlotSize = 120.0f;
constexpr float kSlotSpacing = 140.0f;
constexpr float kColumnSpacing = 130.0f;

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
            const float inside =
                px > 0.0f && py > 0.0f
                    ? kRadius - corner
                    : std::min({x + 0.5f, y + 0.5f, kSize - x - 0.5f, kSize - y - 0.5f});
            if (inside < 0.0f || inside > kWidth + 1.5f) {
                continue;
            }
            engine::Rgba8 pixel = inside < 1.5f || inside > kWidth ? edge : white;
            pixel.a = static_cast<std::uint8_t>(255.0f * std::clamp(inside + 0.5f, 0.0f, 1.0f));
            picture.Set(x, y, pixel);
        }
    }
    return picture;
}

// A yellow tab with "Ad" on it, for the grown-ups: this picture is an advert.
engine::Picture MarkPicture() {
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
}

// A picture on `parent` that ignores taps, shown with the advert's picture.
engine::Image& Overlay(engine::Engine& engine, const char* name, engine::GameObject& parent,
                       const char* sprite) {
    engine::GameObject& object = engine::CreateUIObject(engine, name, &parent.transform());
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = engine::SpriteLibrary::Of(engine).Get(sprite);
    image.raycastTarget = false;
    object.SetActive(false);
    return image;
}

// The frame over the whole advert and the "Ad" tab in its top-left corner, so an advert never
// looks like one of the game's own cards.
void AddFrame(engine::Engine& engine, engine::GameObject& button) {
    engine::Image& frame = Overlay(engine, "Frame", button, kFrameSprite);
    frame.type = engine::ImageType::Sliced;
    frame.gameObject().GetComponent<engine::RectTransform>()->StretchToParent();
    engine::Image& mark = Overlay(engine, "AdMark", button, kMarkSprite);
    mark.gameObject().GetComponent<engine::RectTransform>()->Set({0.0f, 1.0f}, {0.0f, 1.0f},
                                                                 {4.0f, -4.0f}, kMarkSize);
}

engine::GameObject& Child(engine::Engine& engine, const char* name, engine::GameObject& parent,
                          engine::Vec2 localPosition = {}, engine::Vec2 size = {}) {
    engine::GameObject& child = engine::CreateUIObject(engine, name, &parent.transform());
    child.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, localPosition,
                                                     size);
    return child;
}

// A placement pinned to a point of the screen: `anchor` from (-1, -1) bottom-left to (1, 1)
// top-right, plus `offset` in design pixels. Hidden until its pictures arrive.
engine::GameObject& Anchored(engine::Engine& engine, const char* name, engine::GameObject& parent,
                             engine::Vec2 anchor, engine::Vec2 offset) {
    engine::GameObject& object = engine::CreateUIObject(engine, name, &parent.transform());
    const engine::Vec2 point{(anchor.x + 1.0f) * 0.5f, (anchor.y + 1.0f) * 0.5f};
    object.GetComponent<engine::RectTransform>()->Set(point, {0.5f, 0.5f}, offset, {});
    object.SetActive(false);
    return object;
}

// Where each edge placement may go, best first: the hub's bands, then the other corners and
// edges. Footprints are the placements' whole size at rest (the icon at the top of its pulse).
void WatchPlaces(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject& banner,
                 engine::GameObject& icon, engine::GameObject& column, engine::GameObject& row) {
    using P = PlacementPlace;
    const float bannerX = 330.0f, bannerY = 70.0f, iconXY = 110.0f, edge = 80.0f;
    const float columnHeight = kColumnSpacing * (kSlotCount - 1) + kSlotSize;
    const float rowWidth = kSlotSpacing * (kSlotCount - 1) + kSlotSize;
    auto watch = [&](engine::GameObject& holder, engine::Vec2 size,
                     std::vector<PlacementPlace> places) {
        auto& group = holder.AddComponent<engine::CanvasGroup>();
        FitOf(engine).Watch(holder, group, size, std::move(places), canvas);
    };
    watch(banner, {600.0f, 100.0f},
          {P{{-1, 1}, {bannerX, -bannerY}}, P{{1, 1}, {-bannerX, -bannerY}},
           P{{0, 1}, {0, -bannerY}}, P{{-1, -1}, {bannerX, bannerY}},
           P{{1, -1}, {-bannerX, bannerY}}, P{{0, -1}, {0, bannerY}}});
    watch(icon, {176.0f, 176.0f},
          {P{{1, 1}, {-iconXY, -iconXY}}, P{{-1, 1}, {iconXY, -iconXY}},
           P{{1, -1}, {-iconXY, iconXY}}, P{{-1, -1}, {iconXY, iconXY}}, P{{1, 0}, {-iconXY, 0}},
           P{{-1, 0}, {iconXY, 0}}});
    // The column and the row slide their slots in from below: clipped to their own band, a
    // sliding slot is never drawn or tapped over what lies on the way.
    for (engine::GameObject* band : {&column, &row}) {
        band->AddComponent<engine::RectMask2D>();
    }
    column.GetComponent<engine::RectTransform>()->SetSizeDelta({kSlotSize, columnHeight});
    row.GetComponent<engine::RectTransform>()->SetSizeDelta({rowWidth, kSlotSize});
    watch(column, {kSlotSize, columnHeight}, {P{{1, 0}, {-edge, 0}}, P{{-1, 0}, {edge, 0}}});
    watch(row, {rowWidth, kSlotSize}, {P{{0, -1}, {0, edge}}, P{{0, 1}, {0, -edge}}});
}

// A page-turn button: a fixed picture whose tap calls the grid operation `operation`.
void PageButton(engine::Engine& engine, const char* name, engine::GameObject& quad, float x,
                const char* sprite, void (CrossAds::*operation)()) {
    engine::GameObject& object = MakeAdButtonObject(engine, name, quad.transform(), {x, 0.0f},
                                                    {kArrowSize, kArrowSize}, false);
    SetAdPicture(object, engine::SpriteLibrary::Of(engine).Get(sprite));
    engine::Engine* owner = &engine;
    SetAdAction(object, [owner, operation] {
        if (CrossAds* ads = CrossAds::instance(*owner)) {
            (ads->*operation)();
        }
    });
}

engine::GameObject& BuildQuad(engine::Engine& engine, engine::GameObject& panel) {
    // Where the template's pop-up bodies sit (20 above the centre): the "more games" pop-up's
    // content, drawn over that pop-up (see AdCover).
    engine::GameObject& quad = Child(engine, "Quad", panel, {0.0f, 20.0f});
    auto& own = quad.AddComponent<engine::Canvas>();
    own.overrideSorting = true;
    own.sortingOrder = kAdSortingOrder + 1;
    quad.AddComponent<engine::CanvasGroup>().ignoreParentGroups = true;
    // The grid's face, drawn first so the adverts lie on it. A ray target with no action: a tap
    // anywhere on the panel, between pictures or on a slot whose picture has not come, stops here
    // instead of reaching the game's button underneath.
    engine::GameObject& background = Child(engine, "Background", quad, {}, kBackgroundSize);
    auto& face = background.AddComponent<engine::Image>();
    face.sprite = engine::SpriteLibrary::Of(engine).Get(kBackgroundSprite);
    face.type = engine::ImageType::Sliced;

    engine::GameObject& window =
        Child(engine, "Panel", quad, {}, {kQuadViewWidth, kQuadViewHeight});
    window.AddComponent<engine::RectMask2D>();
    engine::GameObject& pages = Child(engine, "Pages", window);
    Child(engine, "Quadpanel", pages);
    const QuadSlot first = QuadSlotLayout(1, 0);
    MakeAdButtonObject(engine, "Quad_image", pages.transform(), {first.x, first.y},
                       {first.size, first.size});
    const float arrowX = kBackgroundSize.x * 0.5f - kArrowSize * 0.5f - 10.0f;
    PageButton(engine, "Prev", quad, -arrowX, kPrevSprite, &CrossAds::PrevQuadPage);
    PageButton(engine, "Next", quad, arrowX, kNextSprite, &CrossAds::NextQuadPage);
    quad.SetActive(false);
    return quad;
}

}  // namespace

engine::GameObject& MakeAdButtonObject(engine::Engine& engine, std::string name,
                                       engine::Transform& parent, engine::Vec2 localPosition,
                                       engine::Vec2 size, bool framed) {
    engine::GameObject& object = engine::CreateUIObject(engine, std::move(name), &parent);
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, localPosition,
                                                      size);
    object.AddComponent<engine::Image>().SetEnabled(false);  // until its picture arrives
    object.AddComponent<engine::Button>();
    if (framed) {
        AddFrame(engine, object);
    }
    return object;
}

void SetAdPicture(engine::GameObject& button, engine::SpritePtr sprite) {
    auto* image = button.GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    image->SetEnabled(sprite != nullptr);
    for (const char* overlay : {"Frame", "AdMark"}) {
        if (engine::Transform* child = button.transform().Find(overlay)) {
            child->gameObject().SetActive(sprite != nullptr);
        }
    }
    image->sprite = std::move(sprite);
}

void SetAdAction(engine::GameObject& button, std::function<void()> action) {
    if (auto* press = button.GetComponent<engine::Button>()) {
        press->onClick.RemoveAllListeners();
        press->onClick.AddListener(std::move(action));
    }
}

void RegisterAdsSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // A small nine-slice panel stretched to the grid's size keeps the texture small.
    engine::PanelStyle panel;
    panel.width = 200;
    panel.height = 200;
    panel.radius = 48.0f;
    library.Register(kBackgroundSprite, engine::PanelRecipe(panel));
    auto arrow = [](float angle) {
        return [angle] {
            engine::ShapeStyle style;
            style.fill = engine::palette::kButtonBlue;
            style.outlineWidth = 6.0f;
            style.outline = engine::Color::White();
            style.shadow = engine::ShadowStyle{};
            return engine::Arrow(static_cast<int>(kArrowSize), style, angle);
        };
    };
    engine::RegisterPicture(library, kPrevSprite, arrow(180.0f));
    engine::RegisterPicture(library, kNextSprite, arrow(0.0f));
    engine::SpriteOptions frame;
    frame.borders = {24.0f, 24.0f, 24.0f, 24.0f};
    engine::RegisterPicture(library, kFrameSprite, FramePicture, frame);
    engine::RegisterPicture(library, kMarkSprite, MarkPicture);
}

void BuildAdsCanvas(engine::Engine& engine, engine::GameObject& owner) {
    // An overlay canvas without a scaler: one canvas unit is one design pixel, over every game's
    // canvas and pop-ups.
    engine::GameObject& canvas = engine::CreateUIObject(engine, "AdsCanvas", &owner.transform());
    auto& drawn = canvas.AddComponent<engine::Canvas>();
    drawn.sortingOrder = kAdSortingOrder;
    engine::GameObject& panel = engine::CreateUIObject(engine, "Panel", &canvas.transform());
    panel.GetComponent<engine::RectTransform>()->StretchToParent();
    auto& placements = panel.AddComponent<engine::CanvasGroup>();

    // A band in the top-left corner, clear of the games' centre and their bottom bars.
    engine::GameObject& banner = Anchored(engine, "Banner", panel, {-1.0f, 1.0f}, {330.0f, -70.0f});
    MakeAdButtonObject(engine, "Button", banner.transform(), {}, {600.0f, 100.0f});

    engine::GameObject& icon = Anchored(engine, "Icon", panel, {1.0f, 1.0f}, {-110.0f, -110.0f});
    MakeAdButtonObject(engine, "Button", icon.transform(), {}, {160.0f, 160.0f})
        .AddComponent<OurAdsIconAnimation>();

    // The right edge's band, between the icon's corner and the hub's bottom buttons.
    engine::GameObject& column = Anchored(engine, "vertical", panel, {1.0f, 0.0f}, {-80.0f, 0.0f});
    engine::GameObject& row = Anchored(engine, "Horizontal", panel, {0.0f, -1.0f}, {0.0f, 80.0f});
    for (int s = 0; s < kSlotCount; ++s) {
        const float step = kSlotSpacing * static_cast<float>(s - kSlotCount / 2);
        MakeAdButtonObject(engine, std::to_string(s), column.transform(),
                           {0.0f, -kColumnSpacing * static_cast<float>(s - kSlotCount / 2)},
                           {kSlotSize, kSlotSize});
        MakeAdButtonObject(engine, std::to_string(s), row.transform(), {step, 0.0f},
                           {kSlotSize, kSlotSize});
    }
    WatchPlaces(engine, canvas, banner, icon, column, row);
    engine::GameObject& quad = BuildQuad(engine, panel);
    CoverOf(engine).Watch(drawn, placements, *quad.GetComponent<engine::Canvas>(),
                          *quad.GetComponent<engine::CanvasGroup>());
}

}  // namespace CrossAd
