/*
 * Follows settings from a file and from `--set` arguments to the typed reads, using real files in
 * temporary folders. Refused input is checked through the captured log as well as through the
 * values, because settings from a refused file look just like those from a missing one. Each
 * capture therefore has to exist before the call it watches. The last test loads each file on a
 * second thread with a time limit, so that a read that blocks is reported as a failure instead of
 * hanging the run.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "platform/core/log.h"
#include "platform/services/tests/temp_folder.h"

namespace engine {
namespace {

TEST(Settings, DefaultsAreEmptySoNothingIsContacted) {
    const Settings settings;
    EXPECT_EQ(settings.GetString("crossad.server_url"), "");
    EXPECT_FALSE(settings.Has("crossad.host_file_url"));
    EXPECT_EQ(settings.GetInt("n", 4), 4);
}

TEST(Settings, FileValuesThenCommandLineOverrides) {
    testing::TempFolder folder;
    const auto file = folder / kSettingsFileName;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFile opens it.
    std::ofstream(file) << R"({"crossad.server_url": "http://127.0.0.1:8080", "retry": 30,
                              "scale": 1.5, "verbose": true, "nested": {"no": 1}})";
    Log::Capture log;
    Settings settings = Settings::LoadFile(file);
    EXPECT_EQ(settings.GetString("crossad.server_url"), "http://127.0.0.1:8080");
    EXPECT_EQ(settings.GetInt("retry"), 30);
    // 1.5 is exact in binary, so comparing with == is sound.
    EXPECT_EQ(settings.GetFloat("scale"), 1.5f);
    EXPECT_TRUE(settings.GetBool("verbose"));
    EXPECT_FALSE(settings.Has("nested"));
    // The nested object costs only itself: it is named in the log while the members beside it
    // load.
    EXPECT_TRUE(log.Contains("nested"));

    // Covers an unrelated argument, which must not count as a failure, the separate and joined
    // forms, and an empty value. `retry` goes from the file's 30 to 5.
    EXPECT_TRUE(settings.ApplyCommandLine(
        {"--headless", "--set", "retry=5", "--set=url=a=b", "--set", "empty="}));
    EXPECT_EQ(settings.GetInt("retry"), 5);
    EXPECT_EQ(settings.GetString("url"), "a=b");  // split at the first '='
    EXPECT_TRUE(settings.Has("empty"));
    EXPECT_EQ(settings.GetString("empty", "def"), "");
}

TEST(Settings, BadOverridesAreLoggedAndSkipped) {
    Settings settings;
    Log::Capture log;
    // The three calls fail in different ways: no '=', an empty key, and no argument after `--set`.
    EXPECT_FALSE(settings.ApplyCommandLine({"--set", "novalue"}));
    EXPECT_FALSE(settings.ApplyCommandLine({"--set", "=x"}));
    EXPECT_FALSE(settings.ApplyCommandLine({"--set"}));
    EXPECT_TRUE(log.Contains("novalue"));
    EXPECT_FALSE(settings.Has("novalue"));
}

TEST(Settings, TypedReadsOfWrongTextGiveTheDefault) {
    Settings settings;
    // Starts with a valid number, so it catches a read that accepts 12 and ignores the rest.
    settings.Set("n", "12abc");
    settings.Set("b", "yes");
    EXPECT_EQ(settings.GetInt("n", -1), -1);
    EXPECT_EQ(settings.GetFloat("n", -1.0f), -1.0f);
    // Asked with both defaults, since a single one could not be told from a parsed value.
    EXPECT_TRUE(settings.GetBool("b", true));
    EXPECT_FALSE(settings.GetBool("b", false));
}

TEST(Settings, MalformedOrMissingFileGivesDefaults) {
    testing::TempFolder folder;
    // Broken syntax, two valid JSON values that are not objects, and an empty file.
    const char* bodies[] = {"{not json", "[1, 2]", "\"text\"", ""};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        const auto file = folder / kSettingsFileName;
        std::ofstream(file) << body;
        Log::Capture log;
        const Settings settings = Settings::LoadFile(file);
        EXPECT_TRUE(log.Contains("using defaults"));
        // "0" is the key under which the first element of `[1, 2]` would appear if an array were
        // walked like an object.
        EXPECT_FALSE(settings.Has("0"));
    }
    Log::Capture log;
    Settings::LoadFile(folder / "absent.json");
    EXPECT_TRUE(log.Lines().empty());
}

// Files that are not settings are refused, not read: no wait on a FIFO, no endless device read,
// no unbounded file; each gives one log line and the defaults.
TEST(Settings, FilesThatAreNotSettingsAreRefusedWithOneLine) {
    testing::TempFolder folder;
    const auto fifo = folder / "fifo.json";
    // Nothing writes to this FIFO, so an ordinary blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = folder / "zero.json";
    std::filesystem::create_symlink("/dev/zero", zero);
    const auto large = folder / "large.json";
    // The value alone fills the limit; the nine characters around it make the file 1048585 bytes,
    // nine too many.
    std::ofstream(large) << "{\"a\": \"" << std::string(kMaxSettingsBytes, 'x') << "\"}";
    const auto atLimit = folder / "at-limit.json";
    const std::string body = "{\"a\": \"1\"}";
    // The 10 bytes of JSON are padded with 1048566 spaces to exactly the limit, which must still
    // be read; JSON allows trailing white space.
    std::ofstream(atLimit) << body << std::string(kMaxSettingsBytes - body.size(), ' ');
    struct Case {
        std::filesystem::path file;
        std::string why;  // empty: read
    };
    const Case cases[] = {
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {folder.Path(), "is not a regular file"},
        {large, "is larger than 1 MB"},
        {atLimit, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        Log::Capture log;
        // launch::async forces a real thread; a deferred task would not start until get(), and
        // wait_for could not time it. The capture made on this thread must also receive the lines
        // logged by that one.
        auto loading = std::async(std::launch::async, [&] { return Settings::LoadFile(c.file); });
        if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // The test carries on after this failure, because get() below waits for the loading
            // thread, which has to be unblocked first.
            ADD_FAILURE() << "still reading";
            // A writer that comes and goes lets a blocked reader see the end of the file.
            ::close(::open(c.file.c_str(), O_WRONLY | O_NONBLOCK));
        }
        const Settings settings = loading.get();
        if (c.why.empty()) {
            EXPECT_EQ(settings.GetString("a"), "1");
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        EXPECT_FALSE(settings.Has("a"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.why + "; using defaults")) << log.Lines()[0];
    }
}

}  // namespace
}  // namespace engine
