/*
 * Works out UI rectangles from their parents' and writes the resulting positions into the
 * Transforms, from the top down. A setter folds in any direct Transform move, changes its fields,
 * marks kept rectangles stale if the shape changed, then lays out its own subtree. PlaceIn does
 * the placing for both the full pass and the changes-only pass. Three counters shared by the whole
 * process tell the component lookups, the layout passes and the kept rectangles when to start
 * afresh.
 */
#include "platform/ui/rect_transform.h"

#include <atomic>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask_2d.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return Vec2::Scale(a, b);
}

// Bumped whenever a UI component is made anywhere; shared by every engine, which at worst makes
// another engine's caches look again.
std::atomic<std::uint64_t> gGeneration{1};
// Bumped whenever a UI component is made or a RectTransform goes: then a layout pass cannot
// follow the position marks alone (a rectangle may have appeared or vanished between others).
std::atomic<std::uint64_t> gLayoutEpoch{1};
// Bumped whenever the anchors, pivot or size of any rectangle change: the kept rectangles (which
// also depend on their parents') are found again. Moves leave them alone.
std::atomic<std::uint64_t> gShape{1};

}  // namespace

void RectTransform::NoteComponentAdded() {
    gGeneration.fetch_add(1, std::memory_order_relaxed);
    NoteLayoutChange();
}

void RectTransform::NoteLayoutChange() {
    gLayoutEpoch.fetch_add(1, std::memory_order_relaxed);
}

// Children left behind now measure from a zero-size parent, so the layout has to be done again.
// gGeneration can stay, since Refs to this component turn null by themselves.
RectTransform::~RectTransform() {
    NoteLayoutChange();
}

std::uint64_t RectTransform::LayoutEpoch() {
    return gLayoutEpoch.load(std::memory_order_relaxed);
}

void RectTransform::Reshaped() {
    gShape.fetch_add(1, std::memory_order_relaxed);
}

// Refills the kept lookups when gGeneration or this object's parent has changed. The kept
// generation starts at 0 and the counter at 1, so the first call fills them. Null results are kept
// too, which is why a new component must bump the counter.
const RectTransform::Parts& RectTransform::Lookup() const {
    const std::uint64_t generation = gGeneration.load(std::memory_order_relaxed);
    const Transform* parent = transform().parent();
    Parts& p = parts_;
    // A destroyed component reads as null through its Ref, which is the right answer; a new
    // one bumps the generation.
    if (p.generation == generation && p.parent == parent) {
        return p;
    }
    p.generation = generation;
    p.parent = parent;
    p.parentRect = parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    p.canvas = gameObject().GetComponent<Canvas>();
    p.group = gameObject().GetComponent<CanvasGroup>();
    p.mask = gameObject().GetComponent<RectMask2D>();
    return p;
}

RectTransform::UiParts RectTransform::uiParts() const {
    const Parts& p = Lookup();
    return {p.parentRect.Get(), p.canvas.Get(), p.group.Get(), p.mask.Get()};
}

RectTransform* RectTransform::parentRectTransform() const {
    return Lookup().parentRect.Get();
}
Canvas* RectTransform::canvasHere() const {
    return Lookup().canvas.Get();
}
CanvasGroup* RectTransform::groupHere() const {
    return Lookup().group.Get();
}
RectMask2D* RectTransform::maskHere() const {
    return Lookup().mask.Get();
}

bool RectTransform::DrivenByCanvas() const {
    const Canvas* canvas = canvasHere();
    return canvas != nullptr && canvas->enabled() &&
           canvas->renderMode == RenderMode::ScreenSpaceOverlay && canvas->isRootCanvas();
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent != nullptr ? parent->rect() : Rect{};
}

// Finds both anchor points in the parent, then the point between them at the pivot's fraction. For
// a parent 200 wide starting at x = -100, anchors 0.25 and 0.75 give -50 and 50, and pivot 0 picks
// -50.
Vec2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
    const Vec2 lo = parent.min() + Mul(anchorMin_, parent.size());
    const Vec2 hi = parent.min() + Mul(anchorMax_, parent.size());
    return lo + Mul(hi - lo, pivot_);
}

// A negative sizeDelta insets a stretched rectangle: with a parent 200 wide, anchors 0 and 1 and
// sizeDelta -20, the width is 180, and pivot 0.5 puts x at -90.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size = Mul(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    // Rectangles change with a reshaping setter or with the tree (a new parent, a parent's
    // RectTransform gone), and the two counters tell both.
    const std::uint64_t shape = gShape.load(std::memory_order_relaxed);
    const std::uint64_t structure = gameObject().engine().structureVersion();
    if (rectShape_ != shape || rectStructure_ != structure) {
        rect_ = RectIn(parentRect());
        rectShape_ = shape;
        rectStructure_ = structure;
    }
    return rect_;
}

void RectTransform::AdoptExternalMove() const {
    // Before the first layout there is no written position to compare with, so whatever the
    // Transform holds is not taken for a move.
    if (!written_) {
        return;
    }
    const Vec2 local = transform().localPosition();
    if (local == writtenLocal_ || DrivenByCanvas()) {
        return;
    }
    anchoredPosition_ = local - AnchorReferenceIn(parentRect());
    // Recording the position as written keeps PlaceIn from folding the same move in again, over a
    // value that a setter stores next.
    writtenLocal_ = local;
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptExternalMove();
    return anchoredPosition_;
}

Rect RectTransform::PlaceIn(const Rect& parent) {
    if (!DrivenByCanvas()) {
        const Vec2 local = transform().localPosition();
        if (written_ && local != writtenLocal_) {
            anchoredPosition_ = local - AnchorReferenceIn(parent);
        }
        const Vec2 placed = AnchorReferenceIn(parent) + anchoredPosition_;
        transform().SetLocalPosition(placed);
        writtenLocal_ = placed;
        written_ = true;
    }
    // The layout's own write is no outside move (its ancestors keep the mark until the next
    // pass, which finds nothing to do there).
    transform().ClearPositionChanged();
    return RectIn(parent);
}

void RectTransform::ApplyWithParent(const Rect& parent) {
    laidOut_ = PlaceIn(parent);
    LayoutChildren(transform(), *laidOut_);
}

void RectTransform::ApplyChangesWithParent(const Rect& parent) {
    const Rect placed = PlaceIn(parent);
    // Children are placed against this rectangle alone. A pure move leaves it unchanged, and the
    // Transform carries them along. An unset laidOut_ also differs from placed, so an object not
    // laid out yet gets the full pass below it.
    if (placed != laidOut_) {
        laidOut_ = placed;
        LayoutChildren(transform(), placed);
        return;
    }
    LayoutChangedChildren(transform(), placed);
}

void RectTransform::ApplyLayout() {
    ApplyWithParent(parentRect());
}

void RectTransform::LayoutChildren(Transform& parent, const Rect& parentRect) {
    // Laying out only writes positions (no callbacks run), so the child list stays as it is.
    for (Transform* child : parent.children()) {
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) {
            rect->ApplyWithParent(parentRect);
        } else {
            // Below a plain object the rectangle chain starts again from a point.
            child->ClearPositionChanged();
            LayoutChildren(*child, Rect{});
        }
    }
}

void RectTransform::LayoutChangedChildren(Transform& parent, const Rect& parentRect) {
    for (Transform* child : parent.children()) {
        // The mark covers the child and what lies below it. An unmarked branch can be skipped
        // because the parent's rectangle is the same as at the last layout.
        if (!child->positionChangedBelow()) {
            continue;
        }
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) {
            rect->ApplyChangesWithParent(parentRect);
        } else {
            child->ClearPositionChanged();
            LayoutChangedChildren(*child, Rect{});
        }
    }
}

void RectTransform::Awake() {
    ApplyLayout();
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vec2{1.0f, 1.0f} - pivot_);
}

// The move is folded in before the anchor changes, because AdoptExternalMove measures it from the
// current anchor reference. Reshaped() then makes later rect() calls, here and below, find the new
// size.
void RectTransform::SetAnchorMin(Vec2 anchor) {
    AdoptExternalMove();
    anchorMin_ = anchor;
    Reshaped();
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    AdoptExternalMove();
    anchorMax_ = anchor;
    Reshaped();
    ApplyLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptExternalMove();
    anchorMin_ = min;
    anchorMax_ = max;
    Reshaped();
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptExternalMove();
    pivot_ = pivot;
    Reshaped();
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Without this, PlaceIn would notice an earlier direct move and overwrite the position set
    // here.
    AdoptExternalMove();
    anchoredPosition_ = position;
    // Reshaped() is not needed: RectIn does not use the position, so kept rectangles stay right.
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    AdoptExternalMove();
    sizeDelta_ = size;
    Reshaped();
    ApplyLayout();
}

// Keeps the upper-right corner still. With size 100, pivot 0.5 and position 0, moving offsetMin
// from -50 to -30 is a change of 20: the size becomes 80, the position 10, and offsetMax stays 50.
// The offsetMin() call has already folded in any direct move.
void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Mul(change, Vec2{1.0f, 1.0f} - pivot_);
    Reshaped();
    ApplyLayout();
}

// The mirror case: the pivot moves by its share of the added size, so offsetMin stays.
void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Mul(change, pivot_);
    Reshaped();
    ApplyLayout();
}

void RectTransform::StretchToParent() {
    AdoptExternalMove();
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    Reshaped();
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptExternalMove();
    const Vec2 parentSize = parentRect().size();
    if (axis == Axis::Horizontal) {
        // This is RectIn solved for sizeDelta: for size 150 in a parent 200 wide with anchors 0
        // and 1 it becomes -50, and 200 - 50 gives 150 again.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    Reshaped();
    ApplyLayout();
}

void RectTransform::Set(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size) {
    AdoptExternalMove();
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = size;
    Reshaped();
    ApplyLayout();
}

std::array<Vec2, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
            Vec2{r.x + r.width, r.y}};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    std::array<Vec2, 4> corners = GetLocalCorners();
    const Affine2 matrix = transform().LocalToWorld();
    for (Vec2& corner : corners) {
        corner = matrix.Apply(corner);
    }
    return corners;
}

bool RectTransform::ContainsWorldPoint(Vec2 worldPoint) const {
    const Affine2 matrix = transform().LocalToWorld();
    // A scale of zero on either axis flattens the rectangle and leaves the matrix without an
    // inverse, so no point hits it.
    if (std::fabs(matrix.Determinant()) < 1e-12f) {
        return false;
    }
    // In local units a rotated rectangle is upright again, and points on its edges count as
    // inside.
    return rect().Contains(matrix.Inverse().Apply(worldPoint));
}

GameObject& CreateUIObject(Engine& engine, std::string name, Transform* parent) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object;
}

}  // namespace engine
