// Nrbf: reads and writes one MS-NRBF (.NET BinaryFormatter) record, as the aquarium save file.
//
// Scope: a stream whose root is one object of one class whose members are Int32, Boolean or
// single-dimension Int32 arrays (which may be null). The writer emits the layout of the .NET
// writer (header, library, class with members and types, member values, the referenced arrays,
// message end). The reader also takes other conforming writers' choices: other object and library
// ids, other library names, null runs (ObjectNullMultiple256/ObjectNullMultiple), arrays inline or
// after the class record in any order. Anything else is refused with an error text. Reading
// checks every length and count against the bytes left, so no input crashes, hangs or makes it
// allocate more than a small multiple of the input size. Pure functions, any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A single-dimension Int32 array member; nullopt is a null reference.
using NrbfInt32Array = std::optional<std::vector<std::int32_t>>;
using NrbfValue = std::variant<std::int32_t, bool, NrbfInt32Array>;

struct NrbfMember {
    std::string name;
    NrbfValue value;
    bool operator==(const NrbfMember&) const = default;
};

struct NrbfClass {
    std::string libraryName;
    std::string className;
    std::vector<NrbfMember> members;

    bool operator==(const NrbfClass&) const = default;

    // The member called `name`, or nullptr.
    const NrbfMember* Find(std::string_view name) const;
    // Typed member reads: nullopt when the member is missing or of another type.
    std::optional<std::int32_t> Int32(std::string_view name) const;
    std::optional<bool> Boolean(std::string_view name) const;
    // The array member; nullopt when missing, of another type or null.
    std::optional<std::vector<std::int32_t>> Int32Array(std::string_view name) const;
};

struct NrbfReadResult {
    std::optional<NrbfClass> record;  // set on success
    std::string error;                // set on failure, one line
};

// Encodes `record` as a complete stream (root object id 1, library id 2, arrays from id 3).
std::vector<std::uint8_t> WriteNrbf(const NrbfClass& record);

// Decodes a stream holding one such record; bytes after the message-end record are ignored.
NrbfReadResult ReadNrbf(std::span<const std::uint8_t> bytes);

}  // namespace engine
