// DrawListRenderer: turns a frame's DrawList into pixels on an SDL_Renderer (window or surface).
//
// Each item becomes one SDL_RenderGeometry call, its world positions mapped through the camera to
// design pixels and through the letterbox to output pixels, clipped to its clip rectangle and to
// the design picture. Around the design picture the bars are black; inside it the clear colour.
// Pictures are uploaded to textures once, by picture id, and a texture unused for
// `kEvictAfterFrames` frames is freed. The renderer is borrowed and must outlive this object,
// which frees its textures when destroyed. Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/app/letterbox.h"
#include "platform/render/draw_list.h"

namespace engine {

class Screen;

class DrawListRenderer {
  public:
    static constexpr long long kEvictAfterFrames = 600;

    explicit DrawListRenderer(SDL_Renderer* renderer);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Draws `list` into the whole output of the renderer (`outputSize` pixels). `screen` gives
    // the design size and the camera. Items whose picture cannot be uploaded are skipped (logged
    // once).
    void Draw(const DrawList& list, const Screen& screen, Color clearColor, Vec2 outputSize);

    std::size_t textureCount() const { return textures_.size(); }

  private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
    };
    SDL_Texture* TextureFor(const Picture& picture);
    // Draws a one-colour textured rectangle (any rotation, any flip) with a texture copy, which the
    // software renderer maps exactly where its triangle filler drifts on large pictures. Returns
    // false when the item is not such a rectangle.
    bool DrawAsCopy(const DrawItem& item, SDL_Texture* texture, const Picture& picture);
    void EvictUnused();

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::unordered_map<std::uint64_t, bool> failed_;
    long long frame_ = 0;
    int maxTextureWidth_ = 0;
    int maxTextureHeight_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
