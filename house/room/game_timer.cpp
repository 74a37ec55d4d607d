/*
 * Counts a room's remaining seconds down through a repeating message and shows them as minutes and
 * seconds. The number itself lives in GameData, so each tick works from whatever value it finds
 * there. Start schedules the ticks; StopTimer cancels them and also ends the blink and the
 * countdown sound that a tick may have left running.
 */
#include "house/room/game_timer.h"

#include "house/game_data.h"
#include "house/room/cleaning_tool.h"
#include "house/room/item.h"
#include "house/room/room_links.h"
#include "house/room/room_scene.h"
#include "house/tutorial/tutorial.h"
#include "kit/relaxed_clock.h"

const engine::MessageTable& GameTimer::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("TimerTick", &GameTimer::TimerTick);
        t.On("StopTimer", &GameTimer::StopTimer);
        return t;
    }();
    return table;
}

std::string GameTimer::FormatTime(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void GameTimer::Start() {
    // With no separate object set for the blink, the text object itself blinks.
    if (!animTimeLeft) {
        animTimeLeft = txtTimeLeft;
    }
    ShowTime();
    InvokeRepeating("TimerTick", 1.0f, 1.0f);
}

void GameTimer::ShowTime() {
    SetText(txtTimeLeft.Get(), FormatTime(GameData::TimeLeft(engine())));
}

void GameTimer::TimerTick() {
    if (!RoomScene::bPause(engine())) {
        // The tutorial holds the clock only as long as TutorialShown is 0; with another value a
        // running tutorial costs time.
        const bool tutorialRuns =
            Tutorial::bTutorial(engine()) && GameData::TutorialShown(engine()) == 0;
        // The grown-ups' relaxed clock stands still: the room can never be lost.
        if (!tutorialRuns && !RelaxedClockOn(engine())) {
            GameData::TimeLeft(engine()) -= 1;
        }
        // Tested even when nothing was subtracted. If a cleaning effect held the loss back, the
        // next tick goes from 0 to -1, is set back to 0 and looks at both flags again.
        if (GameData::TimeLeft(engine()) <= 0) {
            GameData::TimeLeft(engine()) = 0;
            if (!CleaningTool::bCleaning(engine()) && !Item::bCleaning(engine())) {
                gameObject().SendMessage("OutOfTime");
                GameData::bOutOfTime(engine()) = true;
            }
        }
    }
    ShowTime();
    // True from 10 down to 1; at 0 the blink and the sound both go off.
    const bool lastSeconds =
        GameData::TimeLeft(engine()) >= 1 && GameData::TimeLeft(engine()) <= 10;
    SetBool(animTimeLeft.Get(), "bTimerBlink", lastSeconds);
    if (lastSeconds) {
        PlaySlot(engine(), "timeCountdown");
    } else {
        StopSlot(engine(), "timeCountdown");
    }
}

void GameTimer::StopTimer() {
    CancelInvoke("TimerTick");
    ShowTime();
    SetBool(animTimeLeft.Get(), "bTimerBlink", false);
    StopSlot(engine(), "timeCountdown");
}
