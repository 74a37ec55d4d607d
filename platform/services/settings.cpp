#include "platform/services/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/core/log.h"
#include "platform/services/json.h"

namespace engine {

namespace {

std::optional<std::string> ValueText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    if (value.is_number()) {
        return value.dump();
    }
    return std::nullopt;
}

// Closes the descriptor it holds.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The whole text of `file`, or nullopt with the reason in `why` (empty when the file is simply
// absent). The file is opened without blocking and checked on the open descriptor, so a FIFO
// cannot stall the start and a link to a device cannot be read without end, even if the name is
// swapped between a check and the read.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file, std::string& why) {
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno != ENOENT) {
            why = std::string("cannot be read: ") + std::strerror(errno);
        }
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "is not a regular file";
        return std::nullopt;
    }
    // Read with a bound, not by the size seen above: the file may grow in between.
    std::string text(kMaxSettingsBytes + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(fd.get(), text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            why = std::string("cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    if (length > kMaxSettingsBytes) {
        why = "is larger than " + std::to_string(kMaxSettingsBytes / (1024 * 1024)) + " MB";
        return std::nullopt;
    }
    text.resize(length);
    return text;
}

}  // namespace

Settings Settings::LoadFile(const std::filesystem::path& file) {
    Settings settings;
    std::string why;
    const std::optional<std::string> text = ReadSettingsText(file, why);
    if (!text) {
        if (!why.empty()) {
            Log::Write("Settings file " + file.string() + " " + why + "; using defaults");
        }
        return settings;
    }
    std::string error;
    const std::optional<Json> json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Write("Settings file " + file.string() + " is not a JSON object (" +
                   (json ? std::string("wrong type") : error) + "); using defaults");
        return settings;
    }
    for (const auto& [key, value] : json->items()) {
        if (std::optional<std::string> textValue = ValueText(value)) {
            settings.Set(key, std::move(*textValue));
        } else {
            Log::Write("Settings file " + file.string() + ": ignoring \"" + key +
                       "\", not a string, number or boolean");
        }
    }
    return settings;
}

std::optional<std::pair<std::string, std::string>> Settings::ParseOverride(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return std::nullopt;
    }
    return std::make_pair(std::string(text.substr(0, equals)),
                          std::string(text.substr(equals + 1)));
}

bool Settings::ApplyOverride(std::string_view text) {
    auto pair = ParseOverride(text);
    if (!pair) {
        Log::Write("Ignoring setting override \"" + std::string(text) + "\": expected key=value");
        return false;
    }
    Set(std::move(pair->first), std::move(pair->second));
    return true;
}

bool Settings::ApplyCommandLine(const std::vector<std::string>& args) {
    constexpr std::string_view kOption = "--set";
    constexpr std::string_view kJoined = "--set=";
    bool allGood = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.starts_with(kJoined)) {
            allGood = ApplyOverride(arg.substr(kJoined.size())) && allGood;
        } else if (arg == kOption) {
            if (i + 1 >= args.size()) {
                Log::Write("Ignoring --set without key=value");
                allGood = false;
                continue;
            }
            allGood = ApplyOverride(args[++i]) && allGood;
        }
    }
    return allGood;
}

const std::string* Settings::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::string Settings::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(def);
}

int Settings::GetInt(std::string_view key, int def) const {
    const std::string* value = Find(key);
    if (!value) {
        return def;
    }
    int result = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    return error == std::errc() && end == value->data() + value->size() ? result : def;
}

float Settings::GetFloat(std::string_view key, float def) const {
    const std::string* value = Find(key);
    if (!value) {
        return def;
    }
    float result = 0.0f;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    return error == std::errc() && end == value->data() + value->size() ? result : def;
}

bool Settings::GetBool(std::string_view key, bool def) const {
    const std::string* value = Find(key);
    if (!value) {
        return def;
    }
    if (*value == "true" || *value == "1") {
        return true;
    }
    if (*value == "false" || *value == "0") {
        return false;
    }
    return def;
}

}  // namespace engine
