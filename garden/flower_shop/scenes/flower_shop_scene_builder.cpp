// The flower shop: a customer waits at the left with an order bubble; the child taps the order
// icon to hear the order, builds the arrangement on the mat from the two shelves (baskets and
// wrapping above; flowers, bows and cards below) and hands it over with the big tick. Three
// customers make a level.
#include <cmath>
#include <string>
#include <vector>

#include "garden/back_to_map_on_click.h"
#include "garden/flower_shop/flower_shop_buttons.h"
#include "garden/flower_shop/flower_shop_generate_order.h"
#include "garden/flower_shop/flower_shop_layout.h"
#include "garden/restart_button_on_click.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/gardening_art.h"
#include "garden/timer_script.h"
#include "garden/tutorial_script.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kTick = "\xE2\x9C\x85";          // ✅
constexpr const char* kClock = "\xE2\x8F\xB0";         // ⏰
constexpr const char* kOrder = "\xF0\x9F\x93\x9D";     // 📝
constexpr const char* kCustomer = "\xF0\x9F\x91\xA9";  // 👩
constexpr const char* kHand = "\xF0\x9F\x91\x86";      // 👆
constexpr const char* kSparkle = "\xE2\x9C\xA8";       // ✨
constexpr const char* kShopSign = "\xF0\x9F\x92\x90";  // 💐

constexpr Vec2 kOrderAt{-300.0f, 210.0f};
constexpr Vec2 kMadeAt{330.0f, 200.0f};
// The shelf heights are shared by the planks, the button rows and the tutorial pointer's stops, so
// changing one moves all three together.
constexpr float kTopShelfY = -190.0f;
constexpr float kBottomShelfY = -400.0f;
// Must stay below the column steps used in AddShelves: 255 leaves a gap of 90 between buttons on
// the top shelf, 186 leaves 21 on the bottom one.
constexpr float kElementSize = 165.0f;

// Positions the object's centre relative to `anchor`, by default the middle of the parent. The
// names matter: the game code finds many of these objects by path.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

// Pictures ignore touches unless asked, so decoration lying over a button does not swallow its
// taps. Each call adds an Image, so use it once per object.
engine::Image& Picture(GameObject& object, engine::SpritePtr sprite, bool takesTouches = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = takesTouches;
    image.preserveAspect = true;
    return image;
}

// Position and size are in the unscaled 300 x 300 box; AddArrangement multiplies both by its
// scale.
struct ElementPlace {
    std::string_view name;
    Vec2 position;
    Vec2 size;
};

// Where each element sits in an arrangement of 300 x 300 (wrapping behind, flowers out of it,
// the basket in front with its bow, the cards at its feet). The children keep this order in every
// group of the shop, which the hand-over relies on.
constexpr ElementPlace kElementPlaces[] = {
    {"Canvas", {0.0f, 40.0f}, {230.0f, 230.0f}},  {"Flowers", {0.0f, 80.0f}, {190.0f, 190.0f}},
    {"Basket", {0.0f, -60.0f}, {200.0f, 200.0f}}, {"Ribbon", {0.0f, -50.0f}, {95.0f, 95.0f}},
    {"Card", {-115.0f, -105.0f}, {95.0f, 72.0f}}, {"Card2", {115.0f, -105.0f}, {95.0f, 72.0f}},
};

// An arrangement group "Type1"/"Type2" with its six hidden element images.
GameObject& AddArrangement(GameObject& parent, BasketType type, Vec2 at, float scale) {
    GameObject& group =
        Place(parent, std::string(BasketTypeName(type)), at, {300.0f * scale, 300.0f * scale});
    for (const ElementPlace& element : kElementPlaces) {
        // At the customer's scale of 0.7, "Card" goes from (-115, -105) to (-80.5, -73.5) and from
        // 95 x 72 to 66.5 x 50.4.
        GameObject& slot =
            Place(group, std::string(element.name), element.position * scale, element.size * scale);
        // The slot starts with an Image but no picture; the game code finds that Image through
        // ElementImage and fills it.
        Picture(slot, nullptr);
        slot.SetActive(false);
    }
    return group;
}

// Sets the picture but leaves the slot hidden, unlike ShowElement. The element must be one that
// AddArrangement made, since its Image is used without a null check.
void SetElement(GameObject& group, std::string_view element, engine::SpritePtr sprite) {
    RequireChild(group, element).GetComponent<engine::Image>()->sprite = std::move(sprite);
}

// Two quick pulses of the red cover: alpha rises to 0.7 at 0.1 s, dips to 0.35, returns to 0.7 at
// 0.4 s and is gone by 0.6 s. The trigger works from any state, "Flash" included, so a new one
// during a flash starts it over. "Clear" holds alpha at zero in between.
engine::AnimatorControllerPtr RedFlashController() {
    return engine::AnimatorController::Builder("GardenRedFlash")
        .Trigger("Flash")
        .State("Clear", 0.1f)
        .Alpha(0.0f, 0.0f)
        .State("Flash", 0.6f)
        .Alpha(0.0f, 0.0f)
        .Alpha(0.1f, 0.7f)
        .Alpha(0.3f, 0.35f)
        .Alpha(0.4f, 0.7f)
        .Alpha(0.6f, 0.0f)
        .AnyState("Flash")
        .If("Flash")
        .ToSelf()
        .Transition("Flash", "Clear")
        .ExitTime(1.0f)
        .Default("Clear")
        .Build();
}

// What the building steps pass to one another. The pointers refer to objects in the scene and own
// nothing. `tutorialStops` is filled by AddShelves and read by AddTutorialPointer.
struct Shop {
    GameObject* body = nullptr;
    GameObject* root = nullptr;
    std::vector<PointerStop> tutorialStops;
};

void AddDecor(GameObject& body, engine::Engine& engine) {
    // A striped awning over the shop window, the shop's bunch as its sign.
    GameObject& awning = Place(body, "Awning", {0.0f, 470.0f}, {1920.0f, 140.0f});
    // Twelve stripes of 160 fill the awning's 1920 exactly: the first is centred at -880 and
    // starts at -960, the last is centred at 880 and ends at 960.
    for (int i = 0; i < 12; ++i) {
        GameObject& stripe =
            Place(awning, "Stripe" + std::to_string(i),
                  {-880.0f + 160.0f * static_cast<float>(i), 0.0f}, {160.0f, 140.0f});
        // No sprite is set; the stripe is only a tint, coral for even numbers and white for odd
        // ones.
        Picture(stripe, nullptr).color = i % 2 == 0 ? palette::kCoral : engine::Color::White();
    }
    AddEmoji(body, "Sign", kShopSign, {-560.0f, 440.0f}, 150.0f);
    // The exact float comparison below holds because `y` is a copy of the constant it is compared
    // with. Each plank is centred 90 below its shelf line, so the top one spans -302 to -258 and
    // the buttons, reaching down to -272.5, overlap its upper edge.
    for (float y : {kTopShelfY, kBottomShelfY}) {
        Picture(Place(body, y == kTopShelfY ? "TopPlank" : "BottomPlank", {0.0f, y - 90.0f},
                      {1880.0f, 44.0f}),
                ShopShelfSprite(engine))
            .preserveAspect = false;
    }
}

// Builds the bubble with both order groups, the order icon and the red cover. `timerHolder` must
// already carry its TimerScript, because the icon's handler takes the pointer here.
void AddOrderBubble(Shop& shop, engine::Engine& engine, GameObject& timerHolder) {
    GameObject& order = Place(*shop.body, "Order", kOrderAt, {420.0f, 360.0f});
    Picture(Place(order, "Bubble", {0.0f, 0.0f}, {420.0f, 360.0f}), BubbleSprite(engine));
    // Both groups start switched off as well as their elements; GenerateOrder switches on the one
    // it uses.
    AddArrangement(order, BasketType::Type1, {0.0f, 20.0f}, 0.95f).SetActive(false);
    AddArrangement(order, BasketType::Type2, {0.0f, 20.0f}, 0.95f).SetActive(false);
    // The order the tutorial shows: one of each element, from the first of each shelf.
    GameObject& tutorialOrder = RequireChild(order, "Type1");
    // These pictures stay hidden until GenerateOrder's tutorial branch shows the slots. Later
    // orders of the first kind overwrite them, so they serve only while the tutorial is not
    // passed.
    SetElement(tutorialOrder, "Basket", ShopBasketSprite(engine, BasketType::Type1, 0));
    SetElement(tutorialOrder, "Canvas", ShopCanvasSprite(engine, 0));
    SetElement(tutorialOrder, "Flowers", ShopFlowersSprite(engine, 0));
    SetElement(tutorialOrder, "Ribbon", ShopRibbonSprite(engine, 0));
    SetElement(tutorialOrder, "Card", ShopCardSprite(engine, 0));
    // The second card uses variant 1, so the tutorial order asks for two card variants rather than
    // the same one twice.
    SetElement(tutorialOrder, "Card2", ShopCardSprite(engine, 1));

    GameObject& icon = Place(order, "Icon", {0.0f, 20.0f}, {230.0f, 230.0f});
    auto& face = Picture(icon, ButtonSprite(engine, palette::kButtonOrange), true);
    face.preserveAspect = false;
    AddEmoji(icon, "Picture", kOrder, {-20.0f, 10.0f}, 150.0f);
    // The "3" is only the starting label; UpdateOrderIcon finds this object by the name "Text" and
    // writes the real count.
    AddGardenText(icon, "Text", "3", {70.0f, -60.0f}, {100.0f, 100.0f}, 80);
    icon.AddComponent<OrderIconOnClick>().timerScript = timerHolder.GetComponent<TimerScript>();
    // The button calls its listener by name, so "OnClick" must match what the handler on the same
    // object answers to. A misspelling would still compile.
    icon.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(&icon),
                                                            "OnClick");
    AddPulse(icon, 1.0f, 1.08f);

    // Added after the icon so that it lies over the whole bubble. It takes no touches, so the icon
    // beneath can still be tapped, and its alpha starts at zero so that nothing shows before the
    // first flash.
    GameObject& cover = Place(order, "RedCover", {0.0f, 0.0f}, {420.0f, 360.0f});
    Picture(cover, RedCoverSprite(engine)).color.a = 0.0f;
    cover.AddComponent<engine::Animator>(RedFlashController());
}

void AddWorkbench(Shop& shop, engine::Engine& engine) {
    GameObject& made = Place(*shop.body, "Made", kMadeAt, {380.0f, 380.0f});
    Picture(Place(made, "Mat", {0.0f, -20.0f}, {400.0f, 400.0f}),
            RoundSprite(engine, palette::kCream));
    // These groups stay switched on, unlike those in the bubble: ChangeBasketOfCreation and
    // ResetCreation show and hide only the elements inside them.
    AddArrangement(made, BasketType::Type1, {0.0f, 0.0f}, 1.1f);
    AddArrangement(made, BasketType::Type2, {0.0f, 0.0f}, 1.1f);

    GameObject& check = Place(*shop.body, "CheckButton", {760.0f, 200.0f}, {260.0f, 240.0f});
    auto& face = Picture(check, ButtonSprite(engine, palette::kButtonGreen), true);
    face.preserveAspect = false;
    AddEmoji(check, "Icon", kTick, {0.0f, 6.0f}, 170.0f);
    check.AddComponent<FlowerShopCheckButtonClick>();
    check.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(&check),
                                                             "OnClick");
    AddPulse(check, 0.8f, 1.1f);
    // Hidden until CheckIfCreationDone finds the arrangement complete, so the child cannot hand
    // over an unfinished one.
    check.SetActive(false);

    GameObject& sparkles = Place(*shop.body, "Sparkles", kMadeAt, {500.0f, 500.0f});
    for (int i = 0; i < 6; ++i) {
        // 1.0472 is 60 degrees in radians, so six sparkles close a ring of radius 220 around the
        // arrangement. Number 1, for example, sits at about (110, 190.5).
        const float angle = static_cast<float>(i) * 1.0472f;
        AddEmoji(sparkles, "Sparkle" + std::to_string(i), kSparkle,
                 {220.0f * std::cos(angle), 220.0f * std::sin(angle)}, 110.0f);
    }
    // The trigger name must stay the same as the one CheckIfCreationDone sets on "Sparkles".
    sparkles.AddComponent<engine::Animator>(SparklesController("SparkleFlowerShop"));
}

// One element button of a shelf: its picture is the element it adds.
template <class T>
T& AddElementButton(GameObject& shelf, const std::string& name, float x, engine::SpritePtr sprite) {
    // The y is 0 because the shelf object already sits at the shelf's height. The handler is
    // returned so that the caller can set the fields that differ between element kinds.
    GameObject& button = Place(shelf, name, {x, 0.0f}, {kElementSize, kElementSize});
    Picture(button, std::move(sprite), true);
    T& handler = button.AddComponent<T>();
    button.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(&button),
                                                              "OnClick");
    return handler;
}

// Spreads `count` columns evenly around x = 0. Four columns 186 apart land at -279, -93, 93 and
// 279; an odd count puts its middle column at 0.
float Column(int index, int count, float spacing) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
}

// Fills both shelves and, in the same loops, the generator's lists. Each sprite handle goes both
// to the button and to the list, which keeps orders buildable from the shelves and lets
// GameManager compare handles. A new variant must therefore be added to both.
void AddShelves(Shop& shop, engine::Engine& engine, FlowerShopGenerateOrder& generator) {
    GameObject& top = Place(*shop.body, "ShelfTop", {0.0f, kTopShelfY}, {1920.0f, 190.0f});
    GameObject& bottom = Place(*shop.body, "ShelfBottom", {0.0f, kBottomShelfY}, {1920.0f, 190.0f});
    // A stop is given in the body's coordinates. Both shelves are centred at x = 0, so a button's
    // x on its shelf can be used unchanged.
    const auto stop = [&shop](const char* trigger, float shelfY, float x) {
        shop.tutorialStops.push_back({trigger, {x, shelfY}});
    };

    // Must equal the number of buttons the two loops below place on the top shelf, or the row is
    // no longer centred.
    const int topCount = 2 * kShopBasketsPerKind + kShopCanvases;
    // Runs on through the baskets of both kinds and the wrappings, so the three sets form one row.
    int column = 0;
    for (BasketType type : {BasketType::Type1, BasketType::Type2}) {
        for (int v = 0; v < kShopBasketsPerKind; ++v) {
            engine::SpritePtr sprite = ShopBasketSprite(engine, type, v);
            (type == BasketType::Type1 ? generator.type1Baskets : generator.type2Baskets)
                .push_back(sprite);
            const float x = Column(column++, topCount, 255.0f);
            AddElementButton<FlowerShopBasketOnClick>(
                top, "Basket" + std::string(BasketTypeName(type)) + "_" + std::to_string(v), x,
                sprite)
                .basketType = type;
            // Only the first basket of the first kind gets a stop, since the tutorial order uses
            // that basket. GenerateOrder starts the pointer with the same word, "basket".
            if (type == BasketType::Type1 && v == 0) {
                stop("basket", kTopShelfY, x);
            }
        }
    }
    for (int v = 0; v < kShopCanvases; ++v) {
        engine::SpritePtr sprite = ShopCanvasSprite(engine, v);
        generator.canvases.push_back(sprite);
        const float x = Column(column++, topCount, 255.0f);
        AddElementButton<FlowerShopCanvasOnClick>(top, "Canvas" + std::to_string(v), x, sprite)
            .canvas = sprite;
        if (v == 0) {
            stop("canvas", kTopShelfY, x);
        }
    }

    const int bottomCount = kShopFlowers + kShopRibbons + kShopCards;
    // The bottom shelf is a row of its own, so counting starts again from zero.
    column = 0;
    for (int v = 0; v < kShopFlowers; ++v) {
        engine::SpritePtr sprite = ShopFlowersSprite(engine, v);
        generator.flowers.push_back(sprite);
        const float x = Column(column++, bottomCount, 186.0f);
        AddElementButton<FlowerShopFlowersOnClick>(bottom, "Flowers" + std::to_string(v), x,
                                                   sprite);
        if (v == 0) {
            stop("flowers", kBottomShelfY, x);
        }
    }
    for (int v = 0; v < kShopRibbons; ++v) {
        engine::SpritePtr sprite = ShopRibbonSprite(engine, v);
        generator.ribbons.push_back(sprite);
        const float x = Column(column++, bottomCount, 186.0f);
        AddElementButton<FlowerShopRibbonOnClick>(bottom, "Ribbon" + std::to_string(v), x, sprite)
            .ribbonSprite = sprite;
        if (v == 0) {
            stop("ribbon", kBottomShelfY, x);
        }
    }
    for (int v = 0; v < kShopCards; ++v) {
        engine::SpritePtr sprite = ShopCardSprite(engine, v);
        generator.cards.push_back(sprite);
        const float x = Column(column++, bottomCount, 186.0f);
        AddElementButton<FlowerShopCardOnClick>(bottom, "Card" + std::to_string(v), x, sprite);
        if (v == 0) {
            stop("card", kBottomShelfY, x);
        }
    }
}

// `customer` must have a child named "Basket"; the hand-over reaches these groups through it. They
// stay empty until CheckButtonClick copies the finished pieces in.
void AddCustomerBasket(GameObject& customer) {
    GameObject& basket = RequireChild(customer, "Basket");
    AddArrangement(basket, BasketType::Type1, {0.0f, 0.0f}, 0.7f);
    AddArrangement(basket, BasketType::Type2, {0.0f, 0.0f}, 0.7f);
}

// Must run after AddShelves: the animator is built from the stops recorded there, and would have
// none before. GameManager and the generator find this object by the name "Tutorial" to stop and
// start it.
void AddTutorialPointer(Shop& shop, engine::Engine& engine) {
    GameObject& tutorial = Place(*shop.body, "Tutorial", {0.0f, 0.0f}, {150.0f, 150.0f});
    Picture(tutorial, GardenEmoji(engine, kHand, 192));
    tutorial.AddComponent<engine::Animator>(TutorialPointerController(shop.tutorialStops));
    tutorial.AddComponent<TutorialScript>();
}

// Anchored to the top middle of the canvas, so -90 measures down from the top edge and the
// 150-high box covers 15 to 165 below it. It hangs on the canvas, not on the shop's body, and its
// text starts empty.
void AddTimer(GameObject& canvas) {
    GameObject& clock = Place(canvas, "Timer", {0.0f, -90.0f}, {420.0f, 150.0f}, {0.5f, 1.0f});
    clock.SetTag("Timer");
    AddGardenText(clock, "TimerText", "", {50.0f, 0.0f}, {300.0f, 130.0f}, 90);
    AddEmoji(clock, "Clock", kClock, {-150.0f, 0.0f}, 120.0f);
}

}  // namespace

// Builds the scene from back to front. The order of the steps matters: the timer script must exist
// before the order bubble takes its pointer, the generator before the shelves fill its lists, and
// the shelves before the tutorial pointer reads their stops.
void BuildGardenFlowerShopScene(engine::Engine& engine) {
    GardenScene scene = BuildGardenSceneBase(engine, {palette::kWallPink, palette::kWallYellow});
    GameObject& canvas = *scene.canvas;
    Shop shop;
    shop.root = &Place(canvas, "FlowerShop", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    shop.root->AddComponent<TimerScript>();
    auto& generator = shop.root->AddComponent<FlowerShopGenerateOrder>();
    // Together with "FlowerShop" above, these names form the path in `kFlowerShopBody`. Changing
    // one without the other makes FlowerShopBody return null, and the shop's operations then find
    // nothing.
    shop.body = &Place(Place(*shop.root, "AnimationHolder", {0.0f, 0.0f}, {1920.0f, 1080.0f}),
                       "Body", {0.0f, 0.0f}, {1920.0f, 1080.0f});

    AddDecor(*shop.body, engine);
    AddCustomerBasket(BuildCustomer(*shop.body, kCustomer, -720.0f, 150.0f));
    AddOrderBubble(shop, engine, *shop.root);
    AddWorkbench(shop, engine);
    AddShelves(shop, engine, generator);
    AddTutorialPointer(shop, engine);
    AddTimer(canvas);

    const LevelHandlers handlers = AddLevelCornerButtons(canvas);
    GameObject& toMap = handlers.toMap;
    GameObject& restart = handlers.restart;
    BuildLevelPopUps(scene, toMap, restart);
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
