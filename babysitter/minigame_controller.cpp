/*
 * Takes a minigame from its closed curtain to the return to the selection scene. Start launches a
 * routine that resets the state, dresses the baby and opens the curtain; after that, progress
 * comes in as "CompletedAction" messages. The step counter is kept per engine and doubles as the
 * hint number, while completed_ belongs to the instance and closes the counting after the last
 * step. Subclasses change moods, hints and step handling through the virtual hooks.
 */
#include "babysitter/minigame_controller.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/baby/set_baby_atlas.h"
#include "babysitter/block_clicks.h"
#include "babysitter/game_data.h"
#include "babysitter/level_transition.h"
#include "babysitter/progress_bar.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "kit/ad_controller.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

struct MinigameStatics {
    int CompletedActionNo = 0;
};

constexpr float kStartBlockSeconds = 0.2f;
constexpr float kDressDelay = 0.1f;
constexpr float kOpenDelay = 1.0f;
constexpr float kNextDelay = 1.0f;

}  // namespace

int& MinigameController::CompletedActionNo(engine::Engine& engine) {
    return PerEngineState<MinigameStatics>(engine).CompletedActionNo;
}

void MinigameController::Awake() {
    if (ButtonNext) {
        ButtonNext->SetActive(false);
    }
}

void MinigameController::Start() {
    StartRoutine(StartMinigame());
}

engine::Routine MinigameController::StartMinigame() {
    // The counter outlives the controller, so a count left by an earlier minigame has to be
    // cleared before the first step.
    CompletedActionNo(engine()) = 0;
    completed_ = false;
    GameData::bCompletedMinigame(engine()) = false;
    BlockAll(engine(), true);
    // Input is freed at about 0.2 s, while the curtain opens only at about 1.1 s (0.1 + 1.0);
    // ShowScene then blocks input again for its own second.
    BlockAllDelay(engine(), kStartBlockSeconds, false);
    co_await engine::Wait(kDressDelay);
    if (babyC && babyC->atlas) {
        babyC->atlas->SetBaby(GameData::GetSelectedBaby(engine()));
        babyC->atlas->SetMinigame(minigame);
    }
    SetStartMood();
    co_await engine::Wait(kOpenDelay);
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->ShowScene();
    }
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->ShowTutorial(0);
    }
}

void MinigameController::SetStartMood() {
    if (!babyC) {
        return;
    }
    switch (minigame) {
        case 1:
        case 5:
            babyC->BabyIdle();
            break;
        case 2:
        case 6:
            babyC->BabySleepy();
            break;
        default:
            babyC->BabyCryingIdle();
            break;
    }
}

void MinigameController::SetCompletedMood() {
    if (babyC) {
        babyC->BabyIdle();
        babyC->BabySmile();
    }
}

// Counts one step and ends the minigame when the count reaches stepCount: with 3 steps, counts 1
// and 2 play the step sound and 3 goes on to the completion. `done` is taken before StepCounted
// runs, so a counter changed in that hook affects the hint but not this call's finish test.
void MinigameController::CompletedAction() {
    if (completed_) {
        return;
    }
    const int done = CountStep();
    StepCounted(done);
    ShowTut();
    SoundManager* sounds = SoundManager::Instance(engine());
    if (done < stepCount) {
        if (sounds) {
            sounds->Play_Sound("ActionCompleted");
        }
        return;
    }
    // Set before the completion routine starts, so further "CompletedAction" messages return early
    // and cannot start it twice.
    completed_ = true;
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
    if (sounds) {
        sounds->Play_Sound("MinigameCompleted");
    }
    SetCompletedMood();
    StartRoutine(LevelCompleted());
}

// Only counts and moves the bar; the finish test stays in CompletedAction. The casts keep the
// fraction (1 of 3 gives 0.33, where integer division would give 0), and stepCount must be above
// zero.
int MinigameController::CountStep(int by) {
    int& done = CompletedActionNo(engine());
    done += by;
    if (progressBar) {
        progressBar->SetProgress(static_cast<float>(done) / static_cast<float>(stepCount), true);
    }
    return done;
}

void MinigameController::ShowTut() {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->ShowTutorial(CompletedActionNo(engine()));
    }
}

engine::Routine MinigameController::LevelCompleted() {
    GameData::bCompletedMinigame(engine()) = true;
    if (psLevelCompleted) {
        psLevelCompleted->SetActive(true);
    }
    co_await engine::EndOfFrame();
    if (psLevelCompleted) {
        if (auto* burst = psLevelCompleted->GetComponent<engine::Animator>()) {
            burst->Play("Burst", -1, 0.0f);
        }
    }
    co_await engine::Wait(kNextDelay);
    if (ButtonNext) {
        ButtonNext->SetActive(true);
    }
    if (ButtonHome) {
        ButtonHome->SetActive(false);
    }
}

void MinigameController::Leave() {
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->HideSceneAndLoadNext(kSelectMinigameScene);
    } else {
        engine().scenes().LoadScene(kSelectMinigameScene);
    }
}

void MinigameController::ButtonHomeClicked() {
    CompletedActionNo(engine()) = 0;
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
    // Stopped before leaving, so a start routine still waiting cannot reopen the curtain as it
    // closes. Pressed within the second after the last step, Home also cancels the pending button
    // swap, and the next line takes back the completed flag.
    StopAllRoutines();
    GameData::bCompletedMinigame(engine()) = false;
    Leave();
    BlockAll(engine(), true);
}

// Unlike Home, leaves bCompletedMinigame as LevelCompleted set it, so the minigame counts as
// finished.
void MinigameController::ButtonNextClicked() {
    RequestInterstitialAd(engine());
    CompletedActionNo(engine()) = 0;
    BlockAll(engine(), true);
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
    Leave();
    StopAllRoutines();
}

const engine::MessageTable& MinigameController::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CompletedAction", &MinigameController::CompletedAction);
        t.On("ButtonHomeClicked", &MinigameController::ButtonHomeClicked);
        t.On("ButtonNextClicked", &MinigameController::ButtonNextClicked);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
