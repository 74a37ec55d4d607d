// Aquarium::GlobalVariables: the aquarium's shared state (coins, fish stock, decoration choices,
// tutorial flag, scene to load) and its save file "SavkeFile.dat" in the data folder.
//
// The design's class-wide fields live once per engine (AquariumState, reached through
// GlobalVariables::State), so two engines in one process play independently. The component sits
// on "GlobalVariables", survives scene loads and is recorded in the aquarium's game session, so
// leaving for the hub destroys it. Creating it resets the state to the defaults and reads the
// save file.
//
// The file is one MS-NRBF record of class "Aquarium.SaveData" (fishIndexes: Int32[20],
// decoIndexes: Int32[5], coins: Int32, decoTutorialShown: Boolean). Saving writes a temporary
// file beside it, flushes it and renames it over the old one, so a crash mid-save leaves the
// previous save whole. Only a regular file is read, and opening it never blocks. A file that
// cannot be read as such a record (corrupt, truncated, foreign, oversized, arrays of the wrong
// length, a FIFO, device or folder) leaves the defaults, writes a log line and is moved aside as
// "SavkeFile.dat.bad" (or the first free "SavkeFile.dat.badN"); when it cannot be moved the log
// says so and no save replaces it until it is gone. Values read are held to the game's limits
// (fish per kind, each place's own decorations, coins), with one log line naming what changed.
//
// Saves happen at every pause or resume, on quit, after a purchase or reward, and at the end of
// the decoration tutorial.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Engine;
}

namespace Aquarium {

inline constexpr int kFishKinds = 20;
inline constexpr int kDecoPlaces = 5;
inline constexpr int kDecosPerPlace = 4;
// The most fish of one kind a tank keeps; a save claiming more is held to it.
inline constexpr int kMaxFishPerKind = 10;
// Coins stop here, far above what play earns, so no sum can overflow.
inline constexpr std::int32_t kMaxCoins = 1'000'000;

// The class-wide fields of GlobalVariables.
struct AquariumState {
    std::array<std::int32_t, kFishKinds> fishIndexes{};
    std::array<std::int32_t, kDecoPlaces> decoIndexes{-1, -1, -1, -1, -1};
    std::int32_t coins = 50;
    std::int32_t coinsRewardCleaning = 10;
    std::int32_t coinsRewardDoctor = 5;
    bool decoTutorialShown = false;
    bool sceneLoading = false;
    std::string sceneToLoad;
};

// The saved record.
struct SaveData {
    std::optional<std::vector<std::int32_t>> fishIndexes;
    std::optional<std::vector<std::int32_t>> decoIndexes;
    std::int32_t coins = 0;
    bool decoTutorialShown = false;
};

// The save file's bytes for `data`.
std::vector<std::uint8_t> EncodeSaveData(const SaveData& data);
// The record in `bytes`, or nullopt with `error` set (one line) when they hold no valid one.
std::optional<SaveData> DecodeSaveData(std::span<const std::uint8_t> bytes, std::string& error);

// Writes `data` to `path` through a flushed temporary file renamed over it; false with `error`
// set when it could not, the old file then being untouched.
bool WriteSaveFile(const std::filesystem::path& path, const SaveData& data, std::string& error);
// Reads the record at `path`; nullopt with `error` set when the file cannot be opened or holds no
// valid record (at most a small cap of bytes is read).
std::optional<SaveData> ReadSaveFile(const std::filesystem::path& path, std::string& error);

class GlobalVariables : public engine::Component {
  public:
    std::string saveFileName = "SavkeFile";

    // The engine's aquarium state (defaults in a fresh engine).
    static AquariumState& State(engine::Engine& engine);
    // The live GlobalVariables of the aquarium session, or null.
    static GlobalVariables* Instance(engine::Engine& engine);
    // Saves through the live instance; none: nothing.
    static void SaveIfLive(engine::Engine& engine);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Load();
    // Writes the save file; false (with a log line) when it could not be written.
    bool Save();
    std::filesystem::path SavePath() const;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.GlobalVariables"; }

  private:
    // "Save" by name (the decoration tutorial sends it to "GlobalVariables").
    void SaveMessage() { Save(); }
    // Moves an unreadable file at `path` aside, logging why it was unreadable (`reason`) and
    // whether the move worked.
    void SetAside(const std::filesystem::path& path, const std::string& reason);
    // Retries moving a kept unreadable file aside; true when nothing unreadable is in the way.
    bool MoveUnreadableAside(const std::filesystem::path& path);

    // An unreadable save file could not be moved aside: saving would destroy it.
    bool unreadableKept_ = false;
};

// Holds the loaded values to the limits above; one "name old -> new" entry per change.
std::vector<std::string> ClampToLimits(AquariumState& state);

// Adds `amount` coins (held within 0..kMaxCoins), saves, and returns the new total.
std::int32_t EarnCoins(engine::Engine& engine, std::int32_t amount);
// Takes `price` from the coins when there are enough; false and nothing changes otherwise.
// Does not save: the caller records what was bought first, then saves once.
bool PayCoins(engine::Engine& engine, std::int32_t price);

}  // namespace Aquarium
