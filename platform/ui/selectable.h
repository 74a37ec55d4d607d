// Selectable: the base of widgets a child presses (Button, Toggle).
//
// It reacts to pointer presses on its object (usually through its own Image): while pressed it
// shows feedback on `targetGraphic` (the Image on the same object when unset): a colour tint, a
// drawn scale about the rectangle's centre (the Transform is left alone), or both. Not interactable
// (its own flag, or a CanvasGroup above) it shows `disabledColor` and ignores presses, but its
// graphic still takes hits, so nothing below it gets them. Drags that start on a selectable go to
// the nearest ancestor that takes drags (a scroll view), and then it is no longer a click. Owned by
// its object.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {

class Graphic;
class RectTransform;

enum class SelectableTransition { None, ColorTint, Scale, ColorTintAndScale };

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTintAndScale;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;

    // Own flag and every CanvasGroup above allow interaction, and the object is active.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;

  private:
    void ShowState();
    Graphic* Target() const;

    bool pressed_ = false;
    bool pointerInside_ = false;
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
