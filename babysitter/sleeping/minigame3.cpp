/*
 * Turns named messages into the five steps of the sleeping game. The message table routes a text
 * to NextPhase or UndoPhase, FlagOf finds the preparation flag it belongs to, and phase follows
 * the number of flags set. Reaching kPrepared opens the cradle's swing counting, and a Cradle
 * message then takes the last step. Both phase methods do nothing once the game is completed.
 */
#include "babysitter/sleeping/minigame3.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

void Minigame3::Start() {
    if (topMenu) {
        topMenu->ShowTopMenu();
    }
    MinigameController::Start();
}

void Minigame3::SetStartMood() {
    if (babyC) {
        babyC->BabyCryingIdle();
    }
}

void Minigame3::SetCompletedMood() {
    if (babyC) {
        babyC->BabySleeping();
    }
    if (psSleeping) {
        psSleeping->SetActive(true);
    }
}

// The pointer lets NextPhase and UndoPhase share one lookup. Null covers Cradle and unknown texts,
// so neither of those can move the preparation count.
bool* Minigame3::FlagOf(const std::string& text) {
    if (text == "GiveToy") {
        return &bToy;
    }
    if (text == "GivePacifier") {
        return &bPacifier;
    }
    if (text == "Blanket") {
        return &bBlanket;
    }
    if (text == "LampHandle") {
        return &bLamp;
    }
    return nullptr;
}

void Minigame3::NextPhase(const std::string& text) {
    if (completed()) {
        return;
    }
    // A repeated text finds its flag already true and changes nothing here; it cannot slip into
    // the Cradle branch, which needs a different text.
    if (bool* flag = FlagOf(text); flag != nullptr && !*flag) {
        *flag = true;
        ++phase;
        if (text == "GivePacifier" && babyC) {
            babyC->BabyIdle();
        }
        CompletedAction();
    } else if (text == "Cradle" && phase == kPrepared) {
        phase = kPrepared + 1;
        CompletedAction();
    }
    CountSwingsWhenReady();
}

void Minigame3::UndoPhase(const std::string& text) {
    if (completed()) {
        return;
    }
    if (bool* flag = FlagOf(text); flag != nullptr && *flag) {
        *flag = false;
        --phase;
        CountStep(-1);  // one step back, quietly
    }
    CountSwingsWhenReady();
    ShowTut();
}

// Phase 3 keeps the counting off, 4 turns it on, and 5, after the last step, turns it off again.
void Minigame3::CountSwingsWhenReady() {
    if (Cradle) {
        Cradle->bCradleCountEnabled = phase == kPrepared;
    }
}

void Minigame3::BabySleep(int state) {
    if (!babyC) {
        return;
    }
    if (state == 1) {
        babyC->BabySleepy();
    } else if (state == 2) {
        babyC->BabySleepy2();
    }
}

void Minigame3::ShowTut() {
    Tutorial* hints = Tutorial::Instance(engine());
    if (hints == nullptr || completed()) {
        return;
    }
    // The first missing preparation in this fixed order decides the hint: with toy and blanket in
    // place but no pacifier it is 1. The numbers must match the order in which the scene fills the
    // tutorial's positions.
    const int hint = !bToy ? 0 : !bPacifier ? 1 : !bBlanket ? 2 : !bLamp ? 3 : 4;
    hints->ShowTutorial(hint);
}

void Minigame3::StopSleepingEffect() {
    if (!psSleeping) {
        return;
    }
    // The floating sleep marks stop where they are while the curtain closes.
    if (auto* marks = psSleeping->GetComponent<engine::Animator>()) {
        marks->SetEnabled(false);
    }
}

void Minigame3::ButtonHomeClicked() {
    StopSleepingEffect();
    MinigameController::ButtonHomeClicked();
}

void Minigame3::ButtonNextClicked() {
    StopSleepingEffect();
    MinigameController::ButtonNextClicked();
}

const engine::MessageTable& Minigame3::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CompletedAction", &MinigameController::CompletedAction);
        t.On("ButtonHomeClicked", &Minigame3::ButtonHomeClicked);
        t.On("ButtonNextClicked", &Minigame3::ButtonNextClicked);
        t.On("NextPhase", &Minigame3::NextPhase);
        t.On("UndoPhase", &Minigame3::UndoPhase);
        t.On("BabySleep", &Minigame3::BabySleep);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
