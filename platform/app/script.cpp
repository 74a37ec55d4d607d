/*
 * Turns script text into steps, and steps into entries on a finger's queue. A file is read whole
 * with a size bound, cut into lines, each line into words, and the words are checked against a
 * table of known forms. Parsing stops at the first bad line and touches no engine state. Queuing
 * is a separate pass, in which screenshots and quitting become callbacks, so they keep their place
 * among the gestures.
 */
#include "platform/app/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/bot/finger.h"

namespace engine {

namespace {

// Splits a line into words; double quotes group words with spaces and a '#' outside quotes at
// the start of a word begins a comment. Returns false on an unclosed quote.
bool Tokenize(std::string_view line, std::vector<std::string>& words) {
    std::string word;
    // Kept apart from `word` being empty, so that a quoted empty string "" still counts as a word.
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        // In `wait 2 # pause` the comment starts at the '#', while `Cup#2` keeps it because a word
        // is already under way.
        if (c == '#' && !quoted && !inWord) {
            break;
        }
        if (c == '"') {
            // Quotes may open in the middle of a word and are dropped from it: a"b c"d gives the
            // single word `ab cd`. There is no escape for a literal quote.
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it, so it is added here.
    if (inWord) {
        words.push_back(std::move(word));
    }
    return !quoted;
}

// Accepts a number only if it fills the whole word: `12px` stops before the end and `+5` does not
// parse at all. from_chars ignores the locale, so the decimal sign is always a point. It also
// reads `inf` and `nan`, which the finite check turns away.
bool ParseNumber(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// One row of the language: `arguments` counts the words after the command, and `usage` is quoted
// in error messages.
struct Form {
    std::string_view command;
    ScriptStepKind kind;
    std::size_t arguments;
    std::string_view usage;
};

// A new step needs a row here, a case in ParseLine to fill its fields and a case in QueueScript to
// perform it.
constexpr Form kForms[] = {
    {"tap", ScriptStepKind::Tap, 2, "tap X Y"},
    {"tap-object", ScriptStepKind::TapObject, 1, "tap-object PATH"},
    {"drag", ScriptStepKind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"drag-object", ScriptStepKind::DragObject, 3, "drag-object PATH PATH SECONDS"},
    {"back", ScriptStepKind::Back, 0, "back"},
    {"wait", ScriptStepKind::Wait, 1, "wait SECONDS"},
    {"screenshot", ScriptStepKind::Screenshot, 1, "screenshot FILE"},
    {"quit", ScriptStepKind::Quit, 0, "quit"},
};

// Fills `step` from the words of one line; returns an error text or "".
std::string ParseLine(const std::vector<std::string>& words, ScriptStep& step) {
    // `words` must not be empty; ParseScript skips blank and comment lines before calling.
    const Form* form = nullptr;
    for (const Form& candidate : kForms) {
        if (candidate.command == words[0]) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return "unknown step '" + words[0] + "'";
    }
    // This exact count is what keeps the fixed indexes into `words` below in range. `drag 1 2 3 4
    // 0.5` has six words, so five arguments.
    if (words.size() - 1 != form->arguments) {
        return "expected '" + std::string(form->usage) + "'";
    }
    step.kind = form->kind;
    std::vector<float> numbers;
    // Values are appended in the order of the calls, so an index into `numbers` is not the index
    // of the word: the seconds of `drag-object` are words[3] but numbers[0].
    auto number = [&](std::size_t index) -> bool {
        float value = 0.0f;
        if (!ParseNumber(words[index], value)) {
            return false;
        }
        numbers.push_back(value);
        return true;
    };
    // A case returns an empty text once its fields are filled; a break means a bad argument and
    // leads to the shared usage error after the switch.
    switch (form->kind) {
        case ScriptStepKind::Tap:
            if (!number(1) || !number(2)) {
                break;
            }
            step.from = {numbers[0], numbers[1]};
            return {};
        case ScriptStepKind::Drag:
            if (!number(1) || !number(2) || !number(3) || !number(4) || !number(5)) {
                break;
            }
            if (numbers[4] < 0.0f) {
                break;
            }
            step.from = {numbers[0], numbers[1]};
            step.to = {numbers[2], numbers[3]};
            step.seconds = numbers[4];
            return {};
        case ScriptStepKind::DragObject:
            // The order matters: numbers[0] exists only if number(3) succeeded.
            if (!number(3) || numbers[0] < 0.0f) {
                break;
            }
            step.path = words[1];
            step.toPath = words[2];
            step.seconds = numbers[0];
            return {};
        case ScriptStepKind::Wait:
            if (!number(1) || numbers[0] < 0.0f) {
                break;
            }
            step.seconds = numbers[0];
            return {};
        case ScriptStepKind::TapObject:
        case ScriptStepKind::Screenshot:
            // A quoted "" passes the argument count but names no object or file.
            if (words[1].empty()) {
                break;
            }
            step.path = words[1];
            return {};
        case ScriptStepKind::Back:
        case ScriptStepKind::Quit:
            return {};
    }
    return "expected '" + std::string(form->usage) + "' with numbers (seconds not negative)";
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text) {
    ScriptParseResult result;
    int lineNumber = 0;
    std::size_t start = 0;
    // With `<=`, a last line without a newline is handled and the loop still ends: for
    // "back\nquit", of length 9, `start` goes 0, 5, 10. A text ending in a newline yields one more
    // empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so the numbers match those in an editor.
        ++lineNumber;
        std::vector<std::string> words;
        const bool closed = Tokenize(raw, words);
        auto fail = [&](const std::string& why) {
            std::string shown(raw);
            while (!shown.empty() && (shown.back() == '\r' || shown.back() == ' ')) {
                shown.pop_back();
            }
            result.error =
                "line " + std::to_string(lineNumber) + ": " + why + " in '" + shown + "'";
        };
        if (!closed) {
            fail("unclosed quote");
            return result;
        }
        if (words.empty()) {
            continue;
        }
        ScriptStep step;
        step.line = lineNumber;
        if (std::string error = ParseLine(words, step); !error.empty()) {
            fail(error);
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

ScriptParseResult LoadScript(const std::string& file) {
    auto refuse = [&](const std::string& why) {
        ScriptParseResult result;
        result.error = "script file '" + file + "' " + why;
        return result;
    };
    // A folder reads as empty and a device (/dev/zero) never ends: only plain files are scripts.
    std::error_code error;
    // The overload taking an error code reports failure through it instead of throwing.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        return refuse("cannot be read");
    }
    if (!std::filesystem::is_regular_file(status)) {
        return refuse("is not a regular file");
    }
    // Binary mode leaves "\r\n" as it is; Tokenize treats the '\r' as a blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return refuse("cannot be read");
    }
    // Read with a bound, not by the size seen above: the file may grow in between.
    std::string text(kMaxScriptBytes + 1, '\0');
    // The buffer is one byte longer than the limit, so a file of exactly 16 MB passes and one byte
    // more shows up as too large. A shorter file ends the read early, and gcount gives its true
    // length.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        return refuse("is larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB");
    }
    ScriptParseResult result = ParseScript(text);
    if (!result.ok()) {
        result.error = file + ": " + result.error;
    }
    return result;
}

// Steps are only queued here. The two callbacks copy the hooks and the file name because they run
// later, when `steps` and `hooks` may be gone; whatever the hooks refer to must still exist then.
// An unset hook does nothing.
void QueueScript(const std::vector<ScriptStep>& steps, Finger& finger, const ScriptHooks& hooks) {
    for (const ScriptStep& step : steps) {
        switch (step.kind) {
            case ScriptStepKind::Tap:
                finger.TapAtFromTop(step.from);
                break;
            case ScriptStepKind::TapObject:
                finger.Tap(step.path);
                break;
            case ScriptStepKind::Drag:
                finger.DragAtFromTop(step.from, step.to, step.seconds);
                break;
            case ScriptStepKind::DragObject:
                finger.Drag(step.path, step.toPath, step.seconds);
                break;
            case ScriptStepKind::Back:
                finger.Back();
                break;
            case ScriptStepKind::Wait:
                finger.Wait(step.seconds);
                break;
            case ScriptStepKind::Screenshot:
                finger.Then([hooks, file = step.path] {
                    if (hooks.screenshot) {
                        hooks.screenshot(file);
                    }
                });
                break;
            case ScriptStepKind::Quit:
                finger.Then([hooks] {
                    if (hooks.quit) {
                        hooks.quit();
                    }
                });
                break;
        }
    }
}

}  // namespace engine
