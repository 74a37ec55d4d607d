/*
 * Checks how a sprite library registers recipes, builds sprites from them and lets built pictures
 * go. Counters inside the recipes show when a picture is really painted, which separates a kept
 * sprite from one rebuilt on request. The release test depends on the order of its `Get` calls and
 * on which sprite pointers are still held.
 */
#include "platform/render/sprite.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/art_kit.h"

namespace engine {
namespace {

TEST(SpriteLibrary, EachEngineKeepsItsOwnRegistrations) {
    Engine first;
    Engine second;
    RegisterPicture(SpriteLibrary::Of(first), "Shapes/Dot", [] { return Circle(8, {}); });
    EXPECT_EQ(&SpriteLibrary::Of(first), &SpriteLibrary::Of(first));
    EXPECT_TRUE(SpriteLibrary::Of(first).Has("Shapes/Dot"));
    EXPECT_FALSE(SpriteLibrary::Of(second).Has("Shapes/Dot"));
    EXPECT_EQ(SpriteLibrary::Of(second).Get("Shapes/Dot"), nullptr);
}

TEST(SpriteLibrary, ObtainRegistersOnceAndKeepsTheFirstRecipe) {
    SpriteLibrary library;
    int builds = 0;
    auto recipe = [&builds](int size) {
        return PictureRecipe([&builds, size] {
            ++builds;
            return Circle(size, {});
        });
    };
    const SpritePtr first = library.Obtain("UI/Round", recipe(10));
    // The second recipe would give a width of 20. Since the path is already registered it goes
    // unused, so the width stays 10 and `builds` stays at 1.
    const SpritePtr again = library.Obtain("UI/Round", recipe(20));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->Width(), 10);
    EXPECT_EQ(builds, 1);
}

TEST(SpriteLibrary, ReleasesPicturesNobodyHoldsBeyondTheBudget) {
    SpriteLibrary library;
    int builds = 0;
    const std::pair<const char*, int> pictures[] = {
        {"Room/One", 100}, {"Room/Two", 100}, {"Room/Three", 100}, {"Room/Icon", 10}};
    for (const auto& [path, side] : pictures) {
        RegisterPicture(library, path, [&builds, side = side] {
            ++builds;
            return Picture(side, side);
        });
    }
    SpritePtr held = library.Get("Room/One");
    library.Get("Room/Two");
    library.Get("Room/Three");
    library.Get("Room/Icon");
    // The budget is one large and one small picture at 4 bytes per pixel: 100 * 100 * 4 + 10 * 10
    // * 4 = 40400.
    library.ReleaseUnused(40400);
    // "One" is in use; the icon (400 bytes) and then "Three", asked for after "Two", fit the
    // budget; "Two" goes.
    EXPECT_EQ(library.BuiltCount(), 3u);
    // The held picture still counts as built: 40000 for "One", 40000 for "Three" and 400 for the
    // icon.
    EXPECT_EQ(library.BuiltBytes(), 80400u);
    EXPECT_EQ(library.Get("Room/One"), held);
    EXPECT_EQ(builds, 4);
    ASSERT_TRUE(library.Get("Room/Two"));
    EXPECT_EQ(builds, 5);
    library.Add("Ready/Made", MakeSprite(std::make_shared<Picture>(10, 10)));
    // Dropped before the next release; while this pointer is held, "One" counts as in use and
    // would stay built.
    held.reset();
    library.ReleaseUnused(0);
    EXPECT_EQ(library.BuiltCount(), 1u);  // only the one without a recipe
    EXPECT_TRUE(library.Get("Ready/Made"));
}

}  // namespace
}  // namespace engine
