// BabySitter::BubblesListHolder: every lather bubble made on the baby in the bath, from the soap
// and from rubbing in the shampoo, so that the shower rinse can wash them all away at once.
//
// WashBubbles sets the trigger "tHide" on each bubble's animator (its fade-out), destroys each
// bubble 2 s later and empties the list. Bubbles destroyed meanwhile are simply skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class BubblesListHolder : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Animator>> bubblesAnim;

    void Add(engine::GameObject& bubble);
    // The object of the first bubble still alive (new bubbles go beside it), or null.
    engine::GameObject* FirstBubble() const;
    void WashBubbles();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.BubblesListHolder"; }
};

}  // namespace BabySitter
