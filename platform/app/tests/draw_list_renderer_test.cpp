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

// Three overlapping quads; the top one in `topColour`.
DrawList Layers(Color topColour) {
    DrawList list;
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 sky[4] = {{-9, -5}, {9, -5}, {9, 5}, {-9, 5}};
    const Vec2 floor[4] = {{-9, -5}, {9, -5}, {9, -1}, {-9, -1}};
    const Vec2 ball[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    list.AddQuad(std::make_shared<Picture>(4, 4, Rgba8{90, 160, 255, 255}), sky, uvs,
                 Color::White(), {});
    list.AddQuad(std::make_shared<Picture>(4, 4, Rgba8{120, 80, 40, 255}), floor, uvs,
                 Color::White(), {});
    list.AddQuad(nullptr, ball, uvs, topColour, {});
    return list;
}

TEST(DrawListRendererTest, AnUnchangedFrameIsNotDrawnAndTheStillBottomIsDrawnFromTheCache) {
    Engine engine;
    const Screen& screen = engine.GetSystem<Screen>();
    SurfaceTarget cached(480, 270);
    DrawListRenderer drawer(cached.renderer());
    const DrawList first = Layers(Color::Hex(0xff0000));
    EXPECT_TRUE(drawer.Draw(first, screen, Color::Hex(0x000000), {480, 270}));
    EXPECT_FALSE(drawer.Draw(first, screen, Color::Hex(0x000000), {480, 270}));
    drawer.AskRedraw();
    EXPECT_TRUE(drawer.Draw(first, screen, Color::Hex(0x000000), {480, 270}));
    // The sky and the floor stayed: they come from the cache, the moved ball is drawn over them.
    const DrawList second = Layers(Color::Hex(0x00ff00, 0.5f));
    EXPECT_TRUE(drawer.Draw(second, screen, Color::Hex(0x000000), {480, 270}));
    SurfaceTarget direct(480, 270);
    DrawListRenderer fresh(direct.renderer());
    fresh.Draw(second, screen, Color::Hex(0x000000), {480, 270});
    const Picture a = cached.Read();
    const Picture b = direct.Read();
    int different = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            different += a.At(x, y) == b.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(different, 0);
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
    for (long long i = 0; i <= DrawListRenderer::kEvictAfterFrames; ++i) {
        drawer.Draw(DrawList{}, engine.GetSystem<Screen>(), Color::Black(), {64, 36});
    }
    EXPECT_EQ(drawer.textureCount(), 0u);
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
