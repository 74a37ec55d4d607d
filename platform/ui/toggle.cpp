/*
 * Keeps an on/off state, flipped by clicks or set by code, and matches the mark to it.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    // State and mark change before listeners run, so a listener reading isOn() gets the new value.
    isOn_ = on;
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(isOn_);
    }
}

}  // namespace engine
