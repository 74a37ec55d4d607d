// CleaningGarden::OpenLink: a button that opens its address `appLink` outside the app through the
// system's link opener once a grown-up has passed the parental gate. An empty address opens
// nothing.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class OpenLink : public engine::Component {
  public:
    std::string appLink{};

    void OnClick();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.OpenLink"; }
};

}  // namespace CleaningGarden
