// Renderer: the base of every component that draws (sprites, UI graphics, particles, meshes).
//
// Each frame the render system visits the active scene depth first and asks every active,
// enabled renderer to add its items to the draw list under the sort key it is given. The key of
// the last draw stays readable (lastKey) so that input routing can tell what is on top.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"

namespace engine {

struct DrawContext {
    DrawList& list;
    SortKey key;
    const RenderSystem& system;
};

class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Adds what this renderer shows to `context.list` with `context.key`.
    virtual void Draw(DrawContext& context) = 0;
    // The key this renderer draws with; UI graphics take theirs from their canvas.
    virtual SortKey MakeKey(const RenderSystem& system, std::uint64_t sequence) const;

    const SortKey& lastKey() const { return lastKey_; }
    long long lastDrawnFrame() const { return lastDrawnFrame_; }

  private:
    friend class RenderSystem;
    SortKey lastKey_;
    long long lastDrawnFrame_ = -1;
    mutable LayerCache layerCache_;
};

}  // namespace engine
