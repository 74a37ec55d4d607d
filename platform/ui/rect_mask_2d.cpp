/*
 * Turns a mask's rectangle into an upright clip box in world units, keeping the RectTransform it
 * found.
 */
#include "platform/ui/rect_mask_2d.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

RectMask2D::RectMask2D() {
    // Makes the lookups kept by RectTransforms stale, so that maskHere() finds the new mask.
    RectTransform::NoteComponentAdded();
}

std::optional<ClipRect> RectMask2D::WorldClip() const {
    const RectTransform* rect = rect_.Get();
    if (rect == nullptr) {
        rect = gameObject().GetComponent<RectTransform>();
        rect_ = rect;
    }
    if (rect == nullptr) {
        return std::nullopt;
    }
    const auto corners = rect->GetWorldCorners();
    // Starting from a real corner keeps the world origin out of the bounds. A 100x100 square
    // turned 45 degrees gives a box about 141 wide.
    ClipRect clip{corners[0], corners[0]};
    for (const Vec2& corner : corners) {
        clip.min = {std::min(clip.min.x, corner.x), std::min(clip.min.y, corner.y)};
        clip.max = {std::max(clip.max.x, corner.x), std::max(clip.max.y, corner.y)};
    }
    return clip;
}

}  // namespace engine
