/*
 * Builds the parts feeding scenes have in common under a canvas: the baby in its chair, the dish,
 * the spoon, the tissue and the pouring clips. The builders return plain pointers into the canvas
 * tree, and later ones take them: the spoon finds its targets through the baby and the dish, the
 * tissue gets the face. Children are layered in the order they are added, so the order of calls
 * matters. FinishFeedingScene comes last, as it puts the frame over what is already there.
 */
#include "babysitter/feeding/scenes/minigame5_scene.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/scenes/baby_figure.h"
#include "babysitter/feeding/minigame5.h"
#include "babysitter/feeding/scenes/feeding_art.h"
#include "babysitter/feeding/spoon.h"
#include "babysitter/items/drag_item.h"
#include "babysitter/scenes/frame_builders.h"
#include "babysitter/scenes/minigame_pieces.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kBabyAt{-580.0f, -20.0f};
constexpr float kBabyScale = 0.62f;
constexpr Vec2 kSpoonAt = kFeedingDishAt + Vec2{90.0f, -10.0f};
constexpr Vec2 kSpoonBowl{-50.0f, 70.0f};  // from the spoon's middle, where the finger holds it
constexpr float kSpoonReach = 1.0f;        // world units: about a spoon's bowl from dish or mouth
constexpr float kStirReach = 1.5f;         // world units: anywhere over the dish

// Turns a point in the figure's own coordinates into a canvas position, for pieces that hang from
// the canvas and so miss the figure's scale: (0, -330) becomes (-580, -20 - 330 × 0.62) = (-580,
// -224.6).
Vec2 OnBaby(Vec2 local) {
    return kBabyAt + local * kBabyScale;
}

// Hidden has no transition out, so something has to start showDish; that clip overshoots full size
// (OutBack) and then passes to Shown, which holds scale 1.
engine::AnimatorControllerPtr DishController(bool shown) {
    engine::AnimatorController::Builder b("Dish");
    b.State("Hidden", 0.1f, true).Scale(0.0f, 0.0f);
    b.State("showDish", 0.5f).Scale(0.0f, 0.0f).Scale(0.5f, 1.0f, engine::Ease::OutBack);
    b.State("Shown", 0.1f, true).Scale(0.0f, 1.0f);
    b.Transition("showDish", "Shown").ExitTime(1.0f);
    b.Default(shown ? "Shown" : "Hidden");
    return b.Build();
}

engine::AnimatorControllerPtr SpoonController() {
    engine::AnimatorController::Builder b("Spoon");
    b.State("Hidden", 0.1f, true).Scale(0.0f, 0.0f);
    b.State("showSpoon", 0.6f).Scale(0.0f, 0.0f).Scale(0.6f, 1.0f, engine::Ease::OutBack);
    b.State("hideSpoon", 0.5f).Scale(0.0f, 1.0f).Scale(0.5f, 0.0f, engine::Ease::InQuad);
    b.Default("Hidden");
    return b.Build();
}

engine::AnimatorControllerPtr TissueController() {
    engine::AnimatorController::Builder b("Tissue");
    b.State("Idle", 0.1f, true);
    b.State("TissueClean", 1.2f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.2f, 18.0f)
        .Rotation(0.4f, -18.0f)
        .Rotation(0.6f, 18.0f)
        .Rotation(0.8f, -18.0f)
        .Rotation(1.0f, 10.0f)
        .Rotation(1.2f, 0.0f);
    b.Default("Idle");
    return b.Build();
}

}  // namespace

FedBaby BuildFedBaby(GameObject& canvas, engine::SpritePtr smear) {
    engine::Engine& engine = canvas.engine();
    // The chair is added before the baby and the tray after it, so the baby sits between them.
    PlacePicture(canvas, "HighChair", OnBaby({0.0f, -330.0f}), Vec2{460.0f, 760.0f} * 0.75f,
                 FeedingSprite(engine, FeedingPicture::HighChair));
    BabyController& baby =
        BuildBabyFigure(canvas, {.position = kBabyAt, .scale = kBabyScale, .minigame = 4});
    GameObject& figure = baby.gameObject();
    GameObject& mouth = PlaceUI(figure, "MouthPoint", {0.0f, 40.0f}, {10.0f, 10.0f});
    GameObject& face = PlaceUI(figure, "FacePoint", {0.0f, 60.0f}, {10.0f, 10.0f});
    GameObject& mess =
        PlacePicture(figure, "CleanWithTissue", {0.0f, 45.0f}, {230.0f, 136.0f}, std::move(smear));
    PlacePicture(canvas, "Tray", OnBaby({0.0f, -330.0f}), {520.0f, 70.0f},
                 FeedingSprite(engine, FeedingPicture::HighChairTray));
    return {&baby, &mouth, &face, &mess};
}

FeedingDish BuildFeedingDish(GameObject& canvas, bool shown) {
    engine::Engine& engine = canvas.engine();
    GameObject& dish = PlaceUI(canvas, "Dish", kFeedingDishAt, {400.0f, 220.0f});
    PlacePicture(dish, "DishBack", {0.0f, 40.0f}, {400.0f, 130.0f},
                 FeedingSprite(engine, FeedingPicture::DishBack));
    // Added between the two halves of the bowl, so the front covers the lower part of whatever a
    // scene puts in it.
    GameObject& food = PlaceUI(dish, "Food", {0.0f, 58.0f}, {330.0f, 100.0f});
    PlacePicture(dish, "DishFront", {0.0f, -35.0f}, {400.0f, 150.0f},
                 FeedingSprite(engine, FeedingPicture::DishFront));
    GameObject& target = PlaceUI(dish, "DishTarget", {0.0f, 58.0f}, {10.0f, 10.0f});
    GameObject& end = PlaceUI(dish, "DishFoodEndPos", {0.0f, 58.0f}, {10.0f, 10.0f});
    // 78 units below the full height (58 down to -20), behind the front picture.
    GameObject& low = PlaceUI(dish, "DishFoodLowPos", {0.0f, -20.0f}, {10.0f, 10.0f});
    dish.AddComponent<engine::Animator>(DishController(shown));
    dish.SetActive(shown);
    return {&dish, &food, &target, &end, &low};
}

FeedingSpoon BuildSpoon(GameObject& canvas, const SpoonDef& def) {
    engine::Engine& engine = canvas.engine();
    GameObject& holder = PlaceUI(canvas, "SpoonHolder", {}, {10.0f, 10.0f});
    // A sibling of the spoon, not its child, so it still marks the resting place while the spoon
    // is away.
    GameObject& rest = PlaceUI(holder, "TP3FS", kSpoonAt, {10.0f, 10.0f});
    GameObject& object = PlaceUI(holder, "Spoon", kSpoonAt, {240.0f, 240.0f});
    PlacePicture(object, "Picture", {}, {240.0f, 240.0f}, SpoonSprite(engine), true);
    GameObject& spoonful = PlacePicture(object, "FoodSpoon", kSpoonBowl, {80.0f, 50.0f}, def.food);
    spoonful.SetActive(false);
    PlaceUI(object, "TestPoint", kSpoonBowl, {10.0f, 10.0f});
    object.AddComponent<engine::Animator>(SpoonController());
    auto& spoon = object.AddComponent<Spoon>();
    spoon.testDistance = kSpoonReach;
    spoon.mixDistance = kStirReach;
    spoon.FoodSpoon = engine::Ref<GameObject>(spoonful);
    // The pointers in def are read only during this call, so they may point at the caller's
    // locals. Target 0 is the dish and target 1 the mouth; a null dish or baby leaves its fields
    // as the Spoon component made them.
    if (def.dish != nullptr) {
        spoon.TargetPoint[0] = engine::Ref<GameObject>(def.dish->target);
        // The names cross over: DishFoodEndPos is the full height, where filling ends, and so it
        // is where the spoon's emptying starts.
        spoon.FoodBowlStartPos = engine::Ref<GameObject>(def.dish->foodEnd);
        spoon.FoodBowlEndPos = engine::Ref<GameObject>(def.dish->foodLow);
    }
    if (def.baby != nullptr) {
        spoon.TargetPoint[1] = engine::Ref<GameObject>(def.baby->mouth);
        spoon.babyC = engine::Ref<BabyController>(def.baby->baby);
        spoon.CleanWithTissue =
            engine::Ref<engine::Image>(def.baby->smear->GetComponent<engine::Image>());
    }
    spoon.SetEnabled(false);
    return {&spoon, &rest};
}

DragItem& BuildFeedingTissue(GameObject& canvas, Vec2 position, GameObject& face) {
    GameObject& tissue = PlaceUI(canvas, "Tissue", position, {190.0f, 190.0f});
    PlaceEmoji(tissue, "Picture", "\xF0\x9F\xA7\xBB", {}, 190.0f, true);  // 🧻
    auto& item = tissue.AddComponent<DragItem>();
    item.ItemNo = Minigame5::kTissueItemNo;
    item.animationType = "TissueClean";
    item.testDistance = 2.0f;
    item.TargetPoint = {engine::Ref<GameObject>(face)};
    item.animator =
        engine::Ref<engine::Animator>(tissue.AddComponent<engine::Animator>(TissueController()));
    tissue.AddComponent<engine::CanvasGroup>();
    tissue.SetActive(false);
    return item;
}

// Keys before Child turn the container itself, those after it act on the stream, so their order in
// the chain matters. The stream shows from 0.3 to 0.95 s, exactly while the container is held at
// full tilt.
engine::AnimatorControllerPtr PourController(const std::string& state, float degrees,
                                             const std::vector<PourEvent>& events) {
    engine::AnimatorController::Builder b("Pour" + state);
    b.State("Idle", 0.1f, true);
    b.State(state, 1.2f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.3f, degrees, engine::Ease::OutQuad)
        .Rotation(0.95f, degrees)
        .Rotation(1.2f, 0.0f, engine::Ease::InQuad)
        .Child("Stream")
        .Active(0.0f, false)
        .Active(0.3f, true)
        .Active(0.95f, false);
    for (const PourEvent& event : events) {
        b.Event(event.time, event.message);
    }
    b.Default("Idle");
    return b.Build();
}

// The pivot in the middle of the top edge makes the stream hang down from `mouth`. Its own turn of
// -degrees cancels the container's, 100 - 100 = 0 for a tilt of 100, so `degrees` has to match the
// pouring clip, which finds this child by the name Stream.
GameObject& AddStream(GameObject& container, engine::SpritePtr sprite, Vec2 mouth, float degrees) {
    GameObject& stream = PlaceUI(container, "Stream", mouth, {60.0f, 260.0f});
    stream.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    stream.transform().SetLocalRotation(-degrees);
    auto& image = stream.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    stream.SetActive(false);
    return stream;
}

void FinishFeedingScene(GameObject& canvas, Minigame5& game,
                        const std::vector<std::pair<GameObject*, GameObject*>>& hintPoints) {
    GameObject& holder = ActiveItemHolderOf(canvas);
    Tutorial& hints = BuildMinigameFrame(canvas, game);
    // The frame has just been added to the canvas, so the holder moves back to the end to be drawn
    // above it.
    holder.transform().SetAsLastSibling();
    for (const auto& [from, to] : hintPoints) {
        hints.tutStartPos.emplace_back(from);
        hints.tutEndPos.emplace_back(to);
    }
    FinishBabyScene(canvas.engine(), canvas);
}

}  // namespace BabySitter
