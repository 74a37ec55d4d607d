/*
 * Turns the argument list into CommandLineOptions through one table lookup per option.
 * ParseCommandLine walks the arguments from left to right, finds the name in kOptions, takes the
 * value its kind calls for, either after '=' or from the next argument, and hands both to Apply,
 * which converts and stores it. The first problem ends the walk, and its text is returned beside
 * the options stored so far, so a caller has to look at the error before using them.
 */
#include "platform/app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

// Decides how an option takes its value: a Flag refuses one, the other kinds require one.
enum class Kind { Flag, Text, Unsigned, Seconds };

struct OptionSpec {
    std::string_view name;
    Kind kind;
};

// A name added here also needs a branch in Apply, which reports no error for a name it does not
// handle, and a line in the help text.
constexpr OptionSpec kOptions[] = {
    {"--data-dir", Kind::Text},   {"--headless", Kind::Flag},   {"--seed", Kind::Unsigned},
    {"--script", Kind::Text},     {"--autoplay", Kind::Text},   {"--screenshot", Kind::Text},
    {"--dump-scene", Kind::Flag}, {"--seconds", Kind::Seconds}, {"--fullscreen", Kind::Flag},
    {"--art-sheet", Kind::Text},  {"--demo", Kind::Flag},       {"--set", Kind::Text},
    {"--help", Kind::Flag},       {"-h", Kind::Flag},           {"--version", Kind::Flag},
};

// Names must match in full, so a shortened form such as "--head" is not found. The pointer leads
// into the constant table and stays valid.
const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& spec : kOptions) {
        if (spec.name == name) {
            return &spec;
        }
    }
    return nullptr;
}

bool ParseUnsigned(std::string_view text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be one decimal number: "12x" stops before the end, "-1" does not parse
    // as unsigned, and a number too large for 64 bits sets an error code.
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSeconds(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also accepts "inf" and "nan", which the finite test turns away; "0" and "-2" fail
    // the last test.
    return ec == std::errc() && ptr == end && std::isfinite(out) && out > 0.0f;
}

// Stores `value` for option `name`; returns an error text or "".
std::string Apply(CommandLineOptions& options, std::string_view name, const std::string& value) {
    if (name == "--headless") {
        options.headless = true;
    } else if (name == "--dump-scene") {
        options.dumpScene = true;
    } else if (name == "--fullscreen") {
        options.fullscreen = true;
    } else if (name == "--demo") {
        options.demo = true;
    } else if (name == "--help" || name == "-h") {
        options.help = true;
    } else if (name == "--version") {
        options.version = true;
    } else if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--script") {
        options.scriptFile = value;
    } else if (name == "--autoplay") {
        options.autoplay = value;
    } else if (name == "--screenshot") {
        options.screenshot = value;
    } else if (name == "--art-sheet") {
        options.artSheet = value;
    } else if (name == "--seed") {
        // Parsed into a local first, so that a bad value leaves options.seed unset.
        std::uint64_t seed = 0;
        if (!ParseUnsigned(value, seed)) {
            return "--seed needs a whole number, got '" + value + "'";
        }
        options.seed = seed;
    } else if (name == "--seconds") {
        float seconds = 0.0f;
        if (!ParseSeconds(value, seconds)) {
            return "--seconds needs a number of seconds above 0, got '" + value + "'";
        }
        options.seconds = seconds;
    } else if (name == "--set") {
        const auto eq = value.find('=');
        // Only the first '=' counts: "a=b=c" and "a=" pass, while "a" and "=b" are refused.
        if (eq == std::string::npos || eq == 0) {
            return "--set needs key=value, got '" + value + "'";
        }
        // Stored unsplit and in order. Repeating another option with a value replaces its earlier
        // value, but each --set is kept.
        options.settings.push_back(value);
    }
    return {};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        // Split at the first '=' only, so "--set=volume=3" gives the name "--set" and the value
        // "volume=3".
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            // This view points into the caller's argument, not into a temporary string, so it
            // stays valid through the loop step.
            name = std::string_view(arg).substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionSpec* spec = FindOption(name);
        if (spec == nullptr) {
            result.error = arg.rfind("-", 0) == 0 ? "unknown option '" + arg + "'"
                                                  : "unexpected argument '" + arg + "'";
            return result;
        }
        std::string value;
        if (spec->kind == Kind::Flag) {
            if (inlineValue) {
                result.error = "option " + std::string(name) + " takes no value";
                return result;
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it starts with and moves past it, so the loop does
            // not read the value as an option.
            value = args[++i];
        } else {
            result.error = "option " + std::string(name) + " needs a value";
            return result;
        }
        // Catches both "--script=" and an empty next argument. The numeric kinds leave empty text
        // to their own parsers.
        if (spec->kind == Kind::Text && value.empty()) {
            result.error = "option " + std::string(name) + " needs a value";
            return result;
        }
        if (std::string error = Apply(result.options, name, value); !error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }
    return result;
}

std::string CommandLineHelp(const std::string& program) {
    return "Usage: " + program + R"( [options]

Starts Little Helpers in a window (or without one with --headless).

  --data-dir DIR       where preferences, saves and event logs live
                       (default: $XDG_DATA_HOME/little-helpers)
  --headless           no window and no sound device; frames of 1/60 s as fast as possible
  --seed N             seed of the random numbers, for repeatable runs
  --script FILE        play input steps from FILE (tap X Y, tap-object PATH,
                       drag X1 Y1 X2 Y2 SECONDS, drag-object PATH PATH SECONDS, back,
                       wait SECONDS, screenshot FILE, quit; '#' comments; X Y in design
                       pixels from the top left, as in a screenshot and the "tapPoint"
                       of --dump-scene; a PATH with spaces in double quotes)
  --autoplay GAME      let the bot of GAME play it through touch input
  --screenshot FILE    write the last frame as a PNG at the end of the run
  --dump-scene         print the object tree as JSON at the end of the run
  --seconds N          stop after N seconds of game time
                       (headless runs without a script or bot stop after 10 s)
  --fullscreen         start in full screen (F11 switches)
  --art-sheet FILE     write a sheet of every sprite as a PNG and exit
  --demo               start the engine demo scene
  --set key=value      override a setting (repeatable)
  --help               this text
  --version            the version

Exit status: 0 done, 1 a bot or screenshot failed, 2 a bad option or script line,
or no display for a window.
)";
}

}  // namespace engine
