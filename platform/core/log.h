// Log: the platform log, plain text lines without levels.
//
// Every line goes to standard output, to a file when one is set, and to every active capture.
// Writing is thread-safe (the analytics client may answer on another thread); captures are meant
// for tests, which read back the lines written while the capture lived.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
  public:
    // Longest line kept whole: a longer one (a huge value from a tampered store, say) is cut there,
    // with a note of how much was left out.
    static constexpr std::size_t kMaxLineBytes = 600;

    // Writes one line. Never fails; a line that cannot reach the file still reaches stdout.
    static void Write(std::string_view line);

    // Sends every later line to `path` as well (appended). Returns false if the file cannot open.
    static bool SetFile(const std::string& path);
    // Turns the standard-output copy on or off (tests and bots keep their output quiet).
    static void SetEcho(bool echo);

    // Collects lines written while it lives; several captures may be active at once.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<std::string> Lines() const;
        // True if any captured line contains `text`.
        bool Contains(std::string_view text) const;
        void Clear();

        struct State;  // public so the sinks in log.cpp can keep weak references to it

      private:
        friend class Log;
        std::shared_ptr<State> state_;
    };
};

}  // namespace engine
