// The decoration scene "AquariumDecoration": the player's own tank, the fish and decoration
// catalogues with their coin locks, the footer (home, free coins, trash can, clear) and the
// first-visit tutorial hand. Canvas units of 1920 x 1080; the fish are canvas pictures that
// swim inside "Canvas/MainFishTank/InsideTank".
#include <array>
#include <string>

#include "aquarium/aquarium_template.h"
#include "aquarium/decoration/decoration_manager.h"
#include "aquarium/decoration/decoration_tutorial.h"
#include "aquarium/decoration/fish_drag_script.h"
#include "aquarium/decoration/instantiate_fish_script.h"
#include "aquarium/global_variables.h"
#include "aquarium/lock_script.h"
#include "aquarium/menu_manager.h"
#include "aquarium/object_movement_script.h"
#include "aquarium/scenes/aquarium_art.h"
#include "aquarium/scenes/aquarium_scene_kit.h"
#include "aquarium/scenes/aquarium_scenes.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Aquarium {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

// Measured from the middle of the canvas: the tank spans y from -70 to 490, which leaves 7 units
// between its bottom edge and the top of the fish catalogue at -77.
constexpr Vec2 kTankCentre{-90.0f, 210.0f};
constexpr Vec2 kTankSize{1180.0f, 560.0f};
constexpr float kButtonSize = 160.0f;
// A button of 160 plus a gap of 20. The content widths in BuildAquariumDecorationScene are worked
// out from the same step, so both move together.
constexpr float kButtonStep = 180.0f;
constexpr float kCatalogueWidth = 1480.0f;
// First kind of the middle price band. It and kVideoIndex are used by FishPrice and are also
// copied into the DecorationManager, so the two read the same limits.
constexpr int kCoinsIndex = 8;
constexpr int kVideoIndex = 14;

// The look of one catalogue item. An item's position in kFishLooks or kDecoLooks is its number
// everywhere else: button, price, template or sprite, and the value in the save. Reordering a
// table therefore changes what saved tanks show.
struct FishKind {
    const char* emoji;
    const char* tinted;  // an aquarium sprite path instead of the plain emoji, or null
};
// Bright and easy to tell apart; the cheap ones first.
constexpr FishKind kFishLooks[] = {
    {glyph::kTropicalFish, nullptr},  {glyph::kTropicalFish, "Aquarium/Clownfish"},
    {glyph::kFish, nullptr},          {glyph::kFrog, nullptr},
    {glyph::kBlowfish, nullptr},      {glyph::kTurtle, nullptr},
    {glyph::kCrab, nullptr},          {glyph::kOctopus, nullptr},
    {glyph::kSquid, nullptr},         {glyph::kJellyfish, nullptr},
    {glyph::kShrimp, nullptr},        {glyph::kLobster, nullptr},
    {glyph::kDolphin, nullptr},       {glyph::kSeal, nullptr},
    {glyph::kSpoutingWhale, nullptr}, {glyph::kWhale, nullptr},
    {glyph::kShark, nullptr},         {glyph::kOtter, nullptr},
    {glyph::kPenguin, nullptr},       {glyph::kMerperson, nullptr}};

// Five places of four: castles, plants, treasure, shells, sea things.
constexpr FishKind kDecoLooks[] = {{glyph::kCastle, nullptr},
                                   {glyph::kJapaneseCastle, nullptr},
                                   {glyph::kMoai, nullptr},
                                   {glyph::kSailboat, nullptr},
                                   {glyph::kCoral, nullptr},
                                   {glyph::kPlant, nullptr},
                                   {glyph::kSeedling, nullptr},
                                   {glyph::kTulip, nullptr},
                                   {glyph::kTreasure, "Aquarium/TreasureChest"},
                                   {glyph::kGem, nullptr},
                                   {glyph::kCrown, nullptr},
                                   {glyph::kAmphora, nullptr},
                                   {glyph::kShell, nullptr},
                                   {glyph::kOyster, nullptr},
                                   {glyph::kStar, "Aquarium/Starfish"},
                                   {glyph::kRock, nullptr},
                                   {glyph::kAnchor, nullptr},
                                   {glyph::kDiver, nullptr},
                                   {glyph::kRingBuoy, nullptr},
                                   {glyph::kIsland, nullptr}};
// Centres of the five decoration places, from the middle of InsideTank. Place p takes decorations
// 4p to 4p + 3, so decoration 6 stands at place 1. kPlaceSizes and kGroupColors are read with the
// same index and need an entry for each place.
constexpr Vec2 kPlaces[] = {
    {-400.0f, -140.0f}, {-190.0f, -160.0f}, {10.0f, -155.0f}, {210.0f, -170.0f}, {410.0f, -145.0f}};
constexpr float kPlaceSizes[] = {300.0f, 230.0f, 230.0f, 200.0f, 230.0f};
const Color kGroupColors[] = {palette::kButtonBlue, palette::kButtonGreen, palette::kButtonOrange,
                              palette::kPink, palette::kButtonPurple};

// A sprite path wins over the emoji. `size` matters to the emoji alone; callers ask for 160 for
// buttons and fish and 300 for decorations, the size of the largest place.
engine::SpritePtr PictureOf(engine::Engine& engine, const FishKind& kind, int size) {
    return kind.tinted != nullptr ? AquariumSprite(engine, kind.tinted)
                                  : EmojiSprite(engine, kind.emoji, size);
}

// The one spelling of a fish's template path, "Aquarium/DecorationFish7" for kind 7. Registration,
// the buttons' prefab and the manager's fishPrefabs all go through here, so they cannot drift
// apart.
std::string FishTemplate(int kind) {
    return "Aquarium/DecorationFish" + std::to_string(kind);
}

// The pivot is the middle of the box, so `position` places its centre relative to the anchor. The
// sand, anchored to the tank's bottom at y 60 and 120 tall, fills exactly the lowest 120 units.
GameObject& Box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                Vec2 size) {
    GameObject& box = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    box.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return box;
}

// Takes its size from the parent, so it suits layers that must cover the whole parent whatever its
// size.
GameObject& Stretched(GameObject& parent, const std::string& name) {
    GameObject& box = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    box.GetComponent<engine::RectTransform>()->StretchToParent();
    return box;
}

// Touches pass through unless `rays` is set, which keeps sand, glass and decorations from catching
// the finger meant for a fish. Backgrounds that must fill their box turn preserveAspect off again
// on the returned image.
engine::Image& Picture(GameObject& object, engine::SpritePtr sprite, bool rays = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = rays;
    return image;
}

// Builds one fish in two layers: the root carries position, swimming and dragging, and the child
// "Body" carries the picture and its animation. The rocking and growing thus stay on the child and
// leave the root's transform alone.
void BuildFishTemplate(GameObject& root, int kind) {
    engine::Engine& engine = root.engine();
    root.AddComponent<engine::RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                   {150.0f, 150.0f});
    root.SetTag("Fish");
    GameObject& body = Stretched(root, "Body");
    // The body is the fish's one picture that takes touches; the root, whose FishDragScript
    // handles them, has no image of its own.
    Picture(body, PictureOf(engine, kFishLooks[kind], 160), true);
    // IsHolding alone chooses between the two loops. Each loop ends on the angle it began with, so
    // it repeats without a jump: Swim goes -4, 4, -4 degrees in 0.8 s, Held -12, 12, -12 in 0.3 s
    // at 1.15 times the size.
    body.AddComponent<engine::Animator>(engine::AnimatorController::Builder("DecorationFish")
                                            .Bool("IsHolding")
                                            .State("Swim", 0.8f, true)
                                            .Rotation(0.0f, -4.0f, engine::Ease::InOutSine)
                                            .Rotation(0.4f, 4.0f, engine::Ease::InOutSine)
                                            .Rotation(0.8f, -4.0f)
                                            .State("Held", 0.3f, true)
                                            .Scale(0.0f, 1.15f)
                                            .Rotation(0.0f, -12.0f)
                                            .Rotation(0.15f, 12.0f)
                                            .Rotation(0.3f, -12.0f)
                                            .AnyState("Held")
                                            .If("IsHolding")
                                            .AnyState("Swim")
                                            .IfNot("IsHolding")
                                            .Default("Swim")
                                            .Build());
    auto& swimming = root.AddComponent<ObjectMovementScript>();
    swimming.startSwimmingAtStart = false;
    swimming.borderOffset = 90.0f;
    // Five speeds from 110 to 158, so that neighbouring kinds don't move in step. Kind 7 gives 7 %
    // 5 = 2 and swims at 134.
    swimming.movementSpeed = 110.0f + 12.0f * static_cast<float>(kind % 5);
    swimming.maxAngle = 8.0f;
    auto& drag = root.AddComponent<FishDragScript>();
    // The kind has to be stored on the fish: once in the tank, its own sibling index only tells
    // its place among the tank's children.
    drag.siblingIndex = kind;
}

// Builds the tank from back to front: water, sand, InsideTank, glass. Later children are drawn
// over earlier ones, so this order puts the fish before the sand and behind the glass. It also
// fills the manager's emptySprite, decoPlaceHolders and fishParent.
GameObject& BuildTank(GameObject& canvas, DecorationManager& manager) {
    engine::Engine& engine = canvas.engine();
    GameObject& tank = Box(canvas, "MainFishTank", {0.5f, 0.5f}, kTankCentre, kTankSize);
    Picture(tank, GradientSprite(engine, palette::kWaterLight, palette::kWaterDeep))
        .preserveAspect = false;
    GameObject& sand =
        Box(tank, "Sand", {0.5f, 0.0f}, {0.0f, 60.0f}, {kTankSize.x - 30.0f, 120.0f});
    Picture(sand, GradientSprite(engine, palette::kSand, Color::Hex(0xD9B26F))).preserveAspect =
        false;
    GameObject& inside = Stretched(tank, "InsideTank");
    inside.AddComponent<TankBounds>().size = kTankSize;
    // Must stay the first child of InsideTank. Fish are added after it, so they swim in front of
    // the decorations and start at child 1.
    GameObject& places = Stretched(inside, "DecoPlaces");
    // Set before the loop because each place starts with it. All places share this one sprite, so
    // an empty place can be recognised by comparing sprites.
    manager.emptySprite = AquariumSprite(engine, "Aquarium/EmptyPlace");
    for (int p = 0; p < kDecoPlaces; ++p) {
        GameObject& place = Box(places, "DecoPlace" + std::to_string(p), {0.5f, 0.5f}, kPlaces[p],
                                {kPlaceSizes[p], kPlaceSizes[p]});
        // Appended in place order, so the index in decoPlaceHolders is the place number.
        manager.decoPlaceHolders.emplace_back(&Picture(place, manager.emptySprite));
    }
    GameObject& glass = Stretched(tank, "Glass");
    Picture(glass, AquariumSprite(engine, "Aquarium/Tank")).preserveAspect = false;
    manager.fishParent = &inside;
    return tank;
}

// A lock covering `button`: the fish or decoration still shows through, with a padlock and
// the price in coins.
void AddLock(GameObject& button, int price) {
    engine::Engine& engine = button.engine();
    // Stretched over the button and added as its last child, the lock lies above the icon and
    // takes the tap before the button can. Once it is switched off, the same tap reaches the
    // button.
    GameObject& lock = Stretched(button, "Lock");
    auto& veil = lock.AddComponent<engine::Image>();
    veil.sprite = RoundSprite(engine, Color::Hex(0x23304A));
    // Less than half opaque, so the item for sale stays visible behind the lock.
    veil.color.a = 0.45f;
    auto& own = lock.AddComponent<engine::Button>();
    // The message goes to the lock's own object, where LockScript answers it; the button
    // underneath isn't told about the tap here.
    own.onClick.AddListener(engine::Ref<GameObject>(lock), "CheckForRequirement");
    auto& script = lock.AddComponent<LockScript>();
    script.coinsRequired = price;
    // CoinLock and VideoBadge are two faces of the same lock, kept in separate holders so that
    // each can be switched as a whole.
    GameObject& coinLock = Stretched(lock, "CoinLock");
    AddEmoji(coinLock, "Padlock", glyph::kLock, {45.0f, 45.0f}, 70.0f);
    GameObject& text = AddTitle(coinLock, "Price", std::to_string(price), {28.0f, -45.0f}, 58,
                                palette::kTextLight);
    text.GetComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 70.0f});
    AddEmoji(coinLock, "Coin", glyph::kCoin, {-35.0f, -45.0f}, 62.0f);
    GameObject& video = Stretched(lock, "VideoBadge");
    AddEmoji(video, "Clapper", glyph::kClapper, {0.0f, 0.0f}, 90.0f);
    // Locks start with the coin face, so the video face begins hidden.
    video.SetActive(false);
    AddCoinsNeededBadge(lock, 170.0f);
}

// What BuildCatalogue hands on to the scene builder. The pointers refer to objects that belong to
// the scene, and `bar` is null until BuildScrollBar has run for this row.
struct Catalogue {
    GameObject* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::ScrollBar* bar = nullptr;
    float y = 0.0f;
};

// Height of a row. With kThumbHeight it decides where the bar under the row goes, so changing
// either also moves the bars relative to the next panel.
constexpr float kCatalogueHeight = 170.0f;
constexpr float kThumbHeight = 56.0f;

// The scroll bar under a catalogue: a thin groove and a big orange thumb with a left-right
// arrow, as tall as the bar, that slides the catalogue along.
engine::ScrollBar& BuildScrollBar(GameObject& holder, const std::string& name, float y,
                                  engine::ScrollRect& scroll) {
    engine::Engine& engine = holder.engine();
    GameObject& bar =
        Box(holder, name, {0.5f, 0.5f}, {-200.0f, y}, {kCatalogueWidth - 60.0f, kThumbHeight});
    // Only 26 units high inside a bar of 56, so the groove shows as a thin line behind the much
    // taller thumb.
    GameObject& groove = Box(bar, "Groove", {0.5f, 0.5f}, {}, {kCatalogueWidth - 60.0f, 26.0f});
    auto& line = groove.AddComponent<engine::Image>();
    line.sprite = ButtonSprite(engine, Color::Hex(0xFFFFFF, 0.55f));
    line.type = engine::ImageType::Sliced;
    GameObject& thumb = Stretched(bar, "Thumb");
    auto& face = thumb.AddComponent<engine::Image>();
    face.sprite = ButtonSprite(engine, palette::kButtonOrange);
    face.type = engine::ImageType::Sliced;
    AddEmoji(thumb, "Arrows", "\xE2\x86\x94\xEF\xB8\x8F", {}, 50.0f);
    // Lets the groove, thumb and arrows fade together; the bar is dimmed this way while the
    // tutorial holds the catalogues still.
    bar.AddComponent<engine::CanvasGroup>();
    auto& scrollBar = bar.AddComponent<engine::ScrollBar>();
    // Each bar is tied to the scroll view it was given, so moving one leaves the other row where
    // it is.
    scrollBar.scrollRect = &scroll;
    scrollBar.handleRect = thumb.GetComponent<engine::RectTransform>();
    scrollBar.minimumSize = 0.18f;
    return scrollBar;
}

// Nests panel, ScrollView, Viewport and Content. The viewport cuts off what lies outside the
// panel, and the content, wider than the viewport, slides behind it. `width` must cover all the
// buttons, otherwise the last ones can't be scrolled into view.
Catalogue BuildCatalogue(GameObject& holder, const std::string& name, float y, float width) {
    GameObject& panel =
        Box(holder, name, {0.5f, 0.5f}, {-200.0f, y}, {kCatalogueWidth, kCatalogueHeight});
    auto& back = panel.AddComponent<engine::Image>();
    back.sprite = ButtonSprite(panel.engine(), Color::Hex(0xFFFFFF, 0.35f));
    back.type = engine::ImageType::Sliced;
    // The panel's backdrop leaves touches alone; the clear image on the viewport takes them
    // instead, inside the scroll view.
    back.raycastTarget = false;
    GameObject& view = Stretched(panel, "ScrollView");
    GameObject& viewport = Stretched(view, "Viewport");
    viewport.AddComponent<engine::RectMask2D>();
    // Clear, but it takes the finger: a swipe that starts between two buttons scrolls the row.
    auto& swipeArea = viewport.AddComponent<engine::Image>();
    swipeArea.sprite = ButtonSprite(panel.engine(), Color::Hex(0xFFFFFF, 0.0f));
    swipeArea.color.a = 0.0f;
    GameObject& content = engine::CreateUIObject(panel.engine(), "Content", &viewport.transform());
    auto* rect = content.GetComponent<engine::RectTransform>();
    // Anchored along the left edge from bottom to top: the height follows the viewport, while the
    // size delta below gives the full width. With the pivot on the left, x = 0 shows the start of
    // the row.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetSizeDelta({width, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = rect;
    scroll.viewport = viewport.GetComponent<engine::RectTransform>();
    scroll.vertical = false;
    // The row stops at its ends and can't be pulled past them.
    scroll.movementType = engine::MovementType::Clamped;
    // The bar stays null here because it may only be built once both panels exist.
    return {&content, &scroll, nullptr, y};
}

// Three price bands split at kCoinsIndex and kVideoIndex: kind 7 costs 5, kinds 8 and 13 cost 10,
// kind 14 costs 15.
int FishPrice(int kind) {
    return kind < kCoinsIndex ? 5 : kind < kVideoIndex ? 10 : 15;
}
// The price depends on the position within the group of four, so each place has one item at 5, one
// at 10 and two at 15. Decoration 6 gives 6 % 4 = 2 and costs 15.
int DecoPrice(int deco) {
    const int inGroup = deco % 4;
    return inGroup == 0 ? 5 : inGroup == 1 ? 10 : 15;
}

// Adds the fish buttons as children 0, 1, 2 and so on of `content`. InstantiateFishScript reads
// the kind from that child position, so nothing else may be put in front of or between them.
void BuildFishButtons(GameObject& content, GameObject& tutorial) {
    engine::Engine& engine = content.engine();
    for (int kind = 0; kind < kFishKinds; ++kind) {
        // Centres are measured from the content's left edge: the first lies at 20 + 80 = 100, the
        // second at 280.
        GameObject& button = BuildPictureButton(
            content,
            {.name = "FishButton" + std::to_string(kind),
             .emoji = kFishLooks[kind].emoji,
             .position = {20.0f + kButtonSize / 2 + kButtonStep * static_cast<float>(kind), 0.0f},
             .size = {kButtonSize, kButtonSize},
             .anchor = {0.0f, 0.5f},
             .color = palette::kWaterLight});
        auto& adder = button.AddComponent<InstantiateFishScript>();
        adder.prefab = FishTemplate(kind);
        auto* onClick = &button.GetComponent<engine::Button>()->onClick;
        onClick->AddListener(engine::Ref<GameObject>(button), "InstantiateFishPrefab");
        // The tutorial teaches with the first fish, so this button alone also reports its taps
        // there.
        if (kind == 0) {
            onClick->AddListener(engine::Ref<GameObject>(tutorial), "ButtonClicked");
        }
        // The button is built with the plain emoji; this swaps in the sprite for kinds that have
        // one, such as kind 1.
        if (auto* icon = button.transform().Find("Icon")) {
            icon->gameObject().GetComponent<engine::Image>()->sprite =
                PictureOf(engine, kFishLooks[kind], 160);
        }
        // Comes last so that the lock covers the finished button, icon included.
        AddLock(button, FishPrice(kind));
    }
}

// Adds the decoration buttons in order, four to a place. Unlike a fish button, each passes its
// number straight to the manager's SetDeco.
void BuildDecoButtons(GameObject& content, GameObject& managerObject) {
    engine::Engine& engine = content.engine();
    for (int deco = 0; deco < kDecoPlaces * 4; ++deco) {
        const int group = deco / 4;
        // Each new group is set 40 units further right, which parts the groups visibly: decoration
        // 3 lies at 640 and decoration 4 at 860 instead of 820.
        const float x = 20.0f + kButtonSize / 2 + kButtonStep * static_cast<float>(deco) +
                        40.0f * static_cast<float>(group);
        GameObject& button =
            AddPictureButton(content, "DecoButton" + std::to_string(deco), kDecoLooks[deco].emoji,
                             {x, 0.0f}, {kButtonSize, kButtonSize}, kGroupColors[group],
                             managerObject, "SetDeco", deco, {0.0f, 0.5f});
        if (auto* icon = button.transform().Find("Icon")) {
            icon->gameObject().GetComponent<engine::Image>()->sprite =
                PictureOf(engine, kDecoLooks[deco], 160);
        }
        AddLock(button, DecoPrice(deco));
    }
}

// The trash can's growing and shrinking. FishDragScript plays TrashScaleUp by name, so the state
// must keep it. TrashScaleDown begins at 1.35, where TrashScaleUp ends, so that the can doesn't
// jump between the two.
engine::AnimatorControllerPtr TrashController() {
    return engine::AnimatorController::Builder("Trash")
        .State("Idle", 0.1f)
        .State("TrashScaleUp", 0.2f)
        .Scale(0.0f, 1.0f)
        .Scale(0.2f, 1.35f, engine::Ease::OutBack)
        .State("TrashScaleDown", 0.2f)
        .Scale(0.0f, 1.35f)
        .Scale(0.2f, 1.0f)
        .Default("Idle")
        .Build();
}

// The footer spans the whole canvas but has no image, so it doesn't block the tank or the
// catalogues. Its buttons hang on the screen's edges and corners and stay there when the canvas
// changes width.
void BuildFooter(GameObject& canvas) {
    engine::Engine& engine = canvas.engine();
    GameObject& footer = Stretched(canvas, "Footer");
    GameObject& home = AddPictureButton(footer, "HomeButtonCheck", glyph::kBack, {140.0f, -130.0f},
                                        {220.0f, 200.0f}, palette::kButtonOrange, canvas,
                                        "LoadSceneAndShowTransitionScreen",
                                        std::string(kAquariumMainScene), {0.0f, 1.0f});
    AddPulse(home, 1.3f, 1.06f);
    RequestInterstitialOnHome(home, canvas);
    GameObject& freeCoins =
        AddPictureButton(footer, "FreeCoinsButton", glyph::kGift, {-200.0f, -290.0f},
                         {260.0f, 170.0f}, palette::kGold, canvas, "ShowPopUpMenu",
                         std::string("PopUps/PopUpFreeCoins"), {1.0f, 1.0f});
    AddEmoji(freeCoins, "Coin", glyph::kCoin, {80.0f, -40.0f}, 80.0f);
    // The drag script finds the can as "Canvas/Footer/Trash" and the tutorial gets it as its
    // bucket, so its name and parent are part of the contract.
    GameObject& trash = Box(footer, "Trash", {1.0f, 0.5f}, {-200.0f, 40.0f}, {260.0f, 260.0f});
    Picture(trash, RoundSprite(engine, Color::Hex(0xFFFFFF, 0.4f))).preserveAspect = false;
    AddEmoji(trash, "Can", glyph::kTrash, {0.0f, 0.0f}, 200.0f);
    // Sits on the holder rather than on the can, so the round backdrop grows along with it.
    trash.AddComponent<engine::Animator>(TrashController());
    // The broom empties the whole tank, so it asks first (PopUpClearTank).
    AddPictureButton(footer, "ClearButton", glyph::kBroom, {-200.0f, 150.0f}, {260.0f, 200.0f},
                     palette::kButtonRed, canvas, "ShowPopUpMenu",
                     std::string("PopUps/PopUpClearTank"), {1.0f, 0.0f});
}

// The broom's question without words: the tank crossed out, a tick to empty it, a cross to keep
// it.
void BuildClearTankPopUp(GameObject& canvas, GameObject& managerObject) {
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp =
        BuildPopUp(canvas, {.name = "PopUpClearTank", .panel = palette::kWallBlue}, parts);
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    GameObject& tank = Box(content, "EmptyTank", {0.5f, 0.5f}, {0.0f, 60.0f}, {420.0f, 300.0f});
    Picture(tank, RoundSprite(canvas.engine(), palette::kWater)).preserveAspect = false;
    AddEmoji(tank, "Fish", glyph::kTropicalFish, {-80.0f, 30.0f}, 150.0f);
    AddEmoji(tank, "Castle", glyph::kCastle, {100.0f, -40.0f}, 150.0f);
    AddEmoji(tank, "Cross", glyph::kCross, {0.0f, 0.0f}, 260.0f);
    const std::string path = "PopUps/PopUpClearTank";
    // One tap on the tick does two things: the manager empties the tank, and the listener added
    // below closes the pop-up. The cross only closes it.
    GameObject& yes = AddPopUpButton(popUp, "ButtonYes", glyph::kCheck, managerObject, "ClearTank",
                                     {}, palette::kButtonGreen, parts);
    yes.GetComponent<engine::Button>()->onClick.AddListener(engine::Ref<GameObject>(canvas),
                                                            "ClosePopUpMenu", path);
    AddPopUpButton(popUp, "ButtonNo", glyph::kCross, canvas, "ClosePopUpMenu", path,
                   palette::kButtonRed, parts);
    // The canvas must already carry a MenuManager; the pointer is used unchecked.
    canvas.GetComponent<MenuManager>()->disabledObjects.emplace_back(&popUp);
}

void BuildFreeCoinsPopUp(GameObject& canvas) {
    const TemplateParts& parts = AquariumTemplateParts();
    GameObject& popUp = BuildPopUp(
        canvas, {.name = "PopUpFreeCoins", .emoji = glyph::kCoin, .panel = palette::kGold}, parts);
    // Coins are earned by cleaning the tank: the big sponge takes the child there.
    AddPopUpButton(popUp, "ButtonCleaning", glyph::kSponge, canvas,
                   "LoadSceneAndShowTransitionScreen", std::string(kAquariumCleaningScene),
                   palette::kButtonGreen, parts);
    AddPopUpButton(popUp, "ButtonExit", glyph::kCross, canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpFreeCoins"), palette::kButtonRed, parts);
    canvas.GetComponent<MenuManager>()->disabledObjects.emplace_back(&popUp);
}

// Builds the hand and hands its script back through `out`. The Hand object is there to be moved
// about while the animations scale only its child Finger, so pointing and tapping don't disturb
// each other.
void BuildTutorial(GameObject& canvas, DecorationTutorial*& out) {
    GameObject& holder = Stretched(canvas, "DecorationTutorial");
    GameObject& hand = Box(holder, "Hand", {0.5f, 0.5f}, {}, {170.0f, 170.0f});
    GameObject& finger = Box(hand, "Finger", {0.5f, 0.5f}, {20.0f, -70.0f}, {170.0f, 170.0f});
    Picture(finger, AquariumSprite(canvas.engine(), "Aquarium/Hand"));
    // HandTapping shrinks the finger to 0.8 and back every 0.8 s; HandTapAndDrag holds it at 0.9,
    // as if pressed down. "New State" has no keys and leaves the hand alone.
    holder.AddComponent<engine::Animator>(engine::AnimatorController::Builder("DecorationHand")
                                              .State("New State", 0.1f)
                                              .State("HandTapping", 0.8f, true)
                                              .Child("Hand/Finger")
                                              .Scale(0.0f, 1.0f)
                                              .Scale(0.4f, 0.8f, engine::Ease::InOutSine)
                                              .Scale(0.8f, 1.0f)
                                              .State("HandTapAndDrag", 0.6f, true)
                                              .Child("Hand/Finger")
                                              .Scale(0.0f, 0.9f)
                                              .Default("New State")
                                              .Decorative()
                                              .Build());
    out = &holder.AddComponent<DecorationTutorial>();
}

}  // namespace

// Must run before a fish is added, since the manager and the buttons know fish only by these
// template paths.
void RegisterAquariumTemplates(engine::Engine& engine) {
    for (int kind = 0; kind < kFishKinds; ++kind) {
        // `kind` is captured by value because the builder runs later, when a fish is made and the
        // loop is long over.
        engine.templates().Register(FishTemplate(kind),
                                    [kind](GameObject& root) { BuildFishTemplate(root, kind); });
    }
}

// Puts the scene together. The order counts twice: later canvas children are drawn over earlier
// ones, and several steps need objects made by earlier ones, such as the manager before the tank
// that fills it.
void BuildAquariumDecorationScene(engine::Engine& engine) {
    // The art must be registered before the first AquariumSprite call below asks for it by path.
    RegisterAquariumSprites(engine);
    AddSceneAnalytics(BuildMainCamera(engine, palette::kWaterDeep), true);
    GameObject& canvas = BuildAquariumCanvas(engine);
    GameObject& managerObject = engine.CreateObject("DecorationManager");
    auto& manager = managerObject.AddComponent<DecorationManager>();
    manager.coinsIndex = kCoinsIndex;
    manager.videoIndex = kVideoIndex;
    GameObject& tank = BuildTank(canvas, manager);
    for (int kind = 0; kind < kFishKinds; ++kind) {
        // Pushed in kind order, so the index in fishPrefabs is the kind; decoSprites below is
        // indexed by decoration number in the same way.
        manager.fishPrefabs.push_back(FishTemplate(kind));
    }
    for (const FishKind& deco : kDecoLooks) {
        manager.decoSprites.push_back(PictureOf(engine, deco, 300));
    }

    GameObject& catalogues = Stretched(canvas, "Catalogues");
    Catalogue fish =
        BuildCatalogue(catalogues, "FishPanel", -162.0f, 40.0f + kButtonStep * kFishKinds);
    // Twenty steps, a margin of 40 and 40 more for each of the four gaps between groups make 3800.
    // The last button ends at 3760.
    Catalogue decos =
        BuildCatalogue(catalogues, "DecoPanel", -394.0f, 40.0f + kButtonStep * 20 + 40.0f * 4);
    // After both panels: which panel is the second child decides how its locks open.
    for (Catalogue* catalogue : {&fish, &decos}) {
        const std::string name = catalogue == &fish ? "FishScrollBar" : "DecoScrollBar";
        // Puts the bar 2 units under its row: for the fish -162 - 85 - 28 - 2 = -277. It then ends
        // at -305, just above the decoration panel's top at -309.
        catalogue->bar = &BuildScrollBar(
            catalogues, name, catalogue->y - kCatalogueHeight / 2.0f - kThumbHeight / 2.0f - 2.0f,
            *catalogue->scroll);
    }
    manager.fishButtonsHolder = fish.content;
    manager.decosButtonsHolder = decos.content;

    BuildFooter(canvas);
    AddCoinCounter(canvas);
    DecorationTutorial* tutorial = nullptr;
    // Comes before the fish buttons, because the first of them needs the tutorial object as a
    // listener. Until this call `tutorial` is null.
    BuildTutorial(canvas, tutorial);
    BuildFishButtons(*fish.content, tutorial->gameObject());
    BuildDecoButtons(*decos.content, managerObject);
    // The tutorial works on objects made in earlier steps, so its references are filled in only
    // now; the bucket, for one, needs the footer.
    tutorial->mainTank = RequireChild(tank, "InsideTank");
    tutorial->fishContentHolder = fish.content;
    tutorial->decoContentHolder = decos.content;
    tutorial->fishScrollView = fish.scroll;
    tutorial->decoScrollView = decos.scroll;
    tutorial->fishScrollBar = fish.bar;
    tutorial->decoScrollBar = decos.bar;
    tutorial->bucket = RequireChild(canvas, "Footer/Trash");
    tutorial->handSpeed = 6.0f;
    // The pop-ups come after the tank, catalogues and footer.
    BuildFreeCoinsPopUp(canvas);
    BuildClearTankPopUp(canvas, managerObject);
    FinishAquariumCanvas(canvas);
}

}  // namespace Aquarium
