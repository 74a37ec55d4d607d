// The playroom tidied by dragging: kinds drawn at set-up, toys taking only free places of their
// own shelf, and the ninth toy finishing the minigame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "babysitter/minigame_controller.h"
#include "babysitter/progress_bar.h"
#include "babysitter/tests/baby_world.h"
#include "babysitter/toys/minigame6.h"
#include "babysitter/toys/move_toy.h"
#include "platform/ui/image.h"

namespace {

using engine::GameObject;
using engine::testing::World;

// Runs each test once per seed listed at the end of the file. Helpers take zero-based toy numbers,
// while shelves and places are counted from 1 as in the scene's object names.
class ToySorting : public ::testing::TestWithParam<std::uint64_t> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("BabySitterMinigame 6"));
        // The controller is looked up only after 2.5 seconds of play, so each test starts from
        // that same settled state.
        world.Step(2.5f);
        controller = world.engine().FindObjectOfType<BabySitter::Minigame6>();
        ASSERT_NE(controller, nullptr);
    }
    BabySitter::MoveToy& Toy(int index) {
        // Toy(0) is the object "Toy1". The lookup is dereferenced unchecked, so the index has to
        // name an existing toy, 0 to 8.
        return *world.Find("Toy" + std::to_string(index + 1))->GetComponent<BabySitter::MoveToy>();
    }
    std::string ToyPicture(int index) { return "Toy" + std::to_string(index + 1) + "/Picture"; }
    // A place of `shelf` (1 to 3) that nothing sits on.
    GameObject* FreePlace(int shelf) {
        // A place number that finds no object is skipped, so a shelf may have fewer than four
        // places. A child under the place's transform is what marks it as taken.
        for (int p = 1; p <= 4; ++p) {
            GameObject* place =
                world.Find("Shelf" + std::to_string(shelf) + "Place" + std::to_string(p));
            if (place != nullptr && place->transform().childCount() == 0) {
                return place;
            }
        }
        return nullptr;
    }
    GameObject* TakenPlace(int shelf) {
        for (int p = 1; p <= 4; ++p) {
            GameObject* place =
                world.Find("Shelf" + std::to_string(shelf) + "Place" + std::to_string(p));
            if (place != nullptr && place->transform().childCount() > 0) {
                return place;
            }
        }
        return nullptr;
    }
    void DropOn(int toy, GameObject& place) {
        // The drag grabs the picture, while the tests read the position of the toy itself. A
        // failed ASSERT_TRUE ends only this helper, so the rest of the calling test still runs.
        ASSERT_TRUE(world.Drag(ToyPicture(toy), world.ScreenPointOf(place), 2.5f));
        world.Step(0.8f);
    }
    int Done() { return BabySitter::MinigameController::CompletedActionNo(world.engine()); }

    // The seed goes in at construction, before SetUp loads the scene.
    World world{BabyWorldOptions(GetParam())};
    BabySitter::Minigame6* controller = nullptr;
};

TEST_P(ToySorting, ThreeDifferentKindsEachShelfLabelledWithItsToys) {
    // A set drops duplicates, so a size of 3 proves that no two kinds are equal.
    const std::set<int> kinds{controller->toyImgA, controller->toyImgB, controller->toyImgC};
    EXPECT_EQ(kinds.size(), 3u);
    for (int toy = 0; toy < 9; ++toy) {
        // Integer division groups the toys by three: 0 to 2 give shelf 1, 3 to 5 shelf 2, and toy
        // 7 gives 7 / 3 + 1 = 3.
        const int shelf = toy / 3 + 1;
        EXPECT_EQ(Toy(toy).ShelfIndex, shelf);
        EXPECT_EQ(controller->toys[static_cast<std::size_t>(toy)]->sprite,
                  controller->toysShelf[static_cast<std::size_t>(shelf - 1)]->sprite)
            << "toy " << toy;
    }
    for (int shelf = 1; shelf <= 3; ++shelf) {
        GameObject* taken = TakenPlace(shelf);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->transform().GetChild(0)->gameObject().name(),
                  "LabelHolder" + std::to_string(shelf));
    }
}

TEST_P(ToySorting, AToyDroppedOnAnotherShelfOrATakenPlaceGoesHome) {
    const engine::Vec2 home = Toy(0).transform().position();
    // The place is free but on shelf 2, and toy 0 belongs to shelf 1, so only the shelf can be the
    // reason for refusal.
    DropOn(0, *FreePlace(2));
    EXPECT_FALSE(Toy(0).bIskoriscen);
    EXPECT_NEAR(Toy(0).transform().position().x, home.x, 0.01f);
    EXPECT_NEAR(Toy(0).transform().position().y, home.y, 0.01f);
    // Now the shelf is right and only the occupied place can refuse the toy.
    DropOn(0, *TakenPlace(1));
    EXPECT_FALSE(Toy(0).bIskoriscen) << "the label's place is taken";
    ASSERT_TRUE(world.Drag(ToyPicture(0), engine::Vec2{960.0f, 700.0f}, 2.5f));
    world.Step(0.8f);
    EXPECT_FALSE(Toy(0).bIskoriscen) << "far from every place";
    EXPECT_EQ(Done(), 0);
}

TEST_P(ToySorting, NineToysOnTheirShelvesFinishAndAPlacedToyStays) {
    for (int toy = 0; toy < 9; ++toy) {
        // Each accepted toy becomes a child of its place, so the next call returns another one.
        GameObject* place = FreePlace(toy / 3 + 1);
        ASSERT_NE(place, nullptr) << "toy " << toy;
        DropOn(toy, *place);
        EXPECT_TRUE(Toy(toy).bIskoriscen) << "toy " << toy;
        EXPECT_EQ(Done(), toy + 1);
        // Dragging the first toy again must neither move it nor raise the count a second time.
        if (toy == 0) {
            const engine::Vec2 placed = Toy(0).transform().position();
            ASSERT_TRUE(world.Drag(ToyPicture(0), engine::Vec2{960.0f, 300.0f}, 0.6f));
            world.Step(0.8f);
            EXPECT_NEAR(Toy(0).transform().position().x, placed.x, 0.01f) << "placed for good";
            EXPECT_EQ(Done(), 1);
        }
    }
    world.Step(2.0f);
    EXPECT_FLOAT_EQ(controller->progressBar->Fill(), 1.0f);
    ASSERT_NE(world.Find("ButtonNext"), nullptr);
    ASSERT_TRUE(world.Tap("ButtonNext"));
    world.Step(1.6f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "BabySitterSelectMinigame");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToySorting, ::testing::Values(1u, 7u, 42u));

}  // namespace
