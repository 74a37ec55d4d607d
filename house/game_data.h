// GameData: the game-wide state of the house game (room being played, time, task counts, hints)
// and its persistent progress keys "TUTORIAL", "LastLevel" and "Level_" + room.
//
// Each value is kept once per engine (reached through its accessor, which names the field) and
// starts from its default in a new engine; scene changes never reset it, the room start does
// (SetNewLevel). Calls that store write the engine's Preferences.
#pragma once

#include <string>

namespace engine {
class Engine;
}

class GameData {
  public:
    static int& CurrentLevel(engine::Engine& engine);             // 1
    static int& LastLevel(engine::Engine& engine);                // 1
    static int& TimeLeft(engine::Engine& engine);                 // 285
    static bool& bOutOfTime(engine::Engine& engine);              // false
    static int& VideoBonusTime(engine::Engine& engine);           // 60
    static int& CompletedTasks(engine::Engine& engine);           // 0
    static int& TotalTasks(engine::Engine& engine);               // 24
    static int& HintsLeft(engine::Engine& engine);                // 3
    static int& VideoHints(engine::Engine& engine);               // 2
    static bool& bWatchVideoReady(engine::Engine& engine);        // false
    static bool& bWatchVideoStart(engine::Engine& engine);        // false
    static float& AnimationInactiveTime(engine::Engine& engine);  // 3
    static bool& TestTutorial(engine::Engine& engine);            // false
    static int& TutorialShown(engine::Engine& engine);            // 0

    // Clears the out-of-time mark, loads "TUTORIAL" and resets the tutorial's lesson state.
    static void Init(engine::Engine& engine);
    // Resets the counters of a fresh room: time 300 - 15 x room, three hints, no tasks done.
    static void SetNewLevel(engine::Engine& engine);
    // Opens the room after the current one (LastLevel stops at 8) and stores "LastLevel" when it
    // grew beyond the stored value; nothing is flushed.
    static void UnlockLevel(engine::Engine& engine);
    // Marks the tutorial as done and stores "TUTORIAL" = 1.
    static void TuturialOver(engine::Engine& engine);

    // The stored key of a room's completion mark ("Level_3").
    static std::string LevelKey(int room);
    // The seconds a room starts with: 300 - 15 x room.
    static int RoomSeconds(int room);
};
