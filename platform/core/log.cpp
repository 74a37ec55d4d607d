/*
 * Sends each log line to standard output, an optional file and the captures still alive. The sinks
 * are one process-wide set behind a mutex, while each capture's lines have their own mutex, so
 * reading a capture doesn't hold up the sinks. Write takes the sinks' mutex first, then a
 * capture's; keep that order to avoid deadlock.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

struct Log::Capture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

namespace {

struct LogSinks {
    std::mutex mutex;
    bool echo = true;
    std::ofstream file;
    // Weak, so the list doesn't keep a capture's lines alive; Write drops expired entries.
    std::vector<std::weak_ptr<Log::Capture::State>> captures;
};

LogSinks& Sinks() {
    static LogSinks sinks;
    return sinks;
}

// `line` cut to kMaxLineBytes (at the start of a UTF-8 character) with a note of what was left
// out, or `line` itself when it is short enough.
std::string_view Capped(std::string_view line, std::string& storage) {
    if (line.size() <= Log::kMaxLineBytes) {
        return line;
    }
    std::size_t end = Log::kMaxLineBytes;
    // Bytes of the form 10xxxxxx continue a character. If the limit falls on the third byte of
    // one, `end` steps back two, and those bytes count as left out.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
        --end;
    }
    storage.assign(line.substr(0, end));
    storage += "... (" + std::to_string(line.size() - end) + " more bytes)";
    return storage;
}

}  // namespace

void Log::Write(std::string_view whole) {
    // Must outlive `line`, which may point into it.
    std::string storage;
    const std::string_view line = Capped(whole, storage);
    LogSinks& sinks = Sinks();
    std::lock_guard lock(sinks.mutex);
    if (sinks.echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (sinks.file.is_open()) {
        sinks.file << line << '\n';
        sinks.file.flush();
    }
    std::erase_if(sinks.captures, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : sinks.captures) {
        if (auto state = weak.lock()) {
            std::lock_guard captureLock(state->mutex);
            state->lines.emplace_back(line);
        }
    }
}

bool Log::SetFile(const std::string& path) {
    LogSinks& sinks = Sinks();
    std::lock_guard lock(sinks.mutex);
    // An open stream can't be opened again, so the old file goes first; if the new one fails, file
    // logging stops.
    sinks.file.close();
    sinks.file.open(path, std::ios::app);
    return sinks.file.is_open();
}

void Log::SetEcho(bool echo) {
    LogSinks& sinks = Sinks();
    std::lock_guard lock(sinks.mutex);
    sinks.echo = echo;
}

Log::Capture::Capture() : state_(std::make_shared<State>()) {
    LogSinks& sinks = Sinks();
    std::lock_guard lock(sinks.mutex);
    sinks.captures.push_back(state_);
}

Log::Capture::~Capture() = default;

std::vector<std::string> Log::Capture::Lines() const {
    std::lock_guard lock(state_->mutex);
    // Copied under the lock, so the caller's list is unaffected by later writes.
    return state_->lines;
}

bool Log::Capture::Contains(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->lines.begin(), state_->lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

void Log::Capture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace engine
