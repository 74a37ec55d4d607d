// Settings: the few outside addresses and switches that are configuration, not game data.
//
// A flat map of text keys to text values, read once at start-up from `settings.json` in the data
// folder and then overridden from the command line (`--set key=value`). Games add their own keys
// ("crossad.host_file_url", ...). Every default is empty, so an unconfigured build sends nothing
// to any outside host. A Settings value is a plain copyable value; nothing here touches files
// after LoadFile returns.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

inline constexpr const char* kSettingsFileName = "settings.json";
// Largest settings file read; a larger one is refused, not read.
inline constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

class Settings {
  public:
    // Reads a JSON object file whose members are strings, numbers or booleans. A missing file
    // gives empty settings silently; one that is not a regular file (a FIFO, a device, a folder),
    // is larger than kMaxSettingsBytes or is malformed writes one log line and gives empty
    // settings; a member of another type is logged and skipped.
    static Settings LoadFile(const std::filesystem::path& file);

    // Splits "key=value" at its first '='; nullopt when there is no '=' or the key is empty.
    static std::optional<std::pair<std::string, std::string>> ParseOverride(std::string_view text);

    // Applies one "key=value" override; a malformed one writes a log line and returns false.
    bool ApplyOverride(std::string_view text);
    // Applies every `--set key=value` (or `--set=key=value`) of `args`, ignoring other arguments.
    // Returns false if any override was malformed or had no value (each is logged).
    bool ApplyCommandLine(const std::vector<std::string>& args);

    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

    // Typed reads: `def` when the key is missing or its text does not parse as the type.
    std::string GetString(std::string_view key, std::string_view def = "") const;
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    // "true"/"1" and "false"/"0".
    bool GetBool(std::string_view key, bool def = false) const;

  private:
    const std::string* Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
