// Aquarium::ThroatObject: something hidden in the dark of a sore throat (a germ).
//
// While the light "BlacknessHolder" (the hole in the dark veil that follows the torch) overlaps
// it, its first child's box collider is enabled: the thing is found and wiggles in the light.
// Kept in the light for `secondsToCatch` it pops out: the first child hides, the object's
// "Caught" effect plays and its mini-game (`game`) counts one piece found.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Aquarium {

class ItemGame;

class ThroatObject : public engine::Component {
  public:
    engine::Ref<engine::GameObject> blacknessHolder;  // found by name when unset
    engine::Ref<ItemGame> game;
    float secondsToCatch = 0.8f;

    void OnEnable() override;
    void Update() override;

    bool lit() const;
    bool caught() const { return caught_; }
    std::string TypeName() const override { return "Aquarium.ThroatObject"; }

  private:
    bool Overlapped() const;
    void Catch();
    float litFor_ = 0.0f;
    bool caught_ = false;
};

}  // namespace Aquarium
