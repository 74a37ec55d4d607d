// CleaningGarden::GlobalVariables: the garden's progress and level-flow flags, and their stored
// forms.
//
// The class-wide values live once per engine (`Of`). The object carrying the component is part of
// the garden's scenes and survives scene loads until the player leaves the garden; each creation
// rebuilds both lists from the store. Stored keys: "Unlocked" and "Finished" (each number followed
// by ","), "Next" (never written as 1), "LastFinished", "MGT" (minigame member name) and the
// tutorial keys "CGTut", "GFTut", "FSTut" ("true"). Every write is flushed at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace CleaningGarden {

struct GardenProgress {
    std::string SceneToLoad{};
    bool showBackInterstitial = false;
    bool showCheckInterstitial = false;
    bool levelLoad = false;
    bool CGTutorialPassed = false;
    bool GFTutorialPassed = false;
    bool FSTutorialPassed = false;
    std::vector<int> unlockedLevels{};
    std::vector<int> finishedLevels{};
    int nextToPlay = 1;
    int lastFinished = 0;
};

class GlobalVariables : public engine::Component {
  public:
    // The garden's class-wide values in `engine`.
    static GardenProgress& Of(engine::Engine& engine);

    static void LoadFinished(engine::Engine& engine);
    static void LoadUnlockedLevelsFromPrefs(engine::Engine& engine);
    static void LoadNextToPlay(engine::Engine& engine);
    static void LoadMiniGameType(engine::Engine& engine);
    static void LoadLastFinished(engine::Engine& engine);
    static void LoadTutorialVars(engine::Engine& engine);
    // Empties both lists, then runs the six loads above in that order.
    static void LoadAll(engine::Engine& engine);

    static void SaveFinished(engine::Engine& engine);
    static void SaveUnlockedLevelsToPrefs(engine::Engine& engine);
    static void SaveNextToPlay(engine::Engine& engine);
    static void SaveLastFinished(engine::Engine& engine);
    static void SaveMiniGameType(engine::Engine& engine);

    static void CGTutorialPass(engine::Engine& engine);
    static void GFTutorialPass(engine::Engine& engine);
    static void FSTutorialPass(engine::Engine& engine);

    // "1,2,3," for {1, 2, 3}.
    static std::string ListToString(const std::vector<int>& levels);
    // Each "," ends a number; text after the last "," is ignored. A piece that is not a decimal
    // number is skipped with a log line instead of stopping the game.
    static std::vector<int> ListFromString(std::string_view text);
    static bool Contains(const std::vector<int>& levels, int level);

    // Records the object as the garden's live global-variables object and loads the progress.
    void Awake() override;

    std::string TypeName() const override { return "CleaningGarden.GlobalVariables"; }
};

}  // namespace CleaningGarden
