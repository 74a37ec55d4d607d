// Internal to the UI library: a walk from an object up to the root that hands over each object's
// Canvas, CanvasGroup and RectMask2D, using the RectTransform caches where the chain has them
// (plain objects in between are looked up directly). Nothing is kept.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui_walk {

struct Parts {
    const GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
};

// Calls `visit(const Parts&)` for `start` (with its RectTransform `rect`, or null) and each
// ancestor, nearest first, until `visit` returns false.
template <class Visit>
void Up(const Transform& start, const RectTransform* rect, Visit&& visit) {
    for (const Transform* t = &start; t != nullptr;) {
        const GameObject& object = t->gameObject();
        Parts parts{&object};
        const RectTransform* parentRect = nullptr;
        if (rect != nullptr) {
            const RectTransform::UiParts cached = rect->uiParts();
            parts.canvas = cached.canvas;
            parts.group = cached.group;
            parts.mask = cached.mask;
            parentRect = cached.parentRect;
        } else {
            parts.canvas = object.GetComponent<Canvas>();
            parts.group = object.GetComponent<CanvasGroup>();
            parts.mask = object.GetComponent<RectMask2D>();
            if (t->parent() != nullptr) {
                parentRect = t->parent()->gameObject().GetComponent<RectTransform>();
            }
        }
        if (!visit(parts)) {
            return;
        }
        rect = parentRect;
        t = t->parent();
    }
}

template <class Visit>
void Up(const GameObject& start, Visit&& visit) {
    Up(start.transform(), start.GetComponent<RectTransform>(), visit);
}

// CanvasGroup::AlphaOf / BlocksRaycasts / Interactable from `start` with its RectTransform.
float GroupAlpha(const Transform& start, const RectTransform* rect);
bool GroupBlocksRaycasts(const Transform& start, const RectTransform* rect);
bool GroupInteractable(const Transform& start, const RectTransform* rect);

}  // namespace engine::ui_walk
