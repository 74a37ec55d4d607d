/*
 * Builds the bathing scene as a tree of objects under one canvas and hands the moving parts to the
 * Minigame2 component on the camera through its Ref fields. Siblings draw in the order they are
 * created, so the order of the calls is also the depth order, from the tub's back over baby and
 * water to the tub's front. Small helpers make the recurring pieces: a tool with its animated
 * picture, a collider area for that tool, and a set of drops. The hints come near the end, since
 * they point at objects made before them.
 */
#include "babysitter/bathing/scenes/minigame2_scene.h"

#include <string>
#include <vector>

#include "babysitter/animation_events.h"
#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/bathing/bubbles_list_holder.h"
#include "babysitter/bathing/cleaning_tool.h"
#include "babysitter/bathing/float_in_water.h"
#include "babysitter/bathing/minigame2.h"
#include "babysitter/bathing/scenes/bathing_art.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_pieces.h"
#include "babysitter/tutorial.h"
#include "kit/analytics_game_launch_counter.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kShowerEmoji = "\xF0\x9F\x9A\xBF";  // 🚿
constexpr const char* kSoapEmoji = "\xF0\x9F\xA7\xBC";    // 🧼
constexpr const char* kBottleEmoji = "\xF0\x9F\xA7\xB4";  // 🧴
constexpr const char* kDropEmoji = "\xF0\x9F\x92\xA7";    // 💧
// The bath toys of the top menu, "M05_01" to "M05_08".
constexpr const char* kToyEmojis[] = {
    "\xF0\x9F\xA6\x86",  // 🦆
    "\xF0\x9F\x90\xB3",  // 🐳
    "\xF0\x9F\x90\x99",  // 🐙
    "\xF0\x9F\x90\xA0",  // 🐠
    "\xF0\x9F\x90\xA2",  // 🐢
    "\xE2\x9B\xB5",      // ⛵
    "\xF0\x9F\x90\xB8",  // 🐸
    "\xF0\x9F\x90\xA7",  // 🐧
};

constexpr Vec2 kTubAt{-40.0f, -330.0f};
constexpr Vec2 kBabyAt{-40.0f, -60.0f};
constexpr float kBabyScale = 0.65f;
// Taken as picture centres, the full water (170 high) spans -310 to -140, while the tub front (260
// high at -330) reaches up to -200, so 60 units show above its rim. At kWaterLow the water's top
// is at -280, hidden behind the front.
constexpr Vec2 kWaterFull{-40.0f, -225.0f};
constexpr Vec2 kWaterLow{-40.0f, -365.0f};
// Eight toys take 1440 of the 1480 units that BuildToyMenu reckons with. A step above 185 or a
// ninth toy would make the inset there negative.
constexpr float kToySpacing = 180.0f;
constexpr float kDropBelowMenu = 2.5f;
constexpr int kRainDrops = 6;

// The four tools by number (also their physics layers "Tool" + number + "Interact").
constexpr int kSoapNo = 1;
constexpr int kShampooNo = 2;
constexpr int kPlugNo = 3;
constexpr int kTowelNo = 4;

// A collider area on the layer a tool looks for.
GameObject& ToolArea(GameObject& parent, const std::string& name, int toolNo, Vec2 at, Vec2 size) {
    GameObject& area = PlaceUI(parent, name, at, size);
    // Shampoo, number 2, gives "Tool2Interact". The number must equal the `number` in the tool's
    // ToolDef, or the tool looks on a layer that its area is not on.
    area.SetLayer(parent.engine().layers().Ensure("Tool" + std::to_string(toolNo) + "Interact"));
    // Set by hand to the size of the placed rectangle, so that the area to hit matches the area
    // laid out.
    area.AddComponent<engine::BoxCollider2D>().size = size;
    return area;
}

// What AddTool needs for one tool. Callers fill it with designated initializers, which C++ accepts
// only in the order of declaration, so moving a field here breaks those calls. Fields left out
// keep their defaults: the towel sets only `seconds` and `look` of its clip and so still plays on
// "tUpDownClean".
struct ToolDef {
    std::string name;
    ToolType type = ToolType::soap;
    int number = 0;
    Vec2 at{};
    Vec2 size{180.0f, 180.0f};
    engine::SpritePtr picture;
    ToolClipDef clip{};
    ToolBehavior behaviour = ToolBehavior::AnimateWhenHoveringOverObject;
};

// Splits the tool in two: the outer object carries CleaningTool and the position, the child
// "Picture" carries the animator. Rubbing or tilting therefore plays on the child and leaves the
// place of the tool itself alone. The component is returned so that the caller can add what only
// one tool needs, such as the bubbles or the cap.
CleaningTool& AddTool(GameObject& canvas, const ToolDef& def) {
    GameObject& tool = PlaceUI(canvas, def.name, def.at, def.size);
    GameObject& picture = PlacePicture(tool, "Picture", {}, def.size, def.picture, true);
    picture.AddComponent<AnimationEvents>();
    auto& animator = picture.AddComponent<engine::Animator>(ToolPictureController(def.clip));
    PlaceUI(tool, "TestPoint", {}, {10.0f, 10.0f});
    auto& cleaning = tool.AddComponent<CleaningTool>();
    cleaning.toolType = def.type;
    cleaning.toolBehavior = def.behaviour;
    cleaning.ToolNo = def.number;
    cleaning.AnimationChild = engine::Ref<engine::Animator>(animator);
    return cleaning;
}

// Drops running off the baby, started and stopped by the minigame.
GameObject& AddWaterDrops(GameObject& parent, const std::string& name, Vec2 at) {
    GameObject& drops = PlaceUI(parent, name, at, {240.0f, 160.0f});
    for (int i = 0; i < 3; ++i) {
        // All three start at the same point with alpha 0, so nothing shows until the animation
        // sets them.
        PlaceEmoji(drops, "Drop" + std::to_string(i), kDropEmoji, {}, 70.0f)
            .GetComponent<engine::Image>()
            ->color = Color::White().WithAlpha(0.0f);
    }
    drops.AddComponent<engine::Animator>(WaterDropsController());
    drops.SetActive(false);
    return drops;
}

// The shower head with its rain over the baby; one animator runs it and the tap's stream.
void BuildShower(GameObject& shower, Minigame2& game) {
    GameObject& head = PlaceEmoji(shower, "ShowerHead", kShowerEmoji, {-340.0f, 150.0f}, 180.0f);
    // A negative x scale mirrors the picture left to right without changing its size.
    head.transform().SetLocalScale({-1.0f, 1.0f});
    GameObject& rain = PlaceUI(shower, "ShowerStream", {-40.0f, 0.0f}, {600.0f, 400.0f});
    for (int i = 0; i < kRainDrops; ++i) {
        PlaceEmoji(rain, "Drop" + std::to_string(i), kDropEmoji, {}, 80.0f)
            .GetComponent<engine::Image>()
            ->color = Color::White().WithAlpha(0.0f);
    }
    // The animator goes on the holder, the common parent of "ShowerStream" and "TapStream",
    // because on either stream it would not reach the other. The caller has already put
    // "TapStream" there.
    game.animShower =
        engine::Ref<engine::Animator>(shower.AddComponent<engine::Animator>(ShowerController()));
}

void BuildToyMenu(GameObject& canvas, Minigame2& game, GameObject& toyPoint) {
    engine::Engine& engine = canvas.engine();
    TopMenu& menu = BuildTopMenuBar(canvas, {});
    game.topMenu = engine::Ref<TopMenu>(menu);
    GameObject& row = *menu.scrollContent;
    // Half of what the row leaves over, to centre the buttons: 8 * 180 = 1440, so (1480 - 1440) /
    // 2 = 20. The first button then lands at 20 + 90 = 110 and the last at 20 + 1350 = 1370, which
    // is 110 short of the end.
    const float inset = (1480.0f - kToySpacing * static_cast<float>(std::size(kToyEmojis))) * 0.5f;
    for (std::size_t i = 0; i < std::size(kToyEmojis); ++i) {
        GameObject* button = engine.Instantiate(kTopMenuButtonTemplate, &row.transform());
        // The name is how a toy is found later: the first button becomes "M05_01", which the hints
        // look up. The 5 here and the `activeMenu` below are the same menu number and have to
        // change together.
        button->SetName(MenuItems::Key(5, static_cast<int>(i) + 1));
        button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {inset + (static_cast<float>(i) + 0.5f) * kToySpacing, 0.0f});
        RequireChild(*button, "Icon").GetComponent<engine::Image>()->sprite =
            BabyEmoji(engine, kToyEmojis[i], 160);
        auto* item = button->GetComponent<TopMenuItem>();
        item->ActiveItemHolder = menu.ActiveItemHolder;
        item->TargetPoint = {engine::Ref<GameObject>(toyPoint)};
        item->activeMenu = 5;
        item->ImgeSize = {170.0f, 170.0f};
        item->DisposeItemDistance = kDropBelowMenu;
        item->SetLockImage();
    }
}

}  // namespace

void BuildMinigame2Scene(engine::Engine& engine) {
    // Registers the picture names and the bubble template used below, so it has to come before the
    // first sprite is asked for.
    RegisterBathingArt(engine);
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Bath/Room");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    // The soap gets this same holder further down, so its foam is in the list that the minigame
    // looks at.
    auto& bubbles = camera.AddComponent<BubblesListHolder>();
    auto& game = camera.AddComponent<Minigame2>();
    game.bubblesAnimHolder = engine::Ref<BubblesListHolder>(bubbles);

    // The towel rail and the shelf for the bottles.
    PlacePicture(canvas, "Rail", {-820.0f, -60.0f}, {300.0f, 30.0f},
                 BabySprite(engine, "BabySitter/Bath/Rail"));
    PlacePicture(canvas, "Shelf", {790.0f, -110.0f}, {300.0f, 40.0f},
                 BabySprite(engine, "BabySitter/Bath/Shelf"));
    // Made before the baby, so that the baby sits in front of it; the tub's front follows after
    // the water.
    PlacePicture(canvas, "TubBack", kTubAt + Vec2{0.0f, 170.0f}, {1120.0f, 240.0f},
                 BabySprite(engine, "BabySitter/Bath/TubBack"));

    BabyController& baby =
        BuildBabyFigure(canvas, {.position = kBabyAt, .scale = kBabyScale, .minigame = 1});
    game.babyC = engine::Ref<BabyController>(baby);
    GameObject& figure = baby.gameObject();
    // Where each tool works on the baby.
    ToolArea(figure, "SoapArea", kSoapNo, {0.0f, -120.0f}, {400.0f, 300.0f});
    GameObject& headArea =
        ToolArea(figure, "HeadArea", kShampooNo, {0.0f, 290.0f}, {360.0f, 160.0f});
    ToolArea(figure, "TowelArea", kTowelNo, {0.0f, 40.0f}, {460.0f, 640.0f});
    // The blob is shared: the bottle holds the object as `ShampooDrop` and the lather patch holds
    // its image as `ShampoDrop`. A change to it touches both.
    GameObject& drop = PlacePicture(headArea, "ShampooDrop", {}, {150.0f, 90.0f},
                                    BabySprite(engine, "BabySitter/Bath/ShampooBlob"));
    drop.AddComponent<engine::Animator>(ShampooDropController());
    drop.SetActive(false);
    // An invisible patch to rub, with no sprite and alpha 0. The last argument is given only to
    // the pictures the player touches: the tools, this patch and the tap.
    GameObject& lather =
        PlacePicture(figure, "ShampooHead", {0.0f, 240.0f}, {440.0f, 300.0f}, nullptr, true);
    lather.GetComponent<engine::Image>()->color = Color::White().WithAlpha(0.0f);
    auto& rubbing = lather.AddComponent<ItemAction>();
    rubbing.gamePhaseState = "ShampooHead";
    rubbing.bDragForAction = true;
    // Disabled here and inactive below, so rubbing the head does nothing before the shampoo has
    // been poured. The minigame keeps a Ref to the patch for its turn.
    rubbing.bEnabled = false;
    rubbing.BubblesPref = kBathBubbleTemplate;
    // Named like the soap's field but of another type: here it is the figure's object, not the
    // BubblesListHolder.
    rubbing.bubblesAnimHolder = engine::Ref<GameObject>(figure);
    rubbing.ShampoDrop = engine::Ref<engine::Image>(*drop.GetComponent<engine::Image>());
    lather.SetActive(false);
    game.shampooHead = engine::Ref<ItemAction>(rubbing);

    // The water, with the floating toys' place on it, in front of the baby and behind the tub.
    GameObject& water = PlacePicture(canvas, "BathWater", kWaterLow, {820.0f, 170.0f},
                                     BabySprite(engine, "BabySitter/Bath/Water"));
    water.GetComponent<engine::Image>()->color = Color::White().WithAlpha(0.72f);
    // Lets the picture stretch to the whole 820 by 170 instead of keeping its own proportions.
    water.GetComponent<engine::Image>()->preserveAspect = false;
    // The picture is placed at kWaterLow and the controller gets the same point as its low end, so
    // the rise starts from where the water already is.
    game.animBathWater = engine::Ref<engine::Animator>(
        water.AddComponent<engine::Animator>(BathWaterController(kWaterLow, kWaterFull)));
    water.SetActive(false);
    GameObject& toys = PlaceUI(canvas, "ToyPoint", {250.0f, -200.0f}, {10.0f, 10.0f});
    auto& bobbing = toys.AddComponent<FloatInWater>();
    bobbing.a = 8.0f;
    bobbing.a2 = 14.0f;

    // The tap's stream runs into the tub, behind its front.
    GameObject& shower = PlaceUI(canvas, "ShowerHolder", {}, {10.0f, 10.0f});
    // The holder sits at the canvas origin, so positions inside it read as canvas positions. It is
    // created before the tub front, so even the rain that BuildShower adds to it later is drawn
    // behind that front.
    PlacePicture(shower, "TapStream", {-516.0f, -190.0f}, {46.0f, 200.0f},
                 BabySprite(engine, "BabySitter/Bath/TapStream"))
        .GetComponent<engine::Image>()
        ->color = Color::White().WithAlpha(0.0f);
    PlacePicture(canvas, "TubFront", kTubAt, {1180.0f, 260.0f},
                 BabySprite(engine, "BabySitter/Bath/TubFront"))
        .GetComponent<engine::Image>()
        ->preserveAspect = false;
    for (float x : {-420.0f, 340.0f}) {
        PlacePicture(canvas, "TubFoot", kTubAt + Vec2{x, -130.0f}, {120.0f, 70.0f},
                     BabySprite(engine, "BabySitter/Bath/TubFoot"));
    }
    game.psBabyWet1 = engine::Ref<GameObject>(AddWaterDrops(figure, "psBabyWet1", {0.0f, 330.0f}));
    game.psBabyWet2 = engine::Ref<GameObject>(AddWaterDrops(figure, "psBabyWet2", {0.0f, -80.0f}));
    game.psBabyWet3 =
        engine::Ref<GameObject>(AddWaterDrops(figure, "psBabyWet3", {120.0f, -160.0f}));

    BuildShower(shower, game);
    GameObject& tap = PlacePicture(canvas, "ShowerTap", {-600.0f, 10.0f}, {240.0f, 220.0f},
                                   BabySprite(engine, "BabySitter/Bath/Tap"), true);
    // Unlike the lather patch, the tap acts on a click and the minigame gets no Ref to it;
    // `gamePhaseState` is what names it. This one tap fills the tub, starts the shower and stops
    // it.
    auto& turning = tap.AddComponent<ItemAction>();
    turning.gamePhaseState = "ShowerTap";
    turning.bClickForAction = true;

    // The tools: soap and shampoo on the shelf, the plug in the water, the towel on its rail.
    CleaningTool& soap =
        AddTool(canvas, {.name = "Soap",
                         .type = ToolType::soap,
                         .number = kSoapNo,
                         .at = {720.0f, -20.0f},
                         .picture = BabyEmoji(engine, kSoapEmoji, 160),
                         .clip = {.look = ToolClipDef::Look::Rub},
                         .behaviour = ToolBehavior::AnimateOnlyWhenMovingOverObject});
    soap.BubblesPref = kBathBubbleTemplate;
    soap.bubblesAnimHolder = engine::Ref<BubblesListHolder>(bubbles);
    CleaningTool& shampoo = AddTool(
        canvas,
        {.name = "Shampoo",
         .type = ToolType::shampoo,
         .number = kShampooNo,
         .at = {870.0f, -10.0f},
         .size = {160.0f, 200.0f},
         .picture = BabyEmoji(engine, kBottleEmoji, 160),
         .clip = {.trigger = "tShampooBottle", .seconds = 1.4f, .look = ToolClipDef::Look::Pour}});
    // Hung on the tool beside its "Picture", not under it, so the pouring animation of the picture
    // does not carry the cap along.
    GameObject& cap = PlacePicture(shampoo.gameObject(), "Cap", {6.0f, 80.0f}, {64.0f, 40.0f},
                                   BabySprite(engine, "BabySitter/Bath/Cap"));
    shampoo.ShampooCover = engine::Ref<GameObject>(cap);
    shampoo.ShampooDrop = engine::Ref<GameObject>(drop);
    CleaningTool& plug = AddTool(
        canvas, {.name = "Plug",
                 .type = ToolType::bathtub_plug,
                 .number = kPlugNo,
                 .at = {430.0f, -190.0f},
                 .size = {140.0f, 200.0f},
                 .picture = BabySprite(engine, "BabySitter/Bath/Plug"),
                 .clip = {.trigger = "tPlug", .seconds = 0.6f, .look = ToolClipDef::Look::Pop}});
    // Belongs to the canvas and not to the baby, because the plug works by being pulled up: from y
    // -190 to the centre of this area at 110, 300 units higher.
    GameObject& pulled = ToolArea(canvas, "PlugOut", kPlugNo, {440.0f, 110.0f}, {360.0f, 240.0f});
    CleaningTool& towel =
        AddTool(canvas, {.name = "BathTowel",
                         .type = ToolType::towel,
                         .number = kTowelNo,
                         .at = {-820.0f, -135.0f},
                         .size = {220.0f, 150.0f},
                         .picture = BabySprite(engine, "BabySitter/Bath/TowelFolded"),
                         .clip = {.seconds = 0.5f, .look = ToolClipDef::Look::Wipe}});
    // Hung under the animated picture, so the open towel moves with the wiping. It stays hidden
    // while the towel is folded on the rail.
    GameObject& open =
        PlacePicture(towel.AnimationChild->gameObject(), "TowelImage", {}, {300.0f, 240.0f},
                     BabySprite(engine, "BabySitter/Bath/TowelOpen"));
    open.SetActive(false);
    towel.TowelImage = engine::Ref<GameObject>(open);

    // Needs `toys` as the target, and has to run before the hints, which look up the duck in
    // `topMenu`.
    BuildToyMenu(canvas, game, toys);

    Tutorial& hints = BuildMinigameFrame(canvas, game);
    // The frame was added after the menu, so the holder is moved to the front again; otherwise a
    // toy in it would be drawn beneath the frame.
    ActiveItemHolderOf(canvas).transform().SetAsLastSibling();
    // A fixed copy of the soap's place, so the hint still starts at the shelf when the soap has
    // been carried off. The numbers in these names are the zero-based places of the pairs below:
    // the soap is pair 2, the towel pair 8.
    GameObject& soapStart =
        PlaceUI(canvas, "TP2FS", soap.transform().localPosition(), {10.0f, 10.0f});
    GameObject& towelStart =
        PlaceUI(canvas, "TP8FS", towel.transform().localPosition(), {10.0f, 10.0f});
    GameObject& belly = PlaceUI(figure, "BellyPoint", {0.0f, -100.0f}, {10.0f, 10.0f});
    // The far sides of the tummy, seen from the soap and from the towel.
    PlaceUI(figure, "BellyLeft", {-240.0f, -140.0f}, {10.0f, 10.0f});
    PlaceUI(figure, "BellyRight", {240.0f, -140.0f}, {10.0f, 10.0f});
    GameObject& headLeft = PlaceUI(figure, "HeadLeft", {-120.0f, 270.0f}, {10.0f, 10.0f});
    GameObject& headRight = PlaceUI(figure, "HeadRight", {120.0f, 270.0f}, {10.0f, 10.0f});
    // Adds to both lists at once, so that start n belongs to end n. Adding to one list alone would
    // shift every later hint.
    const auto aim = [&hints](GameObject& from, GameObject& to) {
        hints.tutStartPos.emplace_back(from);
        hints.tutEndPos.emplace_back(to);
    };
    GameObject& duck = RequireChild(*game.topMenu->scrollContent, "M05_01");
    // The nine pairs follow the course of the game: fill, toy, soap, shampoo, lather, shower on,
    // shower off, plug, towel. A pair with the same object twice stands for a tap in place. A new
    // step has to be inserted at its turn, not at the end.
    aim(tap, tap);
    aim(duck, toys);
    aim(soapStart, belly);
    aim(shampoo.gameObject(), headArea);
    aim(headLeft, headRight);
    aim(tap, tap);
    aim(tap, tap);
    aim(plug.gameObject(), pulled);
    aim(towelStart, belly);
    FinishBabyScene(engine, canvas);
}

}  // namespace BabySitter
