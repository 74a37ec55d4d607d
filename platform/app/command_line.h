// Command line: the options of `little-helpers`, parsed into a plain value with no side effects.
//
// Parsing never exits the process and never touches files: the caller prints the error (which
// names the bad option) and exits with status 2, or prints help/version as asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLineOptions {
    std::optional<std::string> dataDir;     // --data-dir DIR
    bool headless = false;                  // --headless
    std::optional<std::uint64_t> seed;      // --seed N
    std::optional<std::string> scriptFile;  // --script FILE
    std::optional<std::string> autoplay;    // --autoplay GAME
    std::optional<std::string> screenshot;  // --screenshot FILE (written at the end of the run)
    bool dumpScene = false;                 // --dump-scene
    std::optional<float> seconds;           // --seconds N (game seconds, > 0)
    bool fullscreen = false;                // --fullscreen
    std::optional<std::string> artSheet;    // --art-sheet FILE (writes the sheet and exits)
    bool demo = false;                      // --demo
    std::vector<std::string> settings;      // --set key=value, in order
    bool help = false;                      // --help / -h
    bool version = false;                   // --version
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // empty when the line was good
    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. Both "--opt value" and "--opt=value" are accepted.
// An unknown option, a missing or malformed value, or a stray argument gives an error text naming
// it.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// The text printed by --help.
std::string CommandLineHelp(const std::string& program);

}  // namespace engine
