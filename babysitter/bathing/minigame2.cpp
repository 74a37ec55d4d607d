/*
 * Runs the bath as coroutines that move one phase number forward. A message starts WaitNextPhase,
 * which compares text and phase, does the step itself or hands it to FillTub, Rinse or Drain, and
 * waits between changes so that animations can play. The routines also set the class-wide number
 * of the tool that may be picked up and the draining flag the toys read; both live per engine,
 * outside this object.
 */
#include "babysitter/bathing/minigame2.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/bathing/bubbles_list_holder.h"
#include "babysitter/bathing/cleaning_tool.h"
#include "babysitter/bathing/float_in_water.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

// OneToolEnabledNo values: 0 locks every tool (their numbers start at 1).
constexpr int kNoTool = 0;
// These must match the ToolNo set on the tools. They are not ToolType values: there the towel is 2
// and the plug 3, here the plug is 3 and the towel 4.
constexpr int kSoap = 1;
constexpr int kShampoo = 2;
constexpr int kPlug = 3;
constexpr int kTowel = 4;

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (animator) {
        animator->Play(state, -1, 0.0f);
    }
}

}  // namespace

// A holder that is already set is kept. If none is found on this object either, the reference
// stays empty, and Rinse checks for that.
void Minigame2::Awake() {
    MinigameController::Awake();
    if (!bubblesAnimHolder) {
        if (auto* holder = gameObject().GetComponent<BubblesListHolder>()) {
            bubblesAnimHolder = engine::Ref<BubblesListHolder>(*holder);
        }
    }
}

void Minigame2::Start() {
    phase = 0;
    // The number outlives this object, so a tool left enabled by an earlier round would still be
    // usable without this reset.
    CleaningTool::OneToolEnabledNo(engine()) = kNoTool;
    MinigameController::Start();
}

void Minigame2::SetStartMood() {
    if (babyC) {
        babyC->BabyBath();
    }
}

// Each message gets its own routine, so one can still be waiting when the next arrives; the phase
// number keeps them apart.
void Minigame2::NextPhase(const std::string& text) {
    StartRoutine(WaitNextPhase(text));
}

void Minigame2::Hint(int step) {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->ShowTutorial(step);
    }
}

void Minigame2::StopHint() {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
}

void Minigame2::PlayShower(bool on) {
    SoundManager* sounds = SoundManager::Instance(engine());
    if (sounds == nullptr) {
        return;
    }
    if (on) {
        sounds->Play_Sound("Shower");
    } else {
        sounds->Stop_Sound("Shower");
    }
}

void Minigame2::StartDrops(const engine::Ref<engine::GameObject>& drops) {
    if (!drops) {
        return;
    }
    drops->SetActive(true);
    if (auto* animator = drops->GetComponent<engine::Animator>()) {
        animator->Play("Drip", -1, 0.0f);
    }
}

// The object stays active, because the "Dry" clip still has to fade the drops out.
void Minigame2::StopDrops(const engine::Ref<engine::GameObject>& drops) {
    if (!drops || !drops->activeSelf()) {
        return;
    }
    if (auto* animator = drops->GetComponent<engine::Animator>()) {
        animator->Play("Dry", -1, 0.0f);
    }
}

void Minigame2::HideWaterDropsTowel() {
    StopDrops(psBabyWet2);
    StopDrops(psBabyWet3);
}

// The text is taken by value: the coroutine can outlive the caller's string, and a reference would
// dangle after the first wait.
engine::Routine Minigame2::WaitNextPhase(std::string text) {
    int& tool = CleaningTool::OneToolEnabledNo(engine());
    if (text == "Shampoo") {
        if (shampooHead) {
            shampooHead->gameObject().SetActive(true);
            shampooHead->bEnabled = true;
        }
        Hint(4);
    }
    if (phase == 0 && text == "ShowerTap") {
        // Raised before the wait, so a second tap during the filling matches no branch.
        phase = 1;
        co_await FillTub();
    } else if (phase == 2 && text == "GiveToy") {
        phase = 3;
        CompletedAction();
        // The phase is already 3 here, so soap finished during the smile still counts.
        tool = kSoap;
        if (babyC) {
            babyC->BabySmile();
        }
        co_await engine::Wait(1.5f);
        if (babyC) {
            babyC->BabyBath();
        }
        Hint(2);
    } else if (phase == 3 && text == "Soap") {
        CleaningTool::activeToolNo(engine()) = 0;
        CompletedAction();
        co_await engine::Wait(1.0f);
        tool = kShampoo;
        co_await engine::Wait(0.3f);
        phase = 4;
        if (babyC) {
            babyC->BabyBath();
        }
        Hint(3);
    } else if (phase == 4 && text == "ShampooHead") {
        CompletedAction();
        tool = kNoTool;
        co_await engine::Wait(1.0f);
        phase = 5;
        Hint(5);
    } else if (phase == 5 && text == "ShowerTap") {
        phase = 6;
        co_await Rinse();
    } else if (phase == 7 && text == "ShowerTap") {
        StopHint();
        PlayShower(false);
        Play(animShower, "WashBabyEnd");
        phase = 8;
        CompletedAction();
        co_await engine::Wait(1.0f);
        phase = 9;
        tool = kPlug;
        Hint(7);
    } else if (phase == 9 && text == "BathtubPlug") {
        phase = 10;
        co_await Drain();
    } else if (phase == 11 && text == "Towel") {
        tool = kNoTool;
        StopDrops(psBabyWet1);
        StopDrops(psBabyWet2);
        StopDrops(psBabyWet3);
        CompletedAction();
    }
    co_await engine::EndOfFrame();
}

// The tap sound runs 0.1 + 2.0 + 1.8 = 3.9 s, ending just before the 4 s "FillWater" clip does.
// Phase 2 is set only then, so a toy given earlier is ignored.
engine::Routine Minigame2::FillTub() {
    StopHint();
    phase = 1;
    CleaningTool::OneToolEnabledNo(engine()) = kNoTool;
    Play(animShower, "FillWater");
    if (animBathWater) {
        animBathWater->gameObject().SetActive(true);
    }
    Play(animBathWater, "Rise");
    co_await engine::Wait(0.1f);
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_Sound("Shower");
        sounds->AddStopOnExit("Shower");
    }
    co_await engine::Wait(2.0f);
    CompletedAction();
    co_await engine::Wait(1.8f);
    PlayShower(false);
    phase = 2;
    if (topMenu) {
        topMenu->ShowTopMenu();
    }
    co_await engine::Wait(1.0f);
    Hint(1);
}

engine::Routine Minigame2::Rinse() {
    StopHint();
    PlayShower(true);
    phase = 6;
    Play(animShower, "WashBabyStart");
    StartDrops(psBabyWet1);
    StartDrops(psBabyWet2);
    co_await engine::Wait(1.0f);
    if (bubblesAnimHolder) {
        bubblesAnimHolder->WashBubbles();
    }
    // Set after the bubbles are told to wash away, so the tap can't end the shower during its
    // first second.
    phase = 7;
    Hint(6);
}

// The waits add up to 3 s, which outlasts both the 2.5 s "Empty" clip and the 2 s sinking of the
// toys before the towel is enabled.
engine::Routine Minigame2::Drain() {
    PlayShower(true);
    if (topMenu) {
        topMenu->HideTopMenu();
    }
    CleaningTool::OneToolEnabledNo(engine()) = kNoTool;
    phase = 10;
    Play(animBathWater, "Empty");
    StartDrops(psBabyWet3);
    // FloatInWater::Update reads this flag and lowers it again once a toy has sunk.
    FloatInWater::bEmptyWater(engine()) = true;
    co_await engine::Wait(1.0f);
    CompletedAction();
    co_await engine::Wait(2.0f);
    PlayShower(false);
    phase = 11;
    CleaningTool::OneToolEnabledNo(engine()) = kTowel;
    Hint(8);
}

// The table is static, so it is built on the first call and shared by all instances.
const engine::MessageTable& Minigame2::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CompletedAction", &MinigameController::CompletedAction);
        t.On("ButtonHomeClicked", &MinigameController::ButtonHomeClicked);
        t.On("ButtonNextClicked", &MinigameController::ButtonNextClicked);
        t.On("NextPhase", &Minigame2::NextPhase);
        t.On("HideWaterDropsTowel", &Minigame2::HideWaterDropsTowel);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
