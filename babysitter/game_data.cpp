/*
 * Keeps the minigame rotation, the babies' places and the unlock list in one state struct per
 * engine; the accessors return references into it, so a write through them changes what later
 * calls see. Init fills the state, SelectMinigame records a choice, and
 * TestFinishedAndChangeMinigamesQueye later exchanges the finished minigame for a waiting one. The
 * unlock list is kept both here and in the preferences under one key, and loading it also clears
 * the lock flags in the menu catalogue.
 */
#include "babysitter/game_data.h"

#include <numeric>
#include <sstream>
#include <utility>

#include "babysitter/items/menu_items.h"
#include "kit/per_engine_state.h"
#include "platform/services/service_access.h"

namespace BabySitter {

namespace {

struct GameDataState {
    // Stays -1 until a slot is tapped; the home scene sets it back to -1.
    int selectedMinigameIndex = -1;
    int selectedMinigame = -1;
    bool bCompletedMinigame = false;
    std::optional<std::array<int, kSlotCount>> activeMinigames;
    std::deque<int> minigamesQueye;
    int mgFeedingBabyVariant = 1;
    // Entries 0 to 2 belong to the three slots, entry 3 is the spare baby that ChangeBaby brings
    // in.
    std::array<int, 4> babiesMG{0, 1, 2, 3};
    std::string UnlockedItems;
};

GameDataState& StateOf(engine::Engine& engine) {
    return PerEngineState<GameDataState>(engine);
}

constexpr int kShuffleSwaps = 100;
constexpr const char* kUnlockKey = "Data1";

// Mixes by swapping random pairs, so the values stay a permutation of what came in; drawing the
// same index twice merely wastes a swap. Range has to leave out its upper bound here, since N is
// no valid index.
template <std::size_t N>
void Shuffle(engine::Engine& engine, std::array<int, N>& values) {
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int a = engine.random().Range(0, static_cast<int>(N));
        const int b = engine.random().Range(0, static_cast<int>(N));
        std::swap(values[static_cast<std::size_t>(a)], values[static_cast<std::size_t>(b)]);
    }
}

}  // namespace

int& GameData::selectedMinigameIndex(engine::Engine& engine) {
    return StateOf(engine).selectedMinigameIndex;
}
int& GameData::selectedMinigame(engine::Engine& engine) {
    return StateOf(engine).selectedMinigame;
}
bool& GameData::bCompletedMinigame(engine::Engine& engine) {
    return StateOf(engine).bCompletedMinigame;
}
std::optional<std::array<int, kSlotCount>>& GameData::activeMinigames(engine::Engine& engine) {
    return StateOf(engine).activeMinigames;
}
std::deque<int>& GameData::minigamesQueye(engine::Engine& engine) {
    return StateOf(engine).minigamesQueye;
}
int& GameData::mgFeedingBabyVariant(engine::Engine& engine) {
    return StateOf(engine).mgFeedingBabyVariant;
}
std::array<int, 4>& GameData::babiesMG(engine::Engine& engine) {
    return StateOf(engine).babiesMG;
}
std::string& GameData::UnlockedItems(engine::Engine& engine) {
    return StateOf(engine).UnlockedItems;
}

void GameData::Init(engine::Engine& engine) {
    GetUnlocekedItems(engine);
    SetMinigamesQueye(engine);
    // A draw below 5 gives 2, so the first feeding scene is "A"; otherwise it is 1 and "B" comes
    // first. Unlike the line-up, this is drawn again on each Init.
    mgFeedingBabyVariant(engine) = engine.random().Range(0, 9) < 5 ? 2 : 1;
}

void GameData::SetMinigamesQueye(engine::Engine& engine) {
    GameDataState& state = StateOf(engine);
    if (state.activeMinigames) {
        return;
    }
    // Holds the numbers 0 to 7 once each. Shuffled to 5 0 7 2 1 3 6 4, for example, it puts 5, 0
    // and 7 on offer and queues 2, 1, 3, 6, 4, so no minigame is in both places.
    std::array<int, kMinigameCount> order{};
    std::iota(order.begin(), order.end(), 0);
    Shuffle(engine, order);
    state.activeMinigames = std::array<int, kSlotCount>{order[0], order[1], order[2]};
    state.minigamesQueye.assign(order.begin() + kSlotCount, order.end());
    Shuffle(engine, state.babiesMG);
}

// Returns -1 while there is no line-up. Once there is one, slot must be 0 to 2, because at()
// throws for anything else.
int GameData::SelectMinigame(engine::Engine& engine, int slot) {
    GameDataState& state = StateOf(engine);
    // Cleared so that an earlier finish is not credited to the slot chosen now.
    state.bCompletedMinigame = false;
    state.selectedMinigameIndex = slot;
    state.selectedMinigame = state.activeMinigames ? state.activeMinigames->at(slot) : -1;
    return state.selectedMinigame;
}

// Falls back to the first baby when no slot is selected, so the result is a valid entry even
// before any tap.
int GameData::GetSelectedBaby(engine::Engine& engine) {
    const GameDataState& state = StateOf(engine);
    if (state.selectedMinigameIndex < 0 || state.selectedMinigameIndex >= 4) {
        return state.babiesMG[0];
    }
    return state.babiesMG[static_cast<std::size_t>(state.selectedMinigameIndex)];
}

void GameData::ChangeBaby(engine::Engine& engine) {
    GameDataState& state = StateOf(engine);
    if (state.selectedMinigameIndex < 0 || state.selectedMinigameIndex >= kSlotCount) {
        return;
    }
    // With babies 2 0 3 1 and slot 1 selected the order becomes 2 1 3 0. A second call for the
    // same slot puts the first baby back.
    std::swap(state.babiesMG[static_cast<std::size_t>(state.selectedMinigameIndex)],
              state.babiesMG[3]);
}

// Leaves bCompletedMinigame set, so call it once per finished minigame; the next SelectMinigame
// clears the flag.
bool GameData::TestFinishedAndChangeMinigamesQueye(engine::Engine& engine) {
    GameDataState& state = StateOf(engine);
    if (!state.bCompletedMinigame || state.selectedMinigameIndex < 0 || !state.activeMinigames ||
        state.minigamesQueye.empty()) {
        return false;
    }
    int& slot = state.activeMinigames->at(static_cast<std::size_t>(state.selectedMinigameIndex));
    // Copied before the next line, because slot is a reference into the line-up and is about to be
    // overwritten. With 5 0 7 on offer, 2 1 3 6 4 waiting and slot 1 finished, the offer becomes 5
    // 2 7 and the queue 1 3 6 4 0.
    const int finished = slot;
    slot = state.minigamesQueye.front();
    state.minigamesQueye.pop_front();
    state.minigamesQueye.push_back(finished);
    return true;
}

// Minigames count from 0 and scenes from 1, so minigame 6 gives "BabySitterMinigame 7". For
// minigame 4 each call flips the stored variant, so ask once per scene load.
std::string GameData::SceneOfMinigame(engine::Engine& engine, int minigame) {
    std::string scene = "BabySitterMinigame " + std::to_string(minigame + 1);
    if (minigame != 4) {
        return scene;
    }
    int& variant = mgFeedingBabyVariant(engine);
    if (variant == 1) {
        variant = 2;
        return scene + "B";
    }
    variant = 1;
    return scene + "A";
}

void GameData::GetUnlocekedItems(engine::Engine& engine) {
    MenuItems catalogue(engine);
    std::string& unlocked = UnlockedItems(engine);
    // Replaces the string held in memory with the stored one; a missing key gives an empty list
    // and unlocks nothing.
    unlocked = engine::PreferencesOf(engine).GetString(kUnlockKey, "");
    auto& items = MenuItems::mitd(engine);
    std::istringstream pieces(unlocked);
    // A stored "3;12;" yields the pieces "3" and "12", which are looked up as "M03" and "M012".
    // Keys the catalogue does not have are skipped, and no item is locked again here.
    for (std::string piece; std::getline(pieces, piece, ';');) {
        if (piece.empty()) {
            continue;
        }
        if (auto it = items.find("M0" + piece); it != items.end()) {
            it->second.Locked = false;
        }
    }
}

// itemName is the key without its "M0", since loading puts that prefix back. The catalogue's
// Locked flag is not touched here; GetUnlocekedItems is what applies the list to it.
void GameData::SaveUnlocekedItemsToPP(engine::Engine& engine, const std::string& itemName) {
    std::string& unlocked = UnlockedItems(engine);
    if (unlocked.find(itemName) != std::string::npos) {
        return;
    }
    // unlocked refers to the shared state, so the list in memory and the stored one stay equal.
    // The ";" ends the key for the split on loading.
    unlocked += itemName + ";";
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetString(kUnlockKey, unlocked);
    preferences.Save();
}

}  // namespace BabySitter
