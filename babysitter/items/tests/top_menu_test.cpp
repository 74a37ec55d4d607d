// The top menu of clothes: filling it from the catalogue, and where a dragged copy may be dropped.
#include "babysitter/items/top_menu.h"

#include <gtest/gtest.h>

#include "babysitter/baby/scenes/baby_art.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/tests/baby_world.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_builders.h"
#include "platform/core/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Counts completed steps without moving CompletedActionNo on. Each test therefore sets the step
// number itself, before the drag that depends on it.
class StepRecorder : public engine::Component {
  public:
    int completed = 0;
    std::vector<std::string> records;
    void CompletedAction() { ++completed; }
    void PlayRecord(const std::string& record) { records.push_back(record); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = [] {
            engine::MessageTable t;
            t.On("CompletedAction", &StepRecorder::CompletedAction);
            t.On("PlayRecord", &StepRecorder::PlayRecord);
            return t;
        }();
        return table;
    }
};

// Centres the object on its parent with an offset and a size. It adds no Image, so these objects
// are layout and drop points and not things to touch.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object;
}

// A dressing scene reduced to its top menu and the baby's four drop points.
void MenuScene(engine::Engine& engine) {
    BuildMainCamera(engine).AddComponent<StepRecorder>();
    GameObject& canvas = BuildTemplateCanvas(engine);
    GameObject& baby = Place(canvas, "Baby", {0.0f, -200.0f}, {400.0f, 400.0f});
    GameObject& bar = Place(canvas, "TopMenu", {0.0f, 440.0f}, {1600.0f, 190.0f});
    auto& menu = bar.AddComponent<BabySitter::TopMenu>();
    // Row is a child of the bar, which makes the bar the scroll window. Both start 1600 wide;
    // twelve buttons make the row 2280 wide, so it can scroll.
    menu.scrollContent = engine::Ref<GameObject>(Place(bar, "Row", {}, {1600.0f, 190.0f}));
    menu.HidenButtonsHolder = engine::Ref<GameObject>(Place(canvas, "Hidden", {}, {10, 10}));
    // The holder is inactive, so the buttons parked under it disappear without being destroyed.
    menu.HidenButtonsHolder->SetActive(false);
    menu.ActiveItemHolder =
        engine::Ref<GameObject>(Place(canvas, "ActiveItemHolder", {}, {10, 10}));
    for (int point = 1; point <= 4; ++point) {
        // Points go down the baby by 50 units each: P1 at -50, P4 at -200. The order in this list
        // matters, as menu n uses entry n - 1.
        menu.DragTargetPositions.emplace_back(
            Place(baby, "P" + std::to_string(point), {0.0f, -50.0f * point}, {10, 10}));
    }
    // Loads icons for the socks alone. A button in another menu therefore has to show its item's
    // own picture, which the first test checks with "diaper_1".
    for (int i = 1; i <= 10; ++i) {
        menu.ItemiSprites.push_back(BabySitter::BabySprites(engine).Get(
            "MenuItems/diaper-2/icon_socks_" + std::to_string(i)));
    }
}

class TopMenuFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The name is part of the test: TopMenuItem compares the active scene's name with it to
        // decide when a button may be picked up and whom to tell about a drop.
        world.engine().scenes().Register("BabySitterMinigame 1", MenuScene);
        ASSERT_TRUE(world.LoadScene("BabySitterMinigame 1"));
        Menu().SetMenuItems(1);
        world.Step(0.1f);
    }
    BabySitter::TopMenu& Menu() {
        return *world.Find("Canvas/TopMenu")->GetComponent<BabySitter::TopMenu>();
    }
    int Steps() { return world.Find("Main Camera")->GetComponent<StepRecorder>()->completed; }
    GameObject& Point(int menu) { return *world.Find("Canvas/Baby/P" + std::to_string(menu)); }
    int Copies() { return world.Find("Canvas/ActiveItemHolder")->transform().childCount(); }
    // Hands out the engine's own counter by reference, so writing Step() = 2 puts the game at that
    // step.
    int& Step() { return BabySitter::MinigameController::CompletedActionNo(world.engine()); }
    engine::testing::World world{BabyWorldOptions()};
};

// Fills menu 1 with 12 buttons and then menu 3 with 10, so the second call has to reuse ten
// buttons and park two.
TEST_F(TopMenuFixture, FillsEachMenuFromTheCatalogueAndParksTheButtonsItDoesNotNeed) {
    GameObject& row = *world.Find("Canvas/TopMenu/Row");
    EXPECT_EQ(row.transform().childCount(), 12);
    GameObject& first = *world.Find("Canvas/TopMenu/Row/M01_01");
    EXPECT_EQ(
        first.transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite->name,
        "diaper_1");
    EXPECT_FALSE(first.transform().GetChild(1)->gameObject().activeSelf()) << "never shown locked";
    EXPECT_FALSE(first.GetComponent<BabySitter::TopMenuItem>()->bLocked);
    EXPECT_FLOAT_EQ(row.GetComponent<engine::RectTransform>()->sizeDelta().x, 12 * 190.0f);

    Menu().SetMenuItems(3);
    EXPECT_EQ(row.transform().childCount(), 10);
    // The holder is inactive, so plain Find would not see it.
    EXPECT_EQ(world.engine().FindIncludingInactive("Canvas/Hidden")->transform().childCount(), 2);
    auto* socks = world.Find("Canvas/TopMenu/Row/M03_05")->GetComponent<BabySitter::TopMenuItem>();
    ASSERT_NE(socks, nullptr);
    EXPECT_EQ(
        socks->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite->name,
        "icon_socks_5");
    // The socks button shows one picture and hands out another: the icon is icon_socks_5, while
    // the dragged copy gets socks_5.
    ASSERT_TRUE(socks->dragSprite);
    EXPECT_EQ(socks->dragSprite->name, "socks_5");
    EXPECT_EQ(socks->TargetPoint.at(0).Get(), &Point(3));
    EXPECT_FLOAT_EQ(socks->ImgeSize.x, 375.0f);
}

// Menu 1 opens when CompletedActionNo reaches 2. At 1 the press must make no copy, so there is
// nothing to drop and nothing to count.
TEST_F(TopMenuFixture, AButtonCannotBePickedUpBeforeItsStep) {
    Step() = 1;
    ASSERT_TRUE(world.Drag("Canvas/TopMenu/Row/M01_01", "Canvas/Baby/P1", 0.6f));
    world.Step(1.0f);
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(Point(1).transform().childCount(), 0);
    EXPECT_EQ(Steps(), 0);
}

// The drop is too close to the button to be accepted. The fade loses 2.0 alpha per second and
// stops at 0.05, about 0.48 s, so the copy still exists after 0.3 s and is gone after 0.7 s.
TEST_F(TopMenuFixture, ACopyLetGoJustBelowTheMenuFadesAwayInHalfASecond) {
    Step() = 2;
    const Vec2 button = world.ScreenPointOf(*world.Find("Canvas/TopMenu/Row/M01_02"));
    world.DragAt(button, button + Vec2{0.0f, -300.0f}, 0.6f);  // under 5 units below the button
    world.Step(0.3f);
    EXPECT_EQ(Copies(), 1);
    world.Step(0.4f);
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(Point(1).transform().childCount(), 0);
    EXPECT_EQ(Steps(), 0);
}

// Drops two items on the same point. The second must replace the first as the point's one child,
// and only the drop made at step 2 may count.
TEST_F(TopMenuFixture, ADroppedItemDressesTheBabyAndASecondOneReplacesIt) {
    Step() = 2;
    ASSERT_TRUE(world.Drag("Canvas/TopMenu/Row/M01_02", "Canvas/Baby/P1", 0.8f));
    world.Step(0.5f);
    ASSERT_EQ(Point(1).transform().childCount(), 1);
    EXPECT_EQ(Point(1).transform().GetChild(0)->gameObject().name(), "M01_02");
    EXPECT_EQ(Steps(), 1);

    Step() = 3;  // the step is done: the second diaper only changes the look
    ASSERT_TRUE(world.Drag("Canvas/TopMenu/Row/M01_05", "Canvas/Baby/P1", 0.8f));
    world.Step(0.5f);
    ASSERT_EQ(Point(1).transform().childCount(), 1);
    EXPECT_EQ(Point(1).transform().GetChild(0)->gameObject().name(), "M01_05");
    EXPECT_EQ(Steps(), 1);
}

// The copy must be let go by the focus change itself, and the finger's release that arrives
// afterwards must not count a second time.
TEST_F(TopMenuFixture, ACopyHeldWhenTheWindowLosesFocusIsLetGoWhereItIs) {
    Step() = 2;
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    const auto window = [&](const GameObject& object) {
        return events.WorldToScreenPoint(object.transform().position());
    };
    events.PushPointer(engine::PointerPhase::Down, 0,
                       window(*world.Find("Canvas/TopMenu/Row/M01_02")));
    world.StepFrames(2);
    events.PushPointer(engine::PointerPhase::Move, 0, window(Point(1)));
    // The copy trails behind the finger, so it needs time to reach the baby before focus is taken
    // away.
    world.Step(1.0f);
    ASSERT_EQ(Copies(), 1) << "the copy is held over the baby";
    world.engine().SetApplicationFocus(false);
    world.Step(0.5f);
    ASSERT_EQ(Point(1).transform().childCount(), 1) << "let go, it dresses the baby";
    EXPECT_EQ(Steps(), 1);
    world.engine().SetApplicationFocus(true);
    events.PushPointer(engine::PointerPhase::Up, 0, window(Point(1)));
    world.Step(0.5f);
    EXPECT_EQ(Steps(), 1) << "the late release changes nothing";
    EXPECT_EQ(Copies(), 0);
}

// Works with two buttons that show an empty sleeve while their record is in use. Dropping the
// second record must restore the first button's picture and let it be picked up again.
TEST_F(TopMenuFixture, DroppingARecordGivesTheOneBeforeItsPictureBackAndPlaysTheNewOne) {
    Step() = 2;
    const engine::SpritePtr sleeve =
        BabySitter::BabySprites(world.engine()).Get("BabySitter/MenuTile");
    const auto record = [&](const std::string& key) -> BabySitter::TopMenuItem& {
        auto& item =
            *world.Find("Canvas/TopMenu/Row/" + key)->GetComponent<BabySitter::TopMenuItem>();
        // SetMenuItems does not touch these two fields, so values set after the menu is filled
        // stay in force.
        item.bChangeIconSpriteOnDrag = true;
        item.emptyIconSprite = sleeve;
        return item;
    };
    const auto icon = [&](const std::string& key) {
        return world.Find("Canvas/TopMenu/Row/" + key + "/Icon")
            ->GetComponent<engine::Image>()
            ->sprite;
    };
    BabySitter::TopMenuItem& first = record("M01_03");
    BabySitter::TopMenuItem& second = record("M01_04");
    // Kept from before the drag, because by the first check the icon already shows the sleeve.
    const engine::SpritePtr firstPicture = icon("M01_03");

    ASSERT_TRUE(world.Drag("Canvas/TopMenu/Row/M01_03", "Canvas/Baby/P1", 0.8f));
    world.Step(0.5f);
    EXPECT_EQ(icon("M01_03"), sleeve);
    EXPECT_FALSE(first.bSelectable);

    ASSERT_TRUE(world.Drag("Canvas/TopMenu/Row/M01_04", "Canvas/Baby/P1", 0.8f));
    world.Step(0.5f);
    EXPECT_EQ(icon("M01_03"), firstPicture);
    EXPECT_TRUE(first.bSelectable);
    EXPECT_EQ(icon("M01_04"), sleeve);
    EXPECT_FALSE(second.bSelectable);
    EXPECT_EQ(world.Find("Main Camera")->GetComponent<StepRecorder>()->records,
              (std::vector<std::string>{"M01_03", "M01_04"}));
}

}  // namespace
