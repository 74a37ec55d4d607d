/*
 * Exercises the event logs: clients that append JSON lines to a file in a folder, in-memory
 * counterparts that keep what they are given, and the size-bounded log file underneath. The
 * file-backed tests share one path: write through a client into a temporary folder, read the file
 * back with ReadLines and compare parsed JSON instead of raw text. Timestamps are checked only for
 * being numbers, because their values differ from run to run. The last two tests drive a log past
 * its bound, first with a tiny limit on the log class itself, then through both clients at the
 * real limit.
 */
#include "platform/services/analytics_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>

#include "platform/services/event_log_file.h"
#include "platform/services/json.h"
#include "platform/services/local_analytics_client.h"
#include "platform/services/local_attribution_client.h"
#include "platform/services/memory_analytics_client.h"
#include "platform/services/memory_attribution_client.h"
#include "platform/services/tests/temp_folder.h"

namespace engine {
namespace {

// A line that does not parse fails the test but still takes a slot as a default Json, so the count
// matches the file and later indexes do not shift. A file that cannot be opened gives an empty
// vector.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::optional<Json> parsed = ParseJson(line);
        EXPECT_TRUE(parsed) << line;
        lines.push_back(parsed.value_or(Json()));
    }
    return lines;
}

TEST(LocalAnalyticsClient, AppendsOneJsonLinePerEventAsItHappens) {
    testing::TempFolder folder;
    LocalAnalyticsClient analytics(folder.Path());
    analytics.LogEvent("AppStart");
    analytics.LogEvent("House_open", "level", 3);
    analytics.LogEvent(kAnalyticsEventScreenView, kAnalyticsParamScreenName, "CleanHomeMap");
    analytics.LogEvent("Level2End", {{kAnalyticsParamValue, std::int64_t{4}},
                                     {kAnalyticsParamSuccess, std::string("Victory")},
                                     {kAnalyticsParamScore, 87.5}});
    // Flushed per line: the file is complete while the client is still alive.
    const std::vector<Json> lines = ReadLines(folder / kAnalyticsFileName);
    // ASSERT, not EXPECT: the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "AppStart");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_TRUE(lines[0]["time"].is_number());
    EXPECT_EQ(lines[1]["params"], (Json{{"level", 3}}));
    EXPECT_EQ(lines[2]["event"], "screen_view");
    EXPECT_EQ(lines[2]["params"]["screen_name"], "CleanHomeMap");
    EXPECT_EQ(lines[3]["params"], (Json{{"value", 4}, {"success", "Victory"}, {"score", 87.5}}));
}

TEST(LocalAnalyticsClient, DependencyCheckAnswersOnAnotherThread) {
    testing::TempFolder folder;
    std::promise<std::thread::id> answeredOn;
    // Atomic because the callback increments it on another thread.
    std::atomic<int> answers{0};
    {
        // The promise and the counter live outside this block, so they outlive the client whose
        // callback refers to them.
        LocalAnalyticsClient analytics(folder.Path());
        analytics.CheckDependencies([&](AnalyticsDependencyStatus status) {
            EXPECT_EQ(status, AnalyticsDependencyStatus::Available);
            ++answers;
            // A caller logs from the answer itself, off the main thread.
            analytics.LogEvent("AppStart");
            answeredOn.set_value(std::this_thread::get_id());
        });
        // get() blocks until the callback sets its value. That happens after LogEvent has
        // returned, so the event is logged before the client leaves its scope.
        EXPECT_NE(answeredOn.get_future().get(), std::this_thread::get_id());
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(ReadLines(folder / kAnalyticsFileName).size(), 1u);
}

TEST(LocalAnalyticsClient, UnwritableFolderIsLoggedAndEventsDropped) {
    testing::TempFolder folder;
    LocalAnalyticsClient analytics(folder / "no" / "such" / "folder");
    EXPECT_NO_THROW(analytics.LogEvent("AppStart"));
}

TEST(MemoryAnalyticsClient, RecordsEventsAndAnswersWithTheSetStatus) {
    MemoryAnalyticsClient analytics;
    analytics.SetDependencyStatus(AnalyticsDependencyStatus::Unavailable);
    // Starts empty, so a callback that never ran cannot pass for a status. Nothing waits before
    // the check, so the answer has to arrive inside CheckDependencies.
    std::optional<AnalyticsDependencyStatus> answer;
    analytics.CheckDependencies([&](AnalyticsDependencyStatus status) { answer = status; });
    EXPECT_EQ(answer, AnalyticsDependencyStatus::Unavailable);
    EXPECT_STREQ(AnalyticsDependencyStatusName(*answer), "unavailable");
    analytics.LogEvent("Start Game", kAnalyticsParamValue, 2);
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0], (AnalyticsEvent{"Start Game", {{"value", std::int64_t{2}}}}));
    EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"Start Game"});
}

TEST(AttributionClient, LocalAppendsTokensAndMemoryRecordsThem) {
    testing::TempFolder folder;
    {
        LocalAttributionClient attribution(folder.Path());
        attribution.TrackEvent("abc123");
        // Unescaped, the quote would end the JSON string early and the newline would split this
        // record in two.
        attribution.TrackEvent("x\"y\n");
    }
    {
        // A second client on the same folder plays the part of the next run of the game.
        LocalAttributionClient reopened(folder.Path());
        reopened.TrackEvent("zz9zz9");
    }
    const std::vector<Json> lines = ReadLines(folder / kAttributionFileName);
    ASSERT_EQ(lines.size(), 3u);  // appended, not replaced; odd text stays inside its line
    EXPECT_EQ(lines[0]["token"], "abc123");
    EXPECT_TRUE(lines[0]["time"].is_number());
    EXPECT_EQ(lines[1]["token"], "x\"y\n");
    EXPECT_EQ(lines[2]["token"], "zz9zz9");

    MemoryAttributionClient memory;
    memory.TrackEvent("app_open");
    EXPECT_EQ(memory.Tokens(), std::vector<std::string>{"app_open"});
}

// A full log moves aside to ".1" (replacing the older one) and a new file begins: the newest
// events are always kept, and the two files stay near the bound.
TEST(EventLogFile, FullFileRotatesKeepingOneOldFile) {
    testing::TempFolder folder;
    EventLogFile log(folder / "events.jsonl", 1000);
    // In compact form the bare records take 10 x 8 + 90 x 9 = 890 bytes with their newlines, less
    // than the bound. The rotation therefore depends on the stored lines being longer than that.
    for (int n = 0; n < 100; ++n) {
        ASSERT_TRUE(log.Append(Json{{"n", n}}));
    }
    const std::vector<Json> current = ReadLines(log.File());
    const std::vector<Json> old = ReadLines(log.OldFile());
    EXPECT_LE(std::filesystem::file_size(log.File()), 1000u);
    EXPECT_LE(std::filesystem::file_size(log.OldFile()), 1000u);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(current.back()["n"], 99);
    // The old file must end exactly where the current one begins, so no record is lost or written
    // twice at the switch.
    EXPECT_EQ(old.back()["n"], current.front()["n"].get<int>() - 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

// Both clients' files are bounded at 10 MB, counting what earlier runs left in them.
TEST(EventLogFile, ClientLogsRotateAtTenMegabytes) {
    for (const char* name : {kAnalyticsFileName, kAttributionFileName}) {
        SCOPED_TRACE(name);
        testing::TempFolder folder;
        const std::string earlier = "{\"event\":\"earlier\"}\n";
        {
            std::ofstream out(folder / name, std::ios::binary);
            // Each line is 20 bytes, and the loop stops when another would not fit. That leaves
            // fewer than 20 bytes free, too few for a real event.
            for (std::size_t size = 0; size + earlier.size() <= kEventLogMaxBytes;
                 size += earlier.size()) {
                out << earlier;
            }
        }
        const auto fullSize = std::filesystem::file_size(folder / name);
        // Compared as std::string so that the text decides, not the pointers.
        if (std::string(name) == kAnalyticsFileName) {
            LocalAnalyticsClient(folder.Path()).LogEvent("AppStart");
        } else {
            LocalAttributionClient(folder.Path()).TrackEvent("abc123");
        }
        EXPECT_EQ(ReadLines(folder / name).size(), 1u);
        // An unchanged size shows that the full file was moved aside whole, before the new event
        // was written.
        EXPECT_EQ(std::filesystem::file_size(folder / (std::string(name) + ".1")), fullSize);
    }
}

}  // namespace
}  // namespace engine
