#include "aquarium/global_variables.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "kit/game_session.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/nrbf.h"
#include "platform/services/service_access.h"
#include "platform/services/services.h"

namespace Aquarium {

namespace {

constexpr const char* kClassName = "Aquarium.SaveData";
constexpr const char* kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null";
// A real save is a few hundred bytes; anything much larger is not ours and is not read whole.
constexpr std::uintmax_t kMaxSaveBytes = 64 * 1024;

std::string Flag(bool value) {
    return value ? "True" : "False";
}

// Reads at most kMaxSaveBytes + 1 bytes of `path`; nullopt when it cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadCapped(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(kMaxSaveBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Writes `bytes` to `path` through a flushed temporary file renamed over it.
bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string& error) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void KeepAside(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".bad", ignored);
}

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
    if (record.className != kClassName) {
        error = "the record is of class " + record.className;
        return std::nullopt;
    }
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
    if (!error.empty()) {
        return std::nullopt;
    }
    return data;
}

bool WriteSaveFile(const std::filesystem::path& path, const SaveData& data, std::string& error) {
    return WriteAtomically(path, EncodeSaveData(data), error);
}

std::optional<SaveData> ReadSaveFile(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadCapped(path);
    if (!bytes) {
        error = "it cannot be opened";
        return std::nullopt;
    }
    return DecodeSaveData(*bytes, error);
}

AquariumState& GlobalVariables::State(engine::Engine& engine) {
    return PerEngineState<AquariumState>(engine);
}

GlobalVariables* GlobalVariables::Instance(engine::Engine& engine) {
    return GameComponentOf<GlobalVariables>(engine, GameKind::Aquarium, GameRole::GlobalVariables);
}

void GlobalVariables::SaveIfLive(engine::Engine& engine) {
    if (GlobalVariables* live = Instance(engine)) {
        live->Save();
    }
}

void GlobalVariables::Awake() {
    engine().DontDestroyOnLoad(gameObject());
    SetGameObject(engine(), GameKind::Aquarium, GameRole::GlobalVariables, gameObject());
    AquariumState& state = State(engine());
    state.fishIndexes.fill(0);
    state.decoIndexes.fill(-1);
    state.coins = 50;
    Load();
    engine::Log::Write("GameLoaded");
    state.coinsRewardDoctor = 5;
    state.coinsRewardCleaning = 10;
}

void GlobalVariables::OnApplicationPause(bool /*paused*/) {
    Save();
    engine::Log::Write("ApplicationPaused");
}

std::filesystem::path GlobalVariables::SavePath() const {
    const engine::Services* services = engine().services().Find<engine::Services>();
    const std::filesystem::path folder = services ? services->dataFolder : ".";
    return folder / (saveFileName + ".dat");
}

void GlobalVariables::Load() {
    const std::filesystem::path path = SavePath();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        engine::Log::Write(saveFileName + " doesn't exist!");
        return;
    }
    engine::Log::Write("Loading variables... " + path.parent_path().string());
    std::string error;
    const std::optional<SaveData> data = ReadSaveFile(path, error);
    if (!data) {
        engine::Log::Write("Save file " + path.string() + " is not readable (" + error +
                           "): defaults kept, file moved to " + path.filename().string() + ".bad");
        KeepAside(path);
        return;
    }
    AquariumState& state = State(engine());
    if (data->fishIndexes) {
        std::copy(data->fishIndexes->begin(), data->fishIndexes->end(), state.fishIndexes.begin());
    }
    if (data->decoIndexes) {
        std::copy(data->decoIndexes->begin(), data->decoIndexes->end(), state.decoIndexes.begin());
    }
    state.coins = data->coins;
    state.decoTutorialShown = data->decoTutorialShown;
    engine::Log::Write("coins " + std::to_string(state.coins));
    engine::Log::Write("decoTutorialShown " + Flag(state.decoTutorialShown));
}

bool GlobalVariables::Save() {
    engine::PreferencesOf(engine()).Save();
    engine::Log::Write("Saving variables...");
    const AquariumState& state = State(engine());
    SaveData data;
    data.fishIndexes.emplace(state.fishIndexes.begin(), state.fishIndexes.end());
    data.decoIndexes.emplace(state.decoIndexes.begin(), state.decoIndexes.end());
    data.coins = state.coins;
    data.decoTutorialShown = state.decoTutorialShown;
    const std::filesystem::path path = SavePath();
    std::string error;
    if (!WriteSaveFile(path, data, error)) {
        engine::Log::Write("Could not write " + path.string() + " (" + error +
                           "): the previous save is kept");
        return false;
    }
    engine::Log::Write("Data path: " + path.string());
    return true;
}

const engine::MessageTable& GlobalVariables::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("Save", &GlobalVariables::SaveMessage);
        t.On("Load", &GlobalVariables::Load);
        return t;
    }();
    return table;
}

std::int32_t EarnCoins(engine::Engine& engine, std::int32_t amount) {
    AquariumState& state = GlobalVariables::State(engine);
    state.coins += amount;
    GlobalVariables::SaveIfLive(engine);
    return state.coins;
}

bool SpendCoins(engine::Engine& engine, std::int32_t price) {
    AquariumState& state = GlobalVariables::State(engine);
    if (price < 0 || state.coins < price) {
        return false;
    }
    state.coins -= price;
    GlobalVariables::SaveIfLive(engine);
    return true;
}

}  // namespace Aquarium
