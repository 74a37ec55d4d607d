/*
 * Combines the CanvasGroups above an object into one alpha and two yes-or-no gates. ForEachGroup
 * walks up the parents and skips disabled groups, the ui_walk functions fold each group into a
 * result, and the static CanvasGroup methods start that walk from an object.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_walk.h"

namespace engine {

CanvasGroup::CanvasGroup() {
    RectTransform::NoteComponentAdded();
}

namespace {

// Calls `visit` for every enabled group at and above `start`, nearest first, stopping after a
// group that ignores its parents. `visit` returns false to stop early.
template <class Visit>
void ForEachGroup(const Transform& start, const RectTransform* rect, Visit&& visit) {
    ui_walk::Up(start, rect, [&](const ui_walk::Parts& parts) {
        const CanvasGroup* group = parts.group;
        if (group == nullptr || !group->enabled()) {
            return true;
        }
        // The group that ignores its parents is still visited itself; only those above it are cut
        // off.
        return visit(*group) && !group->ignoreParentGroups;
    });
}

}  // namespace

float ui_walk::GroupAlpha(const Transform& start, const RectTransform* rect) {
    float alpha = 1.0f;
    ForEachGroup(start, rect, [&](const CanvasGroup& group) {
        // Each alpha is clamped before multiplying, so a group set to 2 cannot brighten a parent
        // at 0.5; two groups at 0.5 give 0.25.
        alpha *= Clamp01(group.alpha);
        return true;
    });
    return alpha;
}

bool ui_walk::GroupBlocksRaycasts(const Transform& start, const RectTransform* rect) {
    bool blocks = true;
    ForEachGroup(start, rect, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        // One false settles the answer, so the walk ends there.
        return blocks;
    });
    return blocks;
}

bool ui_walk::GroupInteractable(const Transform& start, const RectTransform* rect) {
    bool interactable = true;
    ForEachGroup(start, rect, [&](const CanvasGroup& group) {
        interactable = group.interactable;
        return interactable;
    });
    return interactable;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    return ui_walk::GroupAlpha(object.transform(), object.GetComponent<RectTransform>());
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    return ui_walk::GroupBlocksRaycasts(object.transform(), object.GetComponent<RectTransform>());
}

bool CanvasGroup::Interactable(const GameObject& object) {
    return ui_walk::GroupInteractable(object.transform(), object.GetComponent<RectTransform>());
}

}  // namespace engine
