/*
 * Steps through a scene-set list of animation triggers, one per call, and also lets other code
 * fire a trigger directly or by message.
 */
#include "garden/tutorial_script.h"

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace CleaningGarden {

void TutorialScript::Awake() {
    // An animation already set in the scene is kept; the object's own one is just the fallback.
    if (animator.Get() == nullptr) {
        animator = gameObject().GetComponent<engine::Animator>();
    }
}

void TutorialScript::PlayAnimation(LevelType levelType) {
    engine::Log::Write("PLAY TUT ANIMATION");
    const std::vector<std::string>* triggers = nullptr;
    if (levelType == LevelType::CleaningGarden) {
        triggers = &animationTriggersCleaningGarden;
    } else if (levelType == LevelType::GardeningFlowers) {
        triggers = &animationTriggersGardeningFlowers;
    }
    // One index serves both lists, so steps played for one kind also advance the other. Past the
    // end, or for another level kind, the call leaves the index as it is.
    if (triggers == nullptr || currentTriggerIndex >= static_cast<int>(triggers->size())) {
        return;
    }
    PlayAnimation((*triggers)[static_cast<std::size_t>(currentTriggerIndex)]);
    ++currentTriggerIndex;
}

void TutorialScript::PlayAnimation(const std::string& trigger) {
    if (engine::Animator* target = animator.Get()) {
        target->SetTrigger(trigger);
    }
}

void TutorialScript::StopAnimation() {
    PlayAnimation(std::string("none"));
}

const engine::MessageTable& TutorialScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // PlayAnimation has two overloads, so the message is bound to PlayTrigger, whose single
        // signature makes its address unambiguous.
        t.On("PlayAnimation", &TutorialScript::PlayTrigger);
        t.On("StopAnimation", &TutorialScript::StopAnimation);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
