// Aquarium::SpongeAndShower: the sponge (phase 4, "SpongeHolder") and the shower (phase 5,
// "ShowerHolder"), told apart by the object's name.
//
// Each physics step over a stain ("Stain" tag; its first child is the foam picture) the sponge
// adds `showerIntensity` to the foam's alpha until it is above 0.9: the stain is foamed, stops
// taking touches and is counted. The shower takes `showerIntensity` off the stain and its foam
// until the foam is at 0.4 or less: both vanish and it is counted. The last stain of a pass
// ends the phase (the sponge makes every stain touchable again for the shower first).
#pragma once

#include <string>

#include "aquarium/cleaning_item.h"
#include "platform/core/game_object.h"

namespace Aquarium {

class SpongeAndShower : public CleaningItem {
  public:
    float showerIntensity = 0.06f;
    engine::Ref<engine::GameObject> showerParticles;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void SetNextScreen();

    bool IsShower() const { return gameObject().name() == "ShowerHolder"; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.SpongeAndShower"; }

  protected:
    void OnHoldStart() override;
    void OnHoldEnd() override;

  private:
    void Soap(engine::GameObject& stain, float amount);
    void Rinse(engine::GameObject& stain);
    void StainDone();
    static bool StillToDo(engine::GameObject& stain);
    void StopToolSound();
    bool done_ = false;
};

}  // namespace Aquarium
