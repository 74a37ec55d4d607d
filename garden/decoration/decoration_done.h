// CleaningGarden::DecorationDone: the done button of a decoration garden. A decorated garden is
// worth a cheer before it is left: the tap shows `celebration` with the sparkle sound, and a
// moment later hands over to the level's back-to-map button (`toMap`, which records the garden as
// finished). Taps during the cheer do nothing more.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace CleaningGarden {

class DecorationDone : public engine::Component {
  public:
    static constexpr float kCheerSeconds = 1.4f;

    engine::Ref<engine::GameObject> toMap;        // carries BackToMapOnClick
    engine::Ref<engine::GameObject> celebration;  // hidden until the tap

    void OnClick();
    void Leave();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.DecorationDone"; }

  private:
    bool cheering_ = false;
};

}  // namespace CleaningGarden
