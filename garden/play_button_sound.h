// CleaningGarden::PlayButtonSound: a button that only plays the garden's button click.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class PlayButtonSound : public engine::Component {
  public:
    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.PlayButtonSound"; }
};

}  // namespace CleaningGarden
