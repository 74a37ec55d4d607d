/*
 * Receives named events from animation clips and passes each one on to whoever acts on it: the
 * level transition, the parent object, the scene controller, the sound manager, or a component on
 * the animated object. Messages() ties the event names to the handlers, and the handlers share
 * ToParent, PlaySound and StopSound. The component keeps no state of its own: a handler looks up
 * its target at the moment the event arrives, and a target that isn't found turns the event into a
 * no-op. Sounds that run for a while take a pair of events, one to start and one to stop the same
 * slot.
 */
#include "babysitter/animation_events.h"

#include "babysitter/items/item_messages.h"
#include "babysitter/items/right_menu_item.h"
#include "babysitter/level_transition.h"
#include "babysitter/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

void AnimationEvents::AnimEventHideSceneAnimStarted() {
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->AnimEventHideSceneAnimStarted();
    }
}

void AnimationEvents::AnimEventShowSceneAnimFinished() {
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->AnimEventShowSceneAnimFinished();
    }
}

// An object at the root of the scene has no parent, and the message is then dropped whatever
// `optional` says. The flag only matters once a parent exists: it decides whether that parent must
// have a handler for the message.
void AnimationEvents::ToParent(const std::string& message, bool optional) {
    if (engine::Transform* parent = transform().parent()) {
        parent->gameObject().SendMessage(message, {},
                                         optional ? engine::SendMessageOptions::DontRequireReceiver
                                                  : engine::SendMessageOptions::RequireReceiver);
    }
}

void AnimationEvents::PlaySound(const std::string& slot) {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound(slot);
    }
}

void AnimationEvents::StopSound(const std::string& slot) {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Stop_Sound(slot);
    }
}

void AnimationEvents::ShampooBottleDrop() {
    PlaySound("CreamTube");
    ToParent("ShampooBottleDrop");
}
void AnimationEvents::ShampooBottleMoveBack() {
    ToParent("ShampooBottleMoveBack");
}
void AnimationEvents::BathTubgPlugMoveBack() {
    PlaySound("BathtubPlug");
    ToParent("BathTubgPlugMoveBack");
}
// Sent as optional, unlike the other parent messages here, so this clip can also run under a
// parent that has no handler for it.
void AnimationEvents::CleaningAnimationFinished() {
    ToParent("CleaningAnimationFinished", true);
}
void AnimationEvents::StartParticles() {
    if (auto* particles = gameObject().GetComponentInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}
void AnimationEvents::MosquitoAnimEnd() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        // The integer Range leaves out its upper bound, so this picks 1 to 6; moveAnimNo is never
        // set to 0 or 7 here.
        animator->SetInteger("moveAnimNo", engine().random().Range(1, 7));
    }
}
void AnimationEvents::AnimSmackEnd() {
    ToParent("AnimSmackEnd");
}
void AnimationEvents::AnimCerealChangeSprite1() {
    SendToController(engine(), "ChangeSpriteCereal", 1, true);
}
void AnimationEvents::AnimCerealChangeSprite2() {
    SendToController(engine(), "ChangeSpriteCereal", 2, true);
}
void AnimationEvents::AnimFruitsBowlChangeSprite() {
    SendToController(engine(), "ChangeSpriteFruitsBowl", {}, true);
}
// Starts a slot that AnimLiquidStop ends, so a clip needs both events and both handlers must keep
// the same slot name. The cereal pair works the same way.
void AnimationEvents::AnimLiquidIn() {
    PlaySound("Liquid");
}
void AnimationEvents::AnimLiquidStop() {
    StopSound("Liquid");
}
void AnimationEvents::AnimCerealIn() {
    PlaySound("Cereal");
}
void AnimationEvents::AnimCerealStop() {
    StopSound("Cereal");
}
void AnimationEvents::AnimBlenderOn() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound("Blender");
        // AnimBlenderOff normally ends this sound, but leaving the scene in mid-clip means that
        // event never comes. Registering the slot for stopping on exit covers that case.
        sounds->AddStopOnExit("Blender");
    }
}
void AnimationEvents::AnimBlenderOff() {
    StopSound("Blender");
}
void AnimationEvents::AnimTissueCleanEnd() {
    // Compares only the start of the name, so every scene whose name begins with this text skips
    // the tissue step.
    if (engine().scenes().ActiveSceneName().starts_with("BabySitterMinigame 5")) {
        return;
    }
    // The box is found by its full path in the scene, so renaming or moving any object along that
    // path makes this step do nothing.
    if (engine::GameObject* box = engine().Find("RightMenu/ButtonsHolder/TissueBox")) {
        if (auto* tissue = box->GetComponent<RightMenuItem>()) {
            tissue->HideTissue();
        }
    }
}

const engine::MessageTable& AnimationEvents::Messages() const {
    // Built once, on the first call, and then shared by all instances; the lambda is there so that
    // a static can be filled with several statements. The strings are what clips refer to, so
    // renaming a method is harmless while changing its string cuts off the clips that use it.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("AnimEventHideSceneAnimStarted", &AnimationEvents::AnimEventHideSceneAnimStarted);
        t.On("AnimEventShowSceneAnimFinished", &AnimationEvents::AnimEventShowSceneAnimFinished);
        t.On("ShampooBottleDrop", &AnimationEvents::ShampooBottleDrop);
        t.On("ShampooBottleMoveBack", &AnimationEvents::ShampooBottleMoveBack);
        t.On("BathTubgPlugMoveBack", &AnimationEvents::BathTubgPlugMoveBack);
        t.On("CleaningAnimationFinished", &AnimationEvents::CleaningAnimationFinished);
        t.On("StartParticles", &AnimationEvents::StartParticles);
        t.On("MosquitoAnimEnd", &AnimationEvents::MosquitoAnimEnd);
        t.On("AnimSmackEnd", &AnimationEvents::AnimSmackEnd);
        t.On("AnimCerealChangeSprite1", &AnimationEvents::AnimCerealChangeSprite1);
        t.On("AnimCerealChangeSprite2", &AnimationEvents::AnimCerealChangeSprite2);
        t.On("AnimFruitsBowlChangeSprite", &AnimationEvents::AnimFruitsBowlChangeSprite);
        t.On("AnimLiquidIn", &AnimationEvents::AnimLiquidIn);
        t.On("AnimLiquidStop", &AnimationEvents::AnimLiquidStop);
        t.On("AnimCerealIn", &AnimationEvents::AnimCerealIn);
        t.On("AnimCerealStop", &AnimationEvents::AnimCerealStop);
        t.On("AnimBlenderOn", &AnimationEvents::AnimBlenderOn);
        t.On("AnimBlenderOff", &AnimationEvents::AnimBlenderOff);
        t.On("AnimTissueCleanEnd", &AnimationEvents::AnimTissueCleanEnd);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
