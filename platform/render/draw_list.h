// DrawList: what one frame draws, as textured triangles in world units, in drawing order.
//
// Renderers append items during the engine's draw phase; the render system sorts them (canvas
// overlay over world, then sorting layer, then order in layer, then hierarchy order) and the
// front ends turn them into pixels. A null picture draws the vertex colours alone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace engine {

struct DrawVertex {
    Vec2 position;  // world units
    Vec2 uv;        // 0..1 across the picture, (0,0) top-left
    Color color;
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
};

struct DrawItem {
    PicturePtr picture;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
    SortKey key;
    std::optional<ClipRect> clip;
};

class DrawList {
  public:
    void Clear() { items_.clear(); }
    // Adds `item` unless nothing of it can show (every vertex fully transparent): invisible
    // pictures and bare hit areas cost nothing to draw.
    void Add(DrawItem item);
    // A quad with corners in world units (bottom-left, bottom-right, top-right, top-left) and the
    // matching picture corners in uv; nothing when `color` is fully transparent.
    void AddQuad(PicturePtr picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                 SortKey key, std::optional<ClipRect> clip = std::nullopt);
    // Orders the items for drawing (stable: equal keys keep the order they were added in).
    void Sort();
    const std::vector<DrawItem>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }

  private:
    std::vector<DrawItem> items_;
};

}  // namespace engine
