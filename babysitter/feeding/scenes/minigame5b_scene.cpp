/*
 * Builds the cereal meal's scene in code and hands the game component references to its pieces.
 * Construction runs in dependency order: the baby and the dish exist before the spoon that is
 * given both, and the pour point exists before the containers that aim at it. The three containers
 * come from one table, whose row order decides which becomes milk, cereal and fruit bowl in the
 * game. The last step passes pairs of start and goal objects for the six actions of the meal.
 */
#include "babysitter/feeding/scenes/minigame5b_scene.h"

#include <string>
#include <vector>

#include "babysitter/animation_events.h"
#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/feeding/minigame5b.h"
#include "babysitter/feeding/scenes/feeding_art.h"
#include "babysitter/feeding/scenes/minigame5_scene.h"
#include "babysitter/feeding/spoon.h"
#include "babysitter/items/drag_item.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_pieces.h"
#include "kit/analytics_game_launch_counter.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kInTurnAt{340.0f, -140.0f};    // the container whose turn it is
constexpr Vec2 kWaitingAt{1240.0f, -140.0f};  // the others wait out of sight on the right
constexpr Vec2 kPourAt{40.0f, 40.0f};
constexpr Vec2 kTissueAt{250.0f, -390.0f};
constexpr float kTipDegrees = 70.0f;

// One container's data. The kind picks the picture and the drag item's animationType, itemNo picks
// the animator state, and events goes unchanged to the pour controller.
struct ContainerRow {
    const char* name;
    const char* kind;
    int itemNo;
    Vec2 at;
    Vec2 size;
    FeedingPicture stream;
    std::vector<PourEvent> events;
};

// Row order is a contract: BuildMinigame5BScene takes results 0, 1 and 2 as milk, cereal and fruit
// bowl. The table is built once, on the first call, so the returned reference stays valid. Just
// the milk starts in view; the bowl waits at x 1240 + 60 = 1300.
const std::vector<ContainerRow>& ContainerTable() {
    static const std::vector<ContainerRow> table = {
        {"MilkGlass",
         "Milk",
         1,
         kInTurnAt,
         {230.0f, 230.0f},
         FeedingPicture::MilkStream,
         {{0.3f, "AnimLiquidIn"}, {0.95f, "AnimLiquidStop"}}},
        {"CerealBox",
         "Cereal",
         2,
         kWaitingAt,
         {190.0f, 260.0f},
         FeedingPicture::CerealStream,
         {{0.3f, "AnimCerealIn"},
          {0.45f, "AnimCerealChangeSprite1"},
          {0.8f, "AnimCerealChangeSprite2"},
          {0.95f, "AnimCerealStop"}}},
        {"FruitBowl",
         "FruitBowl",
         3,
         kWaitingAt + Vec2{60.0f, 0.0f},
         {220.0f, 180.0f},
         FeedingPicture::FruitStream,
         {{0.6f, "AnimFruitsBowlChangeSprite"}}},
    };
    return table;
}

// A kind other than Milk or Cereal falls through to the fruit bowl, so a new sort of container
// needs its own case here.
engine::SpritePtr ContainerSprite(engine::Engine& engine, const std::string& kind) {
    if (kind == "Milk") {
        return BabyEmoji(engine, "\xF0\x9F\xA5\x9B", 256);  // 🥛
    }
    return FeedingSprite(engine,
                         kind == "Cereal" ? FeedingPicture::CerealBox : FeedingPicture::FruitBowl);
}

DragItem& BuildContainer(GameObject& canvas, const ContainerRow& row, GameObject& pourPoint) {
    engine::Engine& engine = canvas.engine();
    GameObject& container = PlaceUI(canvas, row.name, row.at, row.size);
    PlacePicture(container, "Picture", {}, row.size, ContainerSprite(engine, row.kind), true);
    // The stream starts 0.45 of the height up, 103.5 for the 230 high milk glass. It gets the same
    // tip angle as the animator below; changing one without the other would put stream and
    // container at odds.
    AddStream(container, FeedingSprite(engine, row.stream), {0.0f, row.size.y * 0.45f},
              kTipDegrees);
    auto& item = container.AddComponent<DragItem>();
    item.ItemNo = row.itemNo;
    item.animationType = row.kind;
    item.testDistance = 2.0f;
    item.TargetPoint = {engine::Ref<GameObject>(pourPoint)};
    // The state follows itemNo and not the row's kind, with 3 or anything else meaning the fruits.
    const std::string state = row.itemNo == 1   ? "InsertMilk"
                              : row.itemNo == 2 ? "InsertCereal"
                                                : "InsertFruits";
    item.animator = engine::Ref<engine::Animator>(
        container.AddComponent<engine::Animator>(PourController(state, kTipDegrees, row.events)));
    container.AddComponent<AnimationEvents>();
    return item;
}

}  // namespace

void BuildMinigame5BScene(engine::Engine& engine) {
    FeedingSprite(engine, FeedingPicture::Kitchen);
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Kitchen");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& game = camera.AddComponent<Minigame5B>();

    const FedBaby baby = BuildFedBaby(canvas, FeedingSprite(engine, FeedingPicture::PorridgeSmear));
    game.babyC = engine::Ref<BabyController>(baby.baby);

    const FeedingDish dish = BuildFeedingDish(canvas, true);
    // The position in this list is the index in game.DishFood, and the spoon below takes index 3,
    // the cereal with fruit, so reordering changes which picture it turns over.
    const FeedingPicture layers[Minigame5B::kLayers] = {
        FeedingPicture::Milk, FeedingPicture::Cereal1, FeedingPicture::Cereal2,
        FeedingPicture::CerealWithFruit, FeedingPicture::Stirred};
    for (int i = 0; i < Minigame5B::kLayers; ++i) {
        GameObject& layer =
            PlacePicture(*dish.food, "Layer" + std::to_string(i), {0.0f, i == 0 ? -70.0f : 0.0f},
                         {330.0f, 100.0f}, FeedingSprite(engine, layers[i]));
        layer.SetActive(false);
        game.DishFood[static_cast<std::size_t>(i)] = engine::Ref<GameObject>(layer);
    }
    game.animDish = engine::Ref<engine::Animator>(dish.dish->GetComponent<engine::Animator>());
    game.DishFoodEndPos = engine::Ref<GameObject>(dish.foodEnd);
    GameObject& stirTo = PlaceUI(*dish.dish, "StirPoint", {-120.0f, 40.0f}, {10.0f, 10.0f});

    GameObject& pourPoint = PlaceUI(canvas, "PourPoint", kPourAt, {10.0f, 10.0f});
    std::vector<DragItem*> containers;
    for (const ContainerRow& row : ContainerTable()) {
        containers.push_back(&BuildContainer(canvas, row, pourPoint));
    }
    game.Milk = engine::Ref<DragItem>(containers[0]);
    game.Cereal = engine::Ref<DragItem>(containers[1]);
    game.FruitBowl = engine::Ref<DragItem>(containers[2]);

    const FeedingSpoon spoon =
        BuildSpoon(canvas, {.food = FeedingSprite(engine, FeedingPicture::PorridgeOnSpoon),
                            .baby = &baby,
                            .dish = &dish});
    // The bowl is the parent of the layers, so sinking, shrinking or hiding it acts on whichever
    // layer shows; stirring mirrors one layer alone.
    spoon.spoon->FoodBowl = engine::Ref<GameObject>(dish.food);
    spoon.spoon->MixingFood = game.DishFood[3];
    game.animSpoon =
        engine::Ref<engine::Animator>(spoon.spoon->gameObject().GetComponent<engine::Animator>());

    DragItem& tissue = BuildFeedingTissue(canvas, kTissueAt, *baby.face);
    game.cgTissue =
        engine::Ref<engine::CanvasGroup>(tissue.gameObject().GetComponent<engine::CanvasGroup>());

    // The spoon's rest starts two pairs, because stirring and feeding both begin there, first to
    // the dish and then to the mouth.
    FinishFeedingScene(canvas, game,
                       {{&containers[0]->gameObject(), &pourPoint},
                        {&containers[1]->gameObject(), &pourPoint},
                        {&containers[2]->gameObject(), &pourPoint},
                        {spoon.rest, &stirTo},
                        {spoon.rest, baby.mouth},
                        {&tissue.gameObject(), baby.face}});
}

}  // namespace BabySitter
