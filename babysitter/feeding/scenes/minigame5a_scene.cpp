/*
 * Builds the blender feeding minigame in one pass and gives the Minigame5A component on the camera
 * references to the pieces. Play passes along them: fruit goes into the jug, the button runs the
 * blender, the jug pours mash into the dish, the spoon carries it to the baby and the tissue wipes
 * the face. The game component has to exist before the blender, whose builder writes into it, and
 * the fruits come after the blender because they use its animator and drop point.
 */
#include "babysitter/feeding/scenes/minigame5a_scene.h"

#include <string>

#include "babysitter/animation_events.h"
#include "babysitter/baby/baby_controller.h"
#include "babysitter/feeding/minigame5a.h"
#include "babysitter/feeding/scenes/feeding_art.h"
#include "babysitter/feeding/scenes/minigame5_scene.h"
#include "babysitter/feeding/spoon.h"
#include "babysitter/items/drag_item.h"
#include "babysitter/items/item_action.h"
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

constexpr Vec2 kBlenderAt{520.0f, -20.0f};
constexpr Vec2 kJugAt{0.0f, 90.0f};
// Shared by the lid's placement and the clips of both animators, so they agree on where it rests.
// The glass is 320 high around the jug's centre, so its top edge is at 160 and the lid's middle 6
// above it.
constexpr Vec2 kLidAt{0.0f, 166.0f};
constexpr Vec2 kJugPourAt{80.0f, 20.0f};
constexpr Vec2 kTissueAt{250.0f, -390.0f};
constexpr float kPourDegrees = 100.0f;

struct FruitRow {
    const char* emoji;
    Vec2 at;
};
// Row i is fruit number i + 1, and its emoji also picks the chopped picture. If
// Minigame5A::kFruits grows without a new row here, the extra row holds a null emoji, from which
// no std::string can be made.
constexpr FruitRow kFruits[Minigame5A::kFruits] = {
    {"\xF0\x9F\x8D\x93", {-110.0f, -170.0f}},  // 🍓
    {"\xF0\x9F\x8D\x8C", {70.0f, -175.0f}},    // 🍌
    {"\xF0\x9F\x8D\x8E", {250.0f, -170.0f}},   // 🍎
};

// Runs on the blender object, so child paths start at BlenderTop and must match the names given in
// BuildBlender. Only showBlender and openCover go back to Idle by themselves.
engine::AnimatorControllerPtr BlenderController() {
    engine::AnimatorController::Builder b("Blender");
    b.State("Idle", 0.1f, true);
    b.State("showBlender", 0.5f)
        .Scale(0.0f, 1.0f)
        .Scale(0.2f, {1.08f, 0.94f})
        .Scale(0.35f, {0.96f, 1.05f})
        .Scale(0.5f, 1.0f);
    b.State("openCover", 0.25f)
        .Child("BlenderTop/Lid")
        .Position(0.0f, kLidAt)
        .Position(0.25f, kLidAt + Vec2{-60.0f, 70.0f}, engine::Ease::OutQuad)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.25f, 35.0f, engine::Ease::OutQuad);
    // Starts in the pose where openCover ends, 60 left, 70 up and turned by 35, so a change to one
    // clip has to be made in both or the lid jumps.
    b.State("closeCover", 0.25f)
        .Child("BlenderTop/Lid")
        .Position(0.0f, kLidAt + Vec2{-60.0f, 70.0f})
        .Position(0.25f, kLidAt, engine::Ease::InQuad)
        .Rotation(0.0f, 35.0f)
        .Rotation(0.25f, 0.0f, engine::Ease::InQuad);
    b.State("BlenderOn", 3.8f).Child("BlenderTop");
    // These keys go to BlenderTop, the child chosen last. Even steps give -3 and odd ones 3, a
    // shake that repeats every 0.4 s up to 19 × 0.2 = 3.8 s.
    for (int i = 0; i <= 19; ++i) {
        const float t = 0.2f * static_cast<float>(i);
        b.Rotation(t, i % 2 == 0 ? -3.0f : 3.0f);
    }
    b.Rotation(3.8f, 0.0f);
    // Twelve full turns, 4320 degrees, in 3.6 s, and AnimBlenderOff is sent as they stop. The
    // pieces fade out while the mash fades in, both done by 2.5 s.
    b.Child("BlenderTop/Blades").Rotation(0.0f, 0.0f).Rotation(3.6f, 360.0f * 12.0f);
    b.Child("BlenderTop/Mash").Alpha(0.0f, 0.0f).Alpha(2.5f, 1.0f);
    for (int chop = 1; chop <= Minigame5A::kFruits; ++chop) {
        b.Child("BlenderTop/Chop" + std::to_string(chop)).Alpha(0.0f, 1.0f).Alpha(2.5f, 0.0f);
    }
    b.Event(0.0f, "AnimBlenderOn");
    b.Event(3.6f, "AnimBlenderOff");
    b.State("hideBlender", 0.6f)
        .Scale(0.0f, 1.0f)
        .Scale(0.15f, 1.08f)
        .Scale(0.6f, 0.0f, engine::Ease::InQuad);
    b.Transition("showBlender", "Idle").ExitTime(1.0f);
    b.Transition("openCover", "Idle").ExitTime(1.0f);
    b.Default("Idle");
    return b.Build();
}

// The jug tips its mash out into the dish, its lid lifting while it pours.
engine::AnimatorControllerPtr JugController() {
    // Runs on the jug itself, so its children are named without the BlenderTop prefix. The mash
    // fades from 0.3 to 0.95 s, the same span in which the stream shows.
    engine::AnimatorController::Builder b("Jug");
    b.State("Idle", 0.1f, true);
    b.State("PourMash", 1.2f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.3f, kPourDegrees, engine::Ease::OutQuad)
        .Rotation(0.95f, kPourDegrees)
        .Rotation(1.2f, 0.0f, engine::Ease::InQuad)
        .Child("Stream")
        .Active(0.0f, false)
        .Active(0.3f, true)
        .Active(0.95f, false)
        .Child("Mash")
        .Alpha(0.0f, 1.0f)
        .Alpha(0.3f, 1.0f)
        .Alpha(0.95f, 0.0f)
        .Child("Lid")
        .Position(0.0f, kLidAt)
        .Position(0.3f, kLidAt + Vec2{40.0f, 30.0f})
        .Position(0.95f, kLidAt + Vec2{40.0f, 30.0f})
        .Position(1.2f, kLidAt)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.3f, -40.0f)
        .Rotation(0.95f, -40.0f)
        .Rotation(1.2f, 0.0f);
    b.Default("Idle");
    return b.Build();
}

struct Blender {
    GameObject* blender = nullptr;
    GameObject* fruitPoint = nullptr;
    GameObject* button = nullptr;
    DragItem* jug = nullptr;
    GameObject* pourPoint = nullptr;
};

Blender BuildBlender(GameObject& canvas, Minigame5A& game) {
    engine::Engine& engine = canvas.engine();
    GameObject& blender = PlaceUI(canvas, "Blender", kBlenderAt, {300.0f, 520.0f});
    GameObject& jug = PlaceUI(blender, "BlenderTop", kJugAt, {240.0f, 320.0f});
    PlacePicture(jug, "Glass", {}, {240.0f, 320.0f},
                 FeedingSprite(engine, FeedingPicture::BlenderJug), true);
    PlacePicture(jug, "Blades", {0.0f, -120.0f}, {110.0f, 110.0f},
                 FeedingSprite(engine, FeedingPicture::BlenderBlades));
    GameObject& mash = PlacePicture(jug, "Mash", {0.0f, -30.0f}, {200.0f, 230.0f},
                                    FeedingSprite(engine, FeedingPicture::JugMash));
    mash.GetComponent<engine::Image>()->color = engine::Color::White().WithAlpha(0.0f);
    // The layers lie at -100, -35 and 30, 65 apart but 86 high, so neighbours overlap by 21. They
    // start without a sprite; the chopped pictures go to the game separately, so no layer is tied
    // to a fruit here.
    for (int chop = 0; chop < Minigame5A::kFruits; ++chop) {
        GameObject& pieces = PlacePicture(jug, "Chop" + std::to_string(chop + 1),
                                          {0.0f, -100.0f + 65.0f * static_cast<float>(chop)},
                                          {190.0f, 86.0f}, nullptr);
        pieces.SetActive(false);
        game.FruitChops[static_cast<std::size_t>(chop)] =
            engine::Ref<engine::Image>(pieces.GetComponent<engine::Image>());
        game.SpriteFruitChops[static_cast<std::size_t>(chop)] =
            ChoppedFruitSprite(engine, kFruits[chop].emoji);
    }
    GameObject& fruitPoint = PlaceUI(jug, "FruitPoint", {0.0f, 240.0f}, {10.0f, 10.0f});
    PlacePicture(jug, "Lid", kLidAt, {270.0f, 60.0f},
                 FeedingSprite(engine, FeedingPicture::BlenderLid));
    AddStream(jug, FeedingSprite(engine, FeedingPicture::MashStream), {-110.0f, 150.0f},
              kPourDegrees);

    auto& pour = jug.AddComponent<DragItem>();
    pour.animationType = "BlenderTop";
    pour.testDistance = 2.0f;
    // Hung on the canvas and not on the blender, so it stays put when the jug is dragged or
    // hideBlender shrinks the blender.
    GameObject& pourPoint = PlaceUI(canvas, "JugPourPoint", kJugPourAt, {10.0f, 10.0f});
    pour.TargetPoint = {engine::Ref<GameObject>(pourPoint)};
    auto& pourClip = jug.AddComponent<engine::Animator>(JugController());
    // This animator and the blender's both key the jug's rotation, mash and lid, so it starts
    // switched off and leaves them to the blender's clips.
    pourClip.SetEnabled(false);
    pour.animator = engine::Ref<engine::Animator>(pourClip);
    pour.SetEnabled(false);

    // Added after the jug to cover its foot: the jug ends at 90 - 160 = -70 and the base begins at
    // -160 + 95 = -65, an overlap of 5.
    GameObject& base = PlacePicture(blender, "Base", {0.0f, -160.0f}, {300.0f, 190.0f},
                                    FeedingSprite(engine, FeedingPicture::BlenderBase));
    GameObject& button = PlacePicture(base, "BlenderButton", {0.0f, -5.0f}, {150.0f, 150.0f},
                                      FeedingSprite(engine, FeedingPicture::BlenderButton), true);
    auto& press = button.AddComponent<ItemAction>();
    press.gamePhaseState = "BlenderButton";
    press.bClickForAction = true;
    press.bEnabled = false;

    auto& clip = blender.AddComponent<engine::Animator>(BlenderController());
    blender.AddComponent<AnimationEvents>();
    game.animBlender = engine::Ref<engine::Animator>(clip);
    game.BlenderButton = engine::Ref<ItemAction>(press);
    game.BlenderTopPart = engine::Ref<DragItem>(pour);
    return {&blender, &fruitPoint, &button, &pour, &pourPoint};
}

// `number` runs from 1 to Minigame5A::kFruits; 0 would read before the table. The fruits have no
// animator of their own but share the blender's, which must already be attached.
GameObject& BuildFruit(GameObject& canvas, int number, GameObject& blender, GameObject& point) {
    const FruitRow& row = kFruits[number - 1];
    GameObject& fruit = PlaceUI(canvas, "Fruit" + std::to_string(number), row.at, {180.0f, 180.0f});
    PlaceEmoji(fruit, "Picture", row.emoji, {}, 180.0f, true);
    auto& item = fruit.AddComponent<DragItem>();
    item.ItemNo = number;
    item.animationType = "FruitBlender";
    item.EndScaleFactor = 0.6f;
    item.animator = engine::Ref<engine::Animator>(blender.GetComponent<engine::Animator>());
    item.TargetPoint = {engine::Ref<GameObject>(point)};
    return fruit;
}

}  // namespace

void BuildMinigame5AScene(engine::Engine& engine) {
    // Called for its effect, with the result dropped: pictures are drawn when first asked for, and
    // the scene base below names the kitchen as its background.
    FeedingSprite(engine, FeedingPicture::Kitchen);
    BabySceneBase base = BuildBabySceneBase(engine, "BabySitter/Kitchen");
    GameObject& canvas = *base.canvas;
    GameObject& camera = *base.camera;
    camera.AddComponent<AnalyticsGameLaunchCounter>().isMiniGame = true;
    auto& game = camera.AddComponent<Minigame5A>();

    const FedBaby baby = BuildFedBaby(canvas, FeedingSprite(engine, FeedingPicture::MashSmear));
    game.babyC = engine::Ref<BabyController>(baby.baby);

    const FeedingDish dish = BuildFeedingDish(canvas, false);
    // Lies at 58 - 70 = -12 in the dish, so it has to rise 70 to reach the full height at
    // DishFoodEndPos.
    GameObject& mash = PlacePicture(*dish.food, "DishFood", {0.0f, -70.0f}, {330.0f, 100.0f},
                                    FeedingSprite(engine, FeedingPicture::Mash));
    mash.SetActive(false);
    game.animDish = engine::Ref<engine::Animator>(dish.dish->GetComponent<engine::Animator>());
    game.DishFood = engine::Ref<GameObject>(mash);
    game.DishFoodEndPos = engine::Ref<GameObject>(dish.foodEnd);

    const Blender blender = BuildBlender(canvas, game);
    GameObject* fruits[Minigame5A::kFruits] = {};
    for (int number = 1; number <= Minigame5A::kFruits; ++number) {
        fruits[number - 1] = &BuildFruit(canvas, number, *blender.blender, *blender.fruitPoint);
    }

    const FeedingSpoon spoon = BuildSpoon(
        canvas,
        {.food = FeedingSprite(engine, FeedingPicture::MashOnSpoon), .baby = &baby, .dish = &dish});
    spoon.spoon->FoodBowl = engine::Ref<GameObject>(mash);
    game.animSpoon =
        engine::Ref<engine::Animator>(spoon.spoon->gameObject().GetComponent<engine::Animator>());

    DragItem& tissue = BuildFeedingTissue(canvas, kTissueAt, *baby.face);
    game.cgTissue =
        engine::Ref<engine::CanvasGroup>(tissue.gameObject().GetComponent<engine::CanvasGroup>());

    // One hint for each step, in the order of play. The button's start and end are the same
    // because it is pressed, not dragged.
    FinishFeedingScene(canvas, game,
                       {{fruits[0], blender.fruitPoint},
                        {blender.button, blender.button},
                        {&blender.jug->gameObject(), blender.pourPoint},
                        {spoon.rest, baby.mouth},
                        {&tissue.gameObject(), baby.face}});
}

}  // namespace BabySitter
