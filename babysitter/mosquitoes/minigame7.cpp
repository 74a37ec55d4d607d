/*
 * Runs the round as a chain of messages: a hit or a used item arrives in NextPhase, which checks
 * the step and starts a routine that waits for clips and then brings in the next item. phase goes
 * from 0 (swatting) to 1 (cream, then curtains), 2 (lamp) and 3 (done). ShowTut picks its hint by
 * CompletedActionNo, so each step reports CompletedAction before it asks for the next hint.
 * References to scene objects are tested before use, so an empty one skips its part and the steps
 * go on.
 */
#include "babysitter/mosquitoes/minigame7.h"

#include <algorithm>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/item_action.h"
#include "babysitter/mosquitoes/graphic_ignore_raycast.h"
#include "babysitter/mosquitoes/mosquito_move.h"
#include "babysitter/mosquitoes/muhotepaljka.h"
#include "babysitter/progress_bar.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr float kFirstMosquitoes = 5.0f;
constexpr float kMosquitoesEvery = 4.0f;
constexpr float kSwatterDelay = 2.1f;
constexpr float kFadeRate = 2.0f;

}  // namespace

void Minigame7::Awake() {
    MinigameController::Awake();
    // The count belongs to the engine, not to this object, so a number left over from before would
    // use up buzz slots.
    MosquitoMove::activeSoundsCount(engine()) = 0;
    InvokeRepeating("CreatMoquiotos", kFirstMosquitoes, kMosquitoesEvery);
}

void Minigame7::Start() {
    MinigameController::Start();
    StartRoutine(StartSwatting());
}

void Minigame7::SetStartMood() {
    if (babyC) {
        babyC->BabyCryingIdle();
    }
}

void Minigame7::SetCompletedMood() {}

engine::Routine Minigame7::StartSwatting() {
    // The holder's children are counted and the result overwrites mosquitosCount, so this has to
    // happen before the first timed spawn at 5 s adds to it.
    co_await engine::Wait(0.1f);
    mosquitosCount = MosquitosHolder ? MosquitosHolder->transform().childCount() : 0;
    co_await engine::Wait(kSwatterDelay - 0.1f);
    if (mt) {
        mt->bEnabled = true;
    }
}

void Minigame7::MakeMosquito() {
    if (prefMosquito.empty() || !MosquitosHolder) {
        return;
    }
    if (engine::GameObject* mosquito =
            engine().Instantiate(prefMosquito, &MosquitosHolder->transform())) {
        mosquito->transform().SetLocalScale({1.0f, 1.0f});
        ++mosquitosCount;
    }
}

void Minigame7::CreatMoquiotos() {
    if (mosquitosCount < kMosquitoes) {
        MakeMosquito();
        // Tested again between the two, so an odd start does not overshoot: from 11 only one more
        // is made. From 0 the sixth call, at 25 s, makes the last pair and cancels the timer.
        if (mosquitosCount < kMosquitoes) {
            MakeMosquito();
        }
    }
    if (mosquitosCount >= kMosquitoes) {
        CancelInvoke("CreatMoquiotos");
    }
}

void Minigame7::ShowTut() {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->ShowTutorial(CompletedActionNo(engine()));
    }
}

void Minigame7::NextPhase(const std::string& text) {
    if (text == "MosquitoHit") {
        ++mosqitoHits;
        if (mosqitoHits < kMosquitoes) {
            ShowSwatProgress();
        } else if (mosqitoHits == kMosquitoes) {
            // The exact match lets this run once: a thirteenth hit would pass neither test.
            ++phase;
            CompletedAction();
            StartRoutine(AllSwatted());
        }
    } else if (text == "Krema" && phase == 1) {
        // phase stays 1 through cream and curtains, so it does not order those steps; the
        // curtains' touch filter, lifted in HideCreamSpots, does.
        StartRoutine(CreamTapped());
    } else if (text == "RubCream" && phase == 1 && RubCream && RubCream->bEnabled) {
        // Cleared first, so that a further rub message fails the bEnabled test above. The fade
        // runs on this object and goes on after the rub area is switched off.
        RubCream->bEnabled = false;
        RubCream->gameObject().SetActive(false);
        StartRoutine(HideCreamSpots());
        CompletedAction();
        if (babyC) {
            babyC->BabySmile();
        }
        ShowTut();
    } else if (text == "Curtains" && phase == 1) {
        if (babyC) {
            babyC->BabySleepy();
        }
        // Raised at once, so a second tap cannot start CurtainsClosed twice; the step itself is
        // reported there, a second later.
        ++phase;
        StartRoutine(CurtainsClosed());
    } else if (text == "LampHandle" && phase == 2) {
        if (babyC) {
            babyC->BabySleeping();
        }
        if (psSleeping) {
            psSleeping->SetActive(true);
        }
        if (LampHandle) {
            LampHandle->bEnabled = false;
            LampHandle->SetEnabled(false);
        }
        ++phase;
        CompletedAction();
    }
}

// A small child sees every hit count: the bar creeps through the first step hit by hit.
void Minigame7::ShowSwatProgress() {
    if (progressBar) {
        // The first of five steps is cut into twelve parts: 3 hits give 3 / 60 = 0.05, and 11 give
        // about 0.18, just below the 0.2 of a whole step.
        progressBar->SetProgress(
            static_cast<float>(mosqitoHits) / static_cast<float>(kMosquitoes * stepCount), true);
    }
}

engine::Routine Minigame7::AllSwatted() {
    co_await engine::Wait(1.0f);
    if (mt) {
        mt->Hide();
    }
    co_await engine::Wait(1.0f);
    if (mt) {
        // The swatter is a child of this touch area in the scene, so both go, and the area no
        // longer takes taps meant for the tube.
        engine().Destroy(&mt->gameObject());
    }
    if (Krema) {
        Krema->gameObject().SetActive(true);
        Krema->bEnabled = true;
    }
    if (animKrema) {
        animKrema->Play("show", -1, 0.0f);
    }
    ShowTut();
}

engine::Routine Minigame7::CreamTapped() {
    // Runs beside the waits here: the fade needs about 0.5 s, so the cream is in place before the
    // tube shrinks at 1 s.
    StartRoutine(ShowCreamSpots());
    co_await engine::Wait(1.0f);
    if (animKrema) {
        animKrema->Play("hide", -1, 0.0f);
    }
    if (Krema) {
        Krema->bEnabled = false;
    }
    co_await engine::Wait(1.0f);
    if (Krema) {
        engine().Destroy(&Krema->gameObject());
    }
    CompletedAction();
    ShowTut();
}

engine::Routine Minigame7::ShowCreamSpots() {
    CremeSpots.clear();
    for (const auto* holder : {&SpotsHolderHead, &SpotsHolderBody}) {
        if (!*holder) {
            continue;
        }
        for (engine::Transform* spot : (*holder)->transform().children()) {
            if (spot->childCount() == 0) {
                continue;
            }
            if (auto* cream = spot->GetChild(0)->gameObject().GetComponent<engine::Image>()) {
                cream->gameObject().SetActive(true);
                cream->color = cream->color.WithAlpha(0.0f);
                CremeSpots.emplace_back(*cream);
            }
        }
    }
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        co_await engine::FixedStep();
        // With a fixed step of 0.02 s alpha grows by 0.04, so the fade takes about 25 steps; the
        // min keeps the last one from passing 1.
        alpha = std::min(1.0f, alpha + kFadeRate * engine().time().fixedDeltaTime);
        for (const auto& cream : CremeSpots) {
            if (cream) {
                cream->color = cream->color.WithAlpha(alpha);
            }
        }
    }
    for (const auto* holder : {&SpotsHolderHead, &SpotsHolderBody}) {
        if (!*holder) {
            continue;
        }
        for (engine::Transform* spot : (*holder)->transform().children()) {
            if (auto* bite = spot->gameObject().GetComponent<engine::Image>()) {
                // Only the bite's image is switched off: the cream is a child of the bite and
                // would vanish with the whole object.
                bite->SetEnabled(false);
            }
        }
    }
    if (RubCream) {
        RubCream->gameObject().SetActive(true);
        RubCream->bEnabled = true;
    }
}

engine::Routine Minigame7::HideCreamSpots() {
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        co_await engine::FixedStep();
        alpha = std::max(0.0f, alpha - kFadeRate * engine().time().fixedDeltaTime);
        for (const auto& cream : CremeSpots) {
            if (cream) {
                cream->color = cream->color.WithAlpha(alpha);
            }
        }
    }
    for (const auto* holder : {&SpotsHolderHead, &SpotsHolderBody}) {
        if (*holder) {
            (*holder)->SetActive(false);
        }
    }
    CurtainsIgnoreTouches(false);
}

void Minigame7::CurtainsIgnoreTouches(bool ignore) {
    for (const auto* curtain : {&Curtains1, &Curtains2}) {
        if (!*curtain) {
            continue;
        }
        // Looking for a filter first keeps repeated calls from stacking several on one curtain.
        auto* filter = (*curtain)->GetComponent<GraphicIgnoreRaycast>();
        if (ignore && filter == nullptr) {
            (*curtain)->AddComponent<GraphicIgnoreRaycast>();
        } else if (!ignore && filter != nullptr) {
            engine().Destroy(filter);
        }
    }
}

engine::Routine Minigame7::CurtainsClosed() {
    co_await engine::Wait(1.0f);
    CompletedAction();
    // The tap item sits on the parent of both halves, so removing it there ends tapping for the
    // pair.
    engine::Transform* parent = Curtains1 ? Curtains1->transform().parent() : nullptr;
    if (parent != nullptr) {
        if (auto* item = parent->gameObject().GetComponent<ItemAction>()) {
            engine().Destroy(item);
        }
    }
    co_await engine::Wait(1.0f);
    if (parent != nullptr && parent->gameObject().GetComponent<GraphicIgnoreRaycast>() == nullptr) {
        parent->gameObject().AddComponent<GraphicIgnoreRaycast>();
    }
    if (LampHandle) {
        LampHandle->bEnabled = true;
    }
    ShowTut();
}

void Minigame7::ButtonHomeClicked() {
    if (psSleeping) {
        psSleeping->SetActive(false);
    }
    MinigameController::ButtonHomeClicked();
}

void Minigame7::ButtonNextClicked() {
    if (psSleeping) {
        psSleeping->SetActive(false);
    }
    MinigameController::ButtonNextClicked();
}

const engine::MessageTable& Minigame7::Messages() const {
    // Built on the first call and shared by all instances, so nothing of a single instance may go
    // in. The names must match the strings used elsewhere, such as the one Awake schedules.
    static const engine::MessageTable table = [this] {
        engine::MessageTable t;
        t.Include(MinigameController::Messages());
        t.On("NextPhase", &Minigame7::NextPhase);
        t.On("CreatMoquiotos", &Minigame7::CreatMoquiotos);
        t.On("ButtonHomeClicked", &Minigame7::ButtonHomeClicked);
        t.On("ButtonNextClicked", &Minigame7::ButtonNextClicked);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
