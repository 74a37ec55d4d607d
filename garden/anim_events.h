// CleaningGarden::AnimEvents: operations that animations call by event; SelfDestroy removes the
// object that carries it (a finished effect).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class AnimEvents : public engine::Component {
  public:
    void SelfDestroy();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.AnimEvents"; }
};

}  // namespace CleaningGarden
