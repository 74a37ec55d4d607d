// While a thing is carried its finished look waits faintly at its place, and only then.
#include "house/room/destination_ghost.h"
#include "house/room/items_data.h"
#include "house/room/tests/room_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::PointerPhase;
using engine::Vec2;

class Ghosts : public RoomFixture, public ::testing::WithParamInterface<int> {
  protected:
    // Looks the ghost up by scene path, rebuilt from the selected room, the end anchor's name and
    // the finished look, so a thing named Cup2_A is sought as HLP_Cup2_B. Null when the object or
    // its renderer is missing.
    engine::SpriteRenderer* GhostOf(Item& item) {
        const std::string path =
            "HelpImageBG/Room" + std::to_string(RoomScene::selectedRoom(world.engine())) + "/" +
            item.EndPosition->name() + "/HLP_" + FinishedLookName(item.gameObject().name());
        engine::GameObject* ghost = world.Find(path);
        return ghost ? ghost->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
};

TEST_P(Ghosts, EveryCarriedThingShowsItsPlaceOnlyWhileCarried) {
    Open(GetParam());
    // Gathered before the first press, so Room().items is not being iterated while the world
    // steps.
    std::vector<engine::Ref<Item>> carried;
    for (auto& item : Room().items) {
        if (item && item->EndPosition &&
            (item->itemActionType == ItemActionType::move ||
             item->itemActionType == ItemActionType::moveAndChangeSprite)) {
            carried.push_back(item);
        }
    }
    ASSERT_FALSE(carried.empty());
    for (auto& ref : carried) {
        Item& item = *ref;
        const std::string name = item.gameObject().name();
        const Vec2 start = item.transform().position();
        // Carried to an empty spot of the floor, far from its place, and held there.
        const Vec2 away = item.EndPosition->transform().position().y > 0.0f ? Vec2{-1.0f, -3.0f}
                                                                            : Vec2{-1.0f, 2.5f};
        // Leaves the pointer down, so the thing stays carried until the Up below. A place at y 2
        // sends it to y -3, one at y -1 to y 2.5.
        PressAndGlide(start, away);
        engine::SpriteRenderer* ghost = GhostOf(item);
        ASSERT_NE(ghost, nullptr) << name;
        EXPECT_TRUE(ghost->gameObject().activeInHierarchy()) << name;
        const float first = ghost->color.a;
        // A periodic fade sampled a whole period apart would look still, hence the half step
        // between the two readings.
        world.Step(kGhostPulseSeconds * 0.5f);
        const float second = ghost->color.a;
        EXPECT_GE(std::min(first, second), kGhostFaintest - 1e-3f) << name;
        EXPECT_LE(std::max(first, second), kGhostStrongest + 1e-3f) << name;
        EXPECT_GT(std::fabs(second - first), 0.1f) << name << " does not pulse";
        Pointer(PointerPhase::Up, away);
        world.Step(0.6f);  // back to its start: the ghost is gone
        // Inactive or fully transparent both count as gone. The pointer fetched during the drag is
        // read again here, so the ghost object has to outlive the release.
        EXPECT_FALSE(ghost->gameObject().activeInHierarchy() && ghost->color.a > 0.0f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Ghosts, ::testing::Values(1, 2, 8));

}  // namespace
