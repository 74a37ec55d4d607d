/*
 * Checks the nesting of a text, hands it to nlohmann's parser, and reads members out of the
 * resulting values. The typed readers look the key up through Member and test the stored type
 * before converting, so a mismatch ends in the default instead of an exception. JsonArray and
 * JsonObject return references, either into the caller's value or to a shared empty one, so the
 * caller's value has to outlive them.
 */
#include "platform/services/json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// The pointer aims into `object`, so it is good only while that value lives and is not changed.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int ClampToInt(double value) {
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // NaN passes through std::clamp unchanged, and casting it to int is undefined. Clamping comes
    // before the cast for the same reason: 3e9 gives 2147483647, and -2.7 gives -2.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::trunc(std::clamp(value, kMin, kMax)));
}

}  // namespace

// Counts openers and closers without pairing their kinds; "[}" is left for the parser to reject. A
// stray closer takes the depth below zero, but the parser stops at that closer.
bool JsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // In "a\"[" the backslash marks the next quote as escaped, so the string goes on and
            // the bracket is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[1]]" passes and "[[[" stops at the third opener.
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error, int maxDepth) {
    if (!JsonNestingWithin(text, maxDepth)) {
        if (error) {
            *error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
        }
        return std::nullopt;
    }
    // The parser reports malformed text by throwing; the exception ends here as an error text.
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

std::size_t JsonMemberCount(const Json& value) {
    return value.is_object() || value.is_array() ? value.size() : 0;
}

int JsonInt(const Json& object, std::string_view key, int def) {
    const Json* member = Member(object, key);
    if (!member || !member->is_number()) {
        return def;
    }
    // Tested first because is_number_integer() is also true for unsigned values. Read as int64,
    // 18446744073709551615 would turn into -1 and slip through the clamp; here it gives
    // 2147483647.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(value);
    }
    if (member->is_number_integer()) {
        const auto value = member->get<std::int64_t>();
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    return ClampToInt(member->get<double>());
}

float JsonFloat(const Json& object, std::string_view key, float def) {
    const Json* member = Member(object, key);
    return member && member->is_number() ? member->get<float>() : def;
}

bool JsonBool(const Json& object, std::string_view key, bool def) {
    const Json* member = Member(object, key);
    return member && member->is_boolean() ? member->get<bool>() : def;
}

std::string JsonString(const Json& object, std::string_view key, std::string_view def) {
    const Json* member = Member(object, key);
    return member && member->is_string() ? member->get<std::string>() : std::string(def);
}

const Json& JsonArray(const Json& object, std::string_view key) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const Json kEmptyArray = Json::array();
    const Json* member = Member(object, key);
    return member && member->is_array() ? *member : kEmptyArray;
}

const Json& JsonObject(const Json& object, std::string_view key) {
    static const Json kEmptyObject = Json::object();
    const Json* member = Member(object, key);
    return member && member->is_object() ? *member : kEmptyObject;
}

std::string JsonToLine(const Json& value) {
    // An indent of -1 selects the one-line form. The default error handler would throw on invalid
    // UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
