/*
 * Draws the engine's draw list into a memory surface through SDL's software renderer and copies
 * the pixels out as a Picture. Render does the work; SaveScreenshot and CaptureFrame both go
 * through it and turn an empty Picture into false or null. The surface, renderer and drawer are
 * kept between calls and replaced together when the design size differs.
 */
#include "platform/app/offscreen_renderer.h"

#include <SDL.h>

#include <string>

#include "platform/app/draw_list_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/png_file.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"

namespace engine {

// A software renderer drawing into a surface of one size; remade when the design size changes.
struct OffscreenRenderer::Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawListRenderer> drawer;
    int width = 0;
    int height = 0;

    // Tears down in reverse order of creation. The null checks let a half-built target be
    // destroyed too, as happens when SDL refuses the surface or the renderer.
    ~Target() {
        drawer.reset();  // its textures belong to the renderer
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
};

OffscreenRenderer::OffscreenRenderer(Engine& engine) : engine_(engine) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Target to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

Picture OffscreenRenderer::Render() {
    Screen& screen = engine_.GetSystem<Screen>();
    RenderSystem& renderSystem = engine_.GetSystem<RenderSystem>();
    if (engine_.time().frameCount == 0) {
        renderSystem.Rebuild();
    }
    const int width = static_cast<int>(screen.designSize().x);
    const int height = static_cast<int>(screen.designSize().y);
    if (!target_ || target_->width != width || target_->height != height) {
        // The old target goes first, so a failed creation leaves target_ null and the next call
        // tries again.
        target_.reset();
        auto target = std::make_unique<Target>();
        target->width = width;
        target->height = height;
        target->surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (target->surface != nullptr) {
            target->renderer = SDL_CreateSoftwareRenderer(target->surface);
        }
        // One test covers both failures: without a surface the renderer stays null as well.
        if (target->renderer == nullptr) {
            Log::Write(std::string("Cannot make the off-screen target: ") + SDL_GetError());
            return {};
        }
        target->drawer = std::make_unique<DrawListRenderer>(target->renderer);
        target_ = std::move(target);
    }
    target_->drawer->Draw(renderSystem.drawList(), screen, renderSystem.clearColor(),
                          {static_cast<float>(width), static_cast<float>(height)});
    // Rows are read back without padding at four bytes a pixel, so a width of 1920 gives a pitch
    // of 7680 bytes.
    Picture picture(width, height);
    // Reading back also flushes the renderer's queued commands into the surface.
    if (SDL_RenderReadPixels(target_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(),
                             width * 4) != 0) {
        Log::Write(std::string("Cannot read the off-screen frame: ") + SDL_GetError());
        return {};
    }
    return picture;
}

bool OffscreenRenderer::SaveScreenshot(const std::string& path) {
    const Picture picture = Render();
    if (picture.Empty()) {
        return false;
    }
    if (!SavePng(picture, path)) {
        return false;
    }
    Log::Write("Screenshot written: " + path);
    return true;
}

PicturePtr OffscreenRenderer::CaptureFrame() {
    Picture picture = Render();
    if (picture.Empty()) {
        return nullptr;
    }
    return std::make_shared<const Picture>(std::move(picture));
}

}  // namespace engine
