#include "house/game_data.h"

#include "house/tutorial.h"
#include "platform/services/service_access.h"

void GameData::Init(engine::Engine& engine) {
    bOutOfTime = false;
    TutorialShown = engine::PreferencesOf(engine).GetInt("TUTORIAL", 0);
    Tutorial::bTutorial = TutorialShown <= 0;
    Tutorial::TutorialPhase = 0;
}

void GameData::SetNewLevel() {
    bOutOfTime = false;
    HintsLeft = 3;
    VideoHints = 2;
    CompletedTasks = 0;
    TimeLeft = 300 - 15 * CurrentLevel;
}

void GameData::UnlockLevel(engine::Engine& engine) {
    if (CurrentLevel == LastLevel && CurrentLevel <= 7) {
        LastLevel = CurrentLevel + 1;
    }
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    if (preferences.GetInt("LastLevel", 1) < LastLevel) {
        preferences.SetInt("LastLevel", LastLevel);
        preferences.Save();
    }
}

void GameData::TuturialOver(engine::Engine& engine) {
    TutorialShown = 1;
    engine::PreferencesOf(engine).SetInt("TUTORIAL", 1);
    engine::PreferencesOf(engine).Save();
}

std::string GameData::LevelKey(int room) {
    return "Level_" + std::to_string(room);
}

void GameData::ResetToProcessStart() {
    CurrentLevel = 1;
    LastLevel = 1;
    TimeLeft = 285;
    bOutOfTime = false;
    VideoBonusTime = 60;
    CompletedTasks = 0;
    TotalTasks = 24;
    HintsLeft = 3;
    VideoHints = 2;
    bWatchVideoReady = false;
    bWatchVideoStart = false;
    AnimationInactiveTime = 3.0f;
    TestTutorial = false;
    TutorialShown = 0;
}
