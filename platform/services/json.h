// JSON helpers: safe parsing and typed member reads over nlohmann::json.
//
// Everything here is a free function without state. Parsing never throws: outside text (server
// answers, settings files) either becomes a value or an error text. Nesting deeper than
// kMaxJsonDepth is refused before the recursive parser sees it, so hostile input cannot exhaust
// the stack. The typed readers return the caller's default for a missing key, a wrong type or a
// value that is not an object.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Deepest nesting of arrays and objects that ParseJson accepts.
inline constexpr int kMaxJsonDepth = 64;

// Parses `text` as one JSON value. Returns nullopt on malformed text or nesting deeper than
// `maxDepth`; when `error` is given it receives a one-line reason.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr,
                              int maxDepth = kMaxJsonDepth);

// True if the arrays and objects of `text` nest at most `maxDepth` deep (strings are skipped).
bool JsonNestingWithin(std::string_view text, int maxDepth);

// Number of members of an object or elements of an array; 0 for anything else.
std::size_t JsonMemberCount(const Json& value);

// Integer member `key` of `object`: integral numbers as they are, floating numbers truncated
// toward zero, both clamped to the int range. `def` when missing or not a number.
int JsonInt(const Json& object, std::string_view key, int def = 0);
// Number member `key` as a float; `def` when missing or not a number.
float JsonFloat(const Json& object, std::string_view key, float def = 0.0f);
// Boolean member `key`; `def` when missing or not a boolean.
bool JsonBool(const Json& object, std::string_view key, bool def = false);
// String member `key`; `def` when missing or not a string.
std::string JsonString(const Json& object, std::string_view key, std::string_view def = "");
// Array member `key`; an empty array when missing or not an array.
const Json& JsonArray(const Json& object, std::string_view key);
// Object member `key`; an empty object when missing or not an object.
const Json& JsonObject(const Json& object, std::string_view key);

// Compact one-line text of `value`; invalid UTF-8 in strings is replaced, never thrown.
std::string JsonToLine(const Json& value);

}  // namespace engine
