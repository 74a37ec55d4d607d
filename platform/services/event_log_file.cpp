/*
 * Stamps events with the time and appends them as lines to a size-bounded file. Append holds the
 * mutex from the check of the open file to the flush, and calls Rotate under it when the line
 * would not fit.
 */
#include "platform/services/event_log_file.h"

#include <chrono>
#include <system_error>

#include "platform/core/log.h"

namespace engine {

EventLogFile::EventLogFile(std::filesystem::path file, std::size_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {
    Open();
    if (!out_) {
        Log::Write("Cannot open event log " + file_.string() + "; events will not be recorded");
    }
}

void EventLogFile::Open() {
    out_.reset(std::fopen(file_.c_str(), "ae"));
    std::error_code error;
    // The file may hold lines from an earlier run, so counting resumes from its present size.
    const auto size = std::filesystem::file_size(file_, error);
    size_ = error ? 0 : static_cast<std::size_t>(size);
}

void EventLogFile::Rotate() {
    // Closed before the rename, as later writes through the old handle would follow the moved
    // file.
    out_.reset();
    std::error_code error;
    std::filesystem::rename(file_, OldFile(), error);
    if (error) {
        Log::Write("Cannot move the full event log " + file_.string() + " aside (" +
                   error.message() + "); starting it again");
        std::filesystem::remove(file_, error);
    }
    Open();
}

bool EventLogFile::Append(Json event) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    event["time"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) /
        1000.0;
    const std::string line = JsonToLine(event) + "\n";
    std::lock_guard lock(mutex_);
    if (!out_) {
        return false;
    }
    // An empty file takes a line of any length; otherwise an oversized line would rotate again and
    // again.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        Rotate();
        if (!out_) {
            return false;
        }
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), out_.get()) == line.size() &&
                         std::fflush(out_.get()) == 0;
    size_ += line.size();
    return written;
}

}  // namespace engine
