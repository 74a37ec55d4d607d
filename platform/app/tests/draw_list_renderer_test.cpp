// The draw-list renderer on SDL's software renderer: letterbox bars, clip rectangles, the texture
// cache, and frame capture through the services.
#include "platform/app/draw_list_renderer.h"

#include <gtest/gtest.h>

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
