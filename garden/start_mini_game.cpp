/*
 * Starts one of two minigames from a map level's pop-up. A tap works out the map position from the
 * button's place in the object tree, looks up that position's row in the GameManager table and
 * fills the launch values of the chosen game. It then flips the shared type to the other game,
 * saves it and loads the scene. The launch values and the type are kept per engine, not in the
 * button, so they don't depend on this component.
 */
#include "garden/start_mini_game.h"

#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/sound_manager.h"
#include "kit/goto_other_game.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace CleaningGarden {

namespace {

// The map position that uses row 0 of the table: position 5 gives entry 0, while position 4 gives
// -1 and so the defaults.
constexpr int kFirstMiniGameLevel = 5;

// The row of the level controller's minigame table for map position `position`; a position
// without one gets the defaults, with a log line naming it.
MiniGameUnlockData UnlockDataOf(engine::Engine& engine, int position) {
    const GameManager* manager = GameManager::instance(engine);
    const int entry = position - kFirstMiniGameLevel;
    if (manager != nullptr && entry >= 0 &&
        entry < static_cast<int>(manager->miniGamesLevelUnlock.size())) {
        // Returned by value, so the caller's row doesn't depend on the manager staying alive.
        return manager->miniGamesLevelUnlock[static_cast<std::size_t>(entry)];
    }
    engine::Log::Write("Garden minigame: no unlock data for map level " + std::to_string(position));
    return {};
}

}  // namespace

MiniGameType& StartMiniGame::miniGameType(engine::Engine& engine) {
    return PerEngineState<MiniGameType>(engine);
}

FruitSliceLaunch& StartMiniGame::fruitSlice(engine::Engine& engine) {
    return PerEngineState<FruitSliceLaunch>(engine);
}

MemoryGameLaunch& StartMiniGame::memoryGame(engine::Engine& engine) {
    return PerEngineState<MemoryGameLaunch>(engine);
}

void StartMiniGame::OnEnable() {
    if (engine::Image* image = icon.Get()) {
        // Chosen only when the button is enabled; the flip in OnClick doesn't change the picture
        // by itself.
        image->sprite =
            miniGameType(engine()) == MiniGameType::Memory ? memorySprite : fruitSliceSprite;
    }
}

int StartMiniGame::MapPosition() const {
    const engine::Transform* parent = transform().parent();
    const engine::Transform* popUp = parent != nullptr ? parent->parent() : nullptr;
    // A pop-up with sibling index 4 gives position 5. Without a grandparent the result is 0, for
    // which UnlockDataOf finds no row and returns the defaults.
    return popUp != nullptr ? popUp->GetSiblingIndex() + 1 : 0;
}

void StartMiniGame::OnClick() {
    engine::Engine& e = engine();
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->Play_ButtonClick();
    }
    const int position = MapPosition();
    // A reference to the shared value: assigning to it below is what makes the next tap start the
    // other game. The assignment comes before the save, so that the new value is the one stored.
    MiniGameType& type = miniGameType(e);
    if (type == MiniGameType::FruitSlice) {
        FruitSliceLaunch& launch = fruitSlice(e);
        launch.levelToUnlock = position;
        launch.pointsToScore = UnlockDataOf(e, position).pointsToScore;
        type = MiniGameType::Memory;
        GlobalVariables::SaveMiniGameType(e);
        LoadSceneLogged(e, "CleaningGardenMiniGameFruitSlice");
        return;
    }
    MemoryGameLaunch& launch = memoryGame(e);
    const MiniGameUnlockData data = UnlockDataOf(e, position);
    launch.startingTime = data.memorySeconds;
    launch.gridsToOpen = data.memoryGrids;
    launch.levelToUnlock = position;
    // Set on each launch, so a count left from an earlier game doesn't carry over.
    launch.currentLevel = 1;
    type = MiniGameType::FruitSlice;
    GlobalVariables::SaveMiniGameType(e);
    LoadSceneLogged(e, "CleaningGardenMemoryGame");
}

const engine::MessageTable& StartMiniGame::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &StartMiniGame::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
