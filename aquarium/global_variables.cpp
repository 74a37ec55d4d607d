/*
 * Holds the aquarium's state in memory and carries it to and from the save file. Awake sets
 * defaults and loads over them: a capped read feeds the decoder, and only a record that decodes as
 * a whole is copied into the state and clamped. Saving goes the other way, from state to record to
 * bytes to a renamed temporary file. Both directions share unreadableKept_, which a load sets when
 * a bad file could not be moved and which holds saves back until the way is free. Earning and
 * paying coins work on the same per-engine state, but only earning saves.
 */
#include "aquarium/global_variables.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "kit/game_session.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/services/nrbf.h"
#include "platform/services/regular_file.h"
#include "platform/services/service_access.h"
#include "platform/services/services.h"

namespace Aquarium {

namespace {

// Written into each save and compared on reading, so changing it makes DecodeSaveData refuse
// existing files, which Load then sets aside.
constexpr const char* kClassName = "Aquarium.SaveData";
constexpr const char* kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null";
// A real save is a few hundred bytes; anything much larger is not ours and is not read whole.
constexpr std::uintmax_t kMaxSaveBytes = 64 * 1024;

std::string Flag(bool value) {
    return value ? "True" : "False";
}

// Reads at most kMaxSaveBytes + 1 bytes of `path`; nullopt with `error` set when it cannot be
// opened or is not a regular file (see ReadRegularFile: a FIFO in its place cannot hang the game).
std::optional<std::vector<std::uint8_t>> ReadCapped(const std::filesystem::path& path,
                                                    std::string& error) {
    // The extra byte lets DecodeSaveData notice an oversized file without asking for its size:
    // 65536 bytes pass its check, while a longer file arrives as 65537 bytes and is refused.
    const engine::RegularFileRead read = engine::ReadRegularFile(path, kMaxSaveBytes + 1);
    using Failure = engine::RegularFileRead::Failure;
    switch (read.failure) {
        case Failure::kNone:
            return std::vector<std::uint8_t>(read.bytes.begin(), read.bytes.end());
        case Failure::kNotRegular:
            error = "it is not a regular file";
            break;
        case Failure::kMissing:
        case Failure::kCannotOpen:
            error = "it cannot be opened: " + read.reason;
            break;
        case Failure::kCannotRead:
            error = "it cannot be read: " + read.reason;
            break;
    }
    return std::nullopt;
}

// Writes `bytes` to `path` through a flushed temporary file renamed over it.
bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string& error) {
    // The temporary file lies in the same folder as the target, because rename replaces a file in
    // one step only within a single file system.
    const std::filesystem::path temporary = path.string() + ".tmp";
    // A fresh file every time: whatever was left under the temporary name (a FIFO would block
    // the open) is removed first, and O_EXCL refuses anything that took its place since.
    ::unlink(temporary.c_str());
    // Mode 0600 leaves the save readable and writable by its owner alone, and the rename carries
    // that mode over to the final file.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // write may take fewer bytes than offered, so the loop continues from the count reached so
    // far. A call interrupted by a signal is repeated from the same offset.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A result of zero also counts as failure, since repeating a call that makes no progress
        // could loop forever. The error text is taken before close and unlink, which may change
        // errno.
        if (n <= 0) {
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name pointing at incomplete contents. close runs even after a failed flush, so the
    // descriptor is not leaked.
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // The checks short-circuit, so the rename is tried only after both flush and close succeeded.
    // Any failure therefore leaves the old file under `path` as it was.
    if (!synced || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Whether anything (a file, folder, FIFO, dangling link) is at `path`.
bool Occupied(const std::filesystem::path& path) {
    // symlink_status looks at a link itself instead of its target, which is how a dangling link
    // counts. If the check fails for a reason other than absence, the type is not not_found and
    // the name is treated as taken.
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() !=
           std::filesystem::file_type::not_found;
}

// Moves `path` to the first free name of "<name>.bad", "<name>.bad1", ... so an earlier
// corrupt file is never replaced. The new name, or nullopt with `error` set.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string& error) {
    // The names tried run from ".bad" (n = 0) through ".bad1" to ".bad99", one hundred in all.
    constexpr int kNames = 100;
    for (int n = 0; n < kNames; ++n) {
        const std::filesystem::path aside =
            path.string() + ".bad" + (n == 0 ? std::string() : std::to_string(n));
        // rename would silently replace a file already there, so a taken name is skipped. A rename
        // that fails ends the search at once instead of trying the next name.
        if (Occupied(aside)) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        return aside;
    }
    error = "every name up to " + path.filename().string() + ".bad" + std::to_string(kNames - 1) +
            " is taken";
    return std::nullopt;
}

// What a loaded value was and what it became, for the one log line about clamping.
void Clamp(std::int32_t& value, std::int32_t low, std::int32_t high, const std::string& name,
           std::vector<std::string>& changes) {
    // Coins of -5 held to 0..1000000 become 0 and add the entry "coins -5 -> 0". A value in range
    // adds nothing, so an empty list means that nothing was changed.
    const std::int32_t clamped = std::clamp(value, low, high);
    if (clamped != value) {
        changes.push_back(name + " " + std::to_string(value) + " -> " + std::to_string(clamped));
        value = clamped;
    }
}

// A decoration index belongs to its own place (or is -1); any other value empties the place.
void ClampDecoration(std::int32_t& value, int place, std::vector<std::string>& changes) {
    // Each place owns four consecutive indexes: place 2 has 8 to 11, so a 12 stored there becomes
    // -1.
    const std::int32_t first = place * kDecosPerPlace;
    if (value == -1 || (value >= first && value < first + kDecosPerPlace)) {
        return;
    }
    changes.push_back("decoIndexes[" + std::to_string(place) + "] " + std::to_string(value) +
                      " -> -1");
    value = -1;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// When the record yields no such array the result is empty and `error` stays untouched, so a
// missing array is accepted. With a wrong length the values are still returned, and only `error`
// tells the caller to reject them.
std::optional<std::vector<std::int32_t>> ArrayOfLength(const engine::NrbfClass& record,
                                                       const char* name, std::size_t length,
                                                       std::string& error) {
    std::optional<std::vector<std::int32_t>> values = record.Int32Array(name);
    if (values && values->size() != length) {
        error = std::string(name) + " holds " + std::to_string(values->size()) +
                " entries instead of " + std::to_string(length);
    }
    return values;
}

}  // namespace

std::vector<std::uint8_t> EncodeSaveData(const SaveData& data) {
    engine::NrbfClass record;
    record.libraryName = kLibraryName;
    record.className = kClassName;
    // These names are the keys DecodeSaveData looks up, so a rename has to be made in both
    // functions, and existing saves would no longer match it.
    record.members = {{"fishIndexes", data.fishIndexes},
                      {"decoIndexes", data.decoIndexes},
                      {"coins", data.coins},
                      {"decoTutorialShown", data.decoTutorialShown}};
    return engine::WriteNrbf(record);
}

std::optional<SaveData> DecodeSaveData(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxSaveBytes) {
        error = "the file is larger than " + std::to_string(kMaxSaveBytes) + " bytes";
        return std::nullopt;
    }
    engine::NrbfReadResult read = engine::ReadNrbf(bytes);
    if (!read.record) {
        error = read.error;
        return std::nullopt;
    }
    const engine::NrbfClass& record = *read.record;
    // Only the class name is compared; the library name is written but plays no part in accepting
    // a record.
    if (record.className != kClassName) {
        error = "the record is of class " + record.className;
        return std::nullopt;
    }
    // Both of these are required, unlike the two arrays, which may be absent.
    const std::optional<std::int32_t> coins = record.Int32("coins");
    const std::optional<bool> shown = record.Boolean("decoTutorialShown");
    if (!coins || !shown) {
        error = "the record lacks coins or decoTutorialShown";
        return std::nullopt;
    }
    SaveData data;
    data.coins = *coins;
    data.decoTutorialShown = *shown;
    data.fishIndexes = ArrayOfLength(record, "fishIndexes", kFishKinds, error);
    data.decoIndexes = ArrayOfLength(record, "decoIndexes", kDecoPlaces, error);
    // `error` is the only sign of a wrong array length, so callers must pass it in empty; text
    // left from an earlier call would reject a good record.
    if (!error.empty()) {
        return std::nullopt;
    }
    return data;
}

bool WriteSaveFile(const std::filesystem::path& path, const SaveData& data, std::string& error) {
    return WriteAtomically(path, EncodeSaveData(data), error);
}

std::optional<SaveData> ReadSaveFile(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadCapped(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeSaveData(*bytes, error);
}

AquariumState& GlobalVariables::State(engine::Engine& engine) {
    return PerEngineState<AquariumState>(engine);
}

// Finds the object by the same game kind and role under which Awake records it, so there is
// nothing to find before Awake has run.
GlobalVariables* GlobalVariables::Instance(engine::Engine& engine) {
    return GameComponentOf<GlobalVariables>(engine, GameKind::Aquarium, GameRole::GlobalVariables);
}

// State exists without the component, so code that changes it can call this without checking
// whether there is anything to save through.
void GlobalVariables::SaveIfLive(engine::Engine& engine) {
    if (GlobalVariables* live = Instance(engine)) {
        live->Save();
    }
}

void GlobalVariables::Awake() {
    engine().DontDestroyOnLoad(gameObject());
    SetGameObject(engine(), GameKind::Aquarium, GameRole::GlobalVariables, gameObject());
    AquariumState& state = State(engine());
    // Defaults must be set before Load, which returns early on a missing or unreadable file and
    // otherwise replaces only the arrays the record contains.
    state.fishIndexes.fill(0);
    state.decoIndexes.fill(-1);
    state.coins = 50;
    Load();
    engine::Log::Write("GameLoaded");
    // The rewards are not part of the save record, so they are set here on every start.
    state.coinsRewardDoctor = 5;
    state.coinsRewardCleaning = 10;
}

void GlobalVariables::OnApplicationPause(bool /*paused*/) {
    Save();
    engine::Log::Write("ApplicationPaused");
}

void GlobalVariables::OnApplicationQuit() {
    // Closing the window or ending the run is a save point too: whatever was done since the
    // last pause would be lost otherwise.
    Save();
    engine::Log::Write("ApplicationQuit");
}

std::filesystem::path GlobalVariables::SavePath() const {
    const engine::Services* services = engine().services().Find<engine::Services>();
    // Without registered services the file goes to the current working directory.
    const std::filesystem::path folder = services ? services->dataFolder : ".";
    return folder / (saveFileName + ".dat");
}

void GlobalVariables::Load() {
    const std::filesystem::path path = SavePath();
    std::error_code missing;
    // The error_code overload does not throw. A path that cannot be checked gives false, and the
    // game starts on its defaults as on a first run.
    if (!std::filesystem::exists(path, missing)) {
        engine::Log::Write(saveFileName + " doesn't exist!");
        return;
    }
    engine::Log::Write("Loading variables... " + path.parent_path().string());
    std::string error;
    const std::optional<SaveData> data = ReadSaveFile(path, error);
    if (!data) {
        SetAside(path, error);
        return;
    }
    AquariumState& state = State(engine());
    // The copies into fixed arrays have no bounds check of their own; they rely on DecodeSaveData
    // having accepted only 20 fish entries and 5 decoration entries.
    if (data->fishIndexes) {
        std::copy(data->fishIndexes->begin(), data->fishIndexes->end(), state.fishIndexes.begin());
    }
    if (data->decoIndexes) {
        std::copy(data->decoIndexes->begin(), data->decoIndexes->end(), state.decoIndexes.begin());
    }
    state.coins = data->coins;
    state.decoTutorialShown = data->decoTutorialShown;
    // Clamping comes after copying, so it covers the state as a whole, including defaults kept for
    // an absent array. Later code can then index and add without meeting stray saved values.
    const std::vector<std::string> changes = ClampToLimits(state);
    if (!changes.empty()) {
        engine::Log::Write("Save file values out of range, clamped: " + Joined(changes));
    }
    engine::Log::Write("coins " + std::to_string(state.coins));
    engine::Log::Write("decoTutorialShown " + Flag(state.decoTutorialShown));
}

// `reason` is why the file could not be read, while the local `error` is why it could not be
// moved. The flag is set on both outcomes because Load can also run later by message.
void GlobalVariables::SetAside(const std::filesystem::path& path, const std::string& reason) {
    std::string error;
    const std::optional<std::filesystem::path> aside = KeepAside(path, error);
    if (aside) {
        engine::Log::Write("Save file " + path.string() + " is not readable (" + reason +
                           "): defaults kept, file moved to " + aside->filename().string());
        unreadableKept_ = false;
        return;
    }
    engine::Log::Write("Save file " + path.string() + " is not readable (" + reason +
                       "): defaults kept; moving it aside failed (" + error +
                       "), so it is kept in place and not saved over");
    unreadableKept_ = true;
}

bool GlobalVariables::Save() {
    // Preferences are stored first, so they are still saved when the aquarium's own file is held
    // back below.
    engine::PreferencesOf(engine()).Save();
    engine::Log::Write("Saving variables...");
    const std::filesystem::path path = SavePath();
    // The move is tried only if a load left an unreadable file in place, and it is retried on each
    // save, so saving resumes once the obstacle is gone.
    if (unreadableKept_ && !MoveUnreadableAside(path)) {
        engine::Log::Write("Not saving over the unreadable " + path.string() +
                           ": move it away to save again");
        return false;
    }
    const AquariumState& state = State(engine());
    SaveData data;
    // Both arrays are written at their full fixed length, which is the length the decoder demands
    // on the next load.
    data.fishIndexes.emplace(state.fishIndexes.begin(), state.fishIndexes.end());
    data.decoIndexes.emplace(state.decoIndexes.begin(), state.decoIndexes.end());
    data.coins = state.coins;
    data.decoTutorialShown = state.decoTutorialShown;
    std::string error;
    if (!WriteSaveFile(path, data, error)) {
        engine::Log::Write("Could not write " + path.string() + " (" + error +
                           "): the previous save is kept");
        return false;
    }
    engine::Log::Write("Data path: " + path.string());
    return true;
}

bool GlobalVariables::MoveUnreadableAside(const std::filesystem::path& path) {
    // The file may have been removed by hand since the load; then nothing is left to protect and
    // saving may go ahead.
    if (!Occupied(path)) {
        unreadableKept_ = false;
        return true;
    }
    std::string error;
    const std::optional<std::filesystem::path> aside = KeepAside(path, error);
    if (!aside) {
        return false;
    }
    engine::Log::Write("Unreadable save file moved to " + aside->filename().string());
    unreadableKept_ = false;
    return true;
}

const engine::MessageTable& GlobalVariables::Messages() const {
    // The table is built on the first call and shared by all instances. "Save" goes through
    // SaveMessage, which drops the bool result.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Save", &GlobalVariables::SaveMessage);
        t.On("Load", &GlobalVariables::Load);
        return t;
    }();
    return table;
}

std::vector<std::string> ClampToLimits(AquariumState& state) {
    std::vector<std::string> changes;
    for (int kind = 0; kind < kFishKinds; ++kind) {
        Clamp(state.fishIndexes[static_cast<std::size_t>(kind)], 0, kMaxFishPerKind,
              "fishIndexes[" + std::to_string(kind) + "]", changes);
    }
    for (int place = 0; place < kDecoPlaces; ++place) {
        ClampDecoration(state.decoIndexes[static_cast<std::size_t>(place)], place, changes);
    }
    Clamp(state.coins, 0, kMaxCoins, "coins", changes);
    return changes;
}

std::int32_t EarnCoins(engine::Engine& engine, std::int32_t amount) {
    AquariumState& state = GlobalVariables::State(engine);
    // The sum saturates before it is clamped, so a huge amount cannot wrap round to a negative
    // total. With 999998 coins, earning 5 gives 1000000; a negative amount stops at 0.
    state.coins = std::clamp(engine::SaturatingAdd(state.coins, amount), 0, kMaxCoins);
    GlobalVariables::SaveIfLive(engine);
    return state.coins;
}

bool PayCoins(engine::Engine& engine, std::int32_t price) {
    AquariumState& state = GlobalVariables::State(engine);
    // A negative price is refused because subtracting it would add coins. A price equal to the
    // coins held is accepted and leaves 0.
    if (price < 0 || state.coins < price) {
        return false;
    }
    state.coins = engine::SaturatingSub(state.coins, price);
    return true;
}

}  // namespace Aquarium
