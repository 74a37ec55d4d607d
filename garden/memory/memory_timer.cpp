/*
 * Runs the countdown of the memory game and ends play when it is used up. Awake loads the starting
 * time and leaves the clock paused until MemoryGameManager::StartGame releases it. Each Update
 * that is not held still takes a second off when the running one is spent, repaints the label and,
 * once minutes falls below zero, triggers GameOver. The cards and the manager reach the clock
 * through instance, which Awake sets.
 */
#include "garden/memory/memory_timer.h"

#include <cmath>

#include "garden/memory/memory_game_manager.h"
#include "garden/menu_manager.h"
#include "kit/per_engine_state.h"
#include "kit/relaxed_clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

constexpr float kRedSeconds = 5.0f;

struct TimerInstance {
    engine::Ref<Timer> timer;
};

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

Timer* Timer::instance(engine::Engine& engine) {
    return PerEngineState<TimerInstance>(engine).timer.Get();
}

void Timer::Awake() {
    text_ = gameObject().GetComponent<engine::Text>();
    gameoverCalled = false;
    gamePaused = true;
    SetTime(MemoryGameManager::startingTime(engine()));
    // The whole starting time, so the paused clock does not read as run out.
    Show(std::to_string(minutes) + ":" + TwoDigits(static_cast<int>(seconds)));
    PerEngineState<TimerInstance>(engine()).timer = this;
}

void Timer::SetTime(float sec) {
    // Drops the fraction: 125.9 becomes 125, which is 2 minutes and 5 seconds.
    const int whole = static_cast<int>(sec);
    minutes = whole / 60;
    seconds = static_cast<float>(whole % 60);
}

void Timer::AddTime(float sec) {
    // Whole minutes move over, so the clock never reads more than 59 seconds.
    seconds += sec;
    // For example, 0:50 plus 15 seconds makes 65, which turns into 1:05.
    while (seconds >= 60.0f) {
        seconds -= 60.0f;
        ++minutes;
    }
}

bool Timer::HeldStill() {
    // The grown-ups' relaxed clock never runs out; and no second is lost while a pop-up (the
    // "go to the map?" dialog, say) covers the cards.
    if (gamePaused || RelaxedClockOn(engine())) {
        return true;
    }
    engine::GameObject* popUps = engine().Find("Canvas/PopUps");
    if (popUps == nullptr) {
        return false;
    }
    for (engine::Transform* popUp : popUps->transform().children()) {
        if (popUp->gameObject().activeSelf()) {
            return true;
        }
    }
    return false;
}

void Timer::Update() {
    // A held clock leaves its label alone too, so time added during a pause shows once it runs
    // again.
    if (HeldStill()) {
        return;
    }
    // miliseconds runs from 100 down to 0 within each second. When it is spent, 1:00 becomes 0:59,
    // while 0:00 takes minutes to -1, which marks the time as up.
    if (miliseconds <= 0.0f) {
        if (seconds <= 0.0f) {
            --minutes;
            seconds = 59.0f;
        } else {
            seconds -= 1.0f;
        }
        miliseconds = 100.0f;
    }
    miliseconds -= 100.0f * engine().time().deltaTime;
    secondsString = TwoDigits(static_cast<int>(seconds));
    if (engine::Text* label = text_.Get()) {
        const bool red = seconds < kRedSeconds && minutes <= 0;
        const float alpha = label->color.a;
        label->color =
            red ? engine::Color{1.0f, 0.0f, 0.0f, alpha} : engine::Color{1.0f, 1.0f, 1.0f, alpha};
    }
    if (minutes >= 0) {
        Show(std::to_string(minutes) + ":" + secondsString);
        return;
    }
    Show("0:00");
    // Later frames can get here again while minutes is negative; the flag holds GameOver to one
    // call until a restart clears it.
    if (!gameoverCalled) {
        gameoverCalled = true;
        GameOver();
    }
}

void Timer::Show(const std::string& text) {
    if (engine::Text* label = text_.Get()) {
        label->text = text;
    }
}

void Timer::GameOver() {
    engine::Engine& e = engine();
    if (engine::GameObject* cards = e.Find("Cards")) {
        for (engine::Transform* card : cards->transform().children()) {
            card->gameObject().SetActive(false);
        }
    }
    // Set before the pop-up is looked up, so the cards refuse taps even when there is none to
    // show.
    MemoryGameManager::gamePaused(e) = true;
    engine::GameObject* canvas = e.Find("Canvas");
    MenuManager* menus = canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
    engine::GameObject* popUp = menus != nullptr ? menus->FindPopUp("PopUps/PopUpTimeUp") : nullptr;
    if (popUp == nullptr) {
        engine::Log::Write("Memory game: no time-up pop-up to show");
        return;
    }
    menus->ShowPopUpMenu(*popUp);
}

}  // namespace CleaningGarden
