#include "crossad/scenes/ads_canvas_layout.h"

#include <algorithm>

#include "crossad/cross_ads.h"
#include "crossad/our_ads_icon_animation.h"
#include "crossad/quad_layout.h"
#include "platform/core/game_object.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace CrossAd {

namespace {

constexpr const char* kBackgroundSprite = "CrossAd/QuadBackground";
constexpr const char* kPrevSprite = "CrossAd/QuadPrev";
constexpr const char* kNextSprite = "CrossAd/QuadNext";
constexpr engine::Vec2 kBackgroundSize{1000.0f, 760.0f};
constexpr float kArrowSize = 110.0f;
constexpr float kSlotSize = 120.0f;
constexpr float kSlotSpacing = 140.0f;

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

// A page-turn button: a fixed picture whose tap calls the grid operation `operation`.
void PageButton(engine::Engine& engine, const char* name, engine::GameObject& quad, float x,
                const char* sprite, void (CrossAds::*operation)()) {
    engine::GameObject& object =
        MakeAdButtonObject(engine, name, quad.transform(), {x, 0.0f}, {kArrowSize, kArrowSize});
    SetAdPicture(object, engine::SpriteLibrary::Of(engine).Get(sprite));
    engine::Engine* owner = &engine;
    SetAdAction(object, [owner, operation] {
        if (CrossAds* ads = CrossAds::instance(*owner)) {
            (ads->*operation)();
        }
    });
}

void BuildQuad(engine::Engine& engine, engine::GameObject& panel) {
    engine::GameObject& quad = Child(engine, "Quad", panel, {0.0f, -20.0f});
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
}

}  // namespace

engine::GameObject& MakeAdButtonObject(engine::Engine& engine, std::string name,
                                       engine::Transform& parent, engine::Vec2 localPosition,
                                       engine::Vec2 size) {
    engine::GameObject& object = engine::CreateUIObject(engine, std::move(name), &parent);
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, localPosition,
                                                      size);
    object.AddComponent<engine::Image>().SetEnabled(false);  // until its picture arrives
    object.AddComponent<engine::Button>();
    return object;
}

void SetAdPicture(engine::GameObject& button, engine::SpritePtr sprite) {
    auto* image = button.GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    image->SetEnabled(sprite != nullptr);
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
}

void BuildAdsCanvas(engine::Engine& engine, engine::GameObject& owner) {
    // An overlay canvas without a scaler: one canvas unit is one design pixel, over every game's
    // canvas and pop-ups.
    engine::GameObject& canvas = engine::CreateUIObject(engine, "AdsCanvas", &owner.transform());
    canvas.AddComponent<engine::Canvas>().sortingOrder = kAdSortingOrder;
    engine::GameObject& panel = engine::CreateUIObject(engine, "Panel", &canvas.transform());
    panel.GetComponent<engine::RectTransform>()->StretchToParent();

    // A band in the top-left corner, clear of the games' centre and their bottom bars.
    engine::GameObject& banner = Anchored(engine, "Banner", panel, {-1.0f, 1.0f}, {330.0f, -70.0f});
    MakeAdButtonObject(engine, "Button", banner.transform(), {}, {600.0f, 100.0f});

    engine::GameObject& icon = Anchored(engine, "Icon", panel, {1.0f, 1.0f}, {-110.0f, -110.0f});
    MakeAdButtonObject(engine, "Button", icon.transform(), {}, {160.0f, 160.0f})
        .AddComponent<OurAdsIconAnimation>();

    engine::GameObject& column =
        Anchored(engine, "vertical", panel, {1.0f, 0.0f}, {-80.0f, -40.0f});
    engine::GameObject& row = Anchored(engine, "Horizontal", panel, {0.0f, -1.0f}, {0.0f, 80.0f});
    for (int s = 0; s < kSlotCount; ++s) {
        const float step = kSlotSpacing * static_cast<float>(s - kSlotCount / 2);
        MakeAdButtonObject(engine, std::to_string(s), column.transform(), {0.0f, -step},
                           {kSlotSize, kSlotSize});
        MakeAdButtonObject(engine, std::to_string(s), row.transform(), {step, 0.0f},
                           {kSlotSize, kSlotSize});
    }
    BuildQuad(engine, panel);
}

}  // namespace CrossAd
