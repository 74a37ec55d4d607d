// CheersEffect: the success panel of a room: a cheer, a burst of confetti and a bouncing "Bravo".
//
// On the room's cheers panel object, which starts hidden and carries the cheer's AudioSource; the
// room shows it when the last task is done. The panel's animation ends it through StopParticle
// and HideCheerPanel.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

class CheersEffect : public engine::Component {
  public:
    engine::Ref<engine::GameObject> particle;
    // Seconds of the "Cheers" animation: the confetti stops halfway, the panel hides at the end.
    float cheersLength = 2.0f;

    // Whenever the panel is shown: the cheer (the object's audio source, while the sound switch
    // is on), the confetti and the "Cheers" animation from its
    // start.
    void OnEnable() override;
    void StopParticle();
    void HideCheerPanel();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CheersEffect"; }
};
