/*
 * Runs the steps of the diaper change. Items on the baby and in the menus report by message to
 * DirtyClothesInBasket and NextPhase, which act only when the count of finished steps matches the
 * message. The new count then reaches StepCounted, which brings in the side menu or starts the
 * cream. Two routines fade the dabs held in CremeSpots: ShowCreamSpots fills that list, and
 * HideCreamSpots relies on it.
 */
#include "babysitter/diaper/minigame4.h"

#include <algorithm>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

// Each value is the number of steps already done when that step's turn comes: 0 is the dirty
// diaper, so rubbing comes up at 4.
constexpr int kCleanDiaperStep = 1;
constexpr int kTissueStep = 2;
constexpr int kCreamStep = 3;
constexpr int kRubStep = 4;
constexpr float kCreamRate = 2.0f;      // transparency per second
constexpr float kSmileAfterEnd = 3.0f;  // Next shows 1 s after the end, the smile 2 s later

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (animator) {
        animator->Play(state, -1, 0.0f);
    }
}

}  // namespace

void Minigame4::Start() {
    Play(animBasket, "ShowRightMenu");
    MinigameController::Start();
}

void Minigame4::SetStartMood() {
    if (!babyC) {
        return;
    }
    // The dirty diaper, the drip and the rash are items of their own on the baby.
    for (const char* layer : {"BabyDiaper", "Poop", "CleanNose", "RedSpots1", "RedSpots2"}) {
        if (engine::Transform* part = babyC->transform().Find(layer)) {
            part->gameObject().SetActive(false);
        }
    }
    babyC->BabyCryingIdle();
}

void Minigame4::SetCompletedMood() {
    StartRoutine(SmileLater());
}

engine::Routine Minigame4::SmileLater() {
    co_await engine::Wait(kSmileAfterEnd);
    // Tested after the wait, so what counts is whether the baby is there three seconds on.
    if (babyC) {
        babyC->BabyIdle();
        babyC->BabySmile();
    }
}

// Counts only as the first step: a repeated message finds the count above 0 and changes nothing,
// so the menu isn't filled twice.
void Minigame4::DirtyClothesInBasket(int /*itemNo*/) {
    if (CompletedActionNo(engine()) != 0) {
        return;
    }
    CountStep();
    selectedMenu = 1;
    if (topMenu) {
        topMenu->SetMenuItems(selectedMenu);
        // The drop distance goes onto the buttons after SetMenuItems has set up the menu and
        // before it is shown.
        for (const auto& button : topMenu->itemButtons) {
            if (auto* item = button ? button->GetComponent<TopMenuItem>() : nullptr) {
                item->DisposeItemDistance = menuDropDistance;
            }
        }
        topMenu->ShowTopMenu();
    }
    Play(animBasket, "HideRightMenu");
    ShowTut();
}

// `done` already includes the step just finished: 2 means the clean diaper is on, 4 that the tube
// was tapped.
void Minigame4::StepCounted(int done) {
    if (done == kTissueStep) {
        Play(animRightMenu, "ShowRightMenu");
    } else if (done == kRubStep) {
        StartRoutine(ShowCreamSpots());
    }
}

// Text and count must both match, so "Cream" arriving at step 2 is ignored and no step can be
// skipped or counted twice.
void Minigame4::NextPhase(const std::string& text) {
    const int step = CompletedActionNo(engine());
    if (text == "TissueClean" && step == kTissueStep) {
        if (imgCream) {
            if (auto* tube = imgCream->gameObject().GetComponent<ItemAction>()) {
                // The scene builds the tube with bEnabled off; this is where it becomes usable.
                tube->SetEnabled(true);
                tube->bEnabled = true;
            }
        }
        CompletedAction();
    } else if (text == "Cream" && step == kCreamStep) {
        if (imgCream && spriteCream) {
            imgCream->sprite = spriteCream;
        }
        CompletedAction();
    } else if (text == "RubCream" && step == kRubStep) {
        if (RubCream) {
            // The area is shut off before the fade starts, so further rubbing can't report the
            // phase again.
            RubCream->bEnabled = false;
            RubCream->gameObject().SetActive(false);
        }
        StartRoutine(HideCreamSpots());
        CompletedAction();
        if (babyC) {
            babyC->BabyWaitToBrushTeeth();
        }
    }
}

// The count doubles as the index into the tutorial's start and end points, so those must be listed
// in step order. Nothing is shown at 0 or once all six steps are done.
void Minigame4::ShowTut() {
    const int done = CompletedActionNo(engine());
    if (done < kCleanDiaperStep || done >= kSteps) {
        return;
    }
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->ShowTutorial(done);
    }
}

// Expects holder, then rash spot, then cream dab as the spot's first child; spots without a child
// are skipped. A filled list is kept, so the search isn't repeated.
void Minigame4::CollectCreamSpots() {
    if (!CremeSpots.empty()) {
        return;
    }
    for (const auto& holder : {SpotsHolderHead, SpotsHolderBody}) {
        if (!holder) {
            continue;
        }
        for (int i = 0; i < holder->transform().childCount(); ++i) {
            engine::Transform& spot = *holder->transform().GetChild(i);
            if (spot.childCount() == 0) {
                continue;
            }
            if (auto* cream = spot.GetChild(0)->gameObject().GetComponent<engine::Image>()) {
                CremeSpots.emplace_back(*cream);
            }
        }
    }
}

void Minigame4::SetCreamAlpha(float alpha) {
    for (const auto& cream : CremeSpots) {
        if (cream) {
            cream->color = cream->color.WithAlpha(alpha);
        }
    }
}

engine::Routine Minigame4::ShowCreamSpots() {
    co_await engine::FixedStep();
    CollectCreamSpots();
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        // At 2 per second the fade takes half a second; with a fixed step of 0.02 s it adds 0.04
        // each time. The cap makes the last step land on exactly 1, which ends the loop.
        alpha = std::min(1.0f, alpha + kCreamRate * engine().time().fixedDeltaTime);
        SetCreamAlpha(alpha);
        co_await engine::FixedStep();
    }
    for (const auto& cream : CremeSpots) {
        if (engine::Transform* spot = cream ? cream->transform().parent() : nullptr) {
            // Only the rash's image is switched off: the dab is a child of the spot, and
            // deactivating the spot would hide the cream too.
            if (auto* rash = spot->gameObject().GetComponent<engine::Image>()) {
                rash->SetEnabled(false);
            }
        }
    }
    // Enabled last, because HideCreamSpots starts from full cream and mustn't run against this
    // fade.
    if (RubCream) {
        RubCream->gameObject().SetActive(true);
        RubCream->bEnabled = true;
    }
}

engine::Routine Minigame4::HideCreamSpots() {
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        alpha = std::max(0.0f, alpha - kCreamRate * engine().time().fixedDeltaTime);
        SetCreamAlpha(alpha);
        co_await engine::FixedStep();
    }
    for (const auto& cream : CremeSpots) {
        if (engine::Transform* spot = cream ? cream->transform().parent() : nullptr) {
            // Now the whole spot can go, since its dab is fully transparent.
            spot->gameObject().SetActive(false);
        }
    }
}

const engine::MessageTable& Minigame4::Messages() const {
    // Built once, on the first call, and shared by all instances. The strings are the names
    // senders use, so renaming one here cuts off its sender.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CompletedAction", &MinigameController::CompletedAction);
        t.On("ButtonHomeClicked", &MinigameController::ButtonHomeClicked);
        t.On("ButtonNextClicked", &MinigameController::ButtonNextClicked);
        t.On("DirtyClothesInBasket", &Minigame4::DirtyClothesInBasket);
        t.On("NextPhase", &Minigame4::NextPhase);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
