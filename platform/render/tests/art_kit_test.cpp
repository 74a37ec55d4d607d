/*
 * Checks the picture painters, their sprite recipes and the pixel operations by looking at sizes
 * and chosen pixels. The seeded painters share one parameterised test fed by Generators, while
 * recipes are registered in a SpriteLibrary and fetched by path. Comparison is exact where two
 * routes must give the same pixels, and uses loose bounds where smoothing or blending may move a
 * value.
 */
#include "platform/render/art_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/testing/picture_checks.h"

namespace engine {
namespace {

using testing::SamePixels;

int OpaqueCount(const Picture& p) {
    int count = 0;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            count += p.At(x, y).a > 128 ? 1 : 0;
        }
    }
    return count;
}

// One seeded painter with the size it must return. PrintTo makes a failure show the name, where
// gtest would otherwise print the raw bytes of the struct.
struct Generator {
    std::string name;
    std::function<Picture(std::uint32_t seed)> make;
    int width;
    int height;

    friend void PrintTo(const Generator& g, std::ostream* os) { *os << g.name; }
};

// The expected sizes repeat the painters' arguments; Cobweb takes one size and must give a square.
// Blob's style is captured by copy because the lambda runs after this function has returned.
std::vector<Generator> Generators() {
    ShapeStyle look;
    look.fill = palette::kCoral;
    look.outlineWidth = 3;
    look.shadow = ShadowStyle{};
    return {
        {"Blob", [=](std::uint32_t s) { return Blob(90, 70, s, look); }, 90, 70},
        {"Dirt", [](std::uint32_t s) { return Dirt(120, 100, s); }, 120, 100},
        {"Stain", [](std::uint32_t s) { return Stain(110, 90, s); }, 110, 90},
        {"Cobweb", [](std::uint32_t s) { return Cobweb(128, s, WebAnchor::kTopLeft); }, 128, 128},
        {"Dust", [](std::uint32_t s) { return Dust(100, 80, s); }, 100, 80},
        {"Water", [](std::uint32_t s) { return Water(160, 90, s); }, 160, 90},
        // Large enough to be drawn by several threads at once.
        {"WaterLarge", [](std::uint32_t s) { return Water(720, 300, s); }, 720, 300},
        {"Wood", [](std::uint32_t s) { return Wood(150, 100, s); }, 150, 100},
        {"Grass", [](std::uint32_t s) { return Grass(120, 60, s); }, 120, 60},
        {"Soil", [](std::uint32_t s) { return Soil(100, 60, s); }, 100, 60},
    };
}

class SeededGenerators : public ::testing::TestWithParam<Generator> {};

TEST_P(SeededGenerators, SameSeedSamePixelsOtherSeedOtherPixels) {
    const Generator& g = GetParam();
    const Picture first = g.make(7);
    EXPECT_EQ(first.Width(), g.width);
    EXPECT_EQ(first.Height(), g.height);
    // Painted a second time from the same seed, so state left over from the first call, or an
    // effect of thread timing in WaterLarge, would show as a difference.
    EXPECT_TRUE(SamePixels(first, g.make(7)));
    EXPECT_FALSE(SamePixels(first, g.make(8)));
    // Asks for any sign of paint: one pixel with alpha above 128, or failing that a centre that is
    // not fully clear. A faint picture with count 0 and centre alpha 40 gives 0 + 1 and passes.
    EXPECT_GT(OpaqueCount(first) + (first.At(g.width / 2, g.height / 2).a > 0 ? 1 : 0), 0);
}

INSTANTIATE_TEST_SUITE_P(ArtKit, SeededGenerators, ::testing::ValuesIn(Generators()),
                         [](const auto& info) { return info.param.name; });

TEST(ArtKit, RoundedRectIsExactSizeTransparentAtCornersSolidInside) {
    RoundedRectStyle style;
    style.width = 120;
    style.height = 60;
    style.radius = 20;
    style.fill = palette::kSky;
    const Picture p = RoundedRect(style);
    ASSERT_EQ(p.Width(), 120);
    ASSERT_EQ(p.Height(), 60);
    for (auto [x, y] : {std::pair{0, 0}, {119, 0}, {0, 59}, {119, 59}}) {
        EXPECT_EQ(p.At(x, y).a, 0) << x << "," << y;
    }
    EXPECT_EQ(p.At(60, 30), Rgba8::From(palette::kSky));
    // Anti-aliased: somewhere along the corner arc alpha is neither 0 nor 255.
    bool partial = false;
    // Row 2 crosses the arc: its middle lies 17.5 above the arc's centre, so with radius 20 the
    // edge is about 9.7 to the left of that centre, near x = 10 and well within these 20 columns.
    for (int x = 0; x < 20; ++x) {
        const std::uint8_t a = p.At(x, 2).a;
        partial = partial || (a > 0 && a < 255);
    }
    EXPECT_TRUE(partial);
}

TEST(ArtKit, GradientRunsFromTopColourToBottomColour) {
    RoundedRectStyle style;
    style.width = 40;
    style.height = 100;
    style.radius = 4;
    style.fill = Color::White();
    style.fillBottom = Color::Black();
    const Picture p = RoundedRect(style);
    // A straight ramp over 100 rows gives about 241 here and 14 at row 94, so the bounds leave
    // room for rounding but not for swapped colours.
    EXPECT_GT(p.At(20, 5).r, 200);
    EXPECT_LT(p.At(20, 94).r, 50);
}

TEST(ArtKit, ShadowStaysInsideTheAskedSize) {
    RoundedRectStyle style;
    style.width = 100;
    style.height = 80;
    style.shadow = ShadowStyle{};
    const Picture p = RoundedRect(style);
    EXPECT_EQ(p.Width(), 100);
    EXPECT_EQ(p.Height(), 80);
    EXPECT_EQ(p.At(50, 79).a, 0);  // fully faded at the bottom edge
    EXPECT_GT(p.At(50, 74).a, 0);  // shadow shows under the shape
    EXPECT_LT(p.At(50, 74).a, 255);
}

TEST(ArtKit, ZeroOrNegativeSizesGiveEmptyPictures) {
    EXPECT_TRUE(Circle(0, {}).Empty());
    EXPECT_TRUE(Star(-5, {}).Empty());
    EXPECT_TRUE(Dirt(0, 10, 1).Empty());
    EXPECT_TRUE(Wood(10, -1, 1).Empty());
    EXPECT_TRUE(Resize(Circle(10, {}), 0, 5).Empty());
}

TEST(ArtKit, ButtonRecipeSetsNineSliceBordersInsideThePicture) {
    SpriteLibrary library;
    ButtonStyle style;
    library.Register("UI/ButtonGreen", ButtonRecipe(style));
    const SpritePtr sprite = library.Get("UI/ButtonGreen");
    ASSERT_TRUE(sprite && sprite->picture);
    EXPECT_TRUE(sprite->Sliced());
    EXPECT_EQ(sprite->Width(), style.width);
    // Strictly less, so at least one column, and in the next check one row, is left between the
    // borders to stretch.
    EXPECT_LT(sprite->borderLeft + sprite->borderRight, style.width);
    EXPECT_LT(sprite->borderTop + sprite->borderBottom, style.height);
}

// Panels and buttons are painted only when first read: their sprites announce the size and the
// opacity beforehand, and must then paint what the painters give.
TEST(ArtKit, PanelAndButtonRecipesPaintWhenReadWhatTheyAnnounced) {
    PanelStyle panel;
    panel.width = 150;
    panel.height = 120;
    ButtonStyle button;
    button.width = 210;
    button.height = 130;
    struct Case {
        const char* what;
        SpriteRecipe recipe;
        Picture painted;
    };
    const Case cases[] = {
        {"panel", PanelRecipe(panel), Panel(panel)},
        {"button", ButtonRecipe(button), ButtonPicture(button)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteLibrary library;
        library.Register("UI/Piece", c.recipe);
        const SpritePtr sprite = library.Get("UI/Piece");
        ASSERT_TRUE(sprite && sprite->picture);
        // Has to come before SamePixels, whose reading makes the picture paint; size and opacity
        // are asked first for the same reason.
        EXPECT_FALSE(sprite->picture->HoldsPixels());
        EXPECT_EQ(sprite->Width(), c.painted.Width());
        EXPECT_EQ(sprite->Height(), c.painted.Height());
        EXPECT_EQ(sprite->picture->Opaque(), c.painted.Opaque());
        EXPECT_TRUE(SamePixels(*sprite->picture, c.painted));
    }
}

// A room's floor is painted straight into the room's picture: the same pixels as the floor's
// own picture laid over it.
TEST(Scenery, AFloorPaintedInPlaceGivesThePixelsOfItsPictureLaidThere) {
    // A dotted wall, not a plain one, so that a pixel the floor leaves open or paints too high
    // shows up.
    const Picture wall =
        Wallpaper(130, 90, {WallpaperPattern::kDots, palette::kWallBlue, palette::kButtonBlue, 16});
    WoodStyle standing;
    standing.vertical = true;
    struct Case {
        const char* what;
        int top;
        std::function<void(Picture&, int)> inPlace;
        std::function<Picture(int, int)> picture;
    };
    const Case cases[] = {
        {"lying planks", 55, [](Picture& p, int top) { WoodFloor(p, top, 5); },
         [](int w, int h) { return Wood(w, h, 5); }},
        {"standing planks", 30, [&](Picture& p, int top) { WoodFloor(p, top, 5, standing); },
         [&](int w, int h) { return Wood(w, h, 5, standing); }},
        {"tiles", 41, [](Picture& p, int top) { TiledFloor(p, top, 24); },
         [](int w, int h) { return FloorTiles(w, h, 24); }},
        {"tiles from the top", 0, [](Picture& p, int top) { TiledFloor(p, top, 24); },
         [](int w, int h) { return FloorTiles(w, h, 24); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture inPlace = wall;
        c.inPlace(inPlace, c.top);
        Picture laid = wall;
        // The floor fills what is left below top: for top 55 in a wall 90 high, a picture of 130
        // by 35 laid at y 55.
        DrawOver(laid, c.picture(wall.Width(), wall.Height() - c.top), 0, c.top);
        EXPECT_TRUE(SamePixels(inPlace, laid));
    }
    // Floors that start at row 90, just past the last row, or at row 100 have nothing to paint and
    // must leave the picture as it was.
    Picture untouched = wall;
    WoodFloor(untouched, wall.Height(), 5);
    TiledFloor(untouched, wall.Height() + 10, 24);
    EXPECT_TRUE(SamePixels(untouched, wall));
}

TEST(ArtKit, RegisterPictureBuildsOnlyWhenAskedFor) {
    SpriteLibrary library;
    int builds = 0;
    RegisterPicture(
        library, "Shapes/Heart",
        [&] {
            ++builds;
            return Heart(64, {});
        },
        SpriteOptions{{0.5f, 0.0f}, 100.0f, {}});
    // Registering alone must not paint; the first Get does, and the second reuses that sprite.
    EXPECT_EQ(builds, 0);
    const SpritePtr sprite = library.Get("Shapes/Heart");
    library.Get("Shapes/Heart");
    EXPECT_EQ(builds, 1);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot, Vec2(0.5f, 0.0f));
    EXPECT_EQ(sprite->Width(), 64);
}

TEST(PictureOps, ResizeKeepsFlatColourAndClearEdgesClean) {
    const Picture big(200, 100, Rgba8{40, 160, 220, 255});
    // Neither side divides evenly (200 / 37 is about 5.4), so weights that do not add up to one
    // would shift the flat colour.
    const Picture small = Resize(big, 37, 19);
    ASSERT_EQ(small.Width(), 37);
    EXPECT_EQ(small.At(0, 0), (Rgba8{40, 160, 220, 255}));
    EXPECT_EQ(small.At(36, 18), (Rgba8{40, 160, 220, 255}));
    // A white disc on transparent must not pick up dark fringes when scaled.
    ShapeStyle white;
    const Picture disc = Resize(Circle(200, white), 23, 23);
    for (int x = 0; x < 23; ++x) {
        const Rgba8 p = disc.At(x, 11);
        // Fully clear pixels have no visible colour and are skipped. Averaging colour without
        // regard to alpha would give a half-covered white pixel about 127 instead of 255.
        if (p.a > 0) {
            EXPECT_GT(p.r, 240) << x;
        }
    }
}

TEST(PictureOps, RotateQuarterTurnSwapsSidesAndFlipMirrors) {
    Picture p(4, 2);
    // One marked corner in a 4 by 2 picture tells turns and mirrors apart: FlipX sends x 0 to 3,
    // FlipY sends y 0 to 1.
    p.Set(0, 0, {255, 0, 0, 255});
    const Picture turned = Rotate(p, 90.0f);
    EXPECT_EQ(turned.Width(), 2);
    EXPECT_EQ(turned.Height(), 4);
    // Counter-clockwise: the top-left corner moves to the bottom-left.
    EXPECT_GT(turned.At(0, 3).a, 200);
    EXPECT_EQ(FlipX(p).At(3, 0).r, 255);
    EXPECT_EQ(FlipY(p).At(0, 1).r, 255);
}

TEST(PictureOps, OutlineGrowsThePictureAndRingsTheShape) {
    const Picture dot = Circle(20, {});
    const Picture ringed = AddOutline(dot, 4.0f, Color::Black());
    // 20 plus an outline of 4 on both sides is 28, which puts the disc's centre at 14.
    ASSERT_EQ(ringed.Width(), 28);
    EXPECT_LT(ringed.At(14, 1).r, 40);  // outline above the disc
    EXPECT_GT(ringed.At(14, 1).a, 200);
    EXPECT_GT(ringed.At(14, 14).r, 240);  // disc still white inside
    EXPECT_EQ(ringed.At(0, 0).a, 0);
}

}  // namespace
}  // namespace engine
