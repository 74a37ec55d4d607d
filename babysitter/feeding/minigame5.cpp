/*
 * Runs the spoon and tissue steps that end a feeding minigame. A derived class brings the food
 * into the dish, calls ShowSpoon, and offers its message texts to FeedingPhase, which returns true
 * for the two it takes itself. FeedBaby and CleanBaby raise the phase and count the action, and
 * the count must come before ShowStepHint, which picks the hint from it. The routines test their
 * references again after waiting, because an object can be destroyed in between.
 */
#include "babysitter/feeding/minigame5.h"

#include <algorithm>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/feeding/spoon.h"
#include "babysitter/items/drag_item.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace BabySitter {

namespace {

constexpr float kSpoonShowSeconds = 0.8f;
constexpr float kSpoonHideSeconds = 1.0f;
constexpr float kTissueRate = 2.0f;  // transparency per second
constexpr float kFoodStartScale = 0.8f;

}  // namespace

void Minigame5::SetStartMood() {
    if (babyC) {
        babyC->BabyIdle();
    }
}

void Minigame5::ShowStepHint() {
    const int done = CompletedActionNo(engine());
    // Hints exist only between the first and the last step: with stepCount 5, counts 1 to 4 show a
    // hint, while 0 and 5 show none.
    if (done < 1 || done >= stepCount) {
        return;
    }
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->ShowTutorial(done);
    }
}

void Minigame5::PlayShowItem(float delay) {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        if (delay > 0.0f) {
            sounds->Play_Sound("ShowItem", delay);
        } else {
            sounds->Play_Sound("ShowItem");
        }
    }
}

Spoon* Minigame5::TheSpoon() {
    return animSpoon ? animSpoon->gameObject().GetComponent<Spoon>() : nullptr;
}

engine::Routine Minigame5::SlideFoodUp(engine::Ref<engine::GameObject> food) {
    if (!food) {
        co_return;
    }
    food->SetActive(true);
    const engine::Vec2 from = food->transform().position();
    // Without an end position the food stays where it is and only grows.
    const engine::Vec2 to = DishFoodEndPos ? DishFoodEndPos->transform().position() : from;
    float t = 0.0f;
    while (t < 1.0f) {
        // The clamp makes the last pass use exactly 1, so the food ends on the target at full
        // scale whatever the step length. Halfway, at t = 0.5, the scale is 0.9.
        t = std::min(1.0f, t + engine().time().fixedDeltaTime);
        if (!food) {
            co_return;
        }
        food->transform().SetPosition(from + (to - from) * t);
        const float scale = kFoodStartScale + (1.0f - kFoodStartScale) * t;
        food->transform().SetLocalScale({scale, scale});
        co_await engine::FixedStep();
    }
}

engine::Routine Minigame5::ShowSpoon(bool stir) {
    if (!animSpoon) {
        co_return;
    }
    animSpoon->gameObject().SetActive(true);
    animSpoon->SetEnabled(true);
    animSpoon->Play("showSpoon", -1, 0.0f);
    PlayShowItem();
    if (Spoon* spoon = TheSpoon()) {
        // Stirring from the first touch, so no spoonful is taken before the food is mixed.
        spoon->bMixingFood = stir;
        spoon->SetEnabled(true);
    }
    co_await engine::Wait(kSpoonShowSeconds);
    // The animator stays off while the spoon is in use; FeedBaby has to enable it again before it
    // can play the hide clip.
    if (animSpoon) {
        animSpoon->SetEnabled(false);
    }
    ShowStepHint();
}

bool Minigame5::FeedingPhase(const std::string& text) {
    if (text == "FeedBaby") {
        FeedBaby();
        return true;
    }
    if (text == "CleanBaby") {
        CleanBaby();
        return true;
    }
    return false;
}

void Minigame5::FeedBaby() {
    if (babyC) {
        babyC->BabyIdle();
    }
    ++phase;
    CompletedAction();
    if (animSpoon) {
        animSpoon->SetEnabled(true);
        animSpoon->Play("hideSpoon", -1, 0.0f);
        // Destroying is put off by a second so that the hide clip can be seen. After that
        // animSpoon is empty and TheSpoon returns null.
        engine().Destroy(&animSpoon->gameObject(), kSpoonHideSeconds);
    }
    // Started without waiting, so the tissue becomes the one draggable item while it is still
    // fading in, which takes about half a second.
    StartRoutine(FadeTissue(true));
    DragItem::OneItemEnabledNo(engine()) = kTissueItemNo;
    ShowStepHint();
}

void Minigame5::CleanBaby() {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
    ++phase;
    CompletedAction();
    StartRoutine(FadeTissue(false));
}

engine::Routine Minigame5::FadeTissue(bool in) {
    if (!cgTissue) {
        co_return;
    }
    if (in) {
        cgTissue->alpha = 0.0f;
        cgTissue->gameObject().SetActive(true);
        while (cgTissue && cgTissue->alpha < 0.99f) {
            cgTissue->alpha += kTissueRate * engine().time().fixedDeltaTime;
            co_await engine::FixedStep();
        }
        // The loop can stop just under or over full opacity, so the exact value is set here.
        if (cgTissue) {
            cgTissue->alpha = 1.0f;
        }
        co_return;
    }
    // Stopping at 0.05 leaves a remainder too faint to notice; the object is then switched off.
    while (cgTissue && cgTissue->alpha > 0.05f) {
        cgTissue->alpha -= kTissueRate * engine().time().fixedDeltaTime;
        co_await engine::FixedStep();
    }
    if (cgTissue) {
        cgTissue->gameObject().SetActive(false);
    }
}

}  // namespace BabySitter
