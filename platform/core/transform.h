// Transform: an object's place in the hierarchy and in 2D space.
//
// Local position, rotation about z (degrees, counter-clockwise) and scale are relative to the
// parent; world values are derived through the parent chain. Children are kept in sibling order,
// which is also the drawing order among siblings. Reparenting keeps the world placement unless
// asked not to. Children are not owned here: the engine owns every object.
// The local-to-world matrix is kept until this transform or an ancestor changes, so reading it
// in a frame where nothing moved costs no walk up the chain.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (null: a root of its scene). Refused with a log line if
    // `parent` is this object or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by path of child names ("A/B/C"), or null. Finds inactive objects too.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 position) {
        if (localPosition_ != position) {
            localPosition_ = position;
            Moved();
            MarkPositionChanged();
        }
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        if (localRotation_ != degrees) {
            localRotation_ = degrees;
            Moved();
        }
    }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) {
        if (localScale_ != scale) {
            localScale_ = scale;
            Moved();
        }
    }
    // Depth for front ends that care; it does not change drawing order.
    float localZ() const { return localZ_; }
    void SetLocalZ(float z) { localZ_ = z; }

    Vec2 position() const;
    void SetPosition(Vec2 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The world scale, ignoring any shear from rotated parents.
    Vec2 lossyScale() const;

    Affine2 LocalMatrix() const {
        return Affine2::Compose(localPosition_, localRotation_, localScale_);
    }
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    // Set when the local position of this transform or of a descendant changes, until cleared:
    // a pass that needs every position written since it last looked (the UI layout) follows only
    // the marked branches, clearing them. A marked transform's ancestors are all marked.
    bool positionChangedBelow() const { return positionChangedBelow_; }
    void ClearPositionChanged() { positionChangedBelow_ = false; }

  private:
    friend class Engine;
    void DetachFromParent();
    // The world matrix of this transform and of every descendant must be found again. A stale
    // transform's descendants are all stale too, so the marking stops at one already stale.
    void Moved();
    void MarkPositionChanged() {
        for (Transform* t = this; t != nullptr && !t->positionChangedBelow_; t = t->parent_) {
            t->positionChangedBelow_ = true;
        }
    }

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    float localZ_ = 0.0f;
    mutable Affine2 world_;
    mutable bool worldStale_ = true;
    bool positionChangedBelow_ = false;
};

}  // namespace engine
