#include "crossad/scenes/ads_canvas_layout.h"

#include "crossad/ad_button.h"
#include "crossad/ad_frame.h"
#include "crossad/ads_canvas.h"
#include "crossad/cross_ads.h"
#include "crossad/our_ads_icon_animation.h"
#include "crossad/quad_layout.h"
#include "platform/core/game_object.h"
#include "platform/render/art_kit.h"

namespace CrossAd {

namespace {

constexpr const char* kBackgroundSprite = "CrossAd/QuadBackground";
constexpr const char* kPrevSprite = "CrossAd/QuadPrev";
constexpr const char* kNextSprite = "CrossAd/QuadNext";
constexpr engine::Vec2 kBackgroundSize{1000.0f, 760.0f};
constexpr float kArrowSize = 110.0f;
constexpr float kSlotSize = 120.0f;
constexpr float kSlotSpacing = 140.0f;
constexpr float kColumnSpacing = 130.0f;

void RegisterSprites() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Shared();
    if (library.Has(kBackgroundSprite)) {
        return;
    }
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

engine::GameObject& Child(engine::Engine& engine, const char* name, engine::GameObject& parent,
                          engine::Vec2 localPosition = {}) {
    engine::GameObject& child = engine.CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

engine::GameObject& Anchored(engine::Engine& engine, const char* name, engine::GameObject& parent,
                             engine::Vec2 anchor, engine::Vec2 offset) {
    engine::GameObject& object = Child(engine, name, parent);
    auto& pin = object.AddComponent<AdAnchor>();
    pin.anchor = anchor;
    pin.offset = offset;
    object.SetActive(false);
    return object;
}

// A page-turn button: a fixed picture whose tap calls the grid operation `operation`.
void PageButton(engine::Engine& engine, const char* name, engine::GameObject& quad, float x,
                const char* sprite, void (CrossAds::*operation)()) {
    engine::GameObject& object = MakeAdButtonObject(engine, name, quad.transform(), {x, 0.0f},
                                                    {kArrowSize, kArrowSize}, nullptr, false);
    auto* button = object.GetComponent<AdButton>();
    button->SetSprite(engine::SpriteLibrary::Shared().Get(sprite));
    engine::Engine* owner = &engine;
    button->onClick = [owner, operation] {
        if (CrossAds* ads = CrossAds::instance(*owner)) {
            (ads->*operation)();
        }
    };
}

void BuildQuad(engine::Engine& engine, engine::GameObject& panel) {
    // Where the template's pop-up bodies sit (20 above the centre): the "more games" pop-up.
    engine::GameObject& quad = Child(engine, "Quad", panel, {0.0f, 20.0f});
    engine::GameObject& background = MakeAdButtonObject(engine, "Background", quad.transform(), {},
                                                        kBackgroundSize, nullptr, false);
    auto* face = background.GetComponent<AdButton>();
    face->SetSprite(engine::SpriteLibrary::Shared().Get(kBackgroundSprite));
    face->tappable = false;
    face->sliced = true;
    face->sortingOrder = -1;

    engine::GameObject& window = Child(engine, "Panel", quad);
    engine::GameObject& pages = Child(engine, "Pages", window);
    Child(engine, "Quadpanel", pages);
    const QuadSlot first = QuadSlotLayout(1, 0);
    MakeAdButtonObject(engine, "Quad_image", pages.transform(), {first.x, first.y},
                       {first.size, first.size}, &window);
    const float arrowX = kBackgroundSize.x * 0.5f - kArrowSize * 0.5f - 10.0f;
    PageButton(engine, "Prev", quad, -arrowX, kPrevSprite, &CrossAds::PrevQuadPage);
    PageButton(engine, "Next", quad, arrowX, kNextSprite, &CrossAds::NextQuadPage);
    quad.SetActive(false);
}

}  // namespace

engine::GameObject& MakeAdButtonObject(engine::Engine& engine, std::string name,
                                       engine::Transform& parent, engine::Vec2 localPosition,
                                       engine::Vec2 size, engine::GameObject* clipArea,
                                       bool framed) {
    engine::GameObject& object = engine.CreateObject(std::move(name), &parent);
    object.transform().SetLocalPosition(localPosition);
    object.SetLayer(engine.layers().Ensure("UI"));
    auto& button = object.AddComponent<AdButton>();
    button.size = size;
    if (clipArea != nullptr) {
        button.clipArea = clipArea;
        button.clipSize = {kQuadViewWidth, kQuadViewHeight};
    }
    if (framed) {
        object.AddComponent<AdFrame>();
    }
    return object;
}

void BuildAdsCanvas(engine::Engine& engine, engine::GameObject& owner) {
    RegisterSprites();
    engine::GameObject& canvas = Child(engine, "AdsCanvas", owner);
    canvas.AddComponent<AdsCanvas>();
    engine::GameObject& panel = Child(engine, "Panel", canvas);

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
    BuildQuad(engine, panel);
}

}  // namespace CrossAd
