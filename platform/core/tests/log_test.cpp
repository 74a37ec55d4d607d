// Log lines keep to a bounded length, so a huge value read from a tampered store cannot fill the
// log with one line.
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct LineCase {
    std::string line;
    std::string expected;
};

class LogLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLineTest, LongLinesAreCutWithANote) {
    Log::SetEcho(false);
    Log::Capture log;
    Log::Write(GetParam().line);
    Log::SetEcho(true);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], GetParam().expected);
}

const std::string kLimit(Log::kMaxLineBytes, 'a');
// "é" is two bytes; the one across the limit is left out whole, not cut in two.
const std::string kAccents = std::string(Log::kMaxLineBytes - 1, 'a') + "\xC3\xA9\xC3\xA9";

INSTANTIATE_TEST_SUITE_P(
    Lengths, LogLineTest,
    ::testing::Values(
        LineCase{"short", "short"}, LineCase{kLimit, kLimit},
        LineCase{kLimit + "b", kLimit + "... (1 more bytes)"},
        LineCase{"Level \"" + std::string(1 << 20, 'x') + "\"",
                 "Level \"" + std::string(Log::kMaxLineBytes - 7, 'x') + "... (" +
                     std::to_string((1 << 20) + 8 - Log::kMaxLineBytes) + " more bytes)"},
        LineCase{kAccents, std::string(Log::kMaxLineBytes - 1, 'a') + "... (4 more bytes)"}));

}  // namespace
}  // namespace engine
