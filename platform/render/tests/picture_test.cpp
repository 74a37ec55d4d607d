// Pictures that let their pixels go and paint them again: what readers see, what is kept, and
// when a picture stops being able to repaint itself.
#include "platform/render/picture.h"

#include <gtest/gtest.h>

#include "platform/render/art_kit.h"
#include "platform/render/scenery.h"
#include "platform/render/sprite.h"
#include "platform/testing/picture_checks.h"

namespace engine {
namespace {

Picture Painted() {
    return Wallpaper(96, 80, {WallpaperPattern::kHearts, palette::kWallPink, palette::kPink, 16});
}

using testing::SamePixels;

TEST(Picture, AReleasedPictureReadsAsItsRepaintWithItsSizeIdAndOpacityKept) {
    const Picture reference = Painted();
    Picture picture = Painted();
    picture.SetRepaint(Painted);
    const std::uint64_t id = picture.Id();
    picture.ReleasePixels();
    EXPECT_FALSE(picture.HoldsPixels());
    EXPECT_EQ(picture.Width(), 96);
    EXPECT_EQ(picture.Height(), 80);
    EXPECT_EQ(picture.Id(), id);
    EXPECT_TRUE(picture.Opaque());
    EXPECT_FALSE(picture.HoldsPixels());  // opacity was known without painting again
    EXPECT_TRUE(SamePixels(picture, reference));
    EXPECT_TRUE(picture.HoldsPixels());
    EXPECT_EQ(picture.Id(), id);
}

TEST(Picture, OnlyAPictureThatCanRepaintLetsItsPixelsGo) {
    struct Case {
        const char* what;
        bool repaint;
        bool writtenAfterwards;
        bool releases;
    };
    const Case cases[] = {
        {"no recipe", false, false, false},
        {"a recipe", true, false, true},
        {"a recipe, then its own pixels written", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture picture = Painted();
        if (c.repaint) {
            picture.SetRepaint(Painted);
        }
        if (c.writtenAfterwards) {
            picture.Set(0, 0, Rgba8{1, 2, 3, 4});
        }
        picture.ReleasePixels();
        EXPECT_EQ(picture.HoldsPixels(), !c.releases);
        if (c.writtenAfterwards) {
            EXPECT_EQ(picture.At(0, 0), (Rgba8{1, 2, 3, 4}));
        }
    }
}

TEST(Picture, RecipeSpritesCanPaintThemselvesAgain) {
    SpriteLibrary library;
    RegisterPicture(library, "Walls/Hearts", Painted);
    const SpritePtr sprite = library.Get("Walls/Hearts");
    ASSERT_TRUE(sprite && sprite->picture);
    ASSERT_TRUE(sprite->picture->CanRepaint());
    sprite->picture->ReleasePixels();
    EXPECT_FALSE(sprite->picture->HoldsPixels());
    EXPECT_TRUE(SamePixels(*sprite->picture, Painted()));
}

// A sprite that is built but not yet drawn costs no pixels: its picture is painted once, when
// something first reads it, and is known by its size, id and opacity before that.
TEST(Picture, AnUnpaintedSpriteIsPaintedWhenFirstRead) {
    int paints = 0;
    SpriteLibrary library;
    library.Register("Walls/Hearts", UnpaintedPictureRecipe(96, 80, true, [&paints] {
                         ++paints;
                         return Painted();
                     }));
    const SpritePtr sprite = library.Get("Walls/Hearts");
    ASSERT_TRUE(sprite && sprite->picture);
    const Picture& picture = *sprite->picture;
    const std::uint64_t id = picture.Id();
    EXPECT_EQ(sprite->Width(), 96);
    EXPECT_EQ(sprite->Height(), 80);
    EXPECT_TRUE(picture.Opaque());
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(SamePixels(picture, Painted()));
    EXPECT_TRUE(SamePixels(picture, Painted()));
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(picture.Id(), id);
    picture.ReleasePixels();  // a window that uploaded it
    EXPECT_TRUE(SamePixels(picture, Painted()));
    EXPECT_EQ(paints, 2);
}

}  // namespace
}  // namespace engine
