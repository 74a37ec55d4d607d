// BabySitter::MosquitoMove: a mosquito buzzing around inside the rectangle between "TL" and "BR"
// (found under its grandparent). It flies in from just outside the rectangle in 2 s, then from
// one random point to the next, each leg taking 3.3 to 10 s. At most maxActiveSounds mosquitoes
// of an engine buzz at once; a mosquito without a buzz takes a free one when it picks its next
// point. Swatted ("Smack", only the first counts) it shows its squashed picture, frees its buzz,
// tells the minigame ("NextPhase" "MosquitoHit") and is gone a second later.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class AudioSource;
}

namespace BabySitter {

class MosquitoMove : public engine::Component {
  public:
    // Buzzes playing now in the engine (reset when the minigame starts).
    static int& activeSoundsCount(engine::Engine& engine);

    float speed = 0.5f;
    engine::Ref<engine::GameObject> LimitTopLeft;
    engine::Ref<engine::GameObject> LimitBottomRight;
    engine::Vec2 TargetPos{};
    engine::Vec2 PrevTargetPos{};
    float timePom = 0.0f;
    bool bMove = false;
    bool bUnisten = false;
    engine::Ref<engine::AudioSource> mosquitoSound;
    bool bSoundActive = false;
    int maxActiveSounds = 4;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Smack();
    void SetTargetPos();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.MosquitoMove"; }

  private:
    engine::Routine FlyIn();
    engine::Routine PickTarget();
    void TakeBuzz();
    void FreeBuzz();
    engine::Vec2 RandomPoint();
};

}  // namespace BabySitter
