/*
 * Opens and closes a packet panel when the seed bag is clicked. A click and the named message
 * "Toggle" both end in Toggle, which picks the sibling panel from the manager's current plant type
 * and flips its active flag. While the tutorial is not passed, it also plays the tutorial trigger
 * "none".
 */
#include "garden/growing/seed_button_toggle.h"

#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/sound_manager.h"
#include "garden/tutorial_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace CleaningGarden {

void SeedButtonToggle::OnPointerClick(engine::PointerEvent& /*event*/) {
    Toggle();
}

void SeedButtonToggle::Toggle() {
    engine::Engine& e = engine();
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->Play_ButtonClick();
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("Pressed");
    }
    const GameManager* manager = GameManager::instance(e);
    const bool vegetables = manager != nullptr && manager->typeOfPlants == TypeOfPlants::Vegetables;
    engine::Transform* parent = transform().parent();
    // Without a manager the flower panel is chosen, as in ChangeLotImage::GrowthImages. If the
    // parent or panel is missing, the sound, the press animation and the tutorial step still run.
    engine::Transform* panel =
        parent != nullptr ? parent->Find(vegetables ? "SeedsVegetables" : "SeedsFlowers") : nullptr;
    if (panel != nullptr) {
        panel->gameObject().SetActive(!panel->gameObject().activeSelf());
    }
    if (GlobalVariables::Of(e).GFTutorialPassed) {
        return;
    }
    if (engine::GameObject* tutorial = e.Find("GardeningFlowers/AnimationHolder/Body/Tutorial")) {
        if (auto* script = tutorial->GetComponent<TutorialScript>()) {
            script->PlayAnimation(std::string("none"));
        }
    }
}

const engine::MessageTable& SeedButtonToggle::Messages() const {
    // Built on the first call and then shared by all instances.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Toggle", &SeedButtonToggle::Toggle);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
