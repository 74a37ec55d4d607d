// Dragging a garden tool with a finger: the grab point per tool, the drag limit, the return on
// release, the highlights of the tool's trash in a cleaning level, the drop that a gardening lot
// sees, the clippers' pause and a tool whose drag handling is switched off.
#include <gtest/gtest.h>

#include <string>

#include "garden/cleaning/trash_drag.h"
#include "garden/scenes/garden_art.h"
#include "garden/scenes/garden_scene_kit.h"
#include "garden/tests/garden_test_world.h"
#include "garden/tests/garden_touch.h"
#include "garden/tool_drag.h"
#include "kit/scenes/scene_kit.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/physics/collider2d.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/world.h"
#include "platform/ui/text.h"

namespace {

using CleaningGarden::ToolDrag;
using CleaningGarden::ToolType;
using CleaningGarden::TrashDrag;
using CleaningGarden::TrashType;
using engine::GameObject;
using engine::Vec2;
using engine::testing::World;
using garden_testing::Touch;

constexpr float kLimitY = 3.0f;  // world y of the drag limit
const Vec2 kToolHome{0.0f, -3.5f};

// Remembers which tool was dragged onto it, as a gardening lot asks.
class DropProbe : public engine::Component, public engine::PointerHandler {
  public:
    void OnDrop(engine::PointerEvent& /*event*/) override {
        // BeingDragged reads the engine-wide record that the tool's release clears, so the drop
        // has to be delivered before OnEndDrag. A drop that comes with no tool held leaves both
        // fields as they were.
        if (ToolDrag* tool = ToolDrag::BeingDragged(engine())) {
            dropped = tool->toolType;
            ++drops;
        }
    }
    ToolType dropped = ToolType::Hand;
    int drops = 0;
};

// Builds one piece of trash and, as its sibling, the highlight that ToolDrag looks up by the
// piece's name plus "HighLight", so "Leaf1" is paired with "Leaf1HighLight".
GameObject& Piece(engine::Engine& engine, GameObject& removable, const std::string& name,
                  TrashType type, Vec2 position) {
    GameObject& piece = BuildWorldSprite(engine, {.name = name,
                                                  .parent = &removable,
                                                  .position = position,
                                                  .sprite = CleaningGarden::PebbleSprite(engine),
                                                  .touchSize = {1.2f, 1.2f}});
    piece.AddComponent<TrashDrag>().trashType = type;
    // The highlight gets no TrashDrag, which keeps the tool's search from taking it for a piece,
    // and it starts hidden so that a test sees it appear.
    BuildWorldSprite(engine, {.name = name + "HighLight",
                              .parent = &removable,
                              .position = position,
                              .sprite = CleaningGarden::PebbleSprite(engine)})
        .SetActive(false);
    return piece;
}

// One tool, a leaf, a bag and a branch, the drag limit and the hint bubble.
void ToolScene(engine::Engine& engine) {
    CleaningGarden::GardenScene scene = CleaningGarden::BuildGardenSceneBase(engine);
    // The canvas counts 108 units to one world unit, so the limit at world y 3 is placed at 3 *
    // 108 = 324.
    BuildUiBox(*scene.canvas, {.name = "DragLimit", .position = {0.0f, kLimitY * 108.0f}});
    GameObject& hint = BuildUiBox(*scene.canvas, {.name = "HintCloud"});
    BuildUiBox(hint, {.name = "Text"}).AddComponent<engine::Text>();

    GameObject& tools = BuildWorldSprite(engine, {.name = "Tools"});
    tools.SetTag("Tools");
    // A second child gives the sibling order something to show: the tool is put first below, at
    // index 0, and has to reach index 1 when it is drawn on top.
    BuildWorldSprite(engine, {.name = "Other", .parent = &tools, .position = {6.0f, -3.5f}});
    GameObject& tool = BuildWorldSprite(engine, {.name = "Tool",
                                                 .parent = &tools,
                                                 .position = kToolHome,
                                                 .sprite = CleaningGarden::StoneSprite(engine),
                                                 .order = 50,
                                                 .touchSize = {2.0f, 2.0f}});
    tool.AddComponent<ToolDrag>();
    tool.transform().SetAsFirstSibling();

    GameObject& removable = BuildWorldSprite(engine, {.name = "Removable"});
    removable.SetTag("Removable");
    Piece(engine, removable, "Leaf1", TrashType::Rakeable, {-5.0f, 0.0f});
    Piece(engine, removable, "Bag1", TrashType::DraggableTrash, {5.0f, 0.0f});
    // ToolDrag takes an animator in "New State" for an unclipped branch. The trigger moves this
    // one to "Clipped", which is how a test marks the branch as done.
    GameObject& branch = Piece(engine, removable, "Branch1", TrashType::Clippable, {-5.0f, -3.0f});
    branch.AddComponent<engine::Animator>(engine::AnimatorController::Builder("Branch")
                                              .Trigger("clipped9")
                                              .State("New State", 0.1f)
                                              .State("Clipped", 0.1f)
                                              .AnyState("Clipped")
                                              .If("clipped9")
                                              .Build());

    GameObject& lot = BuildWorldSprite(engine, {.name = "Lot",
                                                .position = {5.0f, -2.0f},
                                                .sprite = CleaningGarden::LotSprite(engine),
                                                .touchSize = {2.0f, 1.5f}});
    lot.AddComponent<DropProbe>();
    CleaningGarden::FinishGardenScene(scene);
}

class ToolDragTest : public ::testing::Test {
  protected:
    void Load(const std::string& scene) { ASSERT_TRUE(world.LoadScene(scene)); }
    // Looks among inactive objects too, because one test hides the tool and then shows it again
    // through this call. The result is dereferenced directly, so a scene has to be loaded first.
    GameObject& Tool() { return *world.engine().FindIncludingInactive("Tool"); }
    ToolDrag& Drag() { return *Tool().GetComponent<ToolDrag>(); }
    Vec2 ToolDesign() { return garden_testing::DesignOf(world, Tool().transform().position()); }
    Vec2 WorldOf(Vec2 design) {
        return world.engine().GetSystem<engine::Screen>().DesignToWorld(design);
    }
    bool Shown(const std::string& name) {
        GameObject* object = world.engine().FindIncludingInactive(name);
        return object != nullptr && object->activeInHierarchy();
    }

    // Both scene names run the same builder. ToolDrag picks its behaviour from the name alone:
    // "CleaningGarden9" is the prefix plus digits and counts as a cleaning level, "GardenTools"
    // does not and is treated as a gardening level.
    World world{[] {
        engine::testing::WorldOptions options = garden_testing::GardenWorldOptions();
        options.registerContent = [](engine::Engine& engine) {
            garden_testing::GardenContent(engine);
            engine.scenes().Register("CleaningGarden9", ToolScene);
            engine.scenes().Register("GardenTools", ToolScene);
        };
        return options;
    }()};
    // Declared after the world because it is built from it, and members are initialised in the
    // order of their declaration.
    Touch touch{world};
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(ToolDragTest, TheToolFollowsTheFingerByItsGrabPointAndGoesHomeOnRelease) {
    Load("CleaningGarden9");
    // The stone sprite is 2 world units high: a third of it is the shift unit.
    const float h = 2.0f / 3.0f;
    // Expected vertical shift per tool, with h = 0.667: +0.667 puts the tool's position above the
    // finger, -1.333 below it, and 0 level with it. The horizontal shift is -h for each of them,
    // so it is added in the check.
    const struct {
        ToolType type;
        float yShift;
    } cases[] = {{ToolType::Broom, h},
                 {ToolType::Rake, h},
                 {ToolType::Showel, h},
                 {ToolType::CleaningLiquid, -2.0f * h},
                 {ToolType::Clippers, -2.0f * h},
                 {ToolType::Duster, -2.0f * h},
                 {ToolType::Seeds, -2.0f * h},
                 {ToolType::Sponge, 0.0f},
                 {ToolType::Water, 0.0f},
                 {ToolType::ReapingHook, 0.0f}};
    const Vec2 finger{900.0f, 500.0f};
    // All cases share one loaded scene. That works since each release puts the tool home and
    // clears the shared drag record, which the checks at the end of a pass confirm before the next
    // type is tried.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CleaningGarden::ToolTypeName(c.type)));
        Drag().toolType = c.type;
        touch.Down(ToolDesign());
        touch.MoveTo(finger);
        ExpectNear(Tool().transform().position(), WorldOf(finger) + Vec2{-h, c.yShift});
        EXPECT_EQ(ToolDrag::toolBeingDragged(world.engine()).Get(), &Tool());
        touch.Up();
        ExpectNear(Tool().transform().position(), kToolHome);
        EXPECT_EQ(ToolDrag::toolBeingDragged(world.engine()).Get(), nullptr);
        EXPECT_FALSE(ToolDrag::dragging(world.engine()));
    }
}

TEST_F(ToolDragTest, AToolDraggedPastTheLimitKeepsItsLastPlaceBelowIt) {
    Load("CleaningGarden9");
    Drag().toolType = ToolType::Sponge;  // no y shift
    touch.Down(ToolDesign());
    touch.MoveTo({960.0f, 600.0f});
    const Vec2 below = Tool().transform().position();
    ASSERT_LT(below.y, kLimitY);
    // The finger has to jump there in one move: a point on the way that is still under the limit
    // would carry the tool along and change the place it is expected to keep.
    touch.MoveTo({1100.0f, 1000.0f}, 1);  // above the limit
    ExpectNear(Tool().transform().position(), below);
    touch.MoveTo({1000.0f, 300.0f}, 1);  // back under it: following again
    // A refused move does not end the drag, so the next one under the limit counts again, with the
    // usual shift of a third of the 2-unit height to the left.
    ExpectNear(Tool().transform().position(), WorldOf({1000.0f, 300.0f}) + Vec2{-2.0f / 3.0f, 0});
    touch.Up();
    ExpectNear(Tool().transform().position(), kToolHome);
}

TEST_F(ToolDragTest, InACleaningLevelTheToolsTrashIsHighlightedAndTheHintHiddenWhileDragged) {
    Load("CleaningGarden9");
    Drag().toolType = ToolType::Rake;
    touch.Down(ToolDesign());
    touch.MoveTo({900.0f, 500.0f});
    EXPECT_TRUE(Shown("Leaf1HighLight"));
    EXPECT_FALSE(Shown("Bag1HighLight"));
    EXPECT_FALSE(Shown("Branch1HighLight"));
    EXPECT_FALSE(Shown("HintCloud"));
    touch.Up();
    EXPECT_FALSE(Shown("Leaf1HighLight"));
    EXPECT_TRUE(Shown("HintCloud"));

    // Clippers light up a branch only while it is unclipped.
    Drag().toolType = ToolType::Clippers;
    touch.Down(ToolDesign());
    touch.MoveTo({900.0f, 500.0f});
    EXPECT_TRUE(Shown("Branch1HighLight"));
    touch.Up();
    // The highlight check reads the animator's state, not a flag on the piece, so the branch is
    // marked as clipped by its trigger.
    world.Find("Branch1")->GetComponent<engine::Animator>()->SetTrigger("clipped9");
    // Lets the animator act on the trigger before the next drag, which reads the state once, when
    // it begins.
    world.StepFrames(2);
    touch.Down(ToolDesign());
    touch.MoveTo({900.0f, 500.0f});
    EXPECT_FALSE(Shown("Branch1HighLight"));
    touch.Up();
}

TEST_F(ToolDragTest, InAGardeningLevelTheToolIsDrawnOnTopAndALotSeesWhichToolIsDropped) {
    Load("GardenTools");
    Drag().toolType = ToolType::Water;
    GameObject& lot = *world.Find("Lot");
    touch.Down(ToolDesign());
    touch.MoveTo(garden_testing::DesignOf(world, lot.transform().position()));
    EXPECT_EQ(Tool().transform().GetSiblingIndex(), 1) << "moved after its sibling";
    EXPECT_TRUE(Shown("HintCloud")) << "a gardening level has no hint to hide";
    touch.Up();
    const DropProbe& probe = *lot.GetComponent<DropProbe>();
    EXPECT_EQ(probe.drops, 1);
    EXPECT_EQ(probe.dropped, ToolType::Water);
    ExpectNear(Tool().transform().position(), kToolHome);
}

TEST_F(ToolDragTest, PausedClippersMatchNoTrashForHalfASecond) {
    Load("CleaningGarden9");
    Drag().toolType = ToolType::Clippers;
    Drag().DisableClippingForSeconds(0.5f);
    EXPECT_EQ(Drag().toolType, ToolType::Seeds);
    // 0.4 s falls short of the 0.5 s pause; the next step brings the sum to 0.55 s, past its end.
    world.Step(0.4f);
    EXPECT_EQ(Drag().toolType, ToolType::Seeds);
    world.Step(0.15f);
    EXPECT_EQ(Drag().toolType, ToolType::Clippers);
}

TEST_F(ToolDragTest, AReleaseWhileTheDragHandlingIsOffIsFinishedWhenItComesOn) {
    Load("CleaningGarden9");
    Drag().toolType = ToolType::Sponge;
    touch.Down(ToolDesign());
    touch.MoveTo({900.0f, 500.0f});
    const Vec2 held = Tool().transform().position();
    // Switched off in mid-drag: the tool keeps its place and its hold on the drag, but moves of
    // the finger are ignored.
    Drag().SetDragHandling(false);
    touch.MoveTo({1200.0f, 400.0f});
    ExpectNear(Tool().transform().position(), held);
    touch.Up();
    EXPECT_EQ(ToolDrag::toolBeingDragged(world.engine()).Get(), &Tool());
    // Switching on carries out the remembered release within this call, which is why no frame is
    // stepped before the checks.
    Drag().SetDragHandling(true);
    ExpectNear(Tool().transform().position(), kToolHome);
    EXPECT_EQ(ToolDrag::toolBeingDragged(world.engine()).Get(), nullptr);
    EXPECT_TRUE(Shown("HintCloud"));
    // And the tool can be picked up again.
    touch.Down(ToolDesign());
    touch.MoveTo({900.0f, 500.0f});
    EXPECT_EQ(ToolDrag::toolBeingDragged(world.engine()).Get(), &Tool());
    touch.Up();
}

TEST_F(ToolDragTest, AToolPutAwayWhileDraggedLetsGoOfTheDrag) {
    Load("CleaningGarden9");
    Drag().toolType = ToolType::Rake;
    touch.Down(ToolDesign());
    touch.MoveTo({900.0f, 500.0f});
    // Disabling the tool ends the drag at once, through the same steps as a release, so the checks
    // need no further frame.
    Tool().SetActive(false);  // its last piece was cleaned
    EXPECT_EQ(ToolDrag::toolBeingDragged(world.engine()).Get(), nullptr);
    EXPECT_FALSE(Shown("Leaf1HighLight"));
    // This release comes after the drag is over and must change nothing; the tool no longer holds
    // the shared record.
    touch.Up();
    Tool().SetActive(true);
    ExpectNear(Tool().transform().position(), kToolHome);
}

}  // namespace
