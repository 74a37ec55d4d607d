// GotoOtherGame: moving between the games and the hub.
//
// OnLoadScene reports the opening of a game (attribution first-time and every-time events of its
// entry scene, markers written without a flush) and loads the scene. The back-to-main operations
// leave a game: they destroy what that game recorded in its session (sound manager, global
// variables, the baby game's level transition; see game_session.h) and load the next scene.
// ExitGame quits the application. The object is found by type where needed; the static forms
// work without one.
#pragma once

#include <string>
#include <string_view>

#include "kit/game_session.h"
#include "platform/core/component.h"

class GotoOtherGame : public engine::Component {
  public:
    // Sends the opening events of the game whose entry scene is `sceneName` ("GameSplash",
    // "BabySitterSplash", "AquariumSplash", "CleaningGardenSplash"); any other name sends nothing.
    static void ReportGameOpening(engine::Engine& engine, std::string_view sceneName);
    // ReportGameOpening, then loads `sceneName` (an unknown scene is logged and nothing loads).
    static void OnLoadScene(engine::Engine& engine, const std::string& sceneName);
    // Tears down `game` (TearDownGame) and loads `sceneName`.
    static void LeaveGame(engine::Engine& engine, GameKind game, const std::string& sceneName);

    void OnLoadScene(const std::string& sceneName) { OnLoadScene(engine(), sceneName); }
    void BackToMainFromHouseCleaning();     // house -> "MainScene"
    void BackToMainFromAquarium();          // aquarium -> "GameSplash"
    void BackToMainFromGardenDecoration();  // garden -> "GameSplash"
    void BackToMainFromBabySitter();        // baby sitter -> "GameSplash"
    void ExitGame();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "GotoOtherGame"; }
};

// Loads `sceneName` as the only scene. An empty name logs "Can't load scene: Level name to set";
// a refused load logs "Can't load scene: " and the reason; the current scene stays. Returns
// whether the load was accepted.
bool LoadSceneLogged(engine::Engine& engine, const std::string& sceneName, bool background = false);
