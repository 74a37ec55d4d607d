// CleaningGarden::GameManager: the garden's level controller. One instance lives from its first
// creation to the end of the run (a later one removes itself at once, so the first keeps its level
// tables). It knows the level in play (kind, table number, map position), sets a level up when its
// scene has loaded, runs the level countdown, finishes and unlocks levels, restarts a level,
// resets the map and answers the back key in every garden scene.
//
// The level tables are scene data: the scene builder that places the controller fills them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace CleaningGarden {

class GameManager : public engine::Component {
  public:
    // The live controller of `engine`, or null.
    static GameManager* instance(engine::Engine& engine);

    // Level tables, indexed by level table number - 1 (miniGamesLevelUnlock: entry 0 is map 5).
    std::vector<CleaningGardenLevel> cleaningGardenLevels;
    std::vector<GardeningFlowersLevel> gardeningFlowersLevels;
    std::vector<int> gardeningFlowersTimes;
    std::vector<GardenDecorationLevel> gardenDecorationLevels;
    std::vector<FlowerShopLevel> flowerShopLevels;
    std::vector<MiniGameUnlockData> miniGamesLevelUnlock;

    // The level in play.
    LevelType levelType = LevelType::CleaningGarden;
    int levelNumber = 1;     // level table number, 1-based
    int mapLevelNumber = 1;  // map position, 1-based
    TypeOfPlants typeOfPlants = TypeOfPlants::Flowers;
    int timer = 0;  // seconds left
    BasketType activeBasketType = BasketType::Type1;
    int numberOfFlowerShopOrders = 0;
    int activeOrderType = 0;
    CleaningGardenLevel currentCGLevel;
    GardeningFlowersLevel currentGFLevel;
    FlowerShopLevel currentFSLevel;
    GardenDecorationLevel currentGDLevel;
    int currentInstructionIndex = 0;
    std::vector<ToolType> ToolsOrder{ToolType::Rake,           ToolType::Broom,  ToolType::Clippers,
                                     ToolType::CleaningLiquid, ToolType::Sponge, ToolType::Duster};

    void Awake() override;
    void OnDestroy() override;
    // The back key, on its release.
    void Update() override;

    // Sets up the level in play; run after a level scene has loaded.
    void onSceneLoaded();
    // Runs onSceneLoaded after every following scene load, until removed.
    void RegisterOnSceneLoaded();
    void RemoveOnSceneLoaded();
    bool onSceneLoadedRegistered() const { return sceneLoadedRegistered_; }

    void LoadCleaningGardenLevel(int level);
    void LoadGardenDecorationLevel(int level);
    void LoadGardeningFlowersLevel(int level);
    void LoadFlowerShopLevel(int level);

    // Records the level in play as finished, unlocks the next one for map levels 1 to 3 and moves
    // "next to play"; shows the level-complete pop-up when asked.
    void FinishLevel(bool showPopUp);
    // Adds map level `levelToUnlock` to the unlocked list (nothing when it is already there).
    void UnlockLevel(int levelToUnlock);
    void RestartLevel();
    // Starts the countdown from `timer`, stopping a running one first.
    void StartTimer();
    void StopTimer();
    bool timerRunning() const;
    // "m : ss" of `timer` on child 0 of the object tagged "Timer", when there is one.
    void UpdateTimerText();
    // Forgets all garden progress and reloads the defaults.
    void ResetMap();

    // The cleaning level in play: one piece of `type`'s trash has been cleaned. Counts it and,
    // when the tool's pieces are all done, hides the tool, offers the next tool with pieces left
    // (skipping the others) and shows its instruction.
    void RegisterAction(ToolType type);
    // Counts one piece of `type`'s trash; the last cobweb finishes the level.
    void DecreaseLeftNumberOfTrashType(ToolType type);
    // Shows "HintCloud" with the instruction of the current step.
    void UpdateInstructionText();
    // The pieces of `type`'s trash still to clean in the level in play.
    int LeftOfTrashType(ToolType type) const;

    // The decoration level in play: the picture chosen per slot, stored under "GD" + level.
    int GetDecorationData(int index) const;
    void SetDecorationData(int index, int spriteIndex);
    void FlagDecorated();
    // Writes the row of slot choices ("2,0,3,") when the level has been decorated.
    void SaveDecorationToPrefs();
    // Reads the stored row (its digits, in order); with none, every slot holds its last picture.
    void LoadDecorationFromPrefs();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.GameManager"; }

  private:
    std::string DecorationKey() const;
    int* CounterOf(ToolType type);
    void SetToolShown(ToolType type, bool shown);
    void PlaySparkles(const char* trigger);
    engine::Routine TimerCountdown();
    void TimeUp();
    void HandleBackKey();
    void ShowPopUp(const std::string& path);
    // The table entry for `level`, or null (with a log line) when the table has none.
    template <class T>
    const T* Entry(const std::vector<T>& table, int level, const char* tableName);

    bool isInstance_ = false;
    engine::RoutineId countdown_{};
    bool sceneLoadedRegistered_ = false;
    engine::Subscription sceneLoadedHandler_;
};

// The scene a map level of `type` and table number `level` plays in.
std::string LevelSceneName(LevelType type, int level);
// Whether `sceneName` is one of the garden's level scenes.
bool IsLevelScene(const std::string& sceneName);

}  // namespace CleaningGarden
