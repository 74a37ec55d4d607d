/*
 * Drives the blender meal as a chain of timed routines started by message texts. NextPhase starts
 * WaitNextPhase, which lets the shared feeding steps take the text first and otherwise awaits the
 * routine for fruit, button or pouring. Those routines raise phase, count the action, and wait for
 * the animations before the next control is enabled and its hint shown. The blender's animator is
 * switched off after blending and on again when the blender leaves.
 */
#include "babysitter/feeding/minigame5a.h"

#include "babysitter/items/drag_item.h"
#include "babysitter/items/item_action.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr float kDressDelay = 0.1f;
constexpr float kCurtainDelay = 1.1f;  // the frame opens the curtain 1 s after dressing
constexpr float kButtonDelay = 1.0f;
constexpr float kBlendSeconds = 4.0f;
constexpr float kBlenderAway = 1.5f;
constexpr float kBlenderGone = 2.0f;
constexpr float kSpoonDelay = 0.9f;

}  // namespace

void Minigame5A::Start() {
    // The setting belongs to the engine, not to this object, and FeedBaby leaves it at the
    // tissue's number, so it has to be reset before a new round.
    DragItem::OneItemEnabledNo(engine()) = -1;
    fruitCount = 0;
    phase = 0;
    MinigameController::Start();
    StartRoutine(ShowBlender());
}

engine::Routine Minigame5A::ShowBlender() {
    co_await engine::Wait(kDressDelay);
    PlayShowItem();
    SetBlenderButton(false);
    // Only the remainder is waited for: 1.1 - 0.1 = 1.0 s, which puts the blender's entrance 1.1 s
    // after the start.
    co_await engine::Wait(kCurtainDelay - kDressDelay);
    if (animBlender) {
        animBlender->Play("showBlender", -1, 0.0f);
    }
}

void Minigame5A::SetBlenderButton(bool enabled) {
    if (BlenderButton) {
        BlenderButton->bEnabled = enabled;
    }
}

void Minigame5A::NextPhase(const std::string& text) {
    StartRoutine(WaitNextPhase(text));
}

// The text is taken by value because the routine can outlive the string passed to NextPhase.
engine::Routine Minigame5A::WaitNextPhase(std::string text) {
    if (FeedingPhase(text)) {
        co_return;
    }
    if (text == "FruitBlender") {
        co_await FruitIn();
    } else if (text == "BlenderButton" && phase == 1) {
        co_await Blend();
    } else if (text == "PourMash") {
        co_await PourMash();
    }
}

engine::Routine Minigame5A::FruitIn() {
    ++fruitCount;
    // Fruits one and two only stop the hint. The third goes on, and a higher count would leave
    // here again, so this step is counted once.
    if (fruitCount != kFruits) {
        if (Tutorial* hints = Tutorial::Instance(engine())) {
            hints->StopTutorial();
        }
        co_return;
    }
    ++phase;
    CompletedAction();
    co_await engine::Wait(kButtonDelay);
    SetBlenderButton(true);
    ShowStepHint();
}

engine::Routine Minigame5A::Blend() {
    // Phase stays 1 during the four seconds of blending, so the phase test alone would accept a
    // second press; the disabled button prevents it.
    SetBlenderButton(false);
    if (animBlender) {
        animBlender->Play("BlenderOn", -1, 0.0f);
    }
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
    co_await engine::Wait(kBlendSeconds);
    ++phase;
    CompletedAction();
    PlayShowItem();
    if (animDish) {
        animDish->gameObject().SetActive(true);
        animDish->Play("showDish", -1, 0.0f);
    }
    if (BlenderTopPart) {
        BlenderTopPart->SetEnabled(true);
    }
    // The jug is lifted off the blender from now on; the blender must not pose it any more.
    if (animBlender) {
        animBlender->SetEnabled(false);
    }
    ShowStepHint();
}

engine::Routine Minigame5A::PourMash() {
    co_await SlideFoodUp(DishFood);
    ++phase;
    CompletedAction();
    co_await engine::Wait(kBlenderAway);
    if (BlenderTopPart) {
        BlenderTopPart->gameObject().SetActive(false);
    }
    for (const auto& chop : FruitChops) {
        if (chop) {
            chop->gameObject().SetActive(false);
        }
    }
    if (animBlender) {
        // Blend switched the animator off, and it must run again for the hide clip. The object
        // lives two seconds longer, so the spoon, due after 0.9 s, appears while the blender is
        // still leaving.
        animBlender->SetEnabled(true);
        animBlender->Play("hideBlender", -1, 0.0f);
        engine().Destroy(&animBlender->gameObject(), kBlenderGone);
    }
    PlayShowItem();
    co_await engine::Wait(kSpoonDelay);
    co_await ShowSpoon(false);
}

void Minigame5A::ShowChoppedFruitBlender(int fruitNo) {
    // The slot comes from the running count, so FruitIn must have counted the fruit first. If
    // fruit number 3 is dropped in second, slot 1 gets the sprite at index 2. With nothing counted
    // yet the slot is -1 and the call is ignored.
    const int slot = fruitCount - 1;
    if (slot < 0 || slot >= kFruits || fruitNo < 1 || fruitNo > kFruits) {
        return;
    }
    const auto& chop = FruitChops[static_cast<std::size_t>(slot)];
    if (!chop) {
        return;
    }
    chop->sprite = SpriteFruitChops[static_cast<std::size_t>(fruitNo - 1)];
    chop->gameObject().SetActive(true);
}

const engine::MessageTable& Minigame5A::Messages() const {
    // Built on the first call and shared by all instances. The names are the strings by which
    // other objects reach these methods.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CompletedAction", &MinigameController::CompletedAction);
        t.On("ButtonHomeClicked", &MinigameController::ButtonHomeClicked);
        t.On("ButtonNextClicked", &MinigameController::ButtonNextClicked);
        t.On("NextPhase", &Minigame5A::NextPhase);
        t.On("ShowChoppedFruitBlender", &Minigame5A::ShowChoppedFruitBlender);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
