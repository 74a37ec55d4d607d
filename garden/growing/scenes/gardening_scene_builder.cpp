// The allotment: a customer at the top left with a board of the plants she wants, a row of lots
// (level n plays on n + 1), and the tools along the bottom: shovel, rake, watering can, plant
// food, sickle and the seed bag that opens the packets of the plants asked for. Each lot shows
// the picture of the tool it waits for. The lots, tools and customer live in the world; the
// board, the clock, the buttons and the pop-ups on the canvas over it.
#include <algorithm>
#include <string>
#include <vector>

#include "garden/back_to_map_on_click.h"
#include "garden/game_manager.h"
#include "garden/garden_template.h"
#include "garden/growing/change_lot_image.h"
#include "garden/growing/lot_drop.h"
#include "garden/growing/seed.h"
#include "garden/growing/seed_button_toggle.h"
#include "garden/restart_button_on_click.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/scenes/garden_scenes.h"
#include "garden/scenes/gardening_art.h"
#include "garden/timer_script.h"
#include "garden/tool_drag.h"
#include "garden/tutorial_script.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kClock = "\xE2\x8F\xB0";         // ⏰
constexpr const char* kCustomer = "\xF0\x9F\x91\xB5";  // 👵
constexpr const char* kHand = "\xF0\x9F\x91\x86";      // 👆
constexpr const char* kCarrot = "\xF0\x9F\xA5\x95";    // 🥕
constexpr const char* kTomato = "\xF0\x9F\x8D\x85";    // 🍅

// Lots are built for the largest level, whatever level is being played.
constexpr int kLotCount = 7;  // the most a level uses
constexpr float kLotY = -1.0f;
constexpr float kLotSpacing = 2.4f;
constexpr float kToolY = -3.75f;
constexpr float kToolSize = 1.55f;
// Design pixels in one world unit: a design 1920 wide spans 1920 / 108, about 17.78 units.
constexpr float kDesignPerUnit = 108.0f;
// Base of the drawing order on a lot: ground +0, plant +1, hint bubble +2, hint picture +3.
constexpr int kLotOrder = 0;
// Tools and seed bag use +0, packets +2, the plants on them +3, a lot's tool animation +5 and the
// tutorial hand +20, so all of these are drawn over the lots.
constexpr int kToolOrder = 20;

// A world sprite `name` under `parent`, its picture `width` world units wide, at `at` world units
// from the parent's origin whatever the parent's scale; `touch` (world units) makes it touchable.
GameObject& WorldPicture(GameObject& parent, const std::string& name, Vec2 at,
                         engine::SpritePtr sprite, float width, int order, Vec2 touch = {}) {
    engine::Engine& engine = parent.engine();
    // The lower limit keeps the divisions below finite when a parent is scaled to zero.
    const float parentScale = std::max(parent.transform().lossyScale().x, 0.0001f);
    GameObject& object = engine.CreateObject(name, &parent.transform());
    // Dividing by the parent's world scale cancels it: 1.0 under a parent of scale 2 becomes a
    // local 0.5.
    object.transform().SetLocalPosition(at * (1.0f / parentScale));
    // Without a sprite the object is a bare holder: width and order are ignored and its scale is
    // left as created.
    if (sprite != nullptr) {
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sortingOrder = order;
        // Measured before the sprite is moved into the renderer, after which the parameter can no
        // longer be used.
        const float native = std::max(sprite->WorldSize().x, 0.01f);
        renderer.sprite = std::move(sprite);
        // A picture 1.1 units wide, wanted at 2.2, gets scale 2 under a parent of scale 1 and
        // scale 1 under a parent of scale 2. Height takes the same factor, so the proportions
        // stay.
        const float scale = width / (native * parentScale);
        object.transform().SetLocalScale({scale, scale});
    }
    if (touch.x > 0.0f && touch.y > 0.0f) {
        // Read after the scaling above, because the collider's size is in the object's own units:
        // a touch width of 2.3 at world scale 2 is stored as 1.15.
        const float own = std::max(object.transform().lossyScale().x, 0.0001f);
        object.AddComponent<engine::BoxCollider2D>().size = touch * (1.0f / own);
    }
    return object;
}

GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    // The pivot is the centre, so position sets the middle of the rectangle, measured from the
    // anchor.
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

// Which plants each gardening level asks for: the kinds take turns from level to level.
void FillRequestedPlants(engine::Engine& engine) {
    GameManager* manager = GameManager::instance(engine);
    if (manager == nullptr) {
        return;
    }
    for (std::size_t level = 0; level < manager->gardeningFlowersLevels.size(); ++level) {
        GardeningFlowersLevel& entry = manager->gardeningFlowersLevels[level];
        // Emptied first, so building the scene again does not add to the lists of the time before.
        entry.flowersToGrow.clear();
        entry.vegetablesToGrow.clear();
        // One plant is added for each count, which keeps the two lists parallel. Level index 2
        // with three counts asks for plant numbers 2, 3 and 4.
        for (std::size_t i = 0; i < entry.timesToGrowFlowers.size(); ++i) {
            entry.flowersToGrow.push_back(
                PlantSprite(engine, TypeOfPlants::Flowers, static_cast<int>(level + i)));
        }
        for (std::size_t i = 0; i < entry.timesToGrowVegetables.size(); ++i) {
            entry.vegetablesToGrow.push_back(
                PlantSprite(engine, TypeOfPlants::Vegetables, static_cast<int>(level + i)));
        }
    }
}

// The trigger names must equal those LotDrop::PlayAction sets. At rest the animator stays in
// Hidden at scale 0, so the lot's Animation child can remain active without being seen.
engine::AnimatorControllerPtr LotActionController(engine::Engine& engine) {
    const struct {
        const char* trigger;
        engine::SpritePtr tool;
    } actions[] = {{"shovel", ShovelSprite(engine)},     {"rake", RakeSprite(engine)},
                   {"water", WateringCanSprite(engine)}, {"fertilize", FertiliserSprite(engine)},
                   {"seed", SeedBagSprite(engine)},      {"reap", SickleSprite(engine)}};
    engine::AnimatorController::Builder builder("GardenLotAction");
    builder.State("Hidden", 0.1f).Relative().Scale(0.0f, 0.0f);
    for (const auto& action : actions) {
        // Each action lasts one second, as long as LotDrop waits. The tool grows to full size by
        // 0.15, swings between -25 and 15 degrees, and shrinks to nothing from 0.85 on.
        builder.Trigger(action.trigger)
            .State(std::string(action.trigger) + "Action", 1.0f)
            .SpriteKey(0.0f, action.tool)
            .Relative()
            .Scale(0.0f, 0.6f)
            .Scale(0.15f, 1.0f, engine::Ease::OutQuad)
            .Scale(0.85f, 1.0f)
            .Scale(1.0f, 0.0f)
            .Rotation(0.0f, 0.0f)
            .Rotation(0.25f, -25.0f)
            .Rotation(0.5f, 15.0f)
            .Rotation(0.75f, -25.0f)
            .Rotation(1.0f, 0.0f);
    }
    // A second pass links the states once all of them have been declared. An action may start from
    // any state, itself included, and goes back to Hidden after playing to its end.
    for (const auto& action : actions) {
        builder.AnyState(std::string(action.trigger) + "Action").If(action.trigger).ToSelf();
        builder.Transition(std::string(action.trigger) + "Action", "Hidden").ExitTime(1.0f);
    }
    return builder.Default("Hidden").Build();
}

void AddHint(GameObject& lot, const std::string& name) {
    // Both hints of a lot share this spot, which works because ChangeLotImage hides one before it
    // shows the other. The shovel fixes the scale; ShowHint later swaps the picture without
    // resizing it.
    GameObject& hint =
        WorldPicture(lot, name, {0.85f, 1.25f}, ShovelSprite(lot.engine()), 0.95f, kLotOrder + 3);
    // As a child of the hint, the bubble appears and disappears with it.
    WorldPicture(hint, "Bubble", {0.0f, 0.0f}, HintBubbleSprite(lot.engine()), 1.25f,
                 kLotOrder + 2);
    hint.SetActive(false);
}

void AddLots(GameObject& body, engine::Engine& engine) {
    GameObject& lots = WorldPicture(body, "Lots", {0.0f, kLotY}, nullptr, 0.0f, 0);
    // ChangeImage counts on three pictures here: index 0 to 2 are ground steps, while 3 and 4 are
    // steps it sets itself without a picture.
    const std::vector<engine::SpritePtr> grounds = {
        GroundSprite(engine, 0), GroundSprite(engine, 1), GroundSprite(engine, 2)};
    const engine::AnimatorControllerPtr actions = LotActionController(engine);
    for (int i = 0; i < kLotCount; ++i) {
        // Centres the row on the holder: lot 0 stands at (0 - 3) * 2.4 = -7.2, lot 3 at 0 and lot
        // 6 at 7.2.
        const float x = (static_cast<float>(i) - (kLotCount - 1) * 0.5f) * kLotSpacing;
        // The touch area is 2.3 wide at a spacing of 2.4, so neighbouring lots keep a gap of 0.1
        // and a drop cannot hit two of them.
        GameObject& lot = WorldPicture(lots, "Lot" + std::to_string(i + 1), {x, 0.0f}, grounds[0],
                                       2.2f, kLotOrder, {2.3f, 2.6f});
        // Every plant picture is as big as this one, so the plant keeps its size.
        WorldPicture(lot, "Plant", {0.0f, 0.55f}, PlantSprite(engine, TypeOfPlants::Flowers, 0),
                     1.7f, kLotOrder + 1);
        // ChangeLotImage reaches these children by number, so the order of creation counts: Plant
        // is 0, ToolHint 1 and NeedHint 2. LotDrop finds Animation by name, so it can follow them.
        AddHint(lot, "ToolHint");
        AddHint(lot, "NeedHint");
        GameObject& action = WorldPicture(lot, "Animation", {0.0f, 0.6f}, ShovelSprite(engine),
                                          1.4f, kToolOrder + 5);
        action.AddComponent<engine::Animator>(actions);

        auto& cycle = lot.AddComponent<ChangeLotImage>();
        cycle.lotImages = grounds;
        cycle.plantGrowthImagesFlowers = GrowthSprites(engine, TypeOfPlants::Flowers);
        cycle.plantGrowthImagesVegetables = GrowthSprites(engine, TypeOfPlants::Vegetables);
        // Both lists are filled in one loop so that entry k is the same kind in each; GrowthStage
        // finds a bud by the position of its flower.
        for (int kind = 0; kind < kPlantKinds; ++kind) {
            cycle.flowerSprites.push_back(PlantSprite(engine, TypeOfPlants::Flowers, kind));
            cycle.flowerBuds.push_back(BudSprite(engine, kind));
        }
        cycle.waterFertilizer = {WateringCanSprite(engine), FertiliserSprite(engine)};
        cycle.showelRake = {ShovelSprite(engine), RakeSprite(engine), SeedBagSprite(engine)};
        lot.AddComponent<LotDrop>();
        // Comes last because it needs the children and the picture lists. It also hides the plant,
        // which was created visible.
        cycle.ResetLot();
    }
}

GameObject& AddTool(GameObject& tools, ToolType type, float x, engine::SpritePtr sprite) {
    GameObject& tool =
        WorldPicture(tools, std::string(ToolTypeName(type)), {x, 0.0f}, std::move(sprite),
                     kToolSize, kToolOrder, {kToolSize, kToolSize});
    // LotDrop compares this type with the one the lot expects.
    tool.AddComponent<ToolDrag>().toolType = type;
    return tool;
}

// The bag dips to 0.85 of its size at 0.1 seconds and is back at 0.3. Since Pressed can enter
// itself, a quick second tap starts the dip again.
engine::AnimatorControllerPtr PressedController() {
    return engine::AnimatorController::Builder("GardenSeedBag")
        .Trigger("Pressed")
        .State("Rest", 0.1f)
        .State("Pressed", 0.3f)
        .Relative()
        .Scale(0.0f, 1.0f)
        .Scale(0.1f, 0.85f)
        .Scale(0.3f, 1.0f, engine::Ease::OutQuad)
        .AnyState("Pressed")
        .If("Pressed")
        .ToSelf()
        .Transition("Pressed", "Rest")
        .ExitTime(1.0f)
        .Default("Rest")
        .Build();
}

// The name must be one that SeedButtonToggle searches for beside the bag, and ChangeLotImage also
// looks up the flower panel by its path.
void AddSeedPanel(GameObject& tools, const char* name, TypeOfPlants type, float firstX) {
    engine::Engine& engine = tools.engine();
    GameObject& panel = WorldPicture(tools, name, {0.0f, 0.0f}, nullptr, 0.0f, 0);
    for (int kind = 0; kind < kPlantKinds; ++kind) {
        const engine::SpritePtr plant = PlantSprite(engine, type, kind);
        // Packets stand 1.45 apart with touch areas 1.35 wide, so they do not overlap. With firstX
        // at 3.45, kind 1 stands at 4.90.
        GameObject& packet =
            WorldPicture(panel, "Packet" + std::to_string(kind),
                         {firstX + 1.45f * static_cast<float>(kind), 0.0f},
                         SeedPacketSprite(engine), 1.25f, kToolOrder + 2, {1.35f, 1.6f});
        // Has to stay the packet's first child: Seed::PacketPlantSprite reads child 0 for the
        // picture that is reported at harvest.
        WorldPicture(packet, "Plant", {0.0f, -0.1f}, plant, 1.05f, kToolOrder + 3);
        packet.AddComponent<ToolDrag>().toolType = ToolType::Seeds;
        packet.AddComponent<Seed>().GrownPlantSprite = plant;
    }
    // Closed until the bag is tapped.
    panel.SetActive(false);
}

// Carries what one building step leaves for the next. The pointers refer to scene objects created
// through the engine, which this struct does not own.
struct Allotment {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    std::vector<PointerStop> tutorialStops;
};

void AddTools(Allotment& allotment, engine::Engine& engine) {
    GameObject& tools = WorldPicture(*allotment.body, "Tools", {0.0f, kToolY}, nullptr, 0.0f, 0);
    tools.SetTag("Tools");
    const struct {
        ToolType type;
        engine::SpritePtr sprite;
    } kit[] = {{ToolType::Showel, ShovelSprite(engine)},
               {ToolType::Rake, RakeSprite(engine)},
               {ToolType::Water, WateringCanSprite(engine)},
               {ToolType::Fertilizer, FertiliserSprite(engine)},
               {ToolType::ReapingHook, SickleSprite(engine)}};
    // The five tools stand at -7.7, -5.85, -4.0, -2.15 and -0.3. The loop leaves x at 1.55, from
    // which the bag and the packets are placed.
    float x = -7.7f;
    for (const auto& tool : kit) {
        AddTool(tools, tool.type, x, tool.sprite);
        if (tool.type == ToolType::Showel) {
            // Stops are measured from the body, where the tutorial hand lives, so y is kToolY
            // although the tool itself sits at 0 inside Tools.
            allotment.tutorialStops.push_back({"showel", {x, kToolY}});
        } else if (tool.type == ToolType::ReapingHook) {
            allotment.tutorialStops.push_back({"reap", {x, kToolY}});
        }
        x += 1.85f;
    }
    // The bag lands at 1.65. It must share its parent with the two seed panels, because the toggle
    // searches among that parent's children.
    GameObject& bag = WorldPicture(tools, "SeedButton", {x + 0.1f, 0.0f}, SeedBagSprite(engine),
                                   1.7f, kToolOrder, {1.7f, 1.7f});
    bag.AddComponent<engine::Animator>(PressedController());
    bag.AddComponent<SeedButtonToggle>();
    allotment.tutorialStops.push_back({"seed", {x + 0.1f, kToolY}});
    // Both panels begin at the same x, 3.45, and so take up the same place to the right of the
    // bag.
    AddSeedPanel(tools, "SeedsFlowers", TypeOfPlants::Flowers, x + 1.9f);
    AddSeedPanel(tools, "SeedsVegetables", TypeOfPlants::Vegetables, x + 1.9f);
}

void AddTutorial(Allotment& allotment, engine::Engine& engine) {
    GameObject& tutorial = WorldPicture(*allotment.body, "Tutorial", {0.0f, 0.0f},
                                        GardenEmoji(engine, kHand, 192), 1.3f, kToolOrder + 20);
    // The stops must already be filled in by AddTools. The second argument, 1 / 108, is one design
    // pixel in world units.
    tutorial.AddComponent<engine::Animator>(
        TutorialPointerController(allotment.tutorialStops, 1.0f / kDesignPerUnit));
    tutorial.AddComponent<TutorialScript>().animationTriggersGardeningFlowers = {"showel"};
}

void AddRequestBoard(GameObject& canvas, engine::Engine& engine) {
    GameObject& board = Place(canvas, "RequestBoard", {-280.0f, 230.0f}, {600.0f, 210.0f});
    auto& panel = board.AddComponent<engine::Image>();
    panel.sprite = PanelSprite(engine);
    panel.type = engine::ImageType::Sliced;
    // Neither the board nor its pictures catch the pointer, so they do not take touches away from
    // what lies below.
    panel.raycastTarget = false;
    board.SetTag("GardeningGoal");
    for (int i = 0; i < 3; ++i) {
        // The slots are centred at -190, 0 and 190. Each is 180 wide, which leaves 10 between them
        // and keeps all three inside the 600 of the board.
        GameObject& entry =
            Place(board, "Request" + std::to_string(i),
                  {-190.0f + 190.0f * static_cast<float>(i), 0.0f}, {180.0f, 190.0f});
        auto& picture =
            Place(entry, "Picture", {0.0f, 25.0f}, {130.0f, 130.0f}).AddComponent<engine::Image>();
        picture.raycastTarget = false;
        picture.preserveAspect = true;
        AddGardenText(entry, "Count", "x1", {0.0f, -62.0f}, {170.0f, 70.0f}, 60);
        // Slots start hidden, so one without a plant shows neither an empty picture nor its
        // initial count.
        entry.SetActive(false);
    }
}

void AddTimer(GameObject& canvas) {
    // Anchored to the top centre: the middle lies 90 below the edge and half the height is 75, so
    // 15 stays free above. The text is shifted right to make room for the clock picture.
    GameObject& clock = Place(canvas, "Timer", {0.0f, -90.0f}, {420.0f, 150.0f}, {0.5f, 1.0f});
    clock.SetTag("Timer");
    AddGardenText(clock, "TimerText", "", {50.0f, 0.0f}, {300.0f, 130.0f}, 90);
    AddEmoji(clock, "Clock", kClock, {-150.0f, 0.0f}, 120.0f);
}

// The message that the flowers are done; its tick lets the clock run again for the vegetables.
void AddPhaseMessage(GardenScene& scene, GameObject& timerHolder) {
    GameObject& message = BuildMessagePopUp(*scene.canvas, GardenTemplateParts());
    if (engine::Transform* content =
            message.transform().Find("AnimationHolder/Body/ContentHolder")) {
        AddEmoji(content->gameObject(), "Carrot", kCarrot, {-150.0f, -170.0f}, 150.0f);
        AddEmoji(content->gameObject(), "Tomato", kTomato, {150.0f, -170.0f}, 150.0f);
    }
    engine::Transform* ok = message.transform().Find("AnimationHolder/Body/ButtonsHolder/ButtonOk");
    if (ok == nullptr) {
        return;
    }
    if (auto* button = ok->gameObject().GetComponent<engine::Button>()) {
        // The click sends the message "Continue" by name, so timerHolder has to be the object that
        // carries the TimerScript, here the scene root.
        button->onClick.AddListener(engine::Ref<GameObject>(&timerHolder), "Continue");
    }
}

}  // namespace

void BuildGardeningFlowersScene(engine::Engine& engine) {
    GardenScene scene = BuildGardenSceneBase(
        engine, {.top = palette::kSky, .bottom = palette::kGrass, .background = false});
    GameObject& canvas = *scene.canvas;
    FillRequestedPlants(engine);
    BuildUiBox(canvas, {.name = "DragLimit", .position = {0.0f, 260.0f}});

    Allotment allotment;
    // The names of root, holder and body make up the path GardeningFlowers/AnimationHolder/Body
    // that ChangeLotImage and SeedButtonToggle search. Renaming one makes those lookups come back
    // empty without an error.
    allotment.root = &engine.CreateObject("GardeningFlowers");
    allotment.root->AddComponent<TimerScript>();
    GameObject& holder = WorldPicture(*allotment.root, "AnimationHolder", {}, nullptr, 0.0f, 0);
    allotment.body = &WorldPicture(holder, "Body", {}, nullptr, 0.0f, 0);
    // Order -100 keeps the backdrop behind the lots, which start at 0.
    WorldPicture(*allotment.body, "Allotment", {0.0f, 0.0f}, AllotmentSprite(engine),
                 1920.0f / kDesignPerUnit, -100);
    BuildWorldCustomer(*allotment.body, kCustomer, {-7.4f, 1.85f}, 5);
    AddLots(*allotment.body, engine);
    AddTools(allotment, engine);
    // Runs after AddTools, which collects the places the hand points to.
    AddTutorial(allotment, engine);

    AddRequestBoard(canvas, engine);
    AddTimer(canvas);
    const LevelHandlers handlers = AddLevelCornerButtons(canvas);
    GameObject& toMap = handlers.toMap;
    GameObject& restart = handlers.restart;
    AddPhaseMessage(scene, *allotment.root);
    BuildLevelPopUps(scene, toMap, restart);
    FinishGardenScene(scene);
}

}  // namespace CleaningGarden
