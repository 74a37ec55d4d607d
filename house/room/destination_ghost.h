// DestinationGhost: while an item is carried, its finished look waits faintly at its place.
//
// The room builds every carried item's finished look as a hint picture under
// "HelpImageBG/Room<n>/<end anchor>/HLP_<look>" (hidden). When a drag of the item starts, the
// ghost shows that picture alone (the hint layer's background and the other pictures stay
// clear), gently pulsing between faint and half seen, so a child sees where the thing goes; when
// the drag ends it is cleared again. The snapping rule of the room is not touched. Added to the
// item's object on its first drag; owned by it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class SpriteRenderer;
}

class Item;

inline constexpr float kGhostFaintest = 0.2f;
inline constexpr float kGhostStrongest = 0.55f;
inline constexpr float kGhostPulseSeconds = 1.1f;

class DestinationGhost : public engine::Component {
  public:
    // Shows the ghost of `item`'s destination (nothing when it has none).
    static void ShowFor(Item& item);
    // Clears the ghost of `item`, if it shows one.
    static void HideFor(Item& item);

    void Update() override;
    void OnDestroy() override { Hide(); }
    std::string TypeName() const override { return "DestinationGhost"; }

  private:
    void Show(Item& item);
    void Hide();

    engine::Ref<engine::SpriteRenderer> ghost_;
    engine::Ref<engine::GameObject> layer_;  // the hint layer, when the ghost switched it on
    float seconds_ = 0.0f;
};
