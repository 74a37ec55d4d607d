// BabySitter::AnimationEvents: what the animation clips of the baby game's scene objects ask for:
// the curtain's events go to the level transition, the bath's and the swatter's to the animated
// object's parent, the feeding clips' to the scene controller (optional receivers), and the
// pouring, blending and bottle sounds to the sound manager. Anything missing is skipped.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace BabySitter {

class AnimationEvents : public engine::Component {
  public:
    void AnimEventHideSceneAnimStarted();
    void AnimEventShowSceneAnimFinished();
    void ShampooBottleDrop();
    void ShampooBottleMoveBack();
    void BathTubgPlugMoveBack();
    void CleaningAnimationFinished();
    void StartParticles();
    void MosquitoAnimEnd();
    void AnimSmackEnd();
    void AnimCerealChangeSprite1();
    void AnimCerealChangeSprite2();
    void AnimFruitsBowlChangeSprite();
    void AnimLiquidIn();
    void AnimLiquidStop();
    void AnimCerealIn();
    void AnimCerealStop();
    void AnimBlenderOn();
    void AnimBlenderOff();
    void AnimTissueCleanEnd();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.AnimationEvents"; }

  private:
    void ToParent(const std::string& message, bool optional = false);
    void PlaySound(const std::string& slot);
    void StopSound(const std::string& slot);
};

}  // namespace BabySitter
