// GameData: the process-wide state of the house game (room being played, time, task counts,
// hints) and its persistent progress keys "TUTORIAL", "LastLevel" and "Level_" + room.
//
// Static fields with the values of the process start; scene changes never reset them, the room
// start does (SetNewLevel). Calls that store take the engine whose Preferences they write.
#pragma once

#include <string>

namespace engine {
class Engine;
}

class GameData {
  public:
    static inline int CurrentLevel = 1;
    static inline int LastLevel = 1;
    static inline int TimeLeft = 285;
    static inline bool bOutOfTime = false;
    static inline int VideoBonusTime = 60;
    static inline int CompletedTasks = 0;
    static inline int TotalTasks = 24;
    static inline int HintsLeft = 3;
    static inline int VideoHints = 2;
    static inline bool bWatchVideoReady = false;
    static inline bool bWatchVideoStart = false;
    static inline float AnimationInactiveTime = 3.0f;
    static inline bool TestTutorial = false;
    static inline int TutorialShown = 0;

    // Clears the out-of-time mark, loads "TUTORIAL" and resets the tutorial's static state.
    static void Init(engine::Engine& engine);
    // Resets the counters of a fresh room: time 300 - 15 x room, three hints, no tasks done.
    static void SetNewLevel();
    // Opens the room after the current one (LastLevel stops at 8) and stores "LastLevel" when it
    // grew beyond the stored value; nothing is flushed.
    static void UnlockLevel(engine::Engine& engine);
    // Marks the tutorial as done and stores "TUTORIAL" = 1.
    static void TuturialOver(engine::Engine& engine);

    // The stored key of a room's completion mark ("Level_3").
    static std::string LevelKey(int room);
    // Puts every field back to its process-start value (tests start from a clean process state).
    static void ResetToProcessStart();
};
