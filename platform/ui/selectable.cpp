/*
 * Works out a widget's look from two pointer flags and whether it may be used, then pushes tint
 * and scale to the target graphic. The pointer handlers only change the flags and call ShowState,
 * which computes the whole look afresh, so no earlier state can linger. OnDisable clears both the
 * flags and the look.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_walk.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    // Looked up on first need and kept; the lookup repeats as long as nothing has been found.
    if (!rect_) {
        rect_ = gameObject().GetComponent<RectTransform>();
    }
    return ui_walk::GroupInteractable(transform(), rect_.Get());
}

Graphic* Selectable::Target() const {
    return targetGraphic.Get();
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = gameObject().GetComponent<Graphic>();
    }
    ShowState();
}

void Selectable::ShowState() {
    Graphic* graphic = Target();
    if (graphic == nullptr) {
        return;
    }
    const bool canInteract = IsInteractable();
    // Sliding off a held widget drops the feedback but leaves pressed_ set, so sliding back on
    // shows it again.
    const bool held = canInteract && pressed_ && pointerInside_;
    const bool tints = transition == SelectableTransition::ColorTint ||
                       transition == SelectableTransition::ColorTintAndScale;
    const bool scales = transition == SelectableTransition::Scale ||
                        transition == SelectableTransition::ColorTintAndScale;
    const Color tint = !canInteract ? disabledColor : held ? pressedColor : normalColor;
    // The neutral tint and scale are written even when the transition does not use them, so
    // changing transition at run time leaves nothing of the old look.
    graphic->SetTint(tints ? tint : Color::White());
    graphic->SetFeedbackScale(scales && held ? pressedScale : 1.0f);
}

void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    // Reset directly, because ShowState would pick disabledColor for a widget that is not active.
    if (Graphic* graphic = Target()) {
        graphic->SetTint(Color::White());
        graphic->SetFeedbackScale(1.0f);
    }
}

// Interactability can change through a CanvasGroup above without telling us; a late check each
// frame keeps the look in step.
void Selectable::LateUpdate() {
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent& /*event*/) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    // Set here as well, so the feedback does not depend on an enter event arriving before the
    // press.
    pointerInside_ = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent& /*event*/) {
    pressed_ = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEvent& /*event*/) {
    pointerInside_ = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent& /*event*/) {
    pointerInside_ = false;
    ShowState();
}

}  // namespace engine
