// DrawListRenderer: turns a frame's DrawList into pixels on an SDL_Renderer (window or surface).
//
// Each item becomes one SDL_RenderGeometry call (or one texture copy), its world positions mapped
// through the camera to design pixels and through the letterbox to output pixels, clipped to its
// clip rectangle and to the design picture. Clipping happens here, before SDL sees the item: an
// item outside the picture is skipped, one crossing its edge is cut to it, so SDL never works on
// (or allocates for) more than the output, however large or rotated a quad is. Around the design
// picture the bars are black; inside it the clear colour. Pictures are uploaded to textures once,
// by picture id, and a texture unused for `kEvictAfterFrames` frames drawn, or whose picture was
// released, is freed before anything new is uploaded. A renderer made to keep only textures
// (a window's) lets each uploaded picture that can repaint itself drop its own pixels, so a
// picture is held once, not twice; one that is read again paints itself again. The renderer is
// borrowed and must outlive this object, which frees its textures when destroyed. Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/app/letterbox.h"
#include "platform/app/redraw_plan.h"
#include "platform/render/draw_list.h"

namespace engine {

class Screen;

class DrawListRenderer {
  public:
    // A texture is freed once this many frames have been drawn without its picture.
    static constexpr long long kEvictAfterFrames = 600;
    // After this many frames in a row that change nothing, the frame kept for drawing changes
    // only (or the still layers' cache) is let go, and every texture the output does not show.
    static constexpr long long kForgetFramesAfter = 600;

    // What becomes of a picture's own pixels once its texture holds them.
    enum class UploadedPixels { kKept, kReleased };

    // How a changed frame is drawn. kWholeFrame draws every item again. kStillLayers keeps the
    // still bottom layers in a texture and draws the rest over a copy of them. kWhatChanged also
    // can keep the last frame in a texture of the output and draw again only the parts where an
    // item appeared, went or changed, and takes whichever way costs fewer pixels (see
    // redraw_plan.h). Within a part, drawing starts at the last opaque upright quad that covers
    // it. Scaled copies cut to a part map exactly on hardware renderers only, so a software
    // renderer's window keeps to still layers.
    enum class Redrawing { kWholeFrame, kStillLayers, kWhatChanged };
    // The still layers' cache is not remade more often than this many frames apart, and holds
    // only items that stayed the same for this many frames: one that twinkles now and then
    // would spoil it again and again.
    static constexpr long long kRebuildEvery = 10;
    static constexpr int kSettledFrames = 30;

    explicit DrawListRenderer(SDL_Renderer* renderer,
                              UploadedPixels uploaded = UploadedPixels::kKept,
                              Redrawing redrawing = Redrawing::kWholeFrame);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Draws `list` into the whole output of the renderer (`outputSize` pixels). `screen` gives
    // the design size and the camera. Items whose picture cannot be uploaded are skipped (logged
    // once). Returns false, drawing nothing, when the frame would show the pixels drawn last
    // time (the same items seen the same way, give or take moves under half a pixel, tints
    // that round to the same colour and items that show nowhere): what the output shows is
    // still right.
    bool Draw(const DrawList& list, const Screen& screen, Color clearColor, Vec2 outputSize);
    // The next Draw puts even an unchanged frame on the output (the window was uncovered, say).
    void AskRedraw() { redrawAsked_ = true; }
    // The renderer lost what its textures held (a reset device): every texture is made again
    // from its picture when next drawn.
    void ForgetTextures();
    // The renderer lost what its render targets held: the kept frame is drawn again whole.
    void ForgetTargets();

    std::size_t textureCount() const { return textures_.size(); }
    // The output rectangles the last Draw drew again (the whole output for a whole frame or one
    // over the still layers).
    std::span<const SDL_Rect> redrawnParts() const { return parts_; }
    // How frames are drawn now, when they reuse the last one.
    WayChooser::Way way() const { return chooser_.way(); }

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
    // A frame that changes nothing: frees what no longer shows, and after a long still spell
    // the kept frame.
    void StayStill();
    // One frame's items and how they map to the output.
    struct Frame {
        std::span<const DrawItem> items;
        const Letterbox& box;
        const Screen& screen;
        Color clearColor;
        SDL_Rect output;
    };
    // Items drawn into `part` from `first` on; with `inCache`, only those whose mark is `cached`.
    struct Pass {
        SDL_Rect part;
        std::size_t first = 0;
        const std::vector<bool>* inCache = nullptr;
        bool cached = false;
    };
    // Whether `item` is last frame's item at `index`.
    bool SameAsBefore(const DrawItem& item, std::size_t index) const;
    void Remember(std::span<const DrawItem> items, const View& view);
    // Whether item `index` would land on the same output pixels as last drawn frame's item
    // `before`, in the same colours (the view being the same).
    bool LooksLike(const Frame& frame, std::size_t index, std::size_t before) const;
    // Whether drawing `frame` would give the pixels of the last frame drawn: every item that
    // shows is, in order, one that showed then, moved by under half a pixel and tinted to the
    // same 8-bit colour.
    bool LooksAsBefore(const Frame& frame) const;
    // Where `item` may touch the output, rounded outwards with a pixel to spare; empty when it
    // cannot show. `clip` receives the item's own clip in output pixels.
    static SDL_Rect OutputReach(const DrawItem& item, const Letterbox& box, const Screen& screen,
                                SDL_Rect& clip);
    void MeasureReaches(const Frame& frame);
    void DrawWhatChanged(const Frame& frame, const View& view, bool sameView);
    void DrawChangedParts(const Frame& frame, const View& view);
    // `stillCost`: what a cache made now would leave to draw each frame.
    void DrawOverStillLayers(const Frame& frame, const View& view, bool sameView,
                             long long stillCost);
    void BuildCache(const Frame& frame, const View& view);
    void ForgetStillLayers();
    void ForgetKeptFrame();
    // Fills changed_ with where this frame differs from the last.
    void CollectChangedParts();
    // The kept frame texture, made for `view`'s output size; nullptr when it cannot be had.
    SDL_Texture* KeptFrame(const View& view);
    // Whether item `index` paints every pixel of `part` opaque, hiding all drawn before it there.
    bool Covers(const Frame& frame, std::size_t index, const SDL_Rect& part);
    // The last item that covers `part`, if any: nothing drawn before it shows there.
    std::optional<std::size_t> TopCover(const Frame& frame, const SDL_Rect& part);
    // This frame draws the whole output.
    void RedrawWhole(const Frame& frame);
    // Fills covers_ for parts_.
    void FindCovers(const Frame& frame);
    // The pixels drawing `part` from `cover` on would write.
    long long PixelsDrawn(const SDL_Rect& part, std::optional<std::size_t> cover) const;
    // Draws parts_ into the current target, each from its top cover up (found first unless
    // covers_ holds them).
    void DrawParts(const Frame& frame);
    void DrawBackground(const Letterbox& box, Color clearColor, const SDL_Rect& part);
    void DrawItems(const Frame& frame, const Pass& pass);

    SDL_Renderer* renderer_;
    UploadedPixels uploaded_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::unordered_map<std::uint64_t, bool> failed_;
    long long frame_ = 0;        // frames drawn
    long long stillFrames_ = 0;  // frames in a row that changed nothing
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
    Redrawing redrawing_;
    std::vector<bool> stable_, settled_;
    std::vector<int> stableFrames_;  // per item: the frames it has stayed the same for
    // This frame's items' output reaches and clips, and last frame's reaches.
    std::vector<SDL_Rect> reaches_, clips_, previousReaches_, previousClips_;
    std::vector<SDL_Rect> parts_;                     // what this frame draws
    std::vector<std::optional<std::size_t>> covers_;  // each part's top cover
    ChangedParts changed_;
    WayChooser chooser_;
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool keptValid_ = false;  // the kept frame shows the last frame drawn
    bool keptFailed_ = false;
    StillLayers still_;
    SDL_Texture* cache_ = nullptr;
    long long cacheBuiltFrame_ = -kRebuildEvery;
    int cacheWidth_ = 0;
    int cacheHeight_ = 0;
    bool cacheFailed_ = false;
    std::vector<int> sourceIndices_, stripIndices_;
};

}  // namespace engine
