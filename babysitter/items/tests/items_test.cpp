// The draggable items, action items and side-menu tools: the one-item rule, drops away from every
// target, used-up items, the lamp's lock, and brushing progress kept across leaving the teeth.
#include <gtest/gtest.h>

#include "babysitter/items/drag_item.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/right_menu_item.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/toy_click_animation.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/testing/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The scene controller's stand-in: writes down the messages the items send it.
class PhaseRecorder : public engine::Component {
  public:
    std::vector<std::string> calls;
    void NextPhase(const std::string& phase) { calls.push_back("NextPhase " + phase); }
    void UndoPhase(const std::string& phase) { calls.push_back("UndoPhase " + phase); }
    void CompletedAction() { calls.push_back("CompletedAction"); }
    void BabySleep(int level) { calls.push_back("BabySleep " + std::to_string(level)); }
    // Registered below as "ShowChoppedFruitBlender", the name the sender uses, so the recorded
    // text carries that name too and not the method's.
    void Chopped(int item) { calls.push_back("ShowChoppedFruitBlender " + std::to_string(item)); }
    const engine::MessageTable& Messages() const override {
        // The table is built on the first call and then shared by every recorder, which works
        // because it holds member pointers and no instance data.
        static const engine::MessageTable table = [] {
            engine::MessageTable t;
            t.On("NextPhase", &PhaseRecorder::NextPhase);
            t.On("UndoPhase", &PhaseRecorder::UndoPhase);
            t.On("CompletedAction", &PhaseRecorder::CompletedAction);
            t.On("BabySleep", &PhaseRecorder::BabySleep);
            t.On("ShowChoppedFruitBlender", &PhaseRecorder::Chopped);
            return t;
        }();
        return table;
    }
};

// Anchors and pivot are centred, so position is the offset from the parent's centre. With
// touchable false the image lets a press through to what lies behind it.
GameObject& Box(GameObject& parent, const std::string& name, Vec2 position, bool touchable) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position,
                                                      {160.0f, 160.0f});
    object.AddComponent<engine::Image>().raycastTarget = touchable;
    return object;
}

// Builds a controller whose default state is the first name given. The list must not be empty,
// since its first element is read without a check.
engine::AnimatorControllerPtr States(std::initializer_list<const char*> names) {
    engine::AnimatorController::Builder b("Item");
    b.Trigger("tDecorations");
    for (const char* name : names) {
        b.State(name, 0.5f);
    }
    b.Default(*names.begin());
    return b.Build();
}

// Builds one canvas holding every kind of item the tests touch. Order counts in places: the
// blender exists before the bowls and the fruit that name it as target, and ActiveItemHolder
// exists before the toothbrush button looks it up by path.
void ItemsScene(engine::Engine& engine) {
    BuildMainCamera(engine).AddComponent<PhaseRecorder>();
    GameObject& canvas = BuildTemplateCanvas(engine);
    Box(canvas, "ActiveItemHolder", {}, false);
    GameObject& target = Box(canvas, "Blender", {500.0f, 0.0f}, false);
    for (int item = 1; item <= 2; ++item) {
        // Gives Bowl1 at height 250 and Bowl2 at height -250, far enough apart that a press on one
        // 160-unit box cannot land on the other.
        GameObject& bowl = Box(canvas, "Bowl" + std::to_string(item),
                               {-600.0f, item == 1 ? 250.0f : -250.0f}, true);
        Box(bowl, "TestPoint", {}, false);
        auto& drag = bowl.AddComponent<BabySitter::DragItem>();
        drag.ItemNo = item;
        // The type is used with a prefix: "Milk" shows up in the tests as the animator state
        // "InsertMilk" and as the message "NextPhase InsertMilk".
        drag.animationType = "Milk";
        drag.animator = engine::Ref<engine::Animator>(
            bowl.AddComponent<engine::Animator>(States({"Idle", "InsertMilk"})));
        drag.TargetPoint.emplace_back(target);
    }
    GameObject& fruit = Box(canvas, "Fruit", {-200.0f, 300.0f}, true);
    Box(fruit, "Slices", {}, false);
    auto& hop = fruit.AddComponent<BabySitter::DragItem>();
    hop.ItemNo = 3;
    hop.animationType = "FruitBlender";
    hop.EndScaleFactor = 0.5f;
    // This animator belongs to the blender and not to the fruit, so dropping the fruit moves the
    // blender's cover. The bowls above each carry an animator of their own.
    hop.animator = engine::Ref<engine::Animator>(
        target.AddComponent<engine::Animator>(States({"Idle", "openCover", "closeCover"})));
    hop.TargetPoint.emplace_back(target);
    GameObject& rattle = Box(canvas, "Rattle", {300.0f, 300.0f}, true);
    rattle.AddComponent<engine::Animator>(States({"Idle", "Zvecka"}));
    rattle.AddComponent<BabySitter::ToyClickAnimation>().AnimationName = "Zvecka";
    GameObject& lamp = Box(canvas, "Lamp", {0.0f, 350.0f}, false);
    lamp.AddComponent<engine::Animator>(States({"Off", "On"}));
    // The handle takes the touch while the animator sits on its parent Lamp. The lamp test
    // therefore taps Canvas/Lamp/Handle but reads the state of Canvas/Lamp.
    GameObject& handle = Box(lamp, "Handle", {}, true);
    auto& action = handle.AddComponent<BabySitter::ItemAction>();
    action.gamePhaseState = "LampHandle";
    action.bClickForAction = true;

    GameObject& side = Box(canvas, "SideMenu", {800.0f, -300.0f}, false);
    GameObject& button = Box(side, "ToothbrushButton", {}, true);
    GameObject& brush = Box(side, "Toothbrush", {}, false);
    // Starts hidden, as the foam below does; a test can then tell from world.Find whether the tool
    // has switched the object on.
    brush.SetActive(false);
    GameObject& teeth = Box(canvas, "Teeth", {0.0f, -200.0f}, false);
    GameObject& foam = Box(canvas, "BrushFoam", {0.0f, -200.0f}, false);
    foam.SetActive(false);
    auto& tool = button.AddComponent<BabySitter::RightMenuItem>();
    tool.ActiveItem = engine::Ref<GameObject>(brush);
    tool.ActiveItemHolder = engine::Ref<GameObject>(*engine.Find("Canvas/ActiveItemHolder"));
    tool.TargetPoint = engine::Ref<GameObject>(teeth);
    tool.psToothbrush = engine::Ref<GameObject>(foam);
    // The image that fades is the one on Teeth itself, so the tests read brushing progress from
    // the alpha of Canvas/Teeth.
    tool.BlackTeeth1 = engine::Ref<engine::Image>(*teeth.GetComponent<engine::Image>());

    GameObject& cradle = Box(canvas, "Cradle", {-300.0f, -250.0f}, true);
    auto& rocking = cradle.AddComponent<BabySitter::ItemAction>();
    rocking.gamePhaseState = "Cradle";
    rocking.bDragForAction = true;
    rocking.bCradleCountEnabled = true;
    // The blanket is a touchable child lying over the cradle, and both carry an ItemAction. A
    // swipe that starts on the blanket can thus concern either of them, which the last test relies
    // on.
    GameObject& blanket = Box(cradle, "Blanket", {0.0f, -60.0f}, true);
    auto& cover = blanket.AddComponent<BabySitter::ItemAction>();
    cover.gamePhaseState = "Blanket";
    cover.bDragForAction = true;
    // The raised place is 100 units above the blanket's start: from -60 to 40 inside the cradle.
    GameObject& up = Box(cradle, "BlanketUp", {0.0f, 40.0f}, false);
    cover.EndPos = engine::Ref<GameObject>(up);
}

// Google Test builds a new fixture for each test, so the world, the recorded calls and the items'
// state start afresh and no test depends on another.
class Items : public ::testing::Test {
  protected:
    void SetUp() override {
        world.engine().scenes().Register("Items", ItemsScene);
        ASSERT_TRUE(world.LoadScene("Items"));
        // Lets a few frames pass so that the components have started before a test touches them.
        world.Step(0.2f);
    }
    // Returns the recorder's own list by reference, so a test can clear it between two stages.
    std::vector<std::string>& Calls() {
        return world.Find("Main Camera")->GetComponent<PhaseRecorder>()->calls;
    }
    BabySitter::DragItem& Bowl(int item) {
        return *world.Find("Bowl" + std::to_string(item))->GetComponent<BabySitter::DragItem>();
    }
    // Gives a screen point, as DragAt expects. Positions read straight from a transform are in
    // world units and must not be mixed with these.
    Vec2 At(const std::string& path) { return world.ScreenPointOf(*world.Find(path)); }
    engine::testing::World world;
};

// Covers the two ends of a drag in turn. A drop away from the target must leave the bowl unused
// and send nothing; a drop on the blender must send one message, play the animation, bring the
// bowl home and use it up.
TEST_F(Items, AnItemDroppedAwaySlidesHomeAndCanBeDraggedAgain) {
    const Vec2 home = Bowl(1).transform().position();
    world.DragAt(At("Bowl1"), {700.0f, 800.0f});
    // The slide home takes time, so the position is compared after a full second and within 0.01
    // units.
    world.Step(1.0f);
    EXPECT_NEAR(Bowl(1).transform().position().x, home.x, 0.01f);
    EXPECT_NEAR(Bowl(1).transform().position().y, home.y, 0.01f);
    EXPECT_FALSE(Bowl(1).bIskoriscen);
    EXPECT_TRUE(Calls().empty());

    world.DragAt(At("Bowl1"), At("Canvas/Blender"), 0.8f);
    // Long enough for the whole sequence, since the checks below expect both the animation state
    // and the return home to have happened.
    world.Step(3.0f);
    EXPECT_TRUE(Bowl(1).bIskoriscen);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"NextPhase InsertMilk"}));
    EXPECT_EQ(Bowl(1).gameObject().GetComponent<engine::Animator>()->currentStateName(),
              "InsertMilk");
    EXPECT_NEAR(Bowl(1).transform().position().x, home.x, 0.01f) << "it comes back home after";

    // Used up: a touch does nothing.
    world.DragAt(At("Bowl1"), At("Canvas/Blender"), 0.8f);
    world.Step(2.0f);
    EXPECT_EQ(Calls().size(), 1u);
}

// Checks the shared turn number: -1 lets both bowls move, 2 lets just Bowl2 move, and 0 matches
// neither bowl, so both stay put.
TEST_F(Items, OnlyTheItemWhoseTurnItIsCanBeDragged) {
    const struct {
        int enabled;
        bool firstMoves;
        bool secondMoves;
    } cases[] = {{-1, true, true}, {2, false, true}, {0, false, false}};
    for (const auto& c : cases) {
        // The accessor returns a reference to the value kept for this engine, so assigning to it
        // changes the rule for both bowls at once.
        BabySitter::DragItem::OneItemEnabledNo(world.engine()) = c.enabled;
        for (int item = 1; item <= 2; ++item) {
            const Vec2 before = Bowl(item).transform().position();
            auto& events = world.engine().GetSystem<engine::EventSystem>();
            // The pointer is driven by hand because the bowl has to be measured while the finger
            // is still down; after a finished drag it would already be on its way home.
            events.PushPointer(engine::PointerPhase::Down, 0,
                               events.WorldToScreenPoint(Bowl(item).transform().position()));
            world.StepFrames(2);
            // Aims two units below the bowl. That is well past the 0.5 units that count as moved
            // below, so a bowl still catching up with the finger passes too.
            events.PushPointer(
                engine::PointerPhase::Move, 0,
                events.WorldToScreenPoint(Bowl(item).transform().position() + Vec2{0.0f, -2.0f}));
            world.Step(0.5f);
            const bool moved = Bowl(item).transform().position().y < before.y - 0.5f;
            events.PushPointer(engine::PointerPhase::Up, 0,
                               events.WorldToScreenPoint(Bowl(item).transform().position()));
            // Gives the bowl time to slide home before the next case reads its starting position.
            // The drop is away from the blender, so Bowl2 is not used up and can move again in the
            // second case.
            world.Step(1.5f);
            EXPECT_EQ(moved, item == 1 ? c.firstMoves : c.secondMoves)
                << "OneItemEnabledNo " << c.enabled << ", item " << item;
        }
    }
}

// Tests two separate reasons for ignoring a tap: the short lock after a tap that worked, and a
// finished minigame. The pauses between taps keep the two apart.
TEST_F(Items, TheLampIgnoresTapsForAMomentAndForGoodOnceTheMinigameIsDone) {
    ASSERT_TRUE(world.Tap("Canvas/Lamp/Handle"));
    // Tap returns true here although no second message is recorded, so its result tells that the
    // tap was delivered and not that the lamp reacted.
    ASSERT_TRUE(world.Tap("Canvas/Lamp/Handle"));  // within 0.4 s: ignored
    EXPECT_EQ(Calls(), (std::vector<std::string>{"NextPhase LampHandle"}));
    EXPECT_EQ(world.Find("Canvas/Lamp")->GetComponent<engine::Animator>()->currentStateName(),
              "On");
    // Half a second outlasts the 0.4 s lock, so the next tap counts and switches the lamp back,
    // which is reported as UndoPhase.
    world.Step(0.5f);
    ASSERT_TRUE(world.Tap("Canvas/Lamp/Handle"));
    EXPECT_EQ(Calls().back(), "UndoPhase LampHandle");
    EXPECT_EQ(world.Find("Canvas/Lamp")->GetComponent<engine::Animator>()->currentStateName(),
              "Off");

    // The scene has no controller until now, so the taps above ran without one. With stepCount 1,
    // a single CompletedAction finishes the minigame.
    auto& controller = world.Find("Main Camera")->AddComponent<BabySitter::MinigameController>();
    controller.stepCount = 1;
    world.Step(0.5f);
    controller.CompletedAction();
    ASSERT_TRUE(controller.completed());
    // Counted after the minigame has finished, so the comparison at the end sees just what the two
    // following taps add.
    const std::size_t before = Calls().size();
    ASSERT_TRUE(world.Tap("Canvas/Lamp/Handle"));
    // More than the lock time passes before each of these taps, so the lock cannot be what
    // silences them.
    world.Step(0.5f);
    ASSERT_TRUE(world.Tap("Canvas/Lamp/Handle"));
    EXPECT_EQ(Calls().size(), before);
}

// Brackets the brushing time from both sides: nothing is complete 1.5 s after the brush sets off
// for the teeth, and one completion has arrived by 2.5 s.
TEST_F(Items, BrushingHeldOnTheTeethIsDoneInAboutTwoSeconds) {
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    const Vec2 teeth = world.Find("Canvas/Teeth")->transform().position();
    // Pointer events take window coordinates while transforms give world positions, so each point
    // is converted first.
    const auto window = [&](Vec2 worldPoint) { return events.WorldToScreenPoint(worldPoint); };
    events.PushPointer(
        engine::PointerPhase::Down, 0,
        window(world.Find("Canvas/SideMenu/ToothbrushButton")->transform().position()));
    // Lets the press be handled in frames of its own before the finger moves, so that the button
    // has picked up the brush.
    world.StepFrames(2);
    events.PushPointer(engine::PointerPhase::Move, 0, window(teeth));
    world.Step(1.5f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "CompletedAction"), 0);
    world.Step(1.0f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "CompletedAction"), 1);
    events.PushPointer(engine::PointerPhase::Up, 0, window(teeth));
    world.Step(0.5f);
}

// A lost focus has to end the drag by itself. No release is pushed until the very end, so anything
// that stops the brushing here comes from the focus change.
TEST_F(Items, TheToothbrushIsLetGoWhenTheWindowLosesFocus) {
    auto& tool =
        *world.Find("Canvas/SideMenu/ToothbrushButton")->GetComponent<BabySitter::RightMenuItem>();
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    const Vec2 teeth = world.Find("Canvas/Teeth")->transform().position();
    const auto window = [&](Vec2 worldPoint) { return events.WorldToScreenPoint(worldPoint); };
    events.PushPointer(
        engine::PointerPhase::Down, 0,
        window(world.Find("Canvas/SideMenu/ToothbrushButton")->transform().position()));
    world.StepFrames(2);
    events.PushPointer(engine::PointerPhase::Move, 0, window(teeth));
    // Short enough that the teeth are not finished yet; otherwise there would be no brushing left
    // to interrupt.
    world.Step(1.0f);
    ASSERT_TRUE(tool.brushing());
    world.engine().SetApplicationFocus(false);
    world.Step(0.1f);
    EXPECT_FALSE(tool.bDrag);
    EXPECT_FALSE(tool.brushing());
    // Read after the brush was let go, then compared after two more seconds. In that time an
    // ongoing brush would have moved the value on.
    const float brushed = tool.progres;
    world.Step(2.0f);
    EXPECT_FLOAT_EQ(tool.progres, brushed) << "no more brushing without a finger";
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "CompletedAction"), 0);
    world.engine().SetApplicationFocus(true);
    // The finger's real release comes late, after focus has returned, and ends the pointer's
    // press.
    events.PushPointer(engine::PointerPhase::Up, 0, window(teeth));
    world.Step(0.5f);
}

// Runs through three stages with one finger held down throughout: brush for a while, leave the
// teeth, then return and finish. Progress must stand still in the middle stage and must not start
// again from zero in the last.
TEST_F(Items, BrushingLeavingTheTeethAndComingBackKeepsTheProgress) {
    auto& tool =
        *world.Find("Canvas/SideMenu/ToothbrushButton")->GetComponent<BabySitter::RightMenuItem>();
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    const Vec2 teeth = world.Find("Canvas/Teeth")->transform().position();
    const auto window = [&](Vec2 worldPoint) { return events.WorldToScreenPoint(worldPoint); };
    const auto move = [&](Vec2 worldPoint, float seconds) {
        events.PushPointer(engine::PointerPhase::Move, 0, window(worldPoint));
        world.Step(seconds);
    };
    events.PushPointer(
        engine::PointerPhase::Down, 0,
        window(world.Find("Canvas/SideMenu/ToothbrushButton")->transform().position()));
    world.StepFrames(2);
    move(teeth, 1.5f);
    EXPECT_TRUE(tool.brushing());
    // Remembered so that the pause can be checked against the exact value. It must be above 0.3,
    // or a reset to zero could hardly be told from a pause.
    const float brushed = tool.progres;
    EXPECT_GT(brushed, 0.3f);
    EXPECT_LT(world.Find("Canvas/Teeth")->GetComponent<engine::Image>()->color.a, 1.0f);

    move(teeth + Vec2{0.0f, 4.0f}, 1.0f);  // away from the teeth: brushing pauses
    EXPECT_FALSE(tool.brushing());
    // Find passes over inactive objects, so a null result means the foam is switched off, not that
    // it was destroyed.
    EXPECT_FALSE(world.Find("Canvas/BrushFoam") != nullptr);
    EXPECT_FLOAT_EQ(tool.progres, brushed);

    move(teeth, 7.0f);  // back: it goes on from where it was until the teeth are clean
    // Progress is a sum of many small float steps, so a shortfall of 0.0001 below 3.0 is accepted.
    EXPECT_GE(tool.progres, 3.0f - 1e-4f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "CompletedAction"), 1);
    EXPECT_FLOAT_EQ(world.Find("Canvas/Teeth")->GetComponent<engine::Image>()->color.a, 0.0f);
    events.PushPointer(engine::PointerPhase::Up, 0, window(teeth));
    world.Step(0.5f);
    // Once the teeth are done the tool can no longer be picked up, which keeps the step from being
    // completed twice.
    EXPECT_FALSE(tool.bSelectable);
}

// Follows the fruit in time order: cover closing after 0.7 s, both messages by 1.7 s, and the
// fruit destroyed by 2.9 s.
TEST_F(Items, AFruitHopsIntoTheBlenderWhichClosesAndChopsIt) {
    ASSERT_TRUE(world.Drag("Fruit", "Canvas/Blender", 0.8f));
    world.Step(0.7f);  // the hop takes half a second
    EXPECT_EQ(world.Find("Canvas/Blender")->GetComponent<engine::Animator>()->currentStateName(),
              "closeCover");
    world.Step(1.0f);
    // The trailing 3 is the fruit's ItemNo, passed on as the message's argument.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"NextPhase FruitBlender", "ShowChoppedFruitBlender 3"}));
    // With -1 any item may be dragged, so the chopping leaves no single item's turn in force.
    EXPECT_EQ(BabySitter::DragItem::OneItemEnabledNo(world.engine()), -1);
    world.Step(1.2f);
    EXPECT_EQ(world.Find("Fruit"), nullptr) << "the fruit is gone";
}

TEST_F(Items, TappingTheRattlePlaysItsAnimation) {
    ASSERT_TRUE(world.Tap("Canvas/Rattle"));
    world.Step(0.2f);
    EXPECT_EQ(world.Find("Canvas/Rattle")->GetComponent<engine::Animator>()->currentStateName(),
              "Zvecka");
}

// Two actions share the same spot. An upward drag belongs to the blanket, while sideways swipes
// that start on the blanket must rock the cradle beneath it.
TEST_F(Items, TheBlanketGoesUpThenSidewaysSwipesRockTheCradleUntilTheBabySleeps) {
    auto& cover = *world.Find("Blanket")->GetComponent<BabySitter::ItemAction>();
    const Vec2 blanket = At("Blanket");
    world.DragAt(blanket, blanket + Vec2{0.0f, 120.0f}, 0.3f);
    world.Step(1.2f);
    EXPECT_TRUE(cover.bBlanketUp);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front(), "NextPhase Blanket");
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "UndoPhase Blanket"), 0);
    // Drops the blanket's messages so that the next stage starts with an empty list.
    Calls().clear();

    // Rock: left, right, left, right, left, right: five counted swings after the first.
    const Vec2 at = At("Blanket");
    for (int swing = 0; swing < 6; ++swing) {
        // Even swings go 200 to the left and odd ones 200 to the right, so each swing reverses the
        // one before it.
        const float side = swing % 2 == 0 ? -200.0f : 200.0f;
        world.DragAt(at, at + Vec2{side, 0.0f}, 0.4f);
        world.Step(0.3f);
    }
    const std::vector<std::string> sleepy = {"BabySleep 1", "BabySleep 2", "NextPhase Cradle"};
    std::vector<std::string> seen;
    // Keeps the sleep levels and the cradle's completion, in the order they came. Other messages
    // sent during the swipes do not affect the comparison.
    for (const std::string& call : Calls()) {
        if (call.starts_with("BabySleep") || call == "NextPhase Cradle") {
            seen.push_back(call);
        }
    }
    EXPECT_EQ(seen, sleepy);
    EXPECT_TRUE(cover.bBlanketUp) << "sideways swipes leave the blanket where it is";
}

}  // namespace
