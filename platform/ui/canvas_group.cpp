#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace engine {

namespace {

// Calls `visit` for every enabled group at and above `object`, nearest first, stopping after a
// group that ignores its parents. `visit` returns false to stop early.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!visit(*group) || group->ignoreParentGroups) {
                return;
            }
        }
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= Clamp01(group.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

bool CanvasGroup::Interactable(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        interactable = group.interactable;
        return interactable;
    });
    return interactable;
}

}  // namespace engine
