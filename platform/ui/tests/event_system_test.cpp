/*
 * Drives the event system end to end and checks who hears each pointer phase. A test builds a
 * small scene of canvas images or world colliders, then pushes presses, moves and releases as
 * window pixels. Each push runs one frame, so its effects can be read on the next line. Results
 * come back as lines in the fixture's shared log, as listener counts, or as the polled input
 * state. Log expectations compare exact order, so a change in callback order fails them even when
 * the same callbacks arrive.
 */
#include "platform/ui/event_system.h"

#include <gmock/gmock.h>

#include <ostream>

#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Receiver for listeners that are bound by object and message name instead of by a lambda. Both
// messages feed one counter, so a test can tell a missed, doubled or wrongly valued call from the
// total.
class Clicks : public Component {
  public:
    void Count() { ++count; }
    void Add(int amount) { count += amount; }
    const MessageTable& Messages() const override {
        // Built on the first call and shared by every instance, which works because it holds
        // member function pointers and no object. The names must match the strings given to
        // AddListener.
        static const MessageTable table =
            MessageTable().On("btnPauseClick", &Clicks::Count).On("Add", &Clicks::Add);
        return table;
    }
    int count = 0;
};

// Below covers x from -150 to 150 and Above from -100 to 200, so x = 20 lies in both and x = -140
// only in Below. One count each shows that the upper button takes the shared point without passing
// the click on.
TEST_F(UiTest, ClickReachesTheTopButtonOnly) {
    GameObject& below = AddImage("Below", {0, 0}, {300, 300}, false);
    GameObject& above = AddImage("Above", {50, 0}, {300, 300}, false);
    int belowClicks = 0;
    below.AddComponent<Button>().onClick.AddListener([&] { ++belowClicks; });
    auto& receiver = engine.CreateObject("Receiver").AddComponent<Clicks>();
    above.AddComponent<Button>().onClick.AddListener(Ref<GameObject>(receiver.gameObject()),
                                                     "btnPauseClick");
    Step();

    Tap(Design({20, 0}));    // both overlap here
    Tap(Design({-140, 0}));  // only the lower one

    EXPECT_EQ(receiver.count, 1);
    EXPECT_EQ(belowClicks, 1);
}

// Press() reports whether the click ran. The bound argument 5 is added once; the refused Press()
// and the tap after it would bring the total to 10 or 15 if either got through.
TEST_F(UiTest, ButtonPressRunsBoundMessagesWithArgumentsAndRespectsInteractable) {
    GameObject& object = AddImage("Button", {0, 0}, {200, 100}, false);
    auto& button = object.AddComponent<Button>();
    auto& receiver = engine.CreateObject("Receiver").AddComponent<Clicks>();
    button.onClick.AddListener(Ref<GameObject>(receiver.gameObject()), "Add", 5);
    Step();

    EXPECT_TRUE(button.Press());
    // The group sits on the canvas, an ancestor of the button, so this disables the button without
    // touching its own interactable flag.
    canvas->AddComponent<CanvasGroup>().interactable = false;
    Step();
    EXPECT_FALSE(button.Press());
    Tap(Design({0, 0}));

    EXPECT_EQ(receiver.count, 5);
}

// No targetGraphic is set, so the feedback goes to the Image on the same object, and the default
// transition both tints and scales. The exact comparisons after release require the look to be
// fully restored within the frame of the release, with no fade left running.
TEST_F(UiTest, PressedButtonShowsFeedbackUntilReleased) {
    GameObject& object = AddImage("Button", {0, 0}, {200, 100}, false);
    object.AddComponent<Button>();
    auto* image = object.GetComponent<Image>();
    Step();

    Down(Design({0, 0}));
    EXPECT_LT(image->feedbackScale(), 1.0f);
    EXPECT_LT(image->DrawColor().r, 1.0f);
    Up(Design({0, 0}));
    EXPECT_EQ(image->feedbackScale(), 1.0f);
    EXPECT_EQ(image->DrawColor(), Color::White());
}

// A toggle starts on, so the first tap reports false and the second true. The last change passes
// notify = false, which is why the list ends at two entries although the state changed three
// times.
TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsMark) {
    GameObject& object = AddImage("Toggle", {0, 0}, {100, 100}, false);
    GameObject& mark = AddImage("Mark", {0, 0}, {60, 60}, false, &object.transform());
    // Keeps the mark out of hit testing, so taps at the shared centre land on the toggle's own
    // image.
    mark.GetComponent<Image>()->raycastTarget = false;
    auto& toggle = object.AddComponent<Toggle>();
    toggle.graphic = mark.GetComponent<Image>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Step();

    Tap(Design({0, 0}));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.GetComponent<Image>()->enabled());
    Tap(Design({0, 0}));
    toggle.SetIsOn(false, false);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

// Stacks three layers at the screen centre: a world item at the bottom, a UI button over it, and a
// canvas-wide blocker on top. Button and item write to the same log while the blocker has no
// recorder, so the log shows directly which lower layer was reached.
class Blocker : public UiTest {
  protected:
    Blocker() {
        AddImage("Button", {0, 0}, {300, 300});
        item = &engine.CreateObject("Item");
        item->AddComponent<BoxCollider2D>().size = {3, 3};
        item->AddComponent<Recorder>().log = &log;
        GameObject& blocker = AddImage("Blocker", {0, 0}, {1920, 1080}, false);
        // Fully transparent, yet it still takes hits: what stops the pointer is the image's
        // rectangle and its group, not what can be seen.
        blocker.GetComponent<Image>()->color = Color::Clear();
        group = &blocker.AddComponent<CanvasGroup>();
        Step();
    }
    GameObject* item = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(Blocker, BlockingGroupStopsEveryClickAndDrag) {
    Tap(Design({0, 0}));
    DragDesign(Design({0, 0}), Design({200, 0}));

    EXPECT_THAT(log, IsEmpty());
    // Shows that the log is empty because the blocker took the hit, not because the point missed
    // everything.
    EXPECT_EQ(events().Raycast(Window(Design({0, 0}))), engine.Find("Blocker"));
}

// The item's collider also lies under this point, but only the button logs, so UI wins over the
// world. Exit comes last without any move, since a lifted finger is no longer over anything.
TEST_F(Blocker, GroupThatLetsRaysThroughStopsNothing) {
    group->blocksRaycasts = false;
    Tap(Design({0, 0}));

    EXPECT_THAT(log, ElementsAre("Button:Enter", "Button:Down", "Button:Up", "Button:Click",
                                 "Button:Exit"));
}

TEST_F(Blocker, UiLiesOverTheWorld) {
    group->blocksRaycasts = false;
    engine.Destroy(engine.Find("Button"));
    Step();
    // A world point far from the UI button but inside the collider.
    const Vec2 inItemOnly = screen().WorldToDesign({1.2f, 1.2f});
    Tap(inItemOnly);

    EXPECT_THAT(log, ElementsAre("Item:Enter", "Item:Down", "Item:Up", "Item:Click", "Item:Exit"));
}

// One row of the drag threshold table: how far the finger travels and which of the two outcomes
// must follow.
struct ThresholdCase {
    float distance;  // design pixels
    bool clicks;
    bool drags;

    // GoogleTest finds this friend through argument-dependent lookup and uses it to describe the
    // failing case.
    friend void PrintTo(const ThresholdCase& c, std::ostream* os) {
        *os << "distance " << c.distance;
    }
};

class DragThreshold : public UiTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The finger covers the distance in two moves and must be judged by its total travel from the
// press point: for 11 it goes to 5.5, then 11, and only the second passes the limit. Even 120
// stays inside the target's half width of 150, so a lost click comes from the drag and not from
// leaving the object.
TEST_P(DragThreshold, SmallMovesStayClicks) {
    GameObject& object = AddImage("Target", {0, 0}, {300, 300});
    (void)object;
    Step();
    DragDesign(Design({0, 0}), Design({GetParam().distance, 0}), 2);

    const bool clicked = std::find(log.begin(), log.end(), "Target:Click") != log.end();
    const bool dragged = std::find(log.begin(), log.end(), "Target:BeginDrag") != log.end();
    EXPECT_EQ(clicked, GetParam().clicks);
    EXPECT_EQ(dragged, GetParam().drags);
}

// The middle rows bracket the limit between 9 and 11 design pixels; a threshold moved outside that
// range needs new rows.
INSTANTIATE_TEST_SUITE_P(Distances, DragThreshold,
                         ::testing::Values(ThresholdCase{0.0f, true, false},
                                           ThresholdCase{9.0f, true, false},
                                           ThresholdCase{11.0f, false, true},
                                           ThresholdCase{120.0f, false, true}));

// Scenes without any UI image, so the pointer reaches the colliders. Positions and sizes here are
// world units and must go through WorldToDesign before they are pressed.
class WorldDrag : public UiTest {
  protected:
    GameObject& AddWorldObject(const std::string& name, Vec2 position, float size) {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider2D>().size = {size, size};
        object.AddComponent<Recorder>().log = &log;
        return object;
    }
};

// The five moves put the finger at x = 0.8, 1.6, 2.4, 3.2 and 4. The item reaches only to 0.5, so
// the first move leaves it and begins the drag; the zone starts at 3, so the fourth enters it.
// Recorder folds consecutive Drag lines, leaving one before Zone:Enter and one after.
TEST_F(WorldDrag, DragFromItemDropsOnTheZoneUnderIt) {
    GameObject& zone = AddWorldObject("Zone", {4, 0}, 2);
    GameObject& item = AddWorldObject("Item", {0, 0}, 1);
    // The item follows the finger, as game code does, so it lies over the zone at the end.
    class Follow : public Component, public PointerHandler {
      public:
        void OnDrag(PointerEvent& e) override { transform().SetPosition(e.worldPosition); }
    };
    item.AddComponent<Follow>();
    Step();

    DragDesign(screen().WorldToDesign({0, 0}), screen().WorldToDesign({4, 0}));

    // The finger leaves the item before the first drag moves it; from then on the dragged item
    // is not hit, so the zone below it is entered and gets the drop.
    EXPECT_THAT(log, ElementsAre("Item:Enter", "Item:Down", "Item:Exit", "Item:BeginDrag",
                                 "Item:Drag", "Zone:Enter", "Item:Drag", "Item:Up", "Zone:Drop",
                                 "Item:EndDrag", "Zone:Exit"));
    EXPECT_NEAR(item.transform().position().x, 4.0f, 1e-3f);
    (void)zone;
}

// The item spans -4.5 to -3.5 and the zone -1 to 1, so each of the three moves crosses one border:
// out of the item, into the zone, out of the zone. The release is over empty space, hence Up and
// EndDrag without a Drop.
TEST_F(WorldDrag, EnterAndExitFollowTheFingerWhileDragging) {
    AddWorldObject("Item", {-4, 0}, 1);
    AddWorldObject("Zone", {0, 0}, 2);
    Step();
    const Vec2 start = screen().WorldToDesign({-4, 0});
    Down(start);
    Move(screen().WorldToDesign({-3, 0}));
    Move(screen().WorldToDesign({0, 0}));
    Move(screen().WorldToDesign({4, 0}));
    Up(screen().WorldToDesign({4, 0}));

    // The item stays behind (nothing moves it), but while it is dragged it is not hit either.
    EXPECT_THAT(log, ElementsAre("Item:Enter", "Item:Down", "Item:Exit", "Item:BeginDrag",
                                 "Item:Drag", "Zone:Enter", "Item:Drag", "Zone:Exit", "Item:Drag",
                                 "Item:Up", "Item:EndDrag"));
}

TEST_F(WorldDrag, ObjectsOnTheIgnoreRaycastLayerAreNotHit) {
    GameObject& item = AddWorldObject("Item", {0, 0}, 1);
    item.SetLayer(Layers::kIgnoreRaycast);
    Step();
    Tap(screen().WorldToDesign({0, 0}));
    EXPECT_THAT(log, IsEmpty());
}

// Back is created first but has the higher sortingOrder, so the result must come from draw order
// and not from creation order.
TEST_F(WorldDrag, HigherDrawnSpriteIsOnTop) {
    GameObject& back = AddWorldObject("Back", {0, 0}, 2);
    GameObject& front = AddWorldObject("Front", {0, 0}, 2);
    back.AddComponent<SpriteRenderer>().sortingOrder = 5;
    front.AddComponent<SpriteRenderer>().sortingOrder = 1;
    Step();
    // Raycast takes window pixels, so the world point is converted to design pixels and then to
    // window pixels.
    EXPECT_EQ(events().Raycast(screen().DesignToWindow(screen().WorldToDesign({0, 0}))), &back);
}

// Finger 1 goes down and up while finger 0 is held and leaves no trace. Finger 2 is accepted once
// finger 0 is up, so the rule depends on another finger being held and not on the id.
TEST_F(UiTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    events().multiTouchEnabled = false;
    AddImage("Left", {-400, 0}, {300, 300});
    AddImage("Right", {400, 0}, {300, 300});
    Step();

    Down(Design({-400, 0}), 0);
    Tap(Design({400, 0}), 1);
    EXPECT_EQ(events().input().touchCount, 1);
    Up(Design({-400, 0}), 0);
    Tap(Design({400, 0}), 2);

    EXPECT_THAT(log,
                ElementsAre("Left:Enter", "Left:Down", "Left:Up", "Left:Click", "Left:Exit",
                            "Right:Enter", "Right:Down", "Right:Up", "Right:Click", "Right:Exit"));
}

// The raw finger count ignores the multi-touch filter, while touchCount obeys it. The peak belongs
// to the current frame: in the frame where finger 0 lifts, the count falls from 2 to 1 and the
// peak reads 2, not the earlier 3.
TEST_F(UiTest, FingersDownCountsEveryFingerEvenTheOnesMultiTouchOffDrops) {
    events().multiTouchEnabled = false;
    AddImage("Left", {-400, 0}, {300, 300});
    Step();
    Down(Design({-400, 0}), 0);
    Down(Design({400, 0}), 1);
    Down(Design({0, 300}), 2);
    EXPECT_EQ(events().FingersDown(), 3);
    EXPECT_EQ(events().input().fingersPeak, 3);
    EXPECT_EQ(events().input().touchCount, 1);
    Up(Design({400, 0}), 1);
    Up(Design({-400, 0}), 0);
    EXPECT_EQ(events().FingersDown(), 1);
    EXPECT_EQ(events().input().fingersPeak, 2);
    Up(Design({0, 300}), 2);
    EXPECT_EQ(events().FingersDown(), 0);
}

// The fingers lift in the reverse order of their presses, and each must still finish its own
// click.
TEST_F(UiTest, WithMultiTouchOnFingersActIndependently) {
    AddImage("Left", {-400, 0}, {300, 300});
    AddImage("Right", {400, 0}, {300, 300});
    Step();
    Down(Design({-400, 0}), 0);
    Down(Design({400, 0}), 1);
    EXPECT_EQ(events().input().touchCount, 2);
    Up(Design({400, 0}), 1);
    Up(Design({-400, 0}), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Left:Click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Right:Click"), 1);
}

// The 1800-wide content in a 600-wide view leaves 1200 units to scroll, so a 300-unit drag gives a
// normalized position near 0.25. The closing tap checks that a press turned into a drag does not
// spoil the next click.
TEST_F(UiTest, DragStartingOnAButtonScrollsTheViewInsteadOfClicking) {
    GameObject& view = AddImage("View", {0, 0}, {600, 200}, false);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    GameObject& content = CreateUIObject(engine, "Content", &view.transform());
    content.GetComponent<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0}, {1800, 200});
    scroll.content = content.GetComponent<RectTransform>();
    int clicks = 0;
    AddImage("Item", {0, 0}, {150, 150}, false, &content.transform())
        .AddComponent<Button>()
        .onClick.AddListener([&] { ++clicks; });
    Step();
    const Vec2 itemCentre = screen().WorldToDesign(engine.Find("Item")->transform().position());
    EXPECT_NEAR(scroll.normalizedPosition().x, 0.0f, 1e-3f);

    DragDesign(itemCentre, itemCentre - Vec2{300, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll.normalizedPosition().x, 300.0f / 1200.0f, 0.03f);
    // It glides on after release and comes to rest inside the content.
    Step(240);
    // The drag alone can account for at most 0.28 with the tolerance above, so passing 0.3 proves
    // that the view glided on after release.
    EXPECT_GT(scroll.normalizedPosition().x, 0.3f);
    EXPECT_LE(scroll.normalizedPosition().x, 1.0f + 1e-3f);
    EXPECT_EQ(scroll.velocity(), Vec2{});
    // The position is read again because the content carried the item along.
    Tap(screen().WorldToDesign(engine.Find("Item")->transform().position()));
    EXPECT_EQ(clicks, 1);
}

// The content starts at its left limit, so pulling right goes past the edge at once. The offset is
// read while the finger is still down; 120 frames, or two seconds, after release it must be back
// within one unit of 0.
TEST_F(UiTest, ElasticScrollSpringsBackPastTheEdge) {
    GameObject& view = AddImage("View", {0, 0}, {600, 200}, false);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    GameObject& content = CreateUIObject(engine, "Content", &view.transform());
    content.GetComponent<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0}, {1800, 200});
    scroll.content = content.GetComponent<RectTransform>();
    Step();

    Down(Design({0, 0}));
    Move(Design({200, 0}));
    Move(Design({400, 0}));
    const float pulled = content.GetComponent<RectTransform>()->anchoredPosition().x;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 400.0f);  // rubber band: less than the finger moved
    Up(Design({400, 0}));
    Step(120);

    EXPECT_NEAR(content.GetComponent<RectTransform>()->anchoredPosition().x, 0.0f, 1.0f);
}

// One push gives two frames of state: down in the first, up in the second, neither in the third.
// The signal fires once for the pair, so listeners are not called again on release.
TEST_F(UiTest, BackKeyIsAPressThenARelease) {
    int heard = 0;
    Subscription subscription = events().onBackKey().Connect([&] { ++heard; });
    events().PushBackKey();
    Step();
    EXPECT_TRUE(events().input().backKeyDown);
    EXPECT_FALSE(events().input().backKeyUp);
    Step();
    EXPECT_FALSE(events().input().backKeyDown);
    EXPECT_TRUE(events().input().backKeyUp);
    Step();
    EXPECT_FALSE(events().input().backKeyUp);
    EXPECT_EQ(heard, 1);
}

// The state is copied after each step because the down and up flags change from frame to frame.
// The extra Step has no pointer event: it clears pointerDown but keeps pointerHeld. The world
// check uses 108 design pixels per world unit, so 100 pixels right of the centre is about 0.926.
TEST_F(UiTest, PollingStateFollowsThePointer) {
    Down(Design({100, 50}));
    const Input pressed = events().input();
    Step();
    const Input held = events().input();
    Up(Design({100, 50}));
    const Input released = events().input();

    EXPECT_TRUE(pressed.pointerDown && pressed.pointerHeld);
    EXPECT_TRUE(!held.pointerDown && held.pointerHeld && held.touchCount == 1);
    EXPECT_TRUE(released.pointerUp && !released.pointerHeld);
    EXPECT_NEAR(released.pointerPosition.x, Design({100, 50}).x, 1e-3f);
    EXPECT_NEAR(released.pointerWorldPosition.x, 100.0f / 108.0f, 1e-3f);
}

// Both later positions are still inside the target's old rectangle, so the silence comes from its
// destruction. No Up, EndDrag or Exit is delivered for it, although the finger was still down and
// dragging when it went.
TEST_F(UiTest, TargetDestroyedMidDragStopsGettingEvents) {
    GameObject& target = AddImage("Target", {0, 0}, {300, 300});
    Step();
    Down(Design({0, 0}));
    Move(Design({50, 0}));
    engine.Destroy(&target);
    Move(Design({100, 0}));
    Up(Design({100, 0}));
    EXPECT_THAT(log, ElementsAre("Target:Enter", "Target:Down", "Target:BeginDrag", "Target:Drag"));
}

}  // namespace
}  // namespace engine::testing
