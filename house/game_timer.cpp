/*
 * Runs the room's countdown: Start shows the time and schedules a tick each second, and TimerTick
 * lowers the time, reports when it has run out and drives the blinking and the countdown sound.
 * StopTimer ends the ticking and both warnings.
 */
#include "house/game_timer.h"

#include "house/cleaning_tool.h"
#include "house/game_data.h"
#include "house/item.h"
#include "house/room_links.h"
#include "house/room_scene.h"
#include "house/tutorial.h"
#include "hub/relaxed_clock.h"

const engine::MessageTable& GameTimer::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("TimerTick", &GameTimer::TimerTick);
        t.On("StopTimer", &GameTimer::StopTimer);
        return t;
    }();
    return table;
}

// Pads the seconds to two digits but not the minutes: 285 gives "4:45" and 65 gives "1:05".
std::string GameTimer::FormatTime(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void GameTimer::Start() {
    if (!animTimeLeft) {
        animTimeLeft = txtTimeLeft;
    }
    ShowTime();
    InvokeRepeating("TimerTick", 1.0f, 1.0f);
}

void GameTimer::ShowTime() {
    SetText(txtTimeLeft.Get(), FormatTime(GameData::TimeLeft));
}

void GameTimer::TimerTick() {
    if (!RoomScene::bPause) {
        const bool tutorialRuns = Tutorial::bTutorial && GameData::TutorialShown == 0;
        // The grown-ups' relaxed clock stands still: the room can never be lost.
        if (!tutorialRuns && !RelaxedClockOn(engine())) {
            GameData::TimeLeft -= 1;
        }
        if (GameData::TimeLeft <= 0) {
            GameData::TimeLeft = 0;
            // Running out waits for a cleaning action in progress: the time stays at 0 and each
            // later unpaused tick checks again.
            if (!CleaningTool::bCleaning && !Item::bCleaning) {
                gameObject().SendMessage("OutOfTime");
                GameData::bOutOfTime = true;
            }
        }
    }
    ShowTime();
    // Zero is excluded, so the blinking and the sound end when the time is up.
    const bool lastSeconds = GameData::TimeLeft >= 1 && GameData::TimeLeft <= 10;
    SetBool(animTimeLeft.Get(), "bTimerBlink", lastSeconds);
    if (lastSeconds) {
        PlaySlot(engine(), "timeCountdown");
    } else {
        StopSlot(engine(), "timeCountdown");
    }
}

void GameTimer::StopTimer() {
    // With the ticks cancelled, nothing would switch the warnings off later, so it is done here.
    CancelInvoke("TimerTick");
    ShowTime();
    SetBool(animTimeLeft.Get(), "bTimerBlink", false);
    StopSlot(engine(), "timeCountdown");
}
