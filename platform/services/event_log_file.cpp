#include "platform/services/event_log_file.h"

#include <chrono>

#include "platform/core/log.h"

namespace engine {

EventLogFile::EventLogFile(std::filesystem::path file) : file_(std::move(file)) {
    out_.reset(std::fopen(file_.c_str(), "ae"));
    if (!out_) {
        Log::Write("Cannot open event log " + file_.string() + "; events will not be recorded");
    }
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
    return std::fwrite(line.data(), 1, line.size(), out_.get()) == line.size() &&
           std::fflush(out_.get()) == 0;
}

}  // namespace engine
