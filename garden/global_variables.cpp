/*
 * Keeps the garden's progress in one GardenProgress per engine and copies it to and from the
 * preferences. The load functions fill the copy in memory, and the save functions write from it,
 * so code that changes a list or number must call the matching save itself. The minigame type is
 * held by StartMiniGame but is loaded and stored here. Awake runs the whole load, so list changes
 * not saved by then are lost.
 */
#include "garden/global_variables.h"

#include <algorithm>
#include <charconv>

#include "garden/start_mini_game.h"
#include "kit/game_session.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"

namespace CleaningGarden {

namespace {

constexpr const char* kUnlockedKey = "Unlocked";
constexpr const char* kFinishedKey = "Finished";
constexpr const char* kNextKey = "Next";
constexpr const char* kLastFinishedKey = "LastFinished";
constexpr const char* kMiniGameTypeKey = "MGT";

void WriteFlushed(engine::Engine& engine, std::string_view key, std::string_view value) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetString(key, value);
    preferences.Save();
}

void WriteFlushed(engine::Engine& engine, std::string_view key, int value) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    preferences.SetInt(key, value);
    preferences.Save();
}

// Raises the flag but never clears it: a flag already true in memory stays true when the key is
// absent or holds other text.
void LoadTutorialFlag(engine::Engine& engine, std::string_view key, bool& flag) {
    if (engine::PreferencesOf(engine).GetString(key) == "true") {
        flag = true;
    }
}

// Sets and stores the flag in one step, so tutorials need no separate save. The text written must
// stay the one LoadTutorialFlag compares with.
void PassTutorial(engine::Engine& engine, std::string_view key, bool& flag) {
    flag = true;
    WriteFlushed(engine, key, "true");
}

}  // namespace

GardenProgress& GlobalVariables::Of(engine::Engine& engine) {
    return PerEngineState<GardenProgress>(engine);
}

// The comma after the last number is needed, because ListFromString takes a number only on meeting
// the comma behind it.
std::string GlobalVariables::ListToString(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) {
        text += std::to_string(level) + ",";
    }
    return text;
}

std::vector<int> GlobalVariables::ListFromString(std::string_view text) {
    std::vector<int> levels;
    std::string piece;
    for (char c : text) {
        if (c != ',') {
            piece += c;
            continue;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars also succeeds on a number followed by other text, so the end check is what
        // rejects "3x". From "1,3x,7," the result is 1 and 7, with "3x" logged. A number too large
        // for an int fails through the error code.
        if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty()) {
            levels.push_back(value);
        } else {
            engine::Log::Write("Garden progress: skipped the stored level \"" + piece + "\"");
        }
        piece.clear();
    }
    return levels;
}

bool GlobalVariables::Contains(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Appends to the list instead of replacing it, as the unlocked loader does too. Calling either
// twice without the clearing in LoadAll would double the entries.
void GlobalVariables::LoadFinished(engine::Engine& engine) {
    const std::string stored = engine::PreferencesOf(engine).GetString(kFinishedKey);
    for (int level : ListFromString(stored)) {
        Of(engine).finishedLevels.push_back(level);
    }
}

void GlobalVariables::LoadUnlockedLevelsFromPrefs(engine::Engine& engine) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    // With no stored key, level 1 is opened in memory only; the key stays absent until
    // SaveUnlockedLevelsToPrefs runs.
    if (!preferences.HasKey(kUnlockedKey)) {
        Of(engine).unlockedLevels.push_back(1);
        return;
    }
    std::vector<int>& unlocked = Of(engine).unlockedLevels;
    for (int level : ListFromString(preferences.GetString(kUnlockedKey))) {
        unlocked.push_back(level);
    }
    // The first level is always open; a damaged store must not lock the child out of the map.
    if (!Contains(unlocked, 1)) {
        engine::Log::Write("Garden progress: the stored unlocked levels lacked level 1");
        // Inserted at the front to keep the order, so a stored "2,3," becomes 1, 2, 3.
        unlocked.insert(unlocked.begin(), 1);
    }
}

void GlobalVariables::LoadNextToPlay(engine::Engine& engine) {
    Of(engine).nextToPlay = engine::PreferencesOf(engine).GetInt(kNextKey, 1);
}

void GlobalVariables::LoadMiniGameType(engine::Engine& engine) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    // A reference into StartMiniGame's state, so assigning to it below changes the value held
    // there.
    MiniGameType& type = StartMiniGame::miniGameType(engine);
    if (!preferences.HasKey(kMiniGameTypeKey)) {
        type = MiniGameType::Memory;
        return;
    }
    // Any stored text other than "Memory" reads as FruitSlice, while an absent key means Memory. A
    // third minigame type would need its own case here.
    type = preferences.GetString(kMiniGameTypeKey) == "Memory" ? MiniGameType::Memory
                                                               : MiniGameType::FruitSlice;
}

void GlobalVariables::LoadLastFinished(engine::Engine& engine) {
    // An absent key gives -1, whereas a fresh GardenProgress holds 0 until this load has run.
    Of(engine).lastFinished = engine::PreferencesOf(engine).GetInt(kLastFinishedKey, -1);
}

void GlobalVariables::LoadTutorialVars(engine::Engine& engine) {
    GardenProgress& progress = Of(engine);
    LoadTutorialFlag(engine, "CGTut", progress.CGTutorialPassed);
    LoadTutorialFlag(engine, "GFTut", progress.GFTutorialPassed);
    LoadTutorialFlag(engine, "FSTut", progress.FSTutorialPassed);
}

void GlobalVariables::LoadAll(engine::Engine& engine) {
    // Both lists must be emptied first because their loaders append. The remaining values are
    // overwritten, except the tutorial flags, which a load can only raise.
    Of(engine).unlockedLevels.clear();
    Of(engine).finishedLevels.clear();
    LoadFinished(engine);
    LoadUnlockedLevelsFromPrefs(engine);
    LoadNextToPlay(engine);
    LoadMiniGameType(engine);
    LoadLastFinished(engine);
    LoadTutorialVars(engine);
}

void GlobalVariables::SaveFinished(engine::Engine& engine) {
    WriteFlushed(engine, kFinishedKey, ListToString(Of(engine).finishedLevels));
}

void GlobalVariables::SaveUnlockedLevelsToPrefs(engine::Engine& engine) {
    WriteFlushed(engine, kUnlockedKey, ListToString(Of(engine).unlockedLevels));
}

void GlobalVariables::SaveNextToPlay(engine::Engine& engine) {
    // 1 is the value an absent key reads as, so it is never written.
    if (Of(engine).nextToPlay != 1) {
        WriteFlushed(engine, kNextKey, Of(engine).nextToPlay);
    }
}

void GlobalVariables::SaveLastFinished(engine::Engine& engine) {
    WriteFlushed(engine, kLastFinishedKey, Of(engine).lastFinished);
}

void GlobalVariables::SaveMiniGameType(engine::Engine& engine) {
    // The name written for Memory has to match the text LoadMiniGameType tests for; otherwise a
    // stored Memory would come back as FruitSlice.
    WriteFlushed(engine, kMiniGameTypeKey, MiniGameTypeName(StartMiniGame::miniGameType(engine)));
}

void GlobalVariables::CGTutorialPass(engine::Engine& engine) {
    PassTutorial(engine, "CGTut", Of(engine).CGTutorialPassed);
}

void GlobalVariables::GFTutorialPass(engine::Engine& engine) {
    PassTutorial(engine, "GFTut", Of(engine).GFTutorialPassed);
}

void GlobalVariables::FSTutorialPass(engine::Engine& engine) {
    PassTutorial(engine, "FSTut", Of(engine).FSTutorialPassed);
}

void GlobalVariables::Awake() {
    engine().DontDestroyOnLoad(gameObject());
    SetGameObject(engine(), GameKind::Garden, GameRole::GlobalVariables, gameObject());
    LoadAll(engine());
}

}  // namespace CleaningGarden
