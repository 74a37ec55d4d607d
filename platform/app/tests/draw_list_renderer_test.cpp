// The draw-list renderer on SDL's software renderer: letterbox bars, clip rectangles, the texture
// cache, and frame capture through the services.
#include "platform/app/draw_list_renderer.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/app/frame_capture.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/picture_checks.h"
#include "platform/testing/world.h"

namespace engine {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};

// A software renderer on a surface of the given size, read back as a Picture.
class SurfaceTarget {
  public:
    SurfaceTarget(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
    ~SurfaceTarget() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    Picture Read() const {
        Picture picture(surface_->w, surface_->h);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(),
                             surface_->w * 4);
        return picture;
    }

  private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// A red quad covering the whole camera view (17.8 x 10 world units around the origin).
DrawList FullScreenQuad(std::optional<ClipRect> clip = std::nullopt) {
    DrawList list;
    auto picture = std::make_shared<Picture>(4, 4, kRed);
    const Vec2 corners[4] = {{-9, -5}, {9, -5}, {9, 5}, {-9, 5}};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(picture, corners, uvs, Color::White(), {}, clip);
    return list;
}

bool Close(Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

// The output pixel column of world x on a 960-pixel-wide output (the camera shows 17.78 units).
int ColumnOf(float worldX) {
    return static_cast<int>(std::lround((worldX + 960.0f / 108.0f) * 54.0f));
}

void DrawHugeQuadsInOneGigabyte() {
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit limit{1L << 30, 1L << 30};
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
        std::exit(2);
    }
#endif
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    SurfaceTarget target(960, 540);
    DrawListRenderer drawer(target.renderer());
    DrawList list;
    auto picture = std::make_shared<Picture>(8, 8, kRed);
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Thousands of screens wide: as one texture copy or one triangle pair, SDL would make a
    // surface of that size.
    const Vec2 straight[4] = {{-4000, -3000}, {4000, -3000}, {4000, 3000}, {-4000, 3000}};
    list.AddQuad(picture, straight, uvs, Color::White(), {});
    const float c = std::cos(0.087f), s = std::sin(0.087f);
    Vec2 turned[4];
    for (int i = 0; i < 4; ++i) {
        turned[i] = {straight[i].x * c - straight[i].y * s, straight[i].x * s + straight[i].y * c};
    }
    list.AddQuad(picture, turned, uvs, Color::White(), {});
    drawer.Draw(list, screen, Color::Hex(0x00ff00), {960, 540});
    const Picture frame = target.Read();
    std::exit(frame.At(10, 10) == kRed && frame.At(950, 530) == kRed ? 0 : 1);
}

TEST(DrawListRendererTest, HugeAndRotatedQuadsAreCutToTheOutputBeforeSdlSeesThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawHugeQuadsInOneGigabyte(), ::testing::ExitedWithCode(0), "");
}

TEST(DrawListRendererTest, APictureCrossingTheEdgeKeepsItsPixelsWhereTheyWere) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    SurfaceTarget target(960, 540);
    DrawListRenderer drawer(target.renderer());
    const Rgba8 colours[4] = {kRed, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "plain");
        auto picture = std::make_shared<Picture>(4, 1);
        for (int x = 0; x < 4; ++x) {
            picture->Set(x, 0, colours[flipped ? 3 - x : x]);
        }
        // Source pixels 4.5 units wide from x = -12: the first lies mostly off screen.
        DrawList list;
        const Vec2 corners[4] = {{-12, -2}, {6, -2}, {6, 2}, {-12, 2}};
        const Vec2 plain[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        const Vec2 mirrored[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        list.AddQuad(picture, corners, flipped ? mirrored : plain, Color::White(), {});
        drawer.Draw(list, screen, Color::Hex(0x000000), {960, 540});
        const Picture frame = target.Read();
        // Filtering blends neighbours; each source pixel's centre shows it alone.
        EXPECT_GT(frame.At(0, 270).r, 150);
        EXPECT_TRUE(Close(frame.At(ColumnOf(-5.25f), 270), colours[1]));
        EXPECT_TRUE(Close(frame.At(ColumnOf(-0.75f), 270), colours[2]));
        EXPECT_TRUE(Close(frame.At(ColumnOf(3.75f), 270), colours[3]));
        EXPECT_EQ(frame.At(ColumnOf(6.5f), 270), (Rgba8{0, 0, 0, 255}));
    }
}

// A small scene on a 960x540 output: a patterned sky and floor, a turned card, a clipped strip
// and a half-transparent ball, each of which a case below may move, recolour, add or take away.
// Pictures are drawn at their own size, whole pixels apart: the software renderer these tests
// draw with samples a scaled copy cut to a part differently from the whole copy, which is why it
// keeps to whole frames (hardware renderers cut by scissor, leaving the samples alone).
struct Scene {
    Vec2 ball{0.0f, 0.0f};
    Color ballColour = Color::Hex(0xff0000, 0.5f);
    float cardTurn = 0.3f;
    ClipRect stripClip{{-9, 2}, {0, 4}};
    bool withBall = true;
    bool withStar = false;
    int starX = 752;
    int panelX = -1;  // an opaque panel over the ball at this output column, if not negative
    Color badge = Color::Hex(0xff00ff, 0.6f);  // on the panel
};

PicturePtr Pattern(int width, int height, std::uint8_t tint, bool opaque = false) {
    auto picture = std::make_shared<Picture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture->Set(x, y,
                         {static_cast<std::uint8_t>(x * 7), tint, static_cast<std::uint8_t>(y * 5),
                          static_cast<std::uint8_t>(x % 9 == 0 && !opaque ? 160 : 255)});
        }
    }
    return picture;
}

// The world point of output pixel (x, y): 54 pixels a unit, the origin in the middle.
Vec2 At(int x, int y) {
    return {(static_cast<float>(x) - 480.0f) / 54.0f, (270.0f - static_cast<float>(y)) / 54.0f};
}

// A picture's corners at its own size with its top-left corner on output pixel (x, y).
void AddOneToOne(DrawList& list, const PicturePtr& picture, int x, int y, Color tint,
                 std::optional<ClipRect> clip = std::nullopt) {
    const int w = picture->Width(), h = picture->Height();
    const Vec2 corners[4] = {At(x, y + h), At(x + w, y + h), At(x + w, y), At(x, y)};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(picture, corners, uvs, tint, {}, clip);
}

DrawList Build(const Scene& scene) {
    static const PicturePtr sky = Pattern(960, 540, 200), floor = Pattern(1000, 197, 90),
                            card = Pattern(211, 160, 30), star = Pattern(94, 87, 250),
                            panel = Pattern(180, 150, 120, true);
    DrawList list;
    AddOneToOne(list, sky, 0, 0, Color::White());
    AddOneToOne(list, floor, -23, 351, Color::White());
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Vec2 turned[4];
    const float c = std::cos(scene.cardTurn), s = std::sin(scene.cardTurn);
    const Vec2 square[4] = {{-2, -1.5f}, {2, -1.5f}, {2, 1.5f}, {-2, 1.5f}};
    for (int i = 0; i < 4; ++i) {
        turned[i] = Vec2{square[i].x * c - square[i].y * s, square[i].x * s + square[i].y * c} +
                    Vec2{3.1f, 0.4f};
    }
    list.AddQuad(card, turned, uvs, Color::White(), {});
    AddOneToOne(list, card, 37, 81, Color::Hex(0xffffff, 0.8f), scene.stripClip);
    if (scene.withBall) {
        const Vec2 b = scene.ball;
        const Vec2 ball[4] = {{b.x - 0.9f, b.y - 0.9f},
                              {b.x + 0.9f, b.y - 0.9f},
                              {b.x + 0.9f, b.y + 0.9f},
                              {b.x - 0.9f, b.y + 0.9f}};
        list.AddQuad(nullptr, ball, uvs, scene.ballColour, {});
    }
    if (scene.withStar) {
        AddOneToOne(list, star, scene.starX, 47, Color::Hex(0xffff00, 0.7f));
    }
    if (scene.panelX >= 0) {
        AddOneToOne(list, panel, scene.panelX, 190, Color::White());
        const Vec2 badge[4] = {At(450, 280), At(500, 280), At(500, 230), At(450, 230)};
        list.AddQuad(nullptr, badge, uvs, scene.badge, {});
    }
    return list;
}

using testing::DifferentPixels;

TEST(DrawListRendererTest, AnUnchangedFrameIsNotDrawnAgain) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    for (const auto redrawing :
         {DrawListRenderer::Redrawing::kWholeFrame, DrawListRenderer::Redrawing::kWhatChanged}) {
        SurfaceTarget target(480, 270);
        DrawListRenderer drawer(target.renderer(), DrawListRenderer::UploadedPixels::kKept,
                                redrawing);
        const DrawList list = Build({});
        EXPECT_TRUE(drawer.Draw(list, screen, Color::Black(), {480, 270}));
        EXPECT_FALSE(drawer.Draw(list, screen, Color::Black(), {480, 270}));
        drawer.AskRedraw();
        EXPECT_TRUE(drawer.Draw(list, screen, Color::Black(), {480, 270}));
    }
}

// A frame is drawn only when some pixel would change: moves under half an output pixel, tints
// that round to the same colour and items that show nowhere leave the output as it is, and
// small moves add up until they show.
TEST(DrawListRendererTest, OnlyAFrameWithAChangedPixelIsDrawn) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    constexpr float kPixel = 1.0f / 54.0f;  // world units per output pixel at 960x540
    struct Case {
        const char* name;
        std::vector<Scene> frames;  // drawn after Scene{}, in order
        std::vector<bool> drawn;
    };
    Scene nudged, moved, sameTint, newTint, offOutput, onOutput, hidden;
    nudged.ball = {0.3f * kPixel, -0.3f * kPixel};
    moved.ball = {0.7f * kPixel, 0.0f};
    sameTint.ballColour = Color::Hex(0xff0000, 0.501f);
    newTint.ballColour = Color::Hex(0xff0000, 0.53f);
    offOutput.withStar = true;
    offOutput.starX = 2000;
    onOutput.withStar = true;
    hidden.ball = {30.0f, 0.0f};
    Scene drift1, drift2, drift3;
    drift1.ball = {0.3f * kPixel, 0.0f};
    drift2.ball = {0.6f * kPixel, 0.0f};
    drift3.ball = {0.9f * kPixel, 0.0f};
    const Case cases[] = {
        {"nudged under half a pixel", {nudged}, {false}},
        {"moved over half a pixel", {moved}, {true}},
        {"tint rounding to the same colour", {sameTint}, {false}},
        {"tint of another colour", {newTint}, {true}},
        {"item added off the output", {offOutput}, {false}},
        {"item added on the output", {onOutput}, {true}},
        {"item moved off the output, then kept there", {hidden, hidden}, {true, false}},
        // Each step is under half a pixel from the one before, not from the frame drawn.
        {"drifting", {drift1, drift2, drift3}, {false, true, false}},
    };
    for (const auto redrawing :
         {DrawListRenderer::Redrawing::kWholeFrame, DrawListRenderer::Redrawing::kStillLayers,
          DrawListRenderer::Redrawing::kWhatChanged}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SurfaceTarget target(960, 540);
            DrawListRenderer drawer(target.renderer(), DrawListRenderer::UploadedPixels::kKept,
                                    redrawing);
            ASSERT_TRUE(drawer.Draw(Build({}), screen, Color::Black(), {960, 540}));
            for (std::size_t i = 0; i < c.frames.size(); ++i) {
                EXPECT_EQ(drawer.Draw(Build(c.frames[i]), screen, Color::Black(), {960, 540}),
                          c.drawn[i])
                    << "frame " << i;
            }
        }
    }
}

// Drawing only the changed parts over the kept frame gives, pixel for pixel, the frame drawn
// whole, and redraws only around what changed.
TEST(DrawListRendererTest, ChangedPartsDrawTheSameFrameAsAWholeDraw) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    struct Case {
        const char* name;
        Scene after;
        double mostRedrawn;  // of the output's area
    };
    Scene moved, recoloured, turned, clipped, gone, added, far, underPanel, panelMoved;
    moved.ball = {0.37f, -0.21f};
    recoloured.ballColour = Color::Hex(0x00ff00, 0.3f);
    turned.cardTurn = 0.45f;
    clipped.stripClip = {{-9, 2}, {2.5f, 4}};
    gone.withBall = false;
    added.withStar = true;
    far.ball = {-7.0f, 3.9f};
    far.withStar = true;
    underPanel.panelX = 390;
    underPanel.ball = {0.1f, 0.05f};
    underPanel.badge = Color::Hex(0x00ffff, 0.6f);
    panelMoved.panelX = 430;
    const Case cases[] = {{"ball moved", moved, 0.05},
                          {"ball recoloured", recoloured, 0.05},
                          {"card turned", turned, 0.15},
                          {"strip's clip grown", clipped, 0.1},
                          {"ball taken away", gone, 0.05},
                          {"star added", added, 0.05},
                          {"ball and star apart", far, 0.1},
                          {"nothing", Scene{}, 0.0},
                          {"ball moved and badge recoloured on a panel", underPanel, 0.1},
                          {"panel moved", panelMoved, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceTarget kept(960, 540);
        DrawListRenderer drawer(kept.renderer(), DrawListRenderer::UploadedPixels::kKept,
                                DrawListRenderer::Redrawing::kWhatChanged);
        Scene before;
        before.panelX = c.after.panelX >= 0 ? 390 : -1;
        drawer.Draw(Build(before), screen, Color::Hex(0x203040), {960, 540});
        drawer.AskRedraw();
        ASSERT_TRUE(drawer.Draw(Build(c.after), screen, Color::Hex(0x203040), {960, 540}));
        double redrawn = 0.0;
        for (const SDL_Rect& part : drawer.redrawnParts()) {
            redrawn += static_cast<double>(part.w) * part.h / (960.0 * 540.0);
        }
        EXPECT_LE(redrawn, c.mostRedrawn);
        // Drawn whole through a kept frame too: the software renderer blends into a texture a
        // shade apart from how it blends into the output surface.
        SurfaceTarget whole(960, 540);
        DrawListRenderer fresh(whole.renderer(), DrawListRenderer::UploadedPixels::kKept,
                               DrawListRenderer::Redrawing::kWhatChanged);
        fresh.Draw(Build(c.after), screen, Color::Hex(0x203040), {960, 540});
        EXPECT_EQ(DifferentPixels(kept.Read(), whole.Read()), 0);
    }
}

// A scene whose changes move from the top to under a still panel: the renderer turns to drawing
// over its still layers while a ball moves on top (once the rest has settled), and back to
// changed parts while a square moves under the panel, and every frame on the way matches a
// whole draw.
TEST(DrawListRendererTest, ItSwitchesToTheCheaperWayAndEveryFrameMatchesAWholeDraw) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    static const PicturePtr sky = Pattern(960, 540, 200, true), card = Pattern(300, 250, 40, true),
                            panel = Pattern(320, 300, 120, true);
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto square = [&](DrawList& list, int x, int y, int size, Color colour) {
        const Vec2 corners[4] = {At(x, y + size), At(x + size, y + size), At(x + size, y),
                                 At(x, y)};
        list.AddQuad(nullptr, corners, uvs, colour, {});
    };
    auto frame = [&](int ballX, int squareY) {
        DrawList list;
        AddOneToOne(list, sky, 0, 0, Color::White());
        AddOneToOne(list, card, 60, 200, Color::White());
        square(list, 600, squareY, 60, Color::Hex(0x2050ff));
        AddOneToOne(list, panel, 560, 150, Color::White());
        square(list, ballX, 230, 140, Color::Hex(0xff3020));
        return list;
    };
    SurfaceTarget target(960, 540);
    DrawListRenderer drawer(target.renderer(), DrawListRenderer::UploadedPixels::kKept,
                            DrawListRenderer::Redrawing::kWhatChanged);
    // A software window's renderer keeps to still layers all along.
    SurfaceTarget stillTarget(960, 540);
    DrawListRenderer still(stillTarget.renderer(), DrawListRenderer::UploadedPixels::kKept,
                           DrawListRenderer::Redrawing::kStillLayers);
    SurfaceTarget reference(960, 540);
    DrawListRenderer whole(reference.renderer());
    auto drawBoth = [&](const DrawList& list) {
        drawer.Draw(list, screen, Color::Black(), {960, 540});
        still.Draw(list, screen, Color::Black(), {960, 540});
        whole.Draw(list, screen, Color::Black(), {960, 540});
        const Picture expected = reference.Read();
        return DifferentPixels(target.Read(), expected) +
               DifferentPixels(stillTarget.Read(), expected);
    };
    using Way = WayChooser::Way;
    EXPECT_EQ(drawer.way(), Way::kChangedParts);
    for (int i = 0; i < 70; ++i) {
        ASSERT_EQ(drawBoth(frame(80 + 7 * i, 100)), 0) << "ball frame " << i;
    }
    EXPECT_EQ(drawer.way(), Way::kOverStillLayers);
    for (int i = 0; i < 45; ++i) {
        ASSERT_EQ(drawBoth(frame(80 + 7 * 69, 100 + 2 * i)), 0) << "square frame " << i;
    }
    EXPECT_EQ(drawer.way(), Way::kChangedParts);
    double redrawn = 0.0;
    for (const SDL_Rect& part : drawer.redrawnParts()) {
        redrawn += static_cast<double>(part.w) * part.h / (960.0 * 540.0);
    }
    EXPECT_LT(redrawn, 0.05);
}

// After the output changes size, or the renderer loses its targets, the kept frame is drawn
// again whole.
TEST(DrawListRendererTest, TheKeptFrameIsDrawnWholeAfterItIsLostOrResized) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    SurfaceTarget target(960, 540);
    DrawListRenderer drawer(target.renderer(), DrawListRenderer::UploadedPixels::kKept,
                            DrawListRenderer::Redrawing::kWhatChanged);
    drawer.Draw(Build({}), screen, Color::Black(), {960, 540});
    Scene moved;
    moved.ball = {1.0f, 0.0f};
    drawer.ForgetTargets();
    drawer.Draw(Build(moved), screen, Color::Black(), {960, 540});
    ASSERT_EQ(drawer.redrawnParts().size(), 1u);
    EXPECT_EQ(drawer.redrawnParts()[0].w, 960);
    drawer.Draw(Build({}), screen, Color::Black(), {480, 270});
    ASSERT_EQ(drawer.redrawnParts().size(), 1u);
    EXPECT_EQ(drawer.redrawnParts()[0].w, 480);
}

TEST(DrawListRendererTest, LetterboxBarsAreBlackAroundTheDesignPicture) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    SurfaceTarget target(960, 720);  // 4:3: the 16:9 picture leaves 90-pixel bars above and below
    DrawListRenderer drawer(target.renderer());
    drawer.Draw(FullScreenQuad(), screen, Color::Hex(0x00ff00), {960, 720});
    const Picture frame = target.Read();
    EXPECT_EQ(frame.At(480, 40), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(frame.At(480, 700), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(frame.At(480, 360), kRed);
    EXPECT_EQ(frame.At(2, 92), kRed);
}

// A large picture, left half red and right half blue, drawn 1:1 at the design size: the software
// renderer's triangle filler used to drift over such pictures, moving the colour edge.
TEST(DrawListRendererTest, LargePicturesMapExactlyAtAnyFlip) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    auto picture = std::make_shared<Picture>(1800, 900, kRed);
    for (int y = 0; y < 900; ++y) {
        for (int x = 900; x < 1800; ++x) {
            picture->Set(x, y, {0, 0, 255, 255});
        }
    }
    const float halfWidth = 1800.0f / 108.0f / 2.0f;
    const float halfHeight = 900.0f / 108.0f / 2.0f;
    const Vec2 corners[4] = {{-halfWidth, -halfHeight},
                             {halfWidth, -halfHeight},
                             {halfWidth, halfHeight},
                             {-halfWidth, halfHeight}};
    for (const bool flipped : {false, true}) {
        DrawList list;
        const float left = flipped ? 1.0f : 0.0f;
        const float right = flipped ? 0.0f : 1.0f;
        const Vec2 uvs[4] = {{left, 1}, {right, 1}, {right, 0}, {left, 0}};
        list.AddQuad(picture, corners, uvs, Color::White(), {});
        SurfaceTarget target(1920, 1080);
        DrawListRenderer drawer(target.renderer());
        drawer.Draw(list, screen, Color::Hex(0x00ff00), {1920, 1080});
        const Picture frame = target.Read();
        const Rgba8 blue{0, 0, 255, 255};
        // The picture spans x 60..1860; its colour edge sits at x 960.
        EXPECT_EQ(frame.At(955, 540), flipped ? blue : kRed) << "flipped " << flipped;
        EXPECT_EQ(frame.At(965, 540), flipped ? kRed : blue) << "flipped " << flipped;
        EXPECT_EQ(frame.At(62, 300), flipped ? blue : kRed) << "flipped " << flipped;
        EXPECT_EQ(frame.At(1857, 800), flipped ? kRed : blue) << "flipped " << flipped;
    }
}

// A pop-up's dim: one untextured, half-transparent quad the size of the screen or larger. The
// software renderer's triangle filler used to drop one of its two triangles, dimming half the
// screen along the diagonal.
TEST(DrawListRendererTest, AScreenWideDimDarkensEveryCornerAlike) {
    Engine engine;
    const float halfWidth = 960.0f / 108.0f;
    for (const float grow : {0.0f, 3.0f}) {
        DrawList list;
        const float x = halfWidth + grow, y = 5.0f + grow;
        const Vec2 corners[4] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.AddQuad(nullptr, corners, uvs, Color{0, 0, 0, 0.5f}, {});
        SurfaceTarget target(1920, 1080);
        DrawListRenderer drawer(target.renderer());
        drawer.Draw(list, engine.GetSystem<Screen>(), Color::Hex(0x00ff00), {1920, 1080});
        const Picture frame = target.Read();
        const Rgba8 dimmed = frame.At(960, 540);
        EXPECT_LT(dimmed.g, 160);
        for (const auto& [px, py] : {std::pair{3, 3}, {1916, 3}, {3, 1076}, {1916, 1076}}) {
            EXPECT_TRUE(Close(frame.At(px, py), dimmed)) << px << "," << py << " grown " << grow;
        }
    }
}

// Nine-slice pieces and tiles meet on a shared edge at any fraction of a pixel: no pixel of the
// background shows between them.
TEST(DrawListRendererTest, NeighbouringCopiesLeaveNoGapBetweenThem) {
    Engine engine;
    auto picture = std::make_shared<Picture>(4, 4, kRed);
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const float edge : {0.0f, 0.0031f, 0.0093f, 0.0127f, 0.0171f}) {
        DrawList list;
        const Vec2 left[4] = {{-3.0037f, -2}, {edge, -2}, {edge, 2}, {-3.0037f, 2}};
        const Vec2 right[4] = {{edge, -2}, {2.9951f, -2}, {2.9951f, 2}, {edge, 2}};
        list.AddQuad(picture, left, uvs, Color::White(), {});
        list.AddQuad(picture, right, uvs, Color::White(), {});
        SurfaceTarget target(1920, 1080);
        DrawListRenderer drawer(target.renderer());
        drawer.Draw(list, engine.GetSystem<Screen>(), Color::Hex(0x0000ff), {1920, 1080});
        const Picture frame = target.Read();
        for (int x = 950; x <= 975; ++x) {
            ASSERT_EQ(frame.At(x, 540), kRed) << "edge " << edge << ", column " << x;
        }
    }
}

TEST(DrawListRendererTest, ClipRectangleLimitsTheItem) {
    Engine engine;
    SurfaceTarget target(1920, 1080);
    DrawListRenderer drawer(target.renderer());
    // The right half of the world view only.
    drawer.Draw(FullScreenQuad(ClipRect{{0, -5}, {9, 5}}), engine.GetSystem<Screen>(),
                Color::Hex(0x0000ff), {1920, 1080});
    const Picture frame = target.Read();
    EXPECT_EQ(frame.At(1500, 540), kRed);
    EXPECT_EQ(frame.At(400, 540), (Rgba8{0, 0, 255, 255}));
}

TEST(DrawListRendererTest, UploadsOncePerPictureAndEvictsUnusedTextures) {
    Engine engine;
    SurfaceTarget target(64, 36);
    DrawListRenderer drawer(target.renderer());
    const DrawList quad = FullScreenQuad();
    drawer.Draw(quad, engine.GetSystem<Screen>(), Color::Black(), {64, 36});
    drawer.Draw(quad, engine.GetSystem<Screen>(), Color::Black(), {64, 36});
    EXPECT_EQ(drawer.textureCount(), 1u);
    // Frames drawn without the picture (each in another clear colour, so each is drawn).
    for (long long i = 0; i <= DrawListRenderer::kEvictAfterFrames; ++i) {
        drawer.Draw(DrawList{}, engine.GetSystem<Screen>(), i % 2 ? Color::Black() : Color::White(),
                    {64, 36});
    }
    EXPECT_EQ(drawer.textureCount(), 0u);
}

// A frame that stays on the output keeps its textures however long it stays, so the first change
// after a long still spell uploads nothing again; the frame kept for drawing only what changed and
// the textures of pictures no longer shown go meanwhile, and that change is drawn whole, as right
// as ever.
TEST(DrawListRendererTest, ALongStillSpellKeepsTheTexturesAndDrawsTheNextChangeWhole) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    for (const long long still : {10LL, DrawListRenderer::kForgetFramesAfter + 10}) {
        SCOPED_TRACE(still);
        SurfaceTarget target(960, 540);
        DrawListRenderer drawer(target.renderer(), DrawListRenderer::UploadedPixels::kKept,
                                DrawListRenderer::Redrawing::kWhatChanged);
        Scene starred;
        starred.withStar = true;
        const DrawList first = Build(starred);
        ASSERT_TRUE(drawer.Draw(first, screen, Color::Hex(0x203040), {960, 540}));
        const std::size_t textures = drawer.textureCount();
        const DrawList before = Build({});
        ASSERT_TRUE(drawer.Draw(before, screen, Color::Hex(0x203040), {960, 540}));
        for (long long i = 0; i < still; ++i) {
            ASSERT_FALSE(drawer.Draw(before, screen, Color::Hex(0x203040), {960, 540}));
        }
        const bool longSpell = still > DrawListRenderer::kForgetFramesAfter;
        EXPECT_EQ(drawer.textureCount(), longSpell ? textures - 1 : textures);
        const std::size_t shown = drawer.textureCount();
        Scene moved;
        moved.ball = {0.37f, -0.21f};
        ASSERT_TRUE(drawer.Draw(Build(moved), screen, Color::Hex(0x203040), {960, 540}));
        EXPECT_EQ(drawer.textureCount(), shown);
        const bool whole = drawer.redrawnParts().size() == 1 && drawer.redrawnParts()[0].w == 960 &&
                           drawer.redrawnParts()[0].h == 540;
        EXPECT_EQ(whole, longSpell);
        SurfaceTarget reference(960, 540);
        DrawListRenderer fresh(reference.renderer(), DrawListRenderer::UploadedPixels::kKept,
                               DrawListRenderer::Redrawing::kWhatChanged);
        fresh.Draw(Build(moved), screen, Color::Hex(0x203040), {960, 540});
        EXPECT_EQ(DifferentPixels(target.Read(), reference.Read()), 0);
    }
}

TEST(DrawListRendererTest, AWindowHoldsUploadedPicturesOnceAndPaintsThemAgainAfterAReset) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    SurfaceTarget target(64, 36);
    DrawListRenderer drawer(target.renderer(), DrawListRenderer::UploadedPixels::kReleased);
    auto red = [] { return Picture(4, 4, kRed); };
    auto repaintable = std::make_shared<Picture>(red());
    repaintable->SetRepaint(red);
    auto plain = std::make_shared<Picture>(red());
    for (const std::shared_ptr<Picture>& picture : {repaintable, plain}) {
        DrawList list;
        const Vec2 corners[4] = {{-9, -5}, {9, -5}, {9, 5}, {-9, 5}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.AddQuad(picture, corners, uvs, Color::White(), {});
        drawer.Draw(list, screen, Color::Black(), {64, 36});
        EXPECT_EQ(target.Read().At(32, 18), kRed);
        EXPECT_EQ(picture->HoldsPixels(), picture == plain);
        // A reset device loses every texture: the next frame is drawn from pictures again.
        SDL_SetRenderDrawColor(target.renderer(), 0, 0, 255, 255);
        SDL_RenderClear(target.renderer());
        drawer.ForgetTextures();
        EXPECT_TRUE(drawer.Draw(list, screen, Color::Black(), {64, 36}));
        EXPECT_EQ(target.Read().At(32, 18), kRed);
        EXPECT_EQ(drawer.textureCount(), 1u);
    }
}

TEST(DrawListRendererTest, TheLastFrameKeepsNoPictureAliveAndItsTextureGoesWithIt) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    SurfaceTarget target(64, 36);
    DrawListRenderer drawer(target.renderer());
    std::weak_ptr<const Picture> drawn;
    {
        const DrawList list = FullScreenQuad();
        drawn = list.Items()[0].picture;
        drawer.Draw(list, screen, Color::Black(), {64, 36});
        EXPECT_EQ(drawer.textureCount(), 1u);
    }
    EXPECT_TRUE(drawn.expired());
    drawer.Draw(DrawList{}, screen, Color::Black(), {64, 36});
    EXPECT_EQ(drawer.textureCount(), 0u);
}

TEST(DrawListRendererTest, GameCodeCapturesTheDrawnFrame) {
    testing::World world;
    GameObject& square = world.engine().CreateObject("Square");
    square.AddComponent<SpriteRenderer>().sprite =
        MakeSprite(std::make_shared<Picture>(100, 100, kRed), "Square");
    world.StepFrames(1);
    FrameCapture* capture = world.engine().services().Find<FrameCapture>();
    ASSERT_NE(capture, nullptr);
    const PicturePtr frame = capture->CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 1920);
    EXPECT_EQ(frame->Height(), 1080);
    EXPECT_EQ(frame->At(960, 540), kRed);
}

}  // namespace
}  // namespace engine
