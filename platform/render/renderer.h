// Renderer: the base of every component that draws (sprites, UI graphics, particles, meshes).
//
// Each frame the render system visits the active scene depth first and asks every active,
// enabled renderer to add its items to the draw list under the sort key it is given, except
// those whose bounds lie outside the view or their clip. A renderer that can tell that nothing
// it is drawn from changed has the items of its last draw added again instead. The key of the
// last draw stays readable (lastKey) so that input routing can tell what is on top.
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
    // True when nothing this renderer would draw can show inside `view` (world units): a cheap
    // test of its bounds, so that what lies off screen or clipped away is not drawn at all.
    // False when the renderer cannot tell.
    virtual bool OutsideView(const ClipRect& /*view*/) const { return false; }

    const SortKey& lastKey() const { return lastKey_; }
    long long lastDrawnFrame() const { return lastDrawnFrame_; }

  protected:
    // Whether a Draw now would add what the last one added. Renderers that can tell compare
    // everything their drawing is made from (placement, picture, colour, clip) with what it was
    // at the last comparison, and keep the new values; then an unchanged renderer's items are
    // added again from what was kept, without a Draw. Unknown (the default) draws every frame.
    enum class DrawInputs { Unknown, Changed, Same };
    virtual DrawInputs CompareDrawInputs() { return DrawInputs::Unknown; }

  private:
    friend class RenderSystem;
    SortKey lastKey_;
    long long lastDrawnFrame_ = -1;
    mutable LayerCache layerCache_;
    DrawCache kept_;
    bool hasKept_ = false;
};

}  // namespace engine
