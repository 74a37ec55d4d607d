// Graphic: the base of UI components that draw inside a RectTransform (Image, RawImage, Text),
// and the hooks that decide whether a point on them takes pointer hits.
//
// A graphic draws its rectangle (RectTransform on the same object) in world units through the
// object's Transform, tinted by `color`, by a press tint (buttons) and by the alpha of every
// CanvasGroup above it, clipped by RectMask2D ancestors. Its sort key comes from its canvas (see
// canvas.h). With `raycastTarget` on, the event system can hit it where its rectangle contains
// the pointer, unless a RaycastFilter on it or an ancestor refuses the point. Owned by its object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class RectMask2D;
class RectTransform;

// Mixin for components that veto pointer hits on their object and its descendants.
class RaycastFilter {
  public:
    virtual ~RaycastFilter() = default;
    // False to let the pointer at `worldPoint` pass through this object's graphics and colliders.
    virtual bool IsRaycastLocationValid(Vec2 worldPoint) const = 0;
};

// Makes its object and descendants never receive pointer hits (pictures that ignore touches).
class IgnoreRaycast : public Component, public RaycastFilter {
  public:
    bool IsRaycastLocationValid(Vec2 /*worldPoint*/) const override { return false; }
    std::string TypeName() const override { return "IgnoreRaycast"; }
};

class Graphic : public Renderer {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The RectTransform of this object, or null (then the graphic draws and takes hits nowhere).
    RectTransform* rectTransform() const;
    // The colour drawn: color x tint x CanvasGroup alpha.
    Color DrawColor() const;
    // An extra multiplier set by widgets (button press tint); white by default.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // A drawn scale about the rectangle's centre set by widgets (button press); 1 by default.
    // It changes neither the Transform nor the hit area.
    float feedbackScale() const { return feedbackScale_; }
    void SetFeedbackScale(float scale) { feedbackScale_ = scale; }
    // The clip of RectMask2D ancestors in world units (their intersection), if any.
    std::optional<ClipRect> Clip() const;

    // True when the pointer at `worldPoint` hits this graphic: raycastTarget on, active, inside
    // the rectangle and the clip, and no RaycastFilter on the object or an ancestor refuses it.
    // CanvasGroups are the event system's business, not this test's.
    virtual bool Raycast(Vec2 worldPoint) const;

    SortKey MakeKey(const RenderSystem& system, std::uint64_t sequence) const override;
    // Outside the view or wholly clipped away, for graphics drawn inside their rectangle.
    bool OutsideView(const ClipRect& view) const override;

  protected:
    // True for graphics that draw nothing outside DrawRect(), so that their rectangle's bounds
    // tell whether anything of them can show.
    virtual bool DrawsInsideRect() const { return false; }
    // The rectangle to draw in local units: the RectTransform's, scaled by feedbackScale about
    // its centre (empty without a RectTransform).
    Rect DrawRect() const;
    // Adds a polygon in local units, star-shaped around its first point (drawn as a fan from it),
    // under the context's key and this graphic's clip. Each point's uv is mapped from `area` onto
    // `uvArea` (picture uv: origin top-left, y down), so `area` shows all of `uvArea`.
    void AddPolygon(DrawContext& context, const PicturePtr& picture,
                    const std::vector<Vec2>& points, Rect area, Rect uvArea, Color color) const;

  private:
    // The enabled masks, groups and canvases at and above this graphic, nearest first. Found
    // again whenever the tree changes (every component added, removed, switched on or off, or an
    // object moved to another parent), so between changes none of them can be gone.
    struct UiPath {
        std::uint64_t structure = 0;
        std::vector<const RectMask2D*> masks;
        std::vector<const CanvasGroup*> groups;
        std::vector<const Canvas*> canvases;
    };
    const UiPath& Ancestry() const;

    Color tint_ = Color::White();
    float feedbackScale_ = 1.0f;
    mutable Ref<RectTransform> rect_;
    mutable UiPath ancestry_;
};

// True when no RaycastFilter on `object` or its ancestors refuses `worldPoint`.
bool PassesRaycastFilters(const GameObject& object, Vec2 worldPoint);

}  // namespace engine
