// Button: a Selectable that runs its onClick listeners when clicked (pressed and released on it
// without dragging) while interactable. Listeners are functions or named messages bound to an
// object ("btnPauseClick"); Press() runs them from code (bots, tests, keyboard). Owned by its
// object.
#pragma once

#include <string>

#include "platform/ui/action_list.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    ActionList<> onClick;

    // Runs the onClick listeners as a click would; ignored (false) while not interactable.
    bool Press();

    void OnPointerClick(PointerEvent& event) override;
    std::string TypeName() const override { return "Button"; }
};

}  // namespace engine
