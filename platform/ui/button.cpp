/*
 * Routes pointer clicks through Press, which refuses while the button is not interactable.
 */
#include "platform/ui/button.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEvent& /*event*/) {
    Press();
}

}  // namespace engine
