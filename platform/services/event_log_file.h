// EventLogFile: an append-only file of JSON lines, one per event, shared by the local analytics
// and attribution clients.
//
// Each line is written and flushed at once, so a crash loses at most the line being written.
// The file is bounded: once a line would take it past `maxBytes` (10 MB unless told otherwise)
// it is renamed to the same name + ".1", replacing the older one, and a new file begins, so the
// two together never hold much more than twice the bound. Thread-safe (the analytics dependency
// check answers on another thread). A file that cannot be opened is reported once in the log;
// later lines are then dropped.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/services/json.h"

namespace engine {

inline constexpr std::size_t kEventLogMaxBytes = 10 * 1024 * 1024;

class EventLogFile {
  public:
    explicit EventLogFile(std::filesystem::path file, std::size_t maxBytes = kEventLogMaxBytes);

    // Appends `event` with a "time" member (seconds since 1970, UTC, millisecond precision).
    // Returns false when the line could not be written.
    bool Append(Json event);

    const std::filesystem::path& File() const { return file_; }
    // Where the previous file goes when this one is full.
    std::filesystem::path OldFile() const { return file_.string() + ".1"; }

  private:
    struct FileClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Open();
    // Moves the full file aside and starts a new one (mutex held).
    void Rotate();

    std::mutex mutex_;
    std::filesystem::path file_;
    std::size_t maxBytes_;
    std::size_t size_ = 0;
    std::unique_ptr<std::FILE, FileClose> out_;
};

}  // namespace engine
