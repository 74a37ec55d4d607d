// CleaningGarden::BackToHomeOnClick: the button that leaves the garden for the hub "MainScene".
// Leaving the garden ends its session objects (sound manager, global variables), as every way
// back to the hub does.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class BackToHomeOnClick : public engine::Component {
  public:
    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.BackToHomeOnClick"; }
};

}  // namespace CleaningGarden
