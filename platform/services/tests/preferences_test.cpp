/*
 * Checks two preference stores, one held in memory and one kept in an SQLite file, first for typed
 * reads that behave alike and then for what the file store keeps on disk. Changes stay in memory
 * until Save writes them as one unit, and closing without Save drops them. The file tests
 * therefore close or abandon one store and open another on the same path to see what was kept.
 * Other cases cover a file that cannot be used, a process killed while saving, a folder without
 * write access and a save that SQLite rejects.
 */
#include "platform/services/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/services/tests/temp_folder.h"
#include "platform/testing/read_only_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Looks at the folder itself and not at subfolders. Directory order is unspecified, so a caller
// should check the number of matches before using the first.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                     const std::string& start) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(start)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The typed reads of both stores agree, so each case runs against each.
class PreferencesTypes : public ::testing::TestWithParam<bool> {
  protected:
    // The parameter picks the store: true for SQLite, false for memory. folder_ belongs to the
    // fixture and so outlives the store, which the test body owns.
    std::unique_ptr<Preferences> Make() {
        if (GetParam()) {
            return std::make_unique<SqlitePreferences>(folder_ / "preferences.db");
        }
        return std::make_unique<MemoryPreferences>();
    }
    TempFolder folder_;
};

TEST_P(PreferencesTypes, ReadingAnotherTypeGivesTheDefault) {
    auto prefs = Make();
    prefs->SetInt("i", 7);
    prefs->SetFloat("f", 2.5f);
    prefs->SetString("s", "text");

    // Stored values are not converted between types: 7 stored as an int reads as -1.0 through
    // GetFloat, the default passed in.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"i", 7, -1.0f, "def"},
        {"f", -1, 2.5f, "def"},
        {"s", -1, -1.0f, "text"},
        {"missing", -1, -1.0f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(prefs->GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(prefs->GetString(c.key, "def"), c.asString);
    }
    EXPECT_EQ(prefs->GetInt("missing"), 0);
    EXPECT_EQ(prefs->GetString("missing"), "");
}

TEST_P(PreferencesTypes, WriteReplacesTheTypeAndDeleteRemoves) {
    auto prefs = Make();
    prefs->SetInt("k", 1);
    prefs->SetString("k", "now text");
    EXPECT_EQ(prefs->GetInt("k", -1), -1);
    EXPECT_EQ(prefs->GetString("k"), "now text");
    prefs->DeleteKey("k");
    EXPECT_FALSE(prefs->HasKey("k"));
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_TRUE(prefs->Save());
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesTypes, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePreferences, SavedValuesSurviveReopen) {
    TempFolder folder;
    const auto file = folder / "preferences.db";
    {
        SqlitePreferences prefs(file);
        prefs.SetInt("LastLevel", 4);
        prefs.SetFloat("volume", 0.75f);
        prefs.SetString("first_app_open", "abc123");
        prefs.SetString("quote", "it's \"odd\"; DROP TABLE preferences; --");
        prefs.SetInt("gone", 1);
        ASSERT_TRUE(prefs.Save());
        // The key is saved before it is deleted, so the second save has to remove a stored value
        // and not just forget a pending change.
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("LastLevel"), 4);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.75f);
    EXPECT_EQ(reopened.GetString("first_app_open"), "abc123");
    EXPECT_EQ(reopened.GetString("quote"), "it's \"odd\"; DROP TABLE preferences; --");
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST(SqlitePreferences, WritesWithoutSaveAreLostOnReopen) {
    TempFolder folder;
    const auto file = folder / "preferences.db";
    {
        SqlitePreferences prefs(file);
        prefs.SetInt("kept", 1);
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("kept", 2);
        prefs.SetInt("unsaved", 3);
        // Neither the later writes nor this DeleteAll reach the file, because leaving the scope
        // does not save. The reopened store shows the 1 from the last save.
        prefs.DeleteAll();
    }
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_FALSE(reopened.HasKey("unsaved"));
}

TEST(SqlitePreferences, DeleteAllIsSavedAsOneChange) {
    TempFolder folder;
    const auto file = folder / "preferences.db";
    {
        SqlitePreferences prefs(file);
        prefs.SetInt("old", 1);
        ASSERT_TRUE(prefs.Save());
        // One save has to clear the stored values first and then write the new key; the other
        // order would erase it.
        prefs.DeleteAll();
        prefs.SetInt("new", 2);
        ASSERT_TRUE(prefs.Save());
    }
    SqlitePreferences reopened(file);
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_EQ(reopened.GetInt("new"), 2);
}

// Runs SQL over a connection of its own. It returns void because the ASSERT macros return from the
// function they stand in; a failure ends this helper but not the calling test.
void ExecSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A file that is not our database is renamed aside unchanged, never deleted, and the store
// starts empty.
TEST(SqlitePreferences, UnreadableFileIsMovedAside) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const auto& file) {
             std::ofstream(file, std::ios::binary) << std::string(5000, 'Z') << "garbage";
         }},
        {"another program's database",
         [](const auto& file) {
             ExecSql(file, "CREATE TABLE notes (x); INSERT INTO notes VALUES (1);");
         }},
        {"our database with damaged pages",
         [](const auto& file) {
             {
                 SqlitePreferences prefs(file);
                 for (int i = 0; i < 500; ++i) {
                     prefs.SetString("key" + std::to_string(i), std::string(40, 'v'));
                 }
                 ASSERT_TRUE(prefs.Save());
             }
             // The store is closed by now, so its data is in the main file. The write covers bytes
             // 4112 to 7111 and leaves the first 4096 bytes intact, SQLite's file header included,
             // so the damage has to be noticed deeper in the file.
             std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
             damage.seekp(4096 + 16);
             damage << std::string(3000, '\xAB');
         }},
        {"our id with a wrong schema",
         [](const auto& file) {
             // The id matches but the columns do not, so the id alone must not be taken as proof.
             ExecSql(file, "PRAGMA application_id=1279807558; CREATE TABLE preferences (other);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "preferences.db";
        c.make(file);
        const auto sizeBefore = std::filesystem::file_size(file);
        Log::Capture log;
        SqlitePreferences prefs(file);
        EXPECT_TRUE(log.Contains("moved aside"));
        const auto aside = FilesStartingWith(folder.Path(), "preferences.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(std::filesystem::file_size(aside[0]), sizeBefore);
        prefs.SetInt("fresh", 5);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(SqlitePreferences(file).GetInt("fresh"), 5);
    }
}

// A child saves in a tight loop and reports each completed save through a pipe; it is killed at
// random moments. After every kill the database must open cleanly, hold one complete save (all
// keys agree) and hold at least the last save the child reported as completed.
TEST(SqlitePreferences, SurvivesKillsDuringSaves) {
    TempFolder folder;
    const auto file = folder / "preferences.db";
    // The file and lastReported carry over from round to round, so a save reported in an early
    // round must still count in the last. The fixed seed repeats the delays, though not the exact
    // points at which the child is killed.
    std::mt19937 random(12345);
    constexpr int kKeys = 8;
    int lastReported = 0;
    for (int round = 0; round < 30; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            Log::SetEcho(false);
            SqlitePreferences prefs(file);
            // Counting goes on from the stored value, so counters grow across rounds and can be
            // compared with lastReported.
            int counter = prefs.GetInt("k0");
            while (true) {
                ++counter;
                for (int k = 0; k < kKeys; ++k) {
                    prefs.SetInt("k" + std::to_string(k), counter);
                }
                // Length and letter follow from the counter, so the parent can rebuild the text:
                // 27 gives 127 times 'b'.
                prefs.SetString("text", std::string(100 + counter % 300, 'a' + counter % 26));
                prefs.SetFloat("float", static_cast<float>(counter));
                // A counter is sent after Save returned true. A kill between the two leaves a
                // complete but unreported save, which is why the parent checks for at least
                // lastReported and not for equality.
                if (prefs.Save() && ::write(pipeEnds[1], &counter, sizeof counter) < 0) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int reported = 0;
        // The parent has closed its own write end and the child is dead, so read returns 0 once
        // the buffered reports are used up. With that end left open it would block forever.
        while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) {
            lastReported = std::max(lastReported, reported);
        }
        ::close(pipeEnds[0]);

        Log::Capture log;
        SqlitePreferences prefs(file);
        ASSERT_FALSE(log.Contains("moved aside")) << "round " << round;
        const int counter = prefs.GetInt("k0");
        for (int k = 1; k < kKeys; ++k) {
            ASSERT_EQ(prefs.GetInt("k" + std::to_string(k)), counter) << "round " << round;
        }
        ASSERT_EQ(prefs.GetFloat("float"), static_cast<float>(counter));
        // A counter of 0 means that no save has completed yet, so the text key is missing and
        // reads as empty.
        ASSERT_EQ(prefs.GetString("text"),
                  counter == 0 ? "" : std::string(100 + counter % 300, 'a' + counter % 26));
        ASSERT_GE(counter, lastReported) << "a completed save was lost in round " << round;
    }
    // Guards against a run in which the child hardly saved and the checks above proved little.
    EXPECT_GT(lastReported, 30);
}

int LinesContaining(const Log::Capture& log, std::string_view text) {
    int count = 0;
    for (const std::string& line : log.Lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

// In a folder that cannot be written the saved values are still read, both after a clean close
// (no write-ahead log left) and after a crash (log and shared-memory file left behind); the log
// says once that progress cannot be saved, and saves fail without touching anything.
TEST(SqlitePreferences, ReadOnlyFolderStillGivesTheStoredValues) {
    for (const bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "left by a crash" : "closed cleanly");
        TempFolder folder;
        const auto file = folder / "preferences.db";
        if (crashed) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                Log::SetEcho(false);
                SqlitePreferences prefs(file);
                prefs.SetInt("Level_3", 1);
                ::_exit(prefs.Save() ? 0 : 1);  // no close: the log stays as a crash leaves it
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
        } else {
            SqlitePreferences prefs(file);
            prefs.SetInt("Level_3", 1);
            ASSERT_TRUE(prefs.Save());
        }
        const std::optional<int> result = testing::RunInReadOnlyFolder(folder.Path(), [&] {
            Log::SetEcho(false);
            Log::Capture log;
            SqlitePreferences prefs(file);
            EXPECT_EQ(prefs.GetInt("Level_3"), 1);
            EXPECT_FALSE(prefs.CanSave());
            prefs.SetInt("Level_4", 1);
            EXPECT_FALSE(prefs.Save());
            EXPECT_FALSE(prefs.Save());
            EXPECT_EQ(prefs.GetInt("Level_4"), 1) << "kept in memory for this run";
            EXPECT_EQ(LinesContaining(log, "Progress cannot be saved"), 1);
            EXPECT_FALSE(log.Contains("moved aside"));
            // Expectation failures inside the callback are turned into its return value, which is
            // checked outside, apart from the case of no result at all.
            return ::testing::Test::HasFailure() ? 1 : 0;
        });
        if (!result) {
            GTEST_SKIP() << "this machine cannot make a folder read-only for a test";
        }
        EXPECT_EQ(*result, 0);
        EXPECT_EQ(SqlitePreferences(file).GetInt("Level_3"), 1);
        EXPECT_TRUE(FilesStartingWith(folder.Path(), "preferences.db.corrupt-").empty());
    }
}

// A save that fails logs what SQLite said (not the outcome of the rollback after it), once until
// a save succeeds again, and keeps the changes for the next save.
TEST(SqlitePreferences, FailedSaveLogsSqliteErrorTextOnce) {
    TempFolder folder;
    const auto file = folder / "preferences.db";
    SqlitePreferences prefs(file);
    prefs.SetInt("kept", 1);
    ASSERT_TRUE(prefs.Save());
    // Renaming the table through a second connection makes the save fail while the database itself
    // stays healthy.
    ExecSql(file, "ALTER TABLE preferences RENAME TO elsewhere;");
    Log::Capture log;
    prefs.SetInt("Level_1", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(LinesContaining(log, "Progress cannot be saved"), 1);
    EXPECT_TRUE(log.Contains("no such table: preferences"))
        << ::testing::PrintToString(log.Lines());
    // SQLite gives the text "not an error" for a successful call, so finding it would mean that
    // the message was fetched after the rollback.
    EXPECT_FALSE(log.Contains("not an error"));
    ExecSql(file, "ALTER TABLE elsewhere RENAME TO preferences;");
    // No value is set again before this save, so Level_1 can reach the file only from the changes
    // kept after the two failures.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(SqlitePreferences(file).GetInt("Level_1"), 1);
}

}  // namespace
}  // namespace engine
