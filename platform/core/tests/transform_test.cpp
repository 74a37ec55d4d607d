/*
 * Checks that a transform's kept world matrix follows every kind of change made above it. Each
 * case builds the same small tree, reads the leaf so that a matrix is kept, applies one change to
 * an ancestor and compares the leaf with a product worked out afresh from local matrices. The
 * fresh product reads no kept matrix, so a missed stale mark shows as a difference.
 */
#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {
namespace {

// The world matrix worked out from the local placements up the chain, as the definition says.
Affine2 ComposedUpTheChain(const Transform& transform) {
    Affine2 matrix = transform.LocalMatrix();
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        matrix = t->LocalMatrix() * matrix;
    }
    return matrix;
}

void ExpectSameMatrix(const Affine2& actual, const Affine2& expected) {
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.c, expected.c, 1e-5f);
    EXPECT_NEAR(actual.d, expected.d, 1e-5f);
    EXPECT_NEAR(actual.tx, expected.tx, 1e-4f);
    EXPECT_NEAR(actual.ty, expected.ty, 1e-4f);
}

// One change to apply to the tree. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct AncestorChange {
    std::string name;
    std::function<void(Transform& root, Transform& middle, Transform& other)> apply;
};

class WorldPlacement : public ::testing::TestWithParam<AncestorChange> {};

// The leaf's world placement is read (and kept) before each change; after it the leaf must follow.
TEST_P(WorldPlacement, FollowsEveryChangeAbove) {
    Engine engine(1);
    Transform& root = engine.CreateObject("Root").transform();
    Transform& other = engine.CreateObject("Other").transform();
    Transform& middle = engine.CreateObject("Middle", &root).transform();
    Transform& leaf = engine.CreateObject("Leaf", &middle).transform();
    root.SetLocalPosition({1, 2});
    middle.SetLocalRotation(30.0f);
    middle.SetLocalScale({2, 0.5f});
    leaf.SetLocalPosition({3, -1});
    other.SetLocalPosition({-4, 4});
    other.SetLocalRotation(-45.0f);
    // This read matters beyond the check: without a kept matrix the leaf would still be stale, and
    // a change that failed to mark it would go unnoticed.
    ExpectSameMatrix(leaf.LocalToWorld(), ComposedUpTheChain(leaf));

    GetParam().apply(root, middle, other);
    ExpectSameMatrix(leaf.LocalToWorld(), ComposedUpTheChain(leaf));
    // position() goes through the parent's kept matrix and not the leaf's own, so this also checks
    // that Middle was brought up to date.
    EXPECT_NEAR(leaf.position().x, ComposedUpTheChain(leaf).tx, 1e-4f);
    // Asking twice gives the kept answer, still right.
    ExpectSameMatrix(leaf.LocalToWorld(), ComposedUpTheChain(leaf));
}

INSTANTIATE_TEST_SUITE_P(
    Transform, WorldPlacement,
    ::testing::Values(
        AncestorChange{"RootMoved",
                       [](Transform& r, Transform&, Transform&) {
                           // Translate works in world space, through SetPosition, so it covers
                           // that route for a transform without a parent.
                           r.Translate({5, 0});
                       }},
        AncestorChange{"RootTurned", [](Transform& r, Transform&, Transform&) { r.Rotate(90.0f); }},
        AncestorChange{"MiddleScaled",
                       [](Transform&, Transform& m, Transform&) {
                           m.SetLocalScale({-1, 3});
                       }},
        AncestorChange{"MiddlePlacedInTheWorld",
                       [](Transform&, Transform& m, Transform&) {
                           // Both setters turn world values into local ones through Root, so the
                           // ancestors' values are read in the middle of the change.
                           m.SetPosition({7, 7});
                           m.SetRotation(10.0f);
                       }},
        AncestorChange{"MiddleMovedUnderAnotherParent",
                       [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); }},
        AncestorChange{"MiddleMovedKeepingItsPlace",
                       [](Transform&, Transform& m, Transform& o) { m.SetParent(&o); }},
        AncestorChange{"NewParentMovedAfterTheMove",
                       [](Transform&, Transform& m, Transform& o) {
                           // The read that follows keeps a matrix for Middle under its new parent.
                           // Moving that parent must then reach Middle, which works only if Middle
                           // is in the new parent's list of children.
                           m.SetParent(&o);
                           (void)m.LocalToWorld();
                           o.SetLocalPosition({0, -9});
                       }}),
    [](const ::testing::TestParamInfo<AncestorChange>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
