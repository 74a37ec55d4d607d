/*
 * Links transforms into a tree and derives world placement from local values along the parent
 * chain. A link has two sides, the child's parent pointer and the parent's list of children, and
 * the methods here change both together. World matrices are worked out on demand and kept; Moved
 * marks them stale downwards and LocalToWorld refreshes them from the top. Changes to the tree are
 * also reported to the engine, which looks after scenes, activation and the order of objects.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A loop in the tree would make every walk up the parent chain endless.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Write("Cannot parent " + owner_.name() + " under its own descendant " +
                   parent->owner_.name());
        return;
    }
    // World values and the active state depend on the old parent, so they are read before the link
    // is cut.
    const Vec2 worldPosition = position();
    const float worldRotation = rotation();
    const Vec2 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();

    DetachFromParent();
    owner_.engine().NoteStructureChange();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    // The local values may stay exactly as they are under the new parent, and then the setters
    // below would mark nothing. The matrix is marked stale here in any case.
    Moved();
    // A new parent is a new place for a pass that follows the marks (and its new ancestors take
    // any mark this transform already had, so that it still leads here).
    positionChangedBelow_ = false;
    // Marking stops at the first transform already marked, so with the old mark left on, the new
    // ancestors would not get theirs.
    MarkPositionChanged();
    owner_.RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The parent's scale is divided out per axis: world 6 under a parent of 2 gives local 3.
        // An axis where the parent's scale is 0 cannot be divided and takes the world value as it
        // is.
        const Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
    }
    // An object that becomes a root joins the active scene, which need not be the scene it was in
    // before.
    Engine& engine = owner_.engine();
    engine.SetSceneRecursive(owner_,
                             parent_ ? parent_->owner_.scene() : &engine.scenes().activeScene());
    const bool isActive = owner_.activeInHierarchy();
    // The old state was read under the former parent and the new one after the refresh, so the
    // engine is told only if the move changed it.
    if (wasActive != isActive) {
        engine.ActivateHierarchy(owner_, isActive);
    }
}

// Only cuts the link. Marking matrices stale and noting the structure change are left to the
// caller, as SetParent does right after. The remaining siblings keep their order.
void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.destroying() || child->owner_.name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        // A failed search below one child does not end the loop, since siblings may share a name.
        // For "A/B" with two children named A, the second is tried when the first has no B.
        if (Transform* found = child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        const auto roots = owner_.engine().RootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == &owner_) {
                return static_cast<int>(i);
            }
        }
        // Reached when the object is not among the roots; the result is then the same as for the
        // first root.
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;  // roots keep their creation order
    }
    auto& siblings = parent_->children_;
    // Taken out first, so the index counts the other siblings. In A, B, C, moving A to 2 leaves B,
    // C and inserts at the end: B, C, A. Anything above 2 is clamped to 2.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    owner_.engine().NoteStructureChange();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        // The count still includes this transform, one more than the last valid place after
        // removal, and the clamp in SetSiblingIndex corrects it.
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

void Transform::Moved() {
    if (worldStale_) {
        return;
    }
    worldStale_ = true;
    for (Transform* child : children_) {
        child->Moved();
    }
}

Affine2 Transform::LocalToWorld() const {
    if (worldStale_) {
        // A kept matrix needs kept ones above it, or a move up there would not reach it.
        if (parent_ != nullptr) {
            (void)parent_->LocalToWorld();
        }
        // Multiplied from this transform up, not from the parent's kept matrix down: the same
        // rounding as ever, so nothing drawn shifts by a pixel for being kept.
        Affine2 matrix = LocalMatrix();
        // Each parent's matrix goes on the left, so it is applied after those below it.
        for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
            matrix = t->LocalMatrix() * matrix;
        }
        world_ = matrix;
        worldStale_ = false;
    }
    return world_;
}

Vec2 Transform::position() const {
    // A transform's own rotation and scale do not move its origin, so the parent's matrix is
    // enough and this transform's matrix is not refreshed.
    return parent_ ? parent_->LocalToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 worldPosition) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal().Apply(worldPosition) : worldPosition);
}

// A plain sum, not wrapped to a full turn: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    float degrees = localRotation_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        degrees += t->localRotation_;
    }
    return degrees;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.0f));
}

Vec2 Transform::lossyScale() const {
    Vec2 scale = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        scale = Vec2::Scale(scale, t->localScale_);
    }
    return scale;
}

}  // namespace engine
