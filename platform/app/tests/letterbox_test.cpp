/*
 * Checks how a design-sized picture is scaled and centred in an output of another shape. Each
 * table row gives both sizes with the expected scale and offset; the parameterised test compares
 * them with the computed letterbox, then sends points to the output and back. The same row also
 * sets up a Screen, whose conversion has to give the same point as the letterbox. An output
 * without area is tested separately.
 */
#include "platform/app/letterbox.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/engine.h"
#include "platform/render/screen.h"

namespace engine {
namespace {

struct Fit {
    Vec2 design;
    Vec2 output;
    float scale;
    Vec2 offset;

    // GoogleTest finds this friend through its argument type and uses it to print the row, so a
    // failure shows sizes instead of raw bytes.
    friend void PrintTo(const Fit& f, std::ostream* os) {
        *os << f.design.x << "x" << f.design.y << " in " << f.output.x << "x" << f.output.y;
    }
};

class LetterboxTest : public ::testing::TestWithParam<Fit> {};

TEST_P(LetterboxTest, FitsCentredAndRoundTrips) {
    const Fit& fit = GetParam();
    const Letterbox box = Letterbox::Fit(fit.design, fit.output);
    EXPECT_FLOAT_EQ(box.scale, fit.scale);
    EXPECT_NEAR(box.offset.x, fit.offset.x, 1e-3);
    EXPECT_NEAR(box.offset.y, fit.offset.y, 1e-3);
    // Design bottom-left lands at the bottom-left corner of the picture (output y grows down).
    const Vec2 bottomLeft = box.ToOutput({0, 0});
    EXPECT_NEAR(bottomLeft.x, fit.offset.x, 1e-3);
    // Output y grows down, so the bottom edge is the offset plus the scaled height. For 1920x1080
    // in 1000x1000 that is 218.75 + 562.5 = 781.25.
    EXPECT_NEAR(bottomLeft.y, fit.offset.y + fit.design.y * fit.scale, 1e-3);
    // The two coordinates differ, so swapped axes would show.
    const Vec2 back = box.ToDesign(box.ToOutput({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);

    // The window front end feeds pointers through Screen, which must agree with the drawing.
    Engine engine;
    Screen& screen = engine.GetSystem<Screen>();
    // Screen is given an orientation and not a design size, so the rows keep to 1920x1080 and its
    // portrait turn.
    screen.SetOrientation(fit.design.x > fit.design.y ? ScreenOrientation::Landscape
                                                      : ScreenOrientation::Portrait);
    screen.SetWindowSize(fit.output);
    const Vec2 viaScreen = screen.DesignToWindow({123, 456});
    const Vec2 viaBox = box.ToOutput({123, 456});
    EXPECT_NEAR(viaScreen.x, viaBox.x, 1e-3);
    EXPECT_NEAR(viaScreen.y, viaBox.y, 1e-3);
}

// Spare space is split evenly: 2400 wide leaves 480, so 240 on each side. The portrait row scales
// by 0.5625 to a width of 607.5, which leaves 656.25 on each side.
INSTANTIATE_TEST_SUITE_P(
    Table, LetterboxTest,
    ::testing::Values(Fit{{1920, 1080}, {1920, 1080}, 1.0f, {0, 0}},  // exact
                      Fit{{1920, 1080}, {960, 540}, 0.5f, {0, 0}},    // half size
                      Fit{{1920, 1080},
                          {1000, 1000},
                          1000.0f / 1920,
                          {0, 500 - 1080 * 1000.0f / 3840}},            // bars top and bottom
                      Fit{{1920, 1080}, {2400, 1080}, 1.0f, {240, 0}},  // bars left and right
                      Fit{{1080, 1920},
                          {1920, 1080},
                          1080.0f / 1920,
                          {(1920 - 1080 * 1080.0f / 1920) / 2,
                           0}}));  // portrait in a landscape window

TEST(LetterboxTest, EmptyOutputShowsNothing) {
    const Letterbox box = Letterbox::Fit({1920, 1080}, {0, 0});
    // A zero scale cannot be inverted, so ToDesign has to answer with a default Vec2 instead of
    // dividing by it.
    EXPECT_EQ(box.scale, 0.0f);
    EXPECT_EQ(box.ToDesign({10, 10}), Vec2());
}

}  // namespace
}  // namespace engine
