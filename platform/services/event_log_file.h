// EventLogFile: an append-only file of JSON lines, one per event, shared by the local analytics
// and attribution clients.
//
// Each line is written and flushed at once, so a crash loses at most the line being written.
// Thread-safe (the analytics dependency check answers on another thread). A file that cannot be
// opened is reported once in the log; later lines are then dropped.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/services/json.h"

namespace engine {

class EventLogFile {
  public:
    explicit EventLogFile(std::filesystem::path file);

    // Appends `event` with a "time" member (seconds since 1970, UTC, millisecond precision).
    // Returns false when the line could not be written.
    bool Append(Json event);

    const std::filesystem::path& File() const { return file_; }

  private:
    struct FileClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::mutex mutex_;
    std::filesystem::path file_;
    std::unique_ptr<std::FILE, FileClose> out_;
};

}  // namespace engine
