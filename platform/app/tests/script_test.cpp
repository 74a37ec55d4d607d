/*
 * Checks the script parser on text and the loader on files. Good text must become steps that carry
 * their kind, arguments and source line; bad text must give an error that says what was expected.
 * The loader cases cover paths that cannot be read, things that are not regular files, and sizes
 * on both sides of the limit.
 */
#include "platform/app/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace engine {
namespace {

TEST(ScriptTest, ParsesEveryStep) {
    // Besides the steps, the sample holds a full-line and a trailing comment, a blank line, a
    // quoted path with a space, a Windows line ending and a last line without a line break.
    const ScriptParseResult result = ParseScript(
        "# a comment\n"
        "tap 960 540\n"
        "\n"
        "tap-object \"Canvas/Button Play\"   # trailing comment\n"
        "drag 1 2 3.5 4 0.5\r\n"
        "drag-object Cup Sink/Spot 0.8\n"
        "back\n"
        "wait 2\n"
        "screenshot out/shot.png\n"
        "quit");
    ASSERT_TRUE(result.ok()) << result.error;
    // Ten lines give eight steps, because the comment and the blank line add none.
    ASSERT_EQ(result.steps.size(), 8u);
    const auto& s = result.steps;
    EXPECT_EQ(s[0].kind, ScriptStepKind::Tap);
    EXPECT_EQ(s[0].from, Vec2(960, 540));
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].kind, ScriptStepKind::TapObject);
    EXPECT_EQ(s[1].path, "Canvas/Button Play");
    EXPECT_EQ(s[2].kind, ScriptStepKind::Drag);
    EXPECT_EQ(s[2].to, Vec2(3.5f, 4));
    EXPECT_FLOAT_EQ(s[2].seconds, 0.5f);
    EXPECT_EQ(s[3].kind, ScriptStepKind::DragObject);
    EXPECT_EQ(s[3].toPath, "Sink/Spot");
    EXPECT_EQ(s[4].kind, ScriptStepKind::Back);
    EXPECT_EQ(s[5].kind, ScriptStepKind::Wait);
    EXPECT_EQ(s[6].path, "out/shot.png");
    EXPECT_EQ(s[7].kind, ScriptStepKind::Quit);
    EXPECT_EQ(s[7].line, 10);
}

// One malformed script and a piece of text its error must contain; the rest of the message is free
// to change.
struct BadScript {
    std::string text;
    std::string mentions;

    // Quoted and escaped, so a line break in the text stays on one line of the test list.
    friend void PrintTo(const BadScript& b, std::ostream* os) {
        *os << ::testing::PrintToString(b.text);
    }
};

class ScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrorTest, NamesTheLine) {
    const ScriptParseResult result = ParseScript(GetParam().text);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().mentions), std::string::npos) << result.error;
}

// The rows cover unknown steps, too few and too many arguments, text in place of a number, and an
// open quote. Negative and infinite waits are there because a number parser may well accept both.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrorTest,
    ::testing::Values(
        BadScript{"jump 1 2", "line 1: unknown step 'jump'"},
        BadScript{"back\ntap 1", "line 2: expected 'tap X Y'"}, BadScript{"tap x 2", "'tap x 2'"},
        BadScript{"tap 1 2 3", "expected 'tap X Y'"}, BadScript{"wait -1", "line 1"},
        BadScript{"wait inf", "line 1"}, BadScript{"drag 1 2 3 4", "drag X1 Y1 X2 Y2 SECONDS"},
        BadScript{"drag-object A B", "drag-object PATH PATH SECONDS"},
        BadScript{"tap-object A B", "tap-object PATH"},
        BadScript{"tap-object \"A B", "unclosed quote"}, BadScript{"quit now", "expected 'quit'"},
        BadScript{"screenshot", "screenshot FILE"}));

// Each refusal names the file and says why; nothing is read without bound.
TEST(ScriptTest, FilesThatAreNotScriptsAreRefusedByName) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lh-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string large = (folder / "large.txt").string();
    {
        std::ofstream out(large, std::ios::binary);
        const std::string line = "wait 0.1\n";
        // The loop stops only once the total has passed the limit. Every line is a valid step, so
        // size is the one reason left to refuse the file.
        for (std::size_t written = 0; written <= kMaxScriptBytes; written += line.size()) {
            out << line;
        }
    }
    const std::string atLimit = (folder / "at-limit.txt").string();
    // The hashes plus the five characters of the line break and "back" make exactly
    // kMaxScriptBytes, which must still load. The hashes form one long comment, so a single step
    // remains.
    std::ofstream(atLimit, std::ios::binary) << std::string(kMaxScriptBytes - 5, '#') << "\nback";
    struct Case {
        std::string file;
        std::string why;
    };
    const Case cases[] = {
        {"/nonexistent/steps.txt", "cannot be read"},
        {folder.string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {large, "is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        const ScriptParseResult result = LoadScript(c.file);
        ASSERT_FALSE(result.ok()) << c.file;
        // The path must appear in quotes in the error, so the user can tell which file was
        // refused.
        EXPECT_NE(result.error.find("'" + c.file + "'"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
    }
    const ScriptParseResult limit = LoadScript(atLimit);
    EXPECT_TRUE(limit.ok()) << limit.error;
    EXPECT_EQ(limit.steps.size(), 1u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
