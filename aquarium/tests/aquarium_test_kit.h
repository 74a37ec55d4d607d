// Shared pieces of the aquarium tests: the content a test world registers, a hand-built save
// stream, and file helpers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace aquarium_test {

using Bytes = std::vector<std::uint8_t>;

// The hub's scenes and the aquarium's, with their content.
void AquariumContent(engine::Engine& engine);

// Builds MS-NRBF streams by hand, field by field, as the published layout describes them.
struct Stream {
    Bytes bytes;
    Stream& U8(std::uint8_t value);
    Stream& I32(std::int32_t value);
    Stream& Text(std::string_view text);  // one-byte length prefix (texts under 128 bytes)
    Stream& Header(std::int32_t rootId);
    Stream& Library(std::int32_t id, std::string_view name);
    Stream& SaveDataClass(std::int32_t id, std::int32_t libraryId);
    Stream& Array(std::int32_t id, const std::vector<std::int32_t>& values);
    Stream& End() { return U8(0x0B); }
};

// The whole save stream with our writer's ids and library name.
Bytes SaveStream(const std::vector<std::int32_t>& fish, const std::vector<std::int32_t>& deco,
                 std::int32_t coins, bool shown);

Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace aquarium_test
