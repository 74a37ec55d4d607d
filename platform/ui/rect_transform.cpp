#include "platform/ui/rect_transform.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return Vec2::Scale(a, b);
}

}  // namespace

bool RectTransform::DrivenByCanvas() const {
    const auto* canvas = gameObject().GetComponent<Canvas>();
    return canvas != nullptr && canvas->enabled() &&
           canvas->renderMode == RenderMode::ScreenSpaceOverlay && canvas->isRootCanvas();
}

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        return {};
    }
    const auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
    return parentRect != nullptr ? parentRect->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect parent = parentRect();
    const Vec2 lo = parent.min() + Mul(anchorMin_, parent.size());
    const Vec2 hi = parent.min() + Mul(anchorMax_, parent.size());
    return lo + Mul(hi - lo, pivot_);
}

Rect RectTransform::rect() const {
    const Vec2 size = Mul(anchorMax_ - anchorMin_, parentRect().size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::AdoptExternalMove() const {
    if (!written_ || DrivenByCanvas()) {
        return;
    }
    const Vec2 local = transform().localPosition();
    if (local == writtenLocal_) {
        return;
    }
    anchoredPosition_ = local - AnchorReference();
    writtenLocal_ = local;
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptExternalMove();
    return anchoredPosition_;
}

void RectTransform::ApplySelf() {
    if (DrivenByCanvas()) {
        return;
    }
    AdoptExternalMove();
    const Vec2 local = AnchorReference() + anchoredPosition_;
    transform().SetLocalPosition(local);
    writtenLocal_ = local;
    written_ = true;
}

void RectTransform::ApplyLayout() {
    ApplySelf();
    LayoutChildren(transform());
}

void RectTransform::LayoutChildren(const Transform& parent) {
    // A copy of the list keeps the walk safe if code reacting to a move reparents a child.
    const std::vector<Transform*> children = parent.children();
    for (Transform* child : children) {
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) {
            rect->ApplyLayout();
        } else {
            LayoutChildren(*child);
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

void RectTransform::SetAnchorMin(Vec2 anchor) {
    AdoptExternalMove();
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    AdoptExternalMove();
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptExternalMove();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptExternalMove();
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    AdoptExternalMove();
    anchoredPosition_ = position;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    AdoptExternalMove();
    sizeDelta_ = size;
    ApplyLayout();
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Mul(change, Vec2{1.0f, 1.0f} - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Mul(change, pivot_);
    ApplyLayout();
}

void RectTransform::StretchToParent() {
    AdoptExternalMove();
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptExternalMove();
    const Vec2 parentSize = parentRect().size();
    if (axis == Axis::Horizontal) {
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    ApplyLayout();
}

void RectTransform::Set(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size) {
    AdoptExternalMove();
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = size;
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
    if (std::fabs(matrix.Determinant()) < 1e-12f) {
        return false;
    }
    return rect().Contains(matrix.Inverse().Apply(worldPoint));
}

GameObject& CreateUIObject(Engine& engine, std::string name, Transform* parent) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object;
}

}  // namespace engine
