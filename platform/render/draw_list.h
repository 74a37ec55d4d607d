// DrawList: what one frame draws, as textured triangles in world units, in drawing order.
//
// Renderers append items during the engine's draw phase; the render system sorts them (canvas
// overlay over world, then sorting layer, then order in layer, then hierarchy order) and the
// front ends turn them into pixels. A null picture draws the vertex colours alone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace engine {

struct DrawVertex {
    Vec2 position;  // world units
    Vec2 uv;        // 0..1 across the picture, (0,0) top-left
    Color color;
    bool operator==(const DrawVertex&) const = default;
};

struct SortKey {
    int group = 0;               // 0: world, 1: canvases drawn over the world
    int layer = 0;               // sorting layer order
    int order = 0;               // order in layer
    std::uint64_t sequence = 0;  // hierarchy order (depth first), later on top
    auto operator<=>(const SortKey&) const = default;
};

// An axis-aligned clip rectangle in world units (rectangular masks).
struct ClipRect {
    Vec2 min;
    Vec2 max;
    bool operator==(const ClipRect&) const = default;
};

// True when the two rectangles lie wholly apart (touching edges count as meeting).
constexpr bool Disjoint(const ClipRect& a, const ClipRect& b) {
    return a.max.x < b.min.x || a.min.x > b.max.x || a.max.y < b.min.y || a.min.y > b.max.y;
}
// The smallest axis-aligned rectangle holding the four points.
ClipRect BoundsOf(const Vec2 (&points)[4]);

struct DrawItem {
    PicturePtr picture;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
    SortKey key;
    std::optional<ClipRect> clip;
};

// The items are recycled from frame to frame with their vertex and index storage, so a steady
// frame allocates nothing for its quads.
class DrawList {
  public:
    // Empties the list; the items' pictures are let go, their storage kept.
    void Clear();
    // A fresh item to fill (its storage kept from earlier frames); Commit adds it, and the next
    // Begin without a Commit reuses it.
    DrawItem& Begin();
    // Adds the item Begin gave unless nothing of it can show (every vertex fully transparent):
    // invisible pictures and bare hit areas cost nothing to draw.
    void Commit();
    // A quad with corners in world units (bottom-left, bottom-right, top-right, top-left) and the
    // matching picture corners in uv; nothing when `color` is fully transparent.
    void AddQuad(PicturePtr picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                 SortKey key, std::optional<ClipRect> clip = std::nullopt);
    // Orders the items for drawing (stable: equal keys keep the order they were added in).
    void Sort();
    // After Sort: drops every item drawn before the last one that hides all of `view` (a quad
    // of opaque colour covering it, unclipped, whose picture `opaque` says has no transparent
    // pixel, or no picture): nothing of them would show.
    void DropHidden(const ClipRect& view, const std::function<bool(const Picture&)>& opaque);
    std::span<const DrawItem> Items() const { return {items_.data(), size_}; }
    std::size_t Size() const { return size_; }

  private:
    friend class DrawCache;
    std::vector<DrawItem> items_;  // the first size_ are this frame's
    std::size_t size_ = 0;
    std::vector<std::pair<SortKey, std::size_t>> order_;  // Sort's scratch, kept for its storage
};

// What one renderer added to a draw list, kept so that it can be added again while nothing it
// was drawn from changes: the items' pictures, clips, vertices and indices, in storage that is
// reused from one keeping to the next (a steady renderer allocates nothing).
class DrawCache {
  public:
    // Keeps copies of `items` (what the renderer just added), dropping what was kept before.
    void Keep(std::span<const DrawItem> items);
    // Adds the kept items to `list` again, under `key`.
    void AddTo(DrawList& list, const SortKey& key) const;
    // Lets the kept pictures go.
    void Forget();

  private:
    struct Piece {
        PicturePtr picture;
        std::optional<ClipRect> clip;
        std::size_t vertexEnd = 0;
        std::size_t indexEnd = 0;
    };
    std::vector<Piece> pieces_;
    std::size_t size_ = 0;  // the first size_ pieces are kept
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
