#include "garden/scenes/gardening_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "garden/scenes/garden_art.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::Picture;
using engine::Rgba8;

constexpr const char* kBasket = "\xF0\x9F\xA7\xBA";  // 🧺
constexpr const char* kBucket = "\xF0\x9F\xAA\xA3";  // 🪣
constexpr const char* kBow = "\xF0\x9F\x8E\x80";     // 🎀
constexpr const char* kFlowerKinds[kShopFlowers] = {
    "\xF0\x9F\x8C\xB9", "\xF0\x9F\x8C\xB7", "\xF0\x9F\x8C\xBB", "\xF0\x9F\x8C\xBC"};  // 🌹🌷🌻🌼
constexpr const char* kCardPictures[kShopCards] = {"\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\xAD\x90",
                                                   "\xF0\x9F\x98\x8A"};  // ❤️⭐😊
constexpr engine::Color kCardColours[kShopCards] = {palette::kPink, palette::kLemon,
                                                    palette::kWaterLight};
constexpr engine::Color kPaperColours[kShopCanvases] = {palette::kPink, palette::kWaterLight,
                                                        palette::kLemon};
constexpr engine::Color kBowColours[kShopRibbons] = {palette::kButtonRed, palette::kButtonBlue,
                                                     palette::kGold};
constexpr const char* kSmile = "\xF0\x9F\x99\x82";  // 🙂
constexpr const char* kWait = "\xF0\x9F\x98\x90";   // 😐
constexpr const char* kHappy = "\xF0\x9F\x98\x84";  // 😄
constexpr const char* kCross = "\xF0\x9F\x98\xA0";  // 😠
constexpr float kWalkOff = -1100.0f;                // canvas units to the left, off the scene

engine::SpritePtr Lazy(engine::Engine& engine, const std::string& path,
                       std::function<Picture()> make) {
    engine::SpriteLibrary& library = GardenSprites(engine);
    if (!library.Has(path)) {
        library.Register(path, engine::PictureRecipe(std::move(make)));
    }
    return library.Get(path);
}

int Wrap(int variant, int count) {
    return ((variant % count) + count) % count;
}

Picture Emoji(const std::string& utf8, int size, std::optional<engine::Color> tint = {}) {
    engine::EmojiStyle style;
    style.outline = static_cast<float>(size) / 28.0f;
    if (tint) {
        style.tint = *tint;
        style.tintMode = engine::TintMode::kRecolour;
    }
    return engine::EmojiPicture(utf8, size, style);
}

// A cone of paper, wide at the top, with soft diagonal stripes and a white rim.
Picture PaperCone(engine::Color colour) {
    constexpr int kSize = 256;
    Picture cone(kSize, kSize);
    const Rgba8 light = Rgba8::From(colour);
    const Rgba8 stripe = Rgba8::From(engine::Color::Lerp(colour, engine::Color::White(), 0.45f));
    const Rgba8 rim = Rgba8::From(engine::Color::White());
    for (int y = 0; y < kSize; ++y) {
        const float v = static_cast<float>(y) / kSize;  // 0 at the top
        const float half = 124.0f * (1.0f - v) + 6.0f;
        for (int x = 0; x < kSize; ++x) {
            const float dx = std::fabs(static_cast<float>(x) - kSize / 2.0f);
            if (dx > half) {
                continue;
            }
            const bool edge = half - dx < 7.0f || y < 7;
            const bool striped = ((x + y) / 22) % 2 == 0;
            cone.Set(x, y, edge ? rim : (striped ? stripe : light));
        }
    }
    return cone;
}

Picture Bunch(const std::string& flower, std::optional<engine::Color> tint = {}) {
    Picture bunch(256, 256);
    const Picture one = Emoji(flower, 150, tint);
    engine::DrawFitted(bunch, one, 70.0f, 110.0f, 130);
    engine::DrawFitted(bunch, one, 186.0f, 110.0f, 130);
    engine::DrawFitted(bunch, one, 128.0f, 80.0f, 150);
    return bunch;
}

Picture Card(engine::Color colour, const std::string& picture) {
    engine::RoundedRectStyle style;
    style.width = 200;
    style.height = 150;
    style.radius = 22.0f;
    style.fill = engine::Color::White();
    style.fillBottom = colour;
    style.outlineWidth = 6.0f;
    style.outline = palette::kPanelBorder;
    Picture card = engine::RoundedRect(style);
    engine::DrawFitted(card, Emoji(picture, 110), 100.0f, 75.0f, 100);
    return card;
}

}  // namespace

engine::SpritePtr ShopBasketSprite(engine::Engine& engine, BasketType type, int variant) {
    const int v = Wrap(variant, kShopBasketsPerKind);
    const bool wicker = type == BasketType::Type1;
    return Lazy(
        engine,
        "Garden/ShopBasket" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(v),
        [wicker, v] {
            if (v == 0) {
                return Emoji(wicker ? kBasket : kBucket, 256);
            }
            return Emoji(wicker ? kBasket : kBucket, 256,
                         wicker ? palette::kLilac : palette::kButtonRed);
        });
}

engine::SpritePtr ShopCanvasSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopCanvases);
    return Lazy(engine, "Garden/ShopPaper" + std::to_string(v),
                [v] { return PaperCone(kPaperColours[v]); });
}

engine::SpritePtr ShopFlowersSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopFlowers);
    return Lazy(engine, "Garden/ShopFlowers" + std::to_string(v), [v] {
        // The daisies are purple, so no two bunches share a colour.
        return v == 3 ? Bunch(kFlowerKinds[v], palette::kLilac) : Bunch(kFlowerKinds[v]);
    });
}

engine::SpritePtr ShopRibbonSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopRibbons);
    return Lazy(engine, "Garden/ShopBow" + std::to_string(v),
                [v] { return v == 0 ? Emoji(kBow, 256) : Emoji(kBow, 256, kBowColours[v]); });
}

engine::SpritePtr ShopCardSprite(engine::Engine& engine, int variant) {
    const int v = Wrap(variant, kShopCards);
    return Lazy(engine, "Garden/ShopCard" + std::to_string(v),
                [v] { return Card(kCardColours[v], kCardPictures[v]); });
}

engine::SpritePtr ShopShelfSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/ShopShelf", [] {
        engine::RoundedRectStyle style;
        style.width = 512;
        style.height = 64;
        style.radius = 16.0f;
        style.fill = palette::kWoodLight;
        style.fillBottom = palette::kWoodDark;
        style.outlineWidth = 4.0f;
        style.outline = palette::kWoodDark;
        return engine::RoundedRect(style);
    });
}

engine::SpritePtr BubbleSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/Bubble", [] {
        engine::ShapeStyle style;
        style.fill = engine::Color::White();
        style.fillBottom = palette::kCream;
        style.outlineWidth = 8.0f;
        style.outline = palette::kPanelBorder;
        Picture bubble = engine::Ellipse(420, 360, style);
        // The tail points down-left, at the customer.
        for (int y = 300; y < 360; ++y) {
            const int width = (360 - y) / 2;
            for (int x = 60; x < 60 + width; ++x) {
                bubble.Set(x + (y - 300), y, Rgba8::From(palette::kCream));
            }
        }
        return bubble;
    });
}

engine::SpritePtr RedCoverSprite(engine::Engine& engine) {
    return Lazy(engine, "Garden/RedCover", [] {
        engine::ShapeStyle style;
        style.fill = palette::kButtonRed;
        return engine::Ellipse(420, 360, style);
    });
}

engine::AnimatorControllerPtr CustomerController(engine::Engine& engine) {
    const auto mood = [&engine](const char* face) { return GardenEmoji(engine, face, 128); };
    return engine::AnimatorController::Builder("GardenCustomer")
        .State("CharacterIdle", 6.0f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kSmile))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Scale(0.0f, 1.0f)
        .Scale(1.5f, 1.04f)
        .Scale(3.0f, 1.0f)
        .Scale(4.5f, 1.04f)
        .Scale(6.0f, 1.0f)
        .State("CharacterWaiting", 3.0f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kWait))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Rotation(0.0f, 0.0f)
        .Rotation(0.75f, -4.0f)
        .Rotation(2.25f, 4.0f)
        .Rotation(3.0f, 0.0f)
        .State("CharacterHappyDeparting", 1.8f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kHappy))
        .Child("Basket")
        .Active(0.0f, true)
        .Self()
        .Relative()
        .Position(0.0f, {0.0f, 0.0f})
        .Position(0.3f, {0.0f, 40.0f}, engine::Ease::OutQuad)
        .Position(0.5f, {0.0f, 0.0f})
        .Position(1.8f, {kWalkOff, 0.0f}, engine::Ease::InQuad)
        .State("CharacterMadDeparting", 1.8f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kCross))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Rotation(0.0f, 0.0f)
        .Rotation(0.15f, -10.0f)
        .Rotation(0.3f, 10.0f)
        .Rotation(0.45f, -10.0f)
        .Rotation(0.6f, 0.0f)
        .Position(0.0f, {0.0f, 0.0f})
        .Position(0.7f, {0.0f, 0.0f})
        .Position(1.8f, {kWalkOff, 0.0f}, engine::Ease::InQuad)
        .State("CharacterArriving", 1.4f)
        .Child("Mood")
        .SpriteKey(0.0f, mood(kSmile))
        .Child("Basket")
        .Active(0.0f, false)
        .Self()
        .Relative()
        .Position(0.0f, {kWalkOff, 0.0f})
        .Position(1.4f, {0.0f, 0.0f}, engine::Ease::OutQuad)
        .Transition("CharacterIdle", "CharacterWaiting")
        .ExitTime(1.0f)
        .Transition("CharacterWaiting", "CharacterIdle")
        .ExitTime(1.0f)
        .Transition("CharacterHappyDeparting", "CharacterArriving")
        .ExitTime(1.0f)
        .Transition("CharacterMadDeparting", "CharacterArriving")
        .ExitTime(1.0f)
        .Transition("CharacterArriving", "CharacterIdle")
        .ExitTime(1.0f)
        .Default("CharacterIdle")
        .Build();
}

engine::GameObject& BuildCustomer(engine::GameObject& parent, const std::string& person, float x,
                                  float y) {
    engine::Engine& engine = parent.engine();
    auto place = [&engine](engine::GameObject& under, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size) -> engine::GameObject& {
        engine::GameObject& object = engine::CreateUIObject(engine, name, &under.transform());
        object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return object;
    };
    auto picture = [](engine::GameObject& object, engine::SpritePtr sprite) {
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = std::move(sprite);
        image.raycastTarget = false;
        image.preserveAspect = true;
    };
    engine::GameObject& holder = place(parent, "CharacterHolder", {x, y}, {360.0f, 420.0f});
    engine::GameObject& animated = place(holder, "AnimationHolder", {0.0f, 0.0f}, {360.0f, 420.0f});
    picture(place(animated, "Person", {0.0f, 20.0f}, {330.0f, 330.0f}),
            GardenEmoji(engine, person, 256));
    picture(place(animated, "Mood", {130.0f, 170.0f}, {130.0f, 130.0f}),
            GardenEmoji(engine, kSmile, 128));
    place(animated, "Basket", {110.0f, -130.0f}, {220.0f, 220.0f});
    animated.AddComponent<engine::Animator>(CustomerController(engine));
    return animated;
}

engine::AnimatorControllerPtr SparklesController(const std::string& trigger) {
    return engine::AnimatorController::Builder("GardenSparkles")
        .Trigger(trigger)
        .State("Idle", 0.1f)
        .Scale(0.0f, 0.0f)
        .State(trigger, 1.0f)
        .Scale(0.0f, 0.2f)
        .Scale(0.3f, 1.2f, engine::Ease::OutQuad)
        .Scale(0.8f, 1.3f)
        .Scale(1.0f, 0.0f)
        .Rotation(0.0f, 0.0f)
        .Rotation(1.0f, 30.0f)
        .AnyState(trigger)
        .If(trigger)
        .ToSelf()
        .Transition(trigger, "Idle")
        .ExitTime(1.0f)
        .Default("Idle")
        .Build();
}

engine::AnimatorControllerPtr TutorialPointerController(const std::vector<PointerStop>& stops) {
    engine::AnimatorController::Builder builder("GardenTutorialPointer");
    builder.Trigger("none").State("Hidden", 0.1f).Scale(0.0f, 0.0f);
    for (const PointerStop& stop : stops) {
        builder.Trigger(stop.trigger);
        const engine::Vec2 above{stop.point.x + 40.0f, stop.point.y - 60.0f};
        const engine::Vec2 pressed{stop.point.x + 30.0f, stop.point.y - 30.0f};
        builder.State("Point_" + stop.trigger, 1.0f, true)
            .Scale(0.0f, 1.0f)
            .Position(0.0f, above)
            .Position(0.4f, pressed, engine::Ease::InOutQuad)
            .Position(1.0f, above, engine::Ease::InOutQuad);
    }
    for (const PointerStop& stop : stops) {
        builder.AnyState("Point_" + stop.trigger).If(stop.trigger).ToSelf();
    }
    builder.AnyState("Hidden").If("none").ToSelf();
    return builder.Default("Hidden").Build();
}

}  // namespace CleaningGarden
