// RectTransform: the rectangle of a UI object inside its parent's rectangle.
//
// A RectTransform sits beside the object's Transform and drives its localPosition: the pivot of
// this rectangle is placed at `anchoredPosition` from the anchor reference point inside the
// parent's rectangle (anchorMin..anchorMax, 0..1 of the parent; equal anchors pin a point, apart
// anchors stretch with offsetMin/offsetMax). Sizes and positions are in the parent's local units;
// under a Canvas these are canvas units (see canvas.h), which the canvas root maps into the world.
//
// Every setter re-applies the layout of this object and its descendants at once, so the world
// position is right as soon as a setter returns. A pass before input and before drawing
// (CanvasSystem) re-applies it for changes of the tree and canvases; between tree changes it
// visits only the branches where a position was written and the subtrees whose rectangle
// changed. Code that moves the Transform directly (tweens, animators) is honoured: the move is
// folded into anchoredPosition at the next read or layout pass. A parent without a RectTransform
// counts as a zero-size rect at its origin. Owned by its GameObject like any component.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Engine;
class GameObject;
class RectMask2D;

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
    static constexpr Rect MinMax(Vec2 lo, Vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() { NoteComponentAdded(); }
    ~RectTransform() override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    // The pivot's offset from the anchor reference point (parent units). Folds in any direct
    // Transform move made since the last layout.
    Vec2 anchoredPosition() const;
    // The size beyond the distance between the anchors (equal anchors: the size itself).
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Lower-left corner relative to the lower-left anchor; upper-right relative to the upper-right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    // Moves the pivot; anchoredPosition is kept, so the rectangle moves around the pivot.
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Anchors 0..1 and zero offsets: the rectangle covers its parent's.
    void StretchToParent();
    // Sets the size along one axis keeping the anchors (the size in parent units).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Convenience: pinned anchors at `anchor`, pivot at `pivot`, size and position set at once.
    void Set(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size);

    // The rectangle in this object's local units, relative to its pivot.
    Rect rect() const;
    // rect() for a parent rectangle the caller already knows (saves the walk up).
    Rect RectIn(const Rect& parent) const;
    // The rectangle of the parent (zero size at its origin when the parent has no RectTransform).
    Rect parentRect() const;
    // Corners in world units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // Corners in local units, same order.
    std::array<Vec2, 4> GetLocalCorners() const;
    // True when `worldPoint` lies inside the rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vec2 worldPoint) const;

    // Re-applies the layout of this object and its descendants now.
    void ApplyLayout();

    // Cached lookups for the UI's own hierarchy walks (layout, drawing, hit tests): the parent's
    // RectTransform and this object's Canvas, CanvasGroup and RectMask2D, or null. They stay
    // right when components come, go or the object is reparented.
    RectTransform* parentRectTransform() const;
    Canvas* canvasHere() const;
    CanvasGroup* groupHere() const;
    RectMask2D* maskHere() const;
    struct UiParts {
        RectTransform* parentRect;
        Canvas* canvas;
        CanvasGroup* group;
        RectMask2D* mask;
    };
    // All four at once (one cache check).
    UiParts uiParts() const;
    // Tells every cache that UI components were added somewhere (their constructors call it).
    static void NoteComponentAdded();
    // Tells the kept rectangles that some rectangle's anchors, pivot or size changed.
    static void Reshaped();
    // Changes whenever a UI component is made or a RectTransform is gone. While it holds, the
    // only layout left to do between passes is where positions were written or objects moved
    // to another parent (both leave position marks on the transforms), and below rectangles
    // whose size changed.
    static std::uint64_t LayoutEpoch();
    // Moves LayoutEpoch on (a canvas switched off: the canvases below may become roots).
    static void NoteLayoutChange();

    void Awake() override;
    std::string TypeName() const override { return "RectTransform"; }

  private:
    friend class Canvas;

    struct Parts {
        std::uint64_t generation = 0;
        const Transform* parent = nullptr;
        Ref<RectTransform> parentRect;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<RectMask2D> mask;
    };
    const Parts& Lookup() const;

    // Places this object inside `parent` (the parent's rectangle), then its descendants.
    void ApplyWithParent(const Rect& parent);
    // The same for a tree that has not changed since it was last laid out: only what can have
    // moved is placed again (the branches whose positions were written from outside, and
    // everything below a rectangle whose size changed), with the same result as a full pass.
    void ApplyChangesWithParent(const Rect& parent);
    // Places this object alone and returns its rectangle.
    Rect PlaceIn(const Rect& parent);
    void AdoptExternalMove() const;
    // Where the pivot sits in the parent's space when anchoredPosition is zero.
    Vec2 AnchorReferenceIn(const Rect& parent) const;
    // A root overlay canvas places its own Transform.
    bool DrivenByCanvas() const;
    static void LayoutChildren(Transform& parent, const Rect& parentRect);
    static void LayoutChangedChildren(Transform& parent, const Rect& parentRect);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f, 100.0f};
    // The localPosition written by the last layout; a different value means code moved the
    // Transform directly.
    mutable Vec2 writtenLocal_;
    mutable bool written_ = false;
    mutable Parts parts_;
    // The rectangle the last layout gave this object (children placed inside it), if any.
    std::optional<Rect> laidOut_;
    // rect() as last found, and the shape and tree counters it was found under.
    mutable Rect rect_;
    mutable std::uint64_t rectShape_ = 0;
    mutable std::uint64_t rectStructure_ = 0;
};

// Creates an object with a RectTransform under `parent` (null: a scene root). Fails like
// Engine::CreateObject (never: it always returns an object).
GameObject& CreateUIObject(Engine& engine, std::string name, Transform* parent = nullptr);

}  // namespace engine
