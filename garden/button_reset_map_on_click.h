// CleaningGarden::ButtonResetMapOnClick: the button that forgets all garden progress, once a
// grown-up has passed the parental gate.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class ButtonResetMapOnClick : public engine::Component {
  public:
    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.ButtonResetMapOnClick"; }
};

}  // namespace CleaningGarden
