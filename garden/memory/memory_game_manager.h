// CleaningGarden::MemoryGameManager: the memory game, face-down cards laid out in growing grids.
//
// The child turns two cards at a time; a matching pair is removed. Clearing a grid builds the next,
// larger one and adds `timeForLevelCompleted` seconds to the clock. Clearing the launcher's
// `gridsToOpen`-th grid (a per-level value of the level controller's minigame table; six when
// unset) unlocks the map level the game was started for, pauses the clock and shows
// "CONGRATULATIONS!" / "Level successfully unlocked!"; one more grid can then be played, after
// which nothing more is built. Grids by `currentLevel` when built (d =
// `distanceBetweenCards`, first card at the top left, rows d apart):
//
//   grid  pairs  cards  per row  first x  first y
//   1     2      4      2        -0.5d    d
//   2     3      6      3        -d       0.5d
//   3     3      6      2        -0.5d    d
//   4     6      12     4        -1.5d    d
//   5     6      12     3        -d       1.5d
//   6     8      16     4        -1.5d    1.5d
//   7     10     20     5        -2d      1.5d
//   8     15     30     5        -2d      2.5d
//   9     15     30     6        -2.5d    2d
//   10    18     36     6        -2.5d    2.5d
//
// The game's class-wide values (the turn's face-up cards, counts, pause flag, the launcher's
// starting time, level to unlock and grid number) live per engine behind the accessors below.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace CleaningGarden {

class CardScript;

// One row of the grid table.
struct MemoryGrid {
    int pairs;
    int cards;
    int perRow;
    float firstX;  // in units of the card distance
    float firstY;
};
// The grid built when `currentLevel` is `level` (1..10; others clamp).
const MemoryGrid& MemoryGridOf(int level);

class MemoryGameManager : public engine::Component {
  public:
    static std::vector<engine::Ref<CardScript>>& clickedCards(engine::Engine& engine);
    static int& hits(engine::Engine& engine);
    static int& pairs(engine::Engine& engine);
    static int& levelsPassed(engine::Engine& engine);
    static int& currentLevel(engine::Engine& engine);
    static bool& gamePaused(engine::Engine& engine);
    static float& startingTime(engine::Engine& engine);
    static int& levelToUnlock(engine::Engine& engine);
    static MemoryGameManager* memoryGameManager(engine::Engine& engine);

    std::vector<engine::Ref<CardScript>> cards;
    std::vector<engine::SpritePtr> cardBacks;
    std::vector<engine::SpritePtr> listOfAllSprites;
    std::vector<engine::SpritePtr> selectedSprites;
    std::vector<int> randomizedIndices;
    engine::SpritePtr backImage;
    float distanceBetweenCards = 1.7f;
    float timeForLevelCompleted = 15.0f;
    engine::Ref<engine::Text> pointsText;
    int pointsForPair = 10;
    int pointsForCompletedLevel = 50;
    engine::Ref<engine::GameObject> finishedGamePanel;
    engine::Ref<engine::Text> finishMessage;
    std::vector<std::string> finishMessages;
    // Sounds of the table (optional): a card turned, a pair found, a pair that does not match.
    engine::Ref<engine::AudioSource> turnSound, matchSound, missSound;

    void Awake() override;

    // Starts the clock; once the last grid is cleared it ends the game instead (FinishedGame).
    void StartGame();
    void PauseGame();
    void UnpauseGame();
    // Builds the next grid (after 0.3 s).
    void SetAppropriateLevel();
    // Shows the finished-game panel with one of the finish messages.
    void FinishedGame();
    void RestartCurrentLevel();

    // The check of a turn with two cards up: a pair is removed, anything else turned back.
    void CheckPair(CardScript& first, CardScript& second);
    // Plays one of the table's sounds when the garden's sound is on.
    void PlayTableSound(const engine::Ref<engine::AudioSource>& source);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "MemoryGameManager"; }

  private:
    engine::Routine BuildGrid();
    void SelectSpritesForGame(const MemoryGrid& grid);
    void RandomizeIndices(const MemoryGrid& grid);
    void SetSpritesAndIndicesToCards(const MemoryGrid& grid);
    void TurnAllCardsToBack();
    void ShowPoints();
    void AfterPair();
    void UnlockAndPause(bool withTitle);

    bool lastGridCleared_ = false;  // no grid follows: the next StartGame ends the game
};

}  // namespace CleaningGarden
