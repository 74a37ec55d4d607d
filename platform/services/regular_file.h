// Reading a file that outside hands may have replaced: only a regular file is read, it is opened
// without blocking (a FIFO in its place cannot hang the game) and checked on the open descriptor
// (a name swapped between a check and the read changes nothing), and no more than a limit is
// read (a link to /dev/zero cannot fill memory).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct RegularFileRead {
    enum class Failure { kNone, kMissing, kCannotOpen, kNotRegular, kCannotRead };

    Failure failure = Failure::kNone;
    std::string reason;      // the system's words, for kCannotOpen and kCannotRead
    std::string bytes;       // at most the limit asked for
    bool overLimit = false;  // the file holds more than the limit

    bool ok() const { return failure == Failure::kNone; }
};

RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace engine
