// Aquarium::InstantiateFishScript: a fish button of the decoration catalogue. Its tap adds one
// fish of its kind (the button's position among its siblings) to "Canvas/MainFishTank/InsideTank".
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Aquarium {

class InstantiateFishScript : public engine::Component {
  public:
    std::string prefab;  // the fish's template path
    engine::Ref<engine::GameObject> parent;

    void Start() override;
    void InstantiateFishPrefab();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.InstantiateFishScript"; }
};

}  // namespace Aquarium
