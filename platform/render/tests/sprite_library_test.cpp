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
    const SpritePtr again = library.Obtain("UI/Round", recipe(20));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->Width(), 10);
    EXPECT_EQ(builds, 1);
}

TEST(SpriteLibrary, ReleasesPicturesNobodyHoldsBeyondTheBudget) {
    SpriteLibrary library;
    int builds = 0;
    for (const char* path : {"Room/One", "Room/Two", "Room/Three"}) {
        RegisterPicture(library, path, [&builds] {
            ++builds;
            return Picture(100, 100);  // 40 000 bytes
        });
    }
    SpritePtr held = library.Get("Room/One");
    library.Get("Room/Two");
    library.Get("Room/Three");
    library.ReleaseUnused(40000);
    // "One" is in use, "Three" was asked for last and fits the budget, "Two" goes.
    EXPECT_EQ(library.BuiltCount(), 2u);
    EXPECT_EQ(library.BuiltBytes(), 80000u);
    EXPECT_EQ(library.Get("Room/One"), held);
    EXPECT_EQ(builds, 3);
    ASSERT_TRUE(library.Get("Room/Two"));
    EXPECT_EQ(builds, 4);
    library.Add("Ready/Made", MakeSprite(std::make_shared<Picture>(10, 10)));
    held.reset();
    library.ReleaseUnused(0);
    EXPECT_EQ(library.BuiltCount(), 1u);  // only the one without a recipe
    EXPECT_TRUE(library.Get("Ready/Made"));
}

}  // namespace
}  // namespace engine
