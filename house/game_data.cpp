/*
 * Keeps the house game's counters and flags in one block per engine and ties them to the stored
 * progress. The accessors return references into that block, so callers assign through them and
 * the methods here see the change. Init reads the tutorial mark, SetNewLevel prepares a room from
 * CurrentLevel, and UnlockLevel and TuturialOver write progress back.
 */
#include "house/game_data.h"

#include "house/tutorial/tutorial.h"
#include "kit/per_engine_state.h"
#include "platform/services/service_access.h"

namespace {

struct GameDataState {
    int CurrentLevel = 1;
    int LastLevel = 1;
    // Equals RoomSeconds(1), matching the default CurrentLevel.
    int TimeLeft = 285;
    bool bOutOfTime = false;
    int VideoBonusTime = 60;
    int CompletedTasks = 0;
    int TotalTasks = 24;
    int HintsLeft = 3;
    int VideoHints = 2;
    bool bWatchVideoReady = false;
    bool bWatchVideoStart = false;
    float AnimationInactiveTime = 3.0f;
    bool TestTutorial = false;
    int TutorialShown = 0;
};

GameDataState& State(engine::Engine& engine) {
    return PerEngineState<GameDataState>(engine);
}

}  // namespace

int& GameData::CurrentLevel(engine::Engine& engine) {
    return State(engine).CurrentLevel;
}
int& GameData::LastLevel(engine::Engine& engine) {
    return State(engine).LastLevel;
}
int& GameData::TimeLeft(engine::Engine& engine) {
    return State(engine).TimeLeft;
}
bool& GameData::bOutOfTime(engine::Engine& engine) {
    return State(engine).bOutOfTime;
}
int& GameData::VideoBonusTime(engine::Engine& engine) {
    return State(engine).VideoBonusTime;
}
int& GameData::CompletedTasks(engine::Engine& engine) {
    return State(engine).CompletedTasks;
}
int& GameData::TotalTasks(engine::Engine& engine) {
    return State(engine).TotalTasks;
}
int& GameData::HintsLeft(engine::Engine& engine) {
    return State(engine).HintsLeft;
}
int& GameData::VideoHints(engine::Engine& engine) {
    return State(engine).VideoHints;
}
bool& GameData::bWatchVideoReady(engine::Engine& engine) {
    return State(engine).bWatchVideoReady;
}
bool& GameData::bWatchVideoStart(engine::Engine& engine) {
    return State(engine).bWatchVideoStart;
}
float& GameData::AnimationInactiveTime(engine::Engine& engine) {
    return State(engine).AnimationInactiveTime;
}
bool& GameData::TestTutorial(engine::Engine& engine) {
    return State(engine).TestTutorial;
}
int& GameData::TutorialShown(engine::Engine& engine) {
    return State(engine).TutorialShown;
}

void GameData::Init(engine::Engine& engine) {
    GameDataState& state = State(engine);
    state.bOutOfTime = false;
    state.TutorialShown = engine::PreferencesOf(engine).GetInt("TUTORIAL", 0);
    // A missing key reads as 0, so a first run has the tutorial on; a stored 1 turns it off.
    Tutorial::bTutorial(engine) = state.TutorialShown <= 0;
    Tutorial::TutorialPhase(engine) = 0;
}

// CurrentLevel must be set before the call, because the time is derived from it: room 4 gets 240
// seconds.
void GameData::SetNewLevel(engine::Engine& engine) {
    GameDataState& state = State(engine);
    state.bOutOfTime = false;
    state.HintsLeft = 3;
    state.VideoHints = 2;
    state.CompletedTasks = 0;
    state.TimeLeft = RoomSeconds(state.CurrentLevel);
}

void GameData::UnlockLevel(engine::Engine& engine) {
    GameDataState& state = State(engine);
    // Only the furthest open room opens another: with LastLevel 3, room 3 raises it to 4, while
    // replaying room 2 changes nothing.
    if (state.CurrentLevel == state.LastLevel && state.CurrentLevel <= 7) {
        state.LastLevel = state.CurrentLevel + 1;
    }
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    // The stored value only grows. LastLevel in memory can be lower, since MapScene::btnBackYes
    // sets it back to 1, and this comparison keeps that from overwriting earlier progress.
    if (preferences.GetInt("LastLevel", 1) < state.LastLevel) {
        preferences.SetInt("LastLevel", state.LastLevel);
        preferences.Save();
    }
}

// Leaves Tutorial::bTutorial as it is; the next Init derives it from the stored mark.
void GameData::TuturialOver(engine::Engine& engine) {
    State(engine).TutorialShown = 1;
    engine::PreferencesOf(engine).SetInt("TUTORIAL", 1);
    engine::PreferencesOf(engine).Save();
}

std::string GameData::LevelKey(int room) {
    return "Level_" + std::to_string(room);
}

int GameData::RoomSeconds(int room) {
    return 300 - 15 * room;
}
