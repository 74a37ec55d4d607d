// The dressing minigame played through drags and taps: the dirty pieces into the basket in their
// order, the side column, the four layers and the exchange of a layer already counted.
#include <gtest/gtest.h>

#include "babysitter/block_clicks.h"
#include "babysitter/dressing/mini_game1.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/tests/minigame_play.h"
#include "platform/core/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

// Plays minigame 0 through the pointer and then reads the result from the scene's objects. The
// helpers split the play into its two kinds of step, pieces into the basket and clothes onto a
// drop point, and each waits until the step has had time to count.
class Dressing : public BabyMinigamePlay {
  protected:
    void SetUp() override { OpenMinigame(0); }
    BabySitter::MiniGame1& Game() { return *engine().FindObjectOfType<BabySitter::MiniGame1>(); }
    // Counts the copies dropped on a layer. An item chosen by a tap is shown in the decoration
    // pictures instead and leaves this at 0.
    int Worn(int layer) {
        return world.Find("DropPoint" + std::to_string(layer))->transform().childCount();
    }
    void DropInBasket(const std::string& piece) {
        ASSERT_TRUE(world.Drag(piece, "TargetPoint", 0.8f));
        // The piece counts only after its one-second flight into the basket, so a shorter wait
        // would read the old step count.
        world.Step(1.8f);
    }
    void Dress(const std::string& key, int layer) {
        ASSERT_TRUE(world.Drag(key, "DropPoint" + std::to_string(layer), 0.8f));
        world.Step(0.8f);
    }
    // Here the layer is one of the two pictures of the diaper menu, 1 or 2, and not a layer of
    // clothing; the path is fixed to P1.
    engine::Image& Chosen(int layer) {
        return *world.Find("Canvas/Baby/P1/Decoration" + std::to_string(layer))
                    ->GetComponent<engine::Image>();
    }
    // Item numbers start at 1, so the button "M01_03" belongs to the sprite at index 2.
    engine::SpritePtr Diaper(int number) {
        return Game().topMenu->ItemiSprites2.at(static_cast<std::size_t>(number - 1));
    }
    bool Blocked() { return BabySitter::BlockClicks::Instance(engine())->blocking(); }
    // Holds a finger on `path` for `seconds`, then lifts it.
    void Hold(const std::string& path, float seconds) {
        auto& events = engine().GetSystem<engine::EventSystem>();
        // The screen point is taken before the press and used for the release too, so the finger
        // stays still even if the scene moves under it. The two extra frames let the release take
        // effect.
        const engine::Vec2 at = events.WorldToScreenPoint(world.Find(path)->transform().position());
        events.PushPointer(engine::PointerPhase::Down, 0, at);
        world.Step(seconds);
        events.PushPointer(engine::PointerPhase::Up, 0, at);
        world.StepFrames(2);
    }
    // Is 0 with the row at its beginning and falls below 0 as the later items come into view.
    float RowX() {
        return world.Find("Canvas/TopMenu/Viewport/Row")
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .x;
    }
};

TEST_F(Dressing, ATapOnAButtonChoosesTheItemAndASecondTapCrossFadesToAnother) {
    DropInBasket("DirtyOnesie");
    DropInBasket("DirtyDiaper");
    ASSERT_EQ(Steps(), 2);
    ASSERT_TRUE(world.Tap("M01_03"));
    // Stops partway through the fade, when the picture must be neither invisible nor fully opaque.
    // A further 0.6 s is enough for it to end.
    world.Step(0.2f);
    EXPECT_TRUE(Blocked()) << "no second choice while the first fades in";
    EXPECT_GT(Chosen(1).color.a, 0.0f);
    EXPECT_LT(Chosen(1).color.a, 1.0f);
    world.Step(0.6f);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Chosen(1).sprite, Diaper(3));
    EXPECT_FLOAT_EQ(Chosen(1).color.a, 1.0f);
    EXPECT_EQ(Steps(), 3) << "choosing the diaper dresses the baby";
    EXPECT_EQ(Worn(1), 0) << "no copy was carried";

    ASSERT_TRUE(world.Tap("M01_05"));
    // Halfway through the change the new diaper is on the second picture, above the old one. At
    // the end the first picture has taken over its sprite and the second is empty again, ready for
    // the next change.
    world.Step(0.25f);
    EXPECT_EQ(Chosen(2).sprite, Diaper(5));
    EXPECT_GT(Chosen(2).color.a, 0.0f);
    EXPECT_LT(Chosen(1).color.a, 1.0f) << "the first fades out as the second fades in";
    world.Step(0.6f);
    EXPECT_EQ(Chosen(1).sprite, Diaper(5));
    EXPECT_FLOAT_EQ(Chosen(1).color.a, 1.0f);
    EXPECT_EQ(Chosen(2).sprite, nullptr);
    EXPECT_FLOAT_EQ(Chosen(2).color.a, 0.0f);
    EXPECT_EQ(Steps(), 3) << "a second choice only changes the look";

    Dress("M01_02", 1);  // a dropped diaper takes the chosen one's place
    EXPECT_EQ(Worn(1), 1);
    EXPECT_FLOAT_EQ(Chosen(1).color.a, 0.0f);
    EXPECT_EQ(Steps(), 3);
}

TEST_F(Dressing, HoldingTheArrowsScrollsTheRowToItsEndAndBack) {
    DropInBasket("DirtyOnesie");
    DropInBasket("DirtyDiaper");
    ASSERT_NE(world.Find("Canvas/TopMenu/ArrowNext"), nullptr) << "twelve diapers overflow";
    EXPECT_FLOAT_EQ(RowX(), 0.0f);
    // Long enough to move the row but too short to reach its end, so the next check can tell a row
    // that stopped on release from one that merely ran out.
    Hold("Canvas/TopMenu/ArrowNext", 0.3f);
    const float part = RowX();
    EXPECT_LT(part, 0.0f);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(RowX(), part) << "let go, the row stays";
    // Three seconds are meant to bring the row to its end. The hold after it must then change
    // nothing.
    Hold("Canvas/TopMenu/ArrowNext", 3.0f);
    const float end = RowX();
    EXPECT_LT(end, part);
    ASSERT_NE(world.Find("M01_12"), nullptr);
    Hold("Canvas/TopMenu/ArrowNext", 0.5f);
    EXPECT_FLOAT_EQ(RowX(), end) << "never past the end";
    Hold("Canvas/TopMenu/ArrowPrev", 3.0f);
    EXPECT_FLOAT_EQ(RowX(), 0.0f);
}

TEST_F(Dressing, PlaysFromTheDirtyClothesToNextAndRotatesTheLineUp) {
    EXPECT_EQ(Steps(), 0);
    DropInBasket("DirtyOnesie");
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(world.Find("DirtyOnesie"), nullptr);
    EXPECT_NEAR(Bar(), 1.0f / 6.0f, 1e-3f);
    DropInBasket("DirtyDiaper");
    EXPECT_EQ(Steps(), 2);
    EXPECT_NEAR(Bar(), 2.0f / 6.0f, 1e-3f);

    // No side button is needed first: the second dirty piece has already opened the diaper menu.
    Dress("M01_02", 1);
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(Worn(1), 1);
    ASSERT_TRUE(world.Tap("Layer2"));
    world.Step(0.3f);
    Dress("M02_03", 2);
    EXPECT_EQ(Steps(), 4);
    EXPECT_NEAR(Bar(), 4.0f / 6.0f, 1e-3f);

    // A diaper again: it replaces the first and does not count.
    ASSERT_TRUE(world.Tap("Layer1"));
    // Going back to a layer that is already counted is allowed. The copy on the drop point is
    // exchanged, which is why the child's name is checked as well as the number of children.
    world.Step(0.3f);
    Dress("M01_04", 1);
    EXPECT_EQ(Steps(), 4);
    EXPECT_EQ(Worn(1), 1);
    EXPECT_EQ(world.Find("DropPoint1")->transform().GetChild(0)->gameObject().name(), "M01_04");

    ASSERT_TRUE(world.Tap("Layer3"));
    world.Step(0.3f);
    Dress("M03_01", 3);
    EXPECT_EQ(Steps(), 5);
    ASSERT_TRUE(world.Tap("Layer4"));
    world.Step(0.3f);
    Dress("M04_02", 4);
    EXPECT_EQ(Steps(), 6);
    LeaveWithNext(0);
}

TEST_F(Dressing, TheDiaperWaitsForTheOnesieAndComesBackHome) {
    // The diaper's lower edge shows under the onesie.
    const engine::Vec2 home = world.Find("DirtyDiaper")->transform().position();
    // The diaper's centre lies at canvas y = -422, inside the onesie's span from -446 to -126, so
    // a press there would take the onesie. The diaper itself reaches down to -494, and the press
    // below the centre lands on that free strip.
    const engine::Vec2 edge =
        world.ScreenPointOf(*world.Find("DirtyDiaper")) + engine::Vec2{0, -60};
    // The diaper is number 1 while the counter is 0, so the press is refused and the piece never
    // leaves its place.
    world.DragAt(edge, world.ScreenPointOf(*world.Find("TargetPoint")), 0.8f);
    world.Step(1.5f);
    EXPECT_EQ(Steps(), 0);
    ASSERT_NE(world.Find("DirtyDiaper"), nullptr);
    ASSERT_NE(world.Find("DirtyOnesie"), nullptr);
    EXPECT_NEAR(world.Find("DirtyDiaper")->transform().position().x, home.x, 0.05f);

    // The onesie let go away from the basket travels home and counts nothing.
    const engine::Vec2 onesie = world.Find("DirtyOnesie")->transform().position();
    ASSERT_TRUE(world.Drag("DirtyOnesie", engine::Vec2{0.0f, 300.0f}, 0.6f));
    // Covers the short delay and the flight home at 10 units per second. Afterwards the piece must
    // also be back under its first parent, since it spent the drag under the active item holder.
    world.Step(1.5f);
    EXPECT_EQ(Steps(), 0);
    EXPECT_NEAR(world.Find("DirtyOnesie")->transform().position().x, onesie.x, 0.05f);
    EXPECT_EQ(world.Find("DirtyOnesie")->transform().parent()->gameObject().name(), "DirtyClothes");
}

TEST_F(Dressing, TheSideButtonsWaitForBothDirtyPiecesAndTheMenuForItsStep) {
    // With no step counted the button only clicks, so the selected menu keeps its starting value
    // 1.
    ASSERT_TRUE(world.Tap("Layer3"));
    world.Step(0.3f);
    EXPECT_EQ(Game().selectedMenu, 1);
    EXPECT_EQ(world.Find("M03_01"), nullptr) << "the menu is not filled yet";

    DropInBasket("DirtyOnesie");
    DropInBasket("DirtyDiaper");
    ASSERT_TRUE(world.Tap("Layer3"));
    // Gives the hint's hand time to appear and reach its place.
    world.Step(2.6f);
    ASSERT_NE(world.Find("M03_01"), nullptr);
    // The diaper is due: the hand taps the diaper button.
    const engine::GameObject* hand = world.Find("TutorialHolder/Pointer");
    ASSERT_NE(hand, nullptr);
    // With 2 steps done layer 1 is due, but menu 3 is open, so the hint is the tap on the first
    // side button. The hand may be up to 60 pixels from it; the squared distance saves a root.
    const engine::Vec2 offset =
        world.ScreenPointOf(*hand) - world.ScreenPointOf(*world.Find("Layer1"));
    EXPECT_LT(offset.x * offset.x + offset.y * offset.y, 60.0f * 60.0f);
    Dress("M03_01", 3);  // socks before the diaper: refused
    EXPECT_EQ(Worn(3), 0);
    EXPECT_EQ(Steps(), 2);
}

TEST_F(Dressing, ALongRowScrollsSidewaysToItsLastItems) {
    DropInBasket("DirtyOnesie");
    DropInBasket("DirtyDiaper");
    world.Step(0.6f);
    // Corners 0 and 2 are diagonally opposite, so their x values are the left and right edges of
    // the visible part of the row.
    const auto window = [this] {
        return world.Find("TopMenu/Viewport")
            ->GetComponent<engine::RectTransform>()
            ->GetWorldCorners();
    };
    // Tests the item's centre, so a button cut off at the edge still counts as visible when more
    // than half of it shows.
    const auto inWindow = [&](const char* key) {
        const float x = world.Find(key)->transform().position().x;
        return x > window()[0].x && x < window()[2].x;
    };
    ASSERT_FALSE(inWindow("M01_12")) << "twelve diapers do not fit";

    // A sideways drag on a diaper scrolls the row and carries nothing.
    const engine::Vec2 start = world.ScreenPointOf(*world.Find("M01_06"));
    // The empty holder afterwards proves that the gesture was taken as scrolling and no copy was
    // lifted.
    world.DragAt(start, start + engine::Vec2{-1500.0f, 0.0f}, 0.8f);
    world.Step(0.5f);
    EXPECT_EQ(world.Find("ActiveItemHolder")->transform().childCount(), 0);
    EXPECT_EQ(Steps(), 2);
    EXPECT_TRUE(inWindow("M01_12"));
    EXPECT_FALSE(inWindow("M01_01"));
    const float end = world.Find("M01_12")->transform().position().x;
    // Starts from the same point of the screen, where another item now lies. The row is already at
    // its end, so the last item must not move.
    world.DragAt(start, start + engine::Vec2{-600.0f, 0.0f}, 0.5f);
    EXPECT_NEAR(world.Find("M01_12")->transform().position().x, end, 1e-3f)
        << "the row stops at its end";

    // An item reached by scrolling can still be pulled down onto the baby and counts like any
    // other.
    Dress("M01_12", 1);
    EXPECT_EQ(Steps(), 3);
    ASSERT_TRUE(world.Tap("Layer2"));
    world.Step(0.3f);
    EXPECT_TRUE(inWindow("M02_01")) << "a new layer starts at the row's beginning";
}

}  // namespace
