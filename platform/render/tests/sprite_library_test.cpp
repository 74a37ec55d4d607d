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

}  // namespace
}  // namespace engine
