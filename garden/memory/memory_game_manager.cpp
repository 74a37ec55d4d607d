/*
 * Deals the grids, judges turned pairs, keeps the score and decides when a map level is unlocked
 * and the game ends. Awake resets the shared values and sets off two delayed steps: BuildGrid
 * deals the cards, then StartGame releases the clock. From then on CardScript calls CheckPair; a
 * match leads to AfterPair, which deals again or ends the game once the grid is cleared. The
 * counts and the face-up list live in one MemoryGameState per engine, while the sprites, the cards
 * and lastGridCleared_ belong to the component.
 */
#include "garden/memory/memory_game_manager.h"

#include <algorithm>
#include <array>

#include "garden/game_manager.h"
#include "garden/memory/memory_card_script.h"
#include "garden/memory/memory_timer.h"
#include "garden/menu_manager.h"
#include "garden/sound_manager.h"
#include "garden/start_mini_game.h"
#include "kit/goto_other_game.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/services/service_access.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

constexpr float kBuildDelay = 0.3f;
// Longer than kBuildDelay, so the first grid is due on the table before the clock starts.
constexpr float kStartDelay = 1.0f;
constexpr int kLastGrid = 10;

// In every row cards is twice pairs, and firstX is -(perRow - 1) / 2, which centres the columns:
// four per row run from -1.5 to 1.5. Card counts never shrink from one row to the next, so a new
// deal only has to switch cards on.
constexpr std::array<MemoryGrid, kLastGrid> kGrids{{
    {2, 4, 2, -0.5f, 1.0f},
    {3, 6, 3, -1.0f, 0.5f},
    {3, 6, 2, -0.5f, 1.0f},
    {6, 12, 4, -1.5f, 1.0f},
    {6, 12, 3, -1.0f, 1.5f},
    {8, 16, 4, -1.5f, 1.5f},
    {10, 20, 5, -2.0f, 1.5f},
    {15, 30, 5, -2.0f, 2.5f},
    {15, 30, 6, -2.5f, 2.0f},
    {18, 36, 6, -2.5f, 2.5f},
}};

// What the memory game keeps class-wide (the launcher's values live in MemoryGameLaunch).
struct MemoryGameState {
    // The cards of the current turn, two at most; CardScript adds them and CheckPair clears the
    // list.
    std::vector<engine::Ref<CardScript>> clickedCards;
    // Pairs found in the grid on the table; BuildGrid sets it back to 0.
    int hits = 0;
    // Pairs found since Awake, over all grids; the score is built on it.
    int pairs = 0;
    // Goes up when the next grid is dealt, not when the last pair is found.
    int levelsPassed = 0;
    bool gamePaused = false;
    engine::Ref<MemoryGameManager> manager;
};

MemoryGameState& State(engine::Engine& engine) {
    return PerEngineState<MemoryGameState>(engine);
}

MenuManager* CanvasMenus(engine::Engine& engine) {
    engine::GameObject* canvas = engine.Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
}

}  // namespace

const MemoryGrid& MemoryGridOf(int level) {
    return kGrids[static_cast<std::size_t>(std::clamp(level, 1, kLastGrid) - 1)];
}

// Like the other accessors that return a reference, this hands out the stored value itself, so a
// caller's change is seen by the whole game.
std::vector<engine::Ref<CardScript>>& MemoryGameManager::clickedCards(engine::Engine& engine) {
    return State(engine).clickedCards;
}
int& MemoryGameManager::hits(engine::Engine& engine) {
    return State(engine).hits;
}
int& MemoryGameManager::pairs(engine::Engine& engine) {
    return State(engine).pairs;
}
int& MemoryGameManager::levelsPassed(engine::Engine& engine) {
    return State(engine).levelsPassed;
}
// This value, startingTime and levelToUnlock sit in the launcher's record, so Awake takes them as
// it finds them, apart from turning level 0 into 1.
int& MemoryGameManager::currentLevel(engine::Engine& engine) {
    return StartMiniGame::memoryGame(engine).currentLevel;
}
bool& MemoryGameManager::gamePaused(engine::Engine& engine) {
    return State(engine).gamePaused;
}
float& MemoryGameManager::startingTime(engine::Engine& engine) {
    return StartMiniGame::memoryGame(engine).startingTime;
}
int& MemoryGameManager::levelToUnlock(engine::Engine& engine) {
    return StartMiniGame::memoryGame(engine).levelToUnlock;
}
MemoryGameManager* MemoryGameManager::memoryGameManager(engine::Engine& engine) {
    return State(engine).manager.Get();
}

void MemoryGameManager::Awake() {
    engine::Engine& e = engine();
    MemoryGameState& state = State(e);
    state.gamePaused = false;
    if (currentLevel(e) == 0) {
        currentLevel(e) = 1;
    }
    state.pairs = 0;
    state.levelsPassed = 0;
    state.clickedCards.clear();
    if (!cardBacks.empty()) {
        backImage = cardBacks[static_cast<std::size_t>(
            e.random().Range(0, static_cast<int>(cardBacks.size())))];
    }
    state.manager = this;
    Invoke("StartGame", kStartDelay);
    SetAppropriateLevel();
}

// UnlockAndPause leaves the clock stopped, and a later StartGame message sets it going again.
// After the last grid it stays stopped.
void MemoryGameManager::StartGame() {
    if (lastGridCleared_) {
        FinishedGame();
        return;
    }
    if (Timer* clock = Timer::instance(engine())) {
        clock->gamePaused = false;
    }
}

// This flag makes the cards refuse taps. The clock does not read it and has a gamePaused of its
// own.
void MemoryGameManager::PauseGame() {
    gamePaused(engine()) = true;
}

void MemoryGameManager::UnpauseGame() {
    gamePaused(engine()) = false;
}

void MemoryGameManager::SetAppropriateLevel() {
    StartRoutine(BuildGrid());
}

engine::Routine MemoryGameManager::BuildGrid() {
    co_await engine::Wait(kBuildDelay);
    engine::Engine& e = engine();
    // Refers to a row of the constant table, so it still means this grid after currentLevel moves
    // on below.
    const MemoryGrid& grid = MemoryGridOf(currentLevel(e));
    // Sprites and indices must both be drawn before SetSpritesAndIndicesToCards, which reads the
    // two lists.
    SelectSpritesForGame(grid);
    RandomizeIndices(grid);
    SetSpritesAndIndicesToCards(grid);
    TurnAllCardsToBack();
    // The first grid has none before it, so the extra time and the passed level count from grid 2
    // on.
    if (currentLevel(e) > 1) {
        if (Timer* clock = Timer::instance(e)) {
            clock->AddTime(timeForLevelCompleted);
        }
        ++levelsPassed(e);
    }
    hits(e) = 0;
    ShowPoints();
    // AfterPair subtracts this step again to find the grid on the table. The value stops at 10,
    // the last row.
    if (currentLevel(e) <= 9) {
        ++currentLevel(e);
    }
}

void MemoryGameManager::SelectSpritesForGame(const MemoryGrid& grid) {
    // Puts the previous grid's pictures back into the pool. Without this each deal would shrink
    // it: grids 1 to 3 alone would use up 2 + 3 + 3 = 8 pictures.
    listOfAllSprites.insert(listOfAllSprites.end(), selectedSprites.begin(), selectedSprites.end());
    selectedSprites.clear();
    // A drawn picture leaves the pool, so no entry serves two pairs. If the pool runs dry the
    // selection stays short, and the pair numbers beyond it get no face.
    while (static_cast<int>(selectedSprites.size()) < grid.pairs && !listOfAllSprites.empty()) {
        const auto draw = static_cast<std::size_t>(
            engine().random().Range(0, static_cast<int>(listOfAllSprites.size())));
        selectedSprites.push_back(listOfAllSprites[draw]);
        listOfAllSprites.erase(listOfAllSprites.begin() + static_cast<std::ptrdiff_t>(draw));
    }
}

void MemoryGameManager::RandomizeIndices(const MemoryGrid& grid) {
    // Holds each pair number twice: three pairs give 0, 0, 1, 1, 2, 2. Drawing without putting
    // back shuffles the deck and keeps exactly two of each.
    std::vector<int> deck;
    for (int pair = 0; pair < grid.pairs; ++pair) {
        deck.push_back(pair);
        deck.push_back(pair);
    }
    randomizedIndices.clear();
    while (static_cast<int>(randomizedIndices.size()) < grid.cards && !deck.empty()) {
        const auto draw =
            static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(deck.size())));
        randomizedIndices.push_back(deck[draw]);
        deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(draw));
    }
}

void MemoryGameManager::SetSpritesAndIndicesToCards(const MemoryGrid& grid) {
    const float d = distanceBetweenCards;
    // The smallest of the three sizes, so k stays in range for both lists indexed below.
    const int count = std::min(
        {grid.cards, static_cast<int>(cards.size()), static_cast<int>(randomizedIndices.size())});
    for (int k = 0; k < count; ++k) {
        CardScript* card = cards[static_cast<std::size_t>(k)].Get();
        if (card == nullptr) {
            continue;
        }
        card->index = randomizedIndices[static_cast<std::size_t>(k)];
        card->image = card->index < static_cast<int>(selectedSprites.size())
                          ? selectedSprites[static_cast<std::size_t>(card->index)]
                          : nullptr;
        card->Show(backImage);
        // With four per row starting at (-1.5, 1.0), k = 6 falls in row 1, column 2; at distance
        // 1.7 that is x = 0.5 * 1.7 = 0.85 and y = 0.
        const int row = k / grid.perRow;
        const int column = k % grid.perRow;
        card->transform().SetLocalPosition({(grid.firstX + static_cast<float>(column)) * d,
                                            (grid.firstY - static_cast<float>(row)) * d});
        card->gameObject().SetActive(true);
    }
}

// Covers the whole list, not just the cards of this grid. Clearing done and turned is what lets a
// card be tapped again.
void MemoryGameManager::TurnAllCardsToBack() {
    for (const engine::Ref<CardScript>& ref : cards) {
        if (CardScript* card = ref.Get()) {
            card->done = false;
            card->turned = false;
            card->Show(backImage);
            card->transform().SetLocalRotation(0.0f);
            // A pair removed just before the deal must not finish its animation on a new card.
            if (card->anim) {
                card->anim->Play("CardIdle", -1, 0.0f);
            }
        }
    }
}

void MemoryGameManager::ShowPoints() {
    engine::Engine& e = engine();
    if (engine::Text* text = pointsText.Get()) {
        // With the default points, five pairs and two passed grids show 5 * 10 + 2 * 50 = 150.
        text->text =
            std::to_string(pairs(e) * pointsForPair + levelsPassed(e) * pointsForCompletedLevel);
    }
}

void MemoryGameManager::CheckPair(CardScript& first, CardScript& second) {
    engine::Engine& e = engine();
    // Emptied before the verdict, so the next turn can begin while the animations of this one
    // still play.
    clickedCards(e).clear();
    if (first.index != second.index) {
        for (CardScript* card : {&first, &second}) {
            if (card->anim) {
                card->anim->Play("TurnBack");
            }
            card->turned = false;
        }
        PlayTableSound(missSound);
        return;
    }
    for (CardScript* card : {&first, &second}) {
        // The card now refuses taps until TurnAllCardsToBack clears the flag for the next deal.
        card->done = true;
        if (card->anim) {
            card->anim->Play("DoneAnimation");
        }
    }
    // Both counts go up first because ShowPoints and AfterPair read them.
    ++hits(e);
    ++pairs(e);
    ShowPoints();
    PlayTableSound(matchSound);
    AfterPair();
}

void MemoryGameManager::AfterPair() {
    engine::Engine& e = engine();
    // During play `currentLevel` is one more than the grid on the table.
    const int onTable = currentLevel(e) - 1;
    if (hits(e) < MemoryGridOf(onTable).pairs) {
        return;
    }
    // With gridsToOpen at 6, grids 1 to 5 just lead to the next one. Clearing grid 6 unlocks the
    // map level and deals grid 7; clearing grid 7 deals nothing, so the next StartGame calls
    // FinishedGame.
    const int toOpen = StartMiniGame::memoryGame(e).gridsToOpen;
    if (onTable == toOpen) {
        UnlockAndPause(true);
        SetAppropriateLevel();
    } else if (onTable > toOpen) {
        // One more grid after the unlock is the end of the game.
        lastGridCleared_ = true;
        UnlockAndPause(false);
    } else {
        SetAppropriateLevel();
    }
}

void MemoryGameManager::UnlockAndPause(bool withTitle) {
    engine::Engine& e = engine();
    if (GameManager* manager = GameManager::instance(e)) {
        manager->UnlockLevel(levelToUnlock(e));
    }
    // Saving and stopping the clock come before the menu lookup, so a missing menu costs only the
    // message.
    engine::PreferencesOf(e).Save();
    if (Timer* clock = Timer::instance(e)) {
        clock->gamePaused = true;
    }
    MenuManager* menus = CanvasMenus(e);
    if (menus == nullptr) {
        engine::Log::Write("Memory game: no menu manager for the unlock message");
        return;
    }
    if (withTitle) {
        menus->ShowPopUpMessage("CONGRATULATIONS!", "Level successfully unlocked!");
    } else {
        menus->ShowPopUpMessageCustomMessageText("Level successfully unlocked!");
    }
}

void MemoryGameManager::FinishedGame() {
    engine::Engine& e = engine();
    // With no messages to draw from, the text keeps what it already shows.
    if (!finishMessages.empty()) {
        const auto draw =
            static_cast<std::size_t>(e.random().Range(0, static_cast<int>(finishMessages.size())));
        if (engine::Text* text = finishMessage.Get()) {
            text->text = finishMessages[draw];
        }
    }
    MenuManager* menus = CanvasMenus(e);
    engine::GameObject* panel = finishedGamePanel.Get();
    if (menus == nullptr || panel == nullptr) {
        engine::Log::Write("Memory game: no finished-game panel to show");
        return;
    }
    menus->ShowPopUpMenu(*panel);
}

// Goes back to grid 1, whichever grid was being played, and ends by loading the active scene
// again.
void MemoryGameManager::RestartCurrentLevel() {
    engine::Engine& e = engine();
    MemoryGameState& state = State(e);
    state.gamePaused = false;
    state.pairs = 0;
    currentLevel(e) = 1;
    state.clickedCards.clear();
    if (Timer* clock = Timer::instance(e)) {
        clock->SetTime(startingTime(e));
        clock->gamePaused = false;
        clock->gameoverCalled = false;
    }
    for (const engine::Ref<CardScript>& ref : cards) {
        if (CardScript* card = ref.Get()) {
            card->StopCheck();
            // Timer::GameOver switches off the objects under "Cards" when time runs out, so cards
            // are switched on again here.
            card->gameObject().SetActive(true);
        }
    }
    TurnAllCardsToBack();
    LoadSceneLogged(e, e.scenes().ActiveSceneName());
}

void MemoryGameManager::PlayTableSound(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* audio = source.Get();
    if (audio != nullptr && SoundManager::soundOn(engine()) == 1) {
        audio->Play();
    }
}

const engine::MessageTable& MemoryGameManager::Messages() const {
    // Built on the first call and shared by all instances. The names are plain strings, so the
    // compiler does not notice when one no longer matches what a sender uses.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("StartGame", &MemoryGameManager::StartGame);
        t.On("PauseGame", &MemoryGameManager::PauseGame);
        t.On("UnpauseGame", &MemoryGameManager::UnpauseGame);
        t.On("SetAppropriateLevel", &MemoryGameManager::SetAppropriateLevel);
        t.On("FinishedGame", &MemoryGameManager::FinishedGame);
        t.On("RestartCurrentLevel", &MemoryGameManager::RestartCurrentLevel);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
