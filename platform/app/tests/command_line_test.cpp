/*
 * Checks ParseCommandLine on plain argument lists that hold no program name: one list with many
 * options at once, an empty one, and a table of bad ones. A bad list must fail with an error that
 * quotes the culprit.
 */
#include "platform/app/command_line.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    // Mixes both spellings, the value as the next argument and the value after `=`. Only the first
    // `=` ends the option name, so `--set=b=x=y` yields `b=x=y`.
    const CommandLineResult result = ParseCommandLine(
        {"--data-dir",     "/tmp/d",     "--headless", "--seed",       "42",
         "--script=s.txt", "--autoplay", "house",      "--screenshot", "shot.png",
         "--dump-scene",   "--seconds",  "2.5",        "--fullscreen", "--art-sheet",
         "art.png",        "--demo",     "--set",      "a=1",          "--set=b=x=y"});
    ASSERT_TRUE(result.ok()) << result.error;
    const CommandLineOptions& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.autoplay, "house");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_TRUE(o.dumpScene);
    EXPECT_FLOAT_EQ(*o.seconds, 2.5f);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.artSheet, "art.png");
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.settings, (std::vector<std::string>{"a=1", "b=x=y"}));
    EXPECT_FALSE(o.help);
}

TEST(CommandLineTest, NoArgumentsStartsTheWindowWithDefaults) {
    const CommandLineResult result = ParseCommandLine({});
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.options.headless);
    // Seed and seconds are optionals, so an absent option differs from any number given.
    EXPECT_FALSE(result.options.seed.has_value());
    EXPECT_FALSE(result.options.seconds.has_value());
}

struct BadLine {
    std::vector<std::string> args;
    std::string mentions;  // the error must name the culprit

    // GoogleTest finds this by argument-dependent lookup and shows the arguments as typed, such as
    // `--seed -3`, when a case fails.
    friend void PrintTo(const BadLine& b, std::ostream* os) {
        for (std::size_t i = 0; i < b.args.size(); ++i) {
            *os << (i == 0 ? "" : " ") << b.args[i];
        }
    }
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineErrorTest, NamesTheBadOption) {
    const CommandLineResult result = ParseCommandLine(GetParam().args);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().mentions), std::string::npos) << result.error;
}

// With a missing value only the option can be named; with a malformed one, such as `12abc`, the
// error must quote the value itself. `nan` has its own row because every ordered comparison with
// it is false, so a plain `<= 0` test would let it through.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrorTest,
    ::testing::Values(BadLine{{"--fly"}, "--fly"}, BadLine{{"stray"}, "stray"},
                      BadLine{{"--seed"}, "--seed"}, BadLine{{"--seed", "-3"}, "-3"},
                      BadLine{{"--seed", "12abc"}, "12abc"},
                      BadLine{{"--seconds", "0"}, "--seconds"},
                      BadLine{{"--seconds", "nan"}, "nan"}, BadLine{{"--seconds", "-1"}, "-1"},
                      BadLine{{"--set", "novalue"}, "novalue"}, BadLine{{"--set", "=v"}, "=v"},
                      BadLine{{"--headless=yes"}, "--headless"}, BadLine{{"--script="}, "--script"},
                      BadLine{{"--data-dir"}, "--data-dir"}));

}  // namespace
}  // namespace engine
