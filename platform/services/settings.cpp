/*
 * Builds a flat map of text from a JSON object file and from `key=value` arguments, and turns that
 * text into numbers or booleans only when a caller reads it. LoadFile reads the file under a size
 * limit, parses it and stores each member's text with Set. ApplyCommandLine ends in the same Set,
 * where a later write replaces an earlier one, so arguments win over the file only if they are
 * applied after loading. A bad file or member costs a log line, and text that does not fit the
 * type asked for costs the caller its default.
 */
#include "platform/services/settings.h"

#include <charconv>

#include "platform/core/log.h"
#include "platform/services/json.h"
#include "platform/services/regular_file.h"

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

// The whole text of `file`, or nullopt with the reason in `why` (empty when the file is simply
// absent).
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file, std::string& why) {
    RegularFileRead read = ReadRegularFile(file, kMaxSettingsBytes);
    using Failure = RegularFileRead::Failure;
    switch (read.failure) {
        case Failure::kNone:
            break;
        case Failure::kMissing:
            return std::nullopt;
        case Failure::kNotRegular:
            why = "is not a regular file";
            return std::nullopt;
        case Failure::kCannotOpen:
        case Failure::kCannotRead:
            why = "cannot be read: " + read.reason;
            return std::nullopt;
    }
    // Being over the limit is flagged apart from `failure`, so kNone alone does not mean that the
    // text is usable.
    if (read.overLimit) {
        // Whole division: 1048576 / 1048576 prints "1 MB", and a limit that is not a whole number
        // of megabytes would be rounded down here.
        why = "is larger than " + std::to_string(kMaxSettingsBytes / (1024 * 1024)) + " MB";
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without std::move the text would be
    // copied.
    return std::move(read.bytes);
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
    // Two cases meet here: text that did not parse, reported with the parser's `error`, and valid
    // JSON of another kind such as `[1, 2]`, reported as "wrong type".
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

// "url=a=b" gives "url" and "a=b". "empty=" is accepted with an empty value, since substr may
// start exactly at the end of the text.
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
    // The '=' belongs to the prefix, so an argument such as `--settings` matches neither form and
    // is passed over.
    constexpr std::string_view kJoined = "--set=";
    bool allGood = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.starts_with(kJoined)) {
            // ApplyOverride stands to the left of && so that it runs even after an earlier
            // failure; the other way round, one bad override would stop the later ones from being
            // applied.
            allGood = ApplyOverride(arg.substr(kJoined.size())) && allGood;
        } else if (arg == kOption) {
            if (i + 1 >= args.size()) {
                Log::Write("Ignoring --set without key=value");
                allGood = false;
                continue;
            }
            // ++i consumes the value, so the loop does not look at it again as an option.
            allGood = ApplyOverride(args[++i]) && allGood;
        }
    }
    return allGood;
}

// The transparent comparator std::less<> allows the lookup by string_view without building a
// string. The pointer leads into the map, so it is for immediate use by the typed reads.
const std::string* Settings::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::string Settings::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find(key);
    // A key that is present with empty text gives "", not `def`.
    return value ? *value : std::string(def);
}

int Settings::GetInt(std::string_view key, int def) const {
    const std::string* value = Find(key);
    if (!value) {
        return def;
    }
    int result = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    // The number must take up the whole text: "12abc" parses as 12 but stops at 'a', so `def` is
    // returned, as it is for "1.5", for empty text and for a value outside the range of int.
    return error == std::errc() && end == value->data() + value->size() ? result : def;
}

float Settings::GetFloat(std::string_view key, float def) const {
    const std::string* value = Find(key);
    if (!value) {
        return def;
    }
    float result = 0.0f;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    // The same whole-text rule as in GetInt, but "30" and "1.5" both pass.
    return error == std::errc() && end == value->data() + value->size() ? result : def;
}

bool Settings::GetBool(std::string_view key, bool def) const {
    const std::string* value = Find(key);
    if (!value) {
        return def;
    }
    // The match is exact and case-sensitive. A JSON true arrives as "true" and a JSON 1 as "1", so
    // both work from a file; "yes" falls through to `def`.
    if (*value == "true" || *value == "1") {
        return true;
    }
    if (*value == "false" || *value == "0") {
        return false;
    }
    return def;
}

}  // namespace engine
