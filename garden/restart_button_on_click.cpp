/*
 * Runs the restart button's steps in one OnClick call, reached by name through the table that
 * Messages builds once. The sound manager, animator and game manager are looked up at each click
 * and null-checked, so an absent one costs only its own step.
 */
#include "garden/restart_button_on_click.h"

#include "garden/game_manager.h"
#include "garden/sound_manager.h"
#include "kit/ad_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"

namespace CleaningGarden {

void RestartButtonOnClick::OnClick() {
    engine::Engine& e = engine();
    RequestInterstitialAd(e);
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->Play_ButtonClick();
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("Pressed");
    }
    if (GameManager* manager = GameManager::instance(e)) {
        manager->RestartLevel();
    }
}

const engine::MessageTable& RestartButtonOnClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &RestartButtonOnClick::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
