// DrawListRenderer: turns a frame's DrawList into pixels on an SDL_Renderer (window or surface).
//
// Each item becomes one SDL_RenderGeometry call (or one texture copy), its world positions mapped
// through the camera to design pixels and through the letterbox to output pixels, clipped to its
// clip rectangle and to the design picture. Clipping happens here, before SDL sees the item: an
// item outside the picture is skipped, one crossing its edge is cut to it, so SDL never works on
// (or allocates for) more than the output, however large or rotated a quad is. Around the design
// picture the bars are black; inside it the clear colour. Pictures are uploaded to textures once,
// by picture id, and a texture unused for `kEvictAfterFrames` frames, or whose picture was
// released, is freed before anything new is uploaded. A renderer made to keep only textures
// (a window's) lets each uploaded picture that can repaint itself drop its own pixels, so a
// picture is held once, not twice; one that is read again paints itself again. The renderer is
// borrowed and must outlive this object, which frees its textures when destroyed. Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/app/letterbox.h"
#include "platform/render/draw_list.h"

namespace engine {

class Screen;

class DrawListRenderer {
  public:
    static constexpr long long kEvictAfterFrames = 600;

    // What becomes of a picture's own pixels once its texture holds them.
    enum class UploadedPixels { kKept, kReleased };

    explicit DrawListRenderer(SDL_Renderer* renderer,
                              UploadedPixels uploaded = UploadedPixels::kKept);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Items that stayed the same from one frame to the next, with nothing that changes under
    // them, are drawn once into a cached texture of the output; later frames copy it and draw
    // only the others. A cache is worth it from a few items on, and is not remade more often
    // than every few frames while the scene keeps moving.
    static constexpr std::size_t kCacheAtLeast = 2;
    static constexpr long long kRebuildEvery = 10;

    // Draws `list` into the whole output of the renderer (`outputSize` pixels). `screen` gives
    // the design size and the camera. Items whose picture cannot be uploaded are skipped (logged
    // once). Returns false, drawing nothing, when the frame is the one drawn last time (same
    // items seen the same way): what the output shows is still right.
    bool Draw(const DrawList& list, const Screen& screen, Color clearColor, Vec2 outputSize);
    // The next Draw draws even an unchanged frame (the window was uncovered, say).
    void AskRedraw() { redrawAsked_ = true; }
    // The renderer lost what its textures held (a reset device): every texture is made again
    // from its picture when next drawn.
    void ForgetTextures();
    // The renderer lost what its render targets held: the cached frame is drawn again.
    void ForgetTargets();

    std::size_t textureCount() const { return textures_.size(); }

  private:
    // How the items map to output pixels.
    struct View {
        Vec2 output;
        Vec2 origin;  // design point of world (0, 0)
        Vec2 unit;    // design point of world (1, 1)
        Color clear;
        bool operator==(const View&) const = default;
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
        std::weak_ptr<const Picture> picture;  // a released picture frees its texture at once
    };
    SDL_Texture* TextureFor(const PicturePtr& picture);
    // Draws a one-colour textured rectangle (any rotation, any flip) with a texture copy, which the
    // software renderer maps exactly where its triangle filler drifts on large pictures. Returns
    // false when the item is not such a rectangle, or crosses `clip` (`within` false) in a way a
    // cropped copy cannot draw.
    bool DrawAsCopy(const DrawItem& item, SDL_Texture* texture, const Picture& picture,
                    const SDL_Rect& clip, bool within);
    // Draws a one-colour untextured upright rectangle as a filled rectangle cut to `clip`: the
    // software renderer's triangle filler loses one of a big quad's two triangles. Returns false
    // when the item is not such a rectangle.
    bool DrawAsFill(const DrawItem& item, const SDL_Rect& clip);
    // Crops an unrotated copy to the whole source pixels inside `clip`; false if it is rotated.
    static bool CropCopy(const SDL_Rect& source, SDL_FRect& target, double angle,
                         bool flipHorizontal, bool flipVertical, const SDL_Rect& clip,
                         SDL_Rect& part);
    // Draws, as triangles, the part of the copy `whole` inside `clip` but outside `inner`.
    void DrawEdgeStrips(SDL_Texture* texture, const SDL_FRect& whole, const SDL_FRect& inner,
                        const SDL_Rect& clip);
    // Replaces vertices_/indices_ by their triangles cut to `clip`.
    void ClipTriangles(const SDL_Rect& clip);
    void EvictUnused();
    // Whether `item` is last frame's item at `index`.
    bool SameAsBefore(const DrawItem& item, std::size_t index) const;
    void Remember(std::span<const DrawItem> items, const View& view);
    static ClipRect BoundsOfItem(const DrawItem& item);
    bool OverlapsRedrawn(const ClipRect& bounds) const;
    bool CacheHolds(std::span<const DrawItem> items);
    void BuildCache(std::span<const DrawItem> items, const Letterbox& box, const Screen& screen,
                    const View& view);
    void DrawBackground(const Letterbox& box, Color clearColor);
    // Draws the items in order, but those `skip` marks.
    void DrawItems(std::span<const DrawItem> items, const Letterbox& box, const Screen& screen,
                   const std::vector<bool>* skip);

    SDL_Renderer* renderer_;
    UploadedPixels uploaded_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::unordered_map<std::uint64_t, bool> failed_;
    long long frame_ = 0;
    int maxTextureWidth_ = 0;
    int maxTextureHeight_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> clipped_, polygon_, scratch_, strips_;
    // Last frame's items, their pictures known by id only: holding the pictures would keep
    // those of a scene just unloaded alive until the next frame is drawn.
    std::vector<DrawItem> previous_;
    std::vector<std::uint64_t> previousPictures_;
    View lastView_{};
    bool redrawAsked_ = true;
    SDL_Texture* cache_ = nullptr;
    std::vector<std::size_t> cached_;  // indices of the items the cache holds, in order
    std::vector<bool> stable_, inCache_;
    std::vector<ClipRect> redrawn_;
    long long cacheBuiltFrame_ = -kRebuildEvery;
    int cacheWidth_ = 0;
    int cacheHeight_ = 0;
    bool cacheFailed_ = false;
    std::vector<int> sourceIndices_, stripIndices_;
};

}  // namespace engine
