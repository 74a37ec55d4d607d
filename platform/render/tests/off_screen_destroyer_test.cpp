// OffScreenDestroyer against the default view (camera at the origin, 10 units high, 17.8 wide).
#include "platform/render/off_screen_destroyer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/screen.h"

namespace engine {
namespace {

struct PlaceCase {
    std::string name;
    Vec2 position;
    bool keepAbove;
    bool destroyed;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class OffScreenPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(OffScreenPlaces, DestroysWhatHasLeftTheViewForGood) {
    Engine engine;
    engine.GetSystem<Screen>();
    GameObject& piece = engine.CreateObject("Piece");
    piece.transform().SetPosition(GetParam().position);
    auto& destroyer = piece.AddComponent<OffScreenDestroyer>();
    // With this radius the piece is wholly out below y = -5.5 and beyond x = 9.4 (8.9 + 0.5) on
    // either side. The cases sit close to those limits: -5.2 stays, while -5.6 and 9.5 go.
    destroyer.radius = 0.5f;
    destroyer.keepAbove = GetParam().keepAbove;
    // Taken before the frame, because `piece` may refer to a destroyed object afterwards; the
    // `Ref` can still be tested and turns false once its object is gone.
    const Ref<GameObject> ref(piece);

    engine.Frame(1.0f / 60.0f);

    EXPECT_EQ(!ref, GetParam().destroyed);
}

INSTANTIATE_TEST_SUITE_P(
    Places, OffScreenPlaces,
    ::testing::Values(PlaceCase{"in view", {0, 0}, true, false},
                      PlaceCase{"half out at the bottom", {0, -5.2f}, true, false},
                      PlaceCase{"below", {0, -5.6f}, true, true},
                      PlaceCase{"past the left edge", {-9.5f, 0}, true, true},
                      PlaceCase{"past the right edge", {9.5f, 2}, true, true},
                      PlaceCase{"above, falling back later", {0, 5.6f}, true, false},
                      PlaceCase{"above, with nothing to bring it back", {0, 5.6f}, false, true}));

}  // namespace
}  // namespace engine
