// Preferences: the persistent key-value store of integers, floats and strings under text keys.
//
// Reads and writes work on an in-memory copy and never touch the disk; `Save()` commits every
// change since the last save in one transaction. Progress is kept by calling Save() at each
// milestone, never per key: the app layer calls it when the application is paused or quits, and
// every game calls it when a level or room is won, a purchase or unlock is made and a tutorial is
// passed, so that a crash loses at most the play since the last milestone. A value read with a
// type other than the one stored gives the caller's default. Main thread only.
//
// SqlitePreferences keeps the values in one SQLite database ("preferences.db" in the data folder)
// with a write-ahead log and synchronous=FULL, so a process killed at any moment, even inside a
// save, reopens with every value of the last completed save. A file that is not a database of
// ours is renamed aside (never deleted) with a log line, and the store starts empty. When the
// folder cannot be written (read-only, or the database cannot be opened for writing) the stored
// values are still read, without the write-ahead log; the log then says once that progress
// cannot be saved, and Save() returns false. A save that fails (a full disk) logs SQLite's error
// text, once until a save succeeds again.
// MemoryPreferences is the test double: the same behaviour without a file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

inline constexpr const char* kPreferencesFileName = "preferences.db";

class Preferences {
  public:
    using Value = std::variant<int, float, std::string>;

    virtual ~Preferences() = default;

    // Typed reads: `def` when the key is missing or holds another type.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    // Writes replace any earlier value of the key, whatever its type; kept until Save().
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change since the last save at once. Returns false when the store cannot be
    // written (the log says so once); the changes then stay pending for the next Save().
    bool Save();

  protected:
    // Changes since the last successful save, for Commit().
    struct Changes {
        bool deleteAll = false;
        // Keys written or deleted after the deleteAll (if any); the value is looked up in values.
        const std::set<std::string, std::less<>>& keys;
        const std::map<std::string, Value, std::less<>>& values;
    };
    // Stores `changes` durably; returns false when nothing was stored.
    virtual bool Commit(const Changes& changes) = 0;
    // Replaces the in-memory values with what the store holds (used when opening).
    void ResetValues(std::map<std::string, Value, std::less<>> values);

  private:
    template <typename T>
    T Get(std::string_view key, T def) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirtyKeys_;
    bool deleteAllPending_ = false;
};

// The in-memory test double; Save() always succeeds and is counted.
class MemoryPreferences final : public Preferences {
  public:
    int SaveCount() const { return saveCount_; }

  protected:
    bool Commit(const Changes&) override {
        ++saveCount_;
        return true;
    }

  private:
    int saveCount_ = 0;
};

// The SQLite-backed store.
class SqlitePreferences final : public Preferences {
  public:
    // Opens (or creates) the database at `file` and loads its values. A foreign or corrupt file
    // is renamed to `file` + ".corrupt-<time>" (with its journal files) and a new one is created.
    // A file that can only be read is read; if nothing can be opened the store works in memory.
    // In both cases every Save() returns false.
    explicit SqlitePreferences(std::filesystem::path file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // False when changes cannot be stored (read-only folder or file, or no database).
    bool CanSave() const { return canSave_; }

  protected:
    bool Commit(const Changes& changes) override;

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

    enum class OpenOutcome { Opened, NotOurs, Unavailable };
    enum class OpenMode { ReadWrite, ReadOnly, Immutable };

    // Opens the file and checks it is ours; on success db_ is set and the values are loaded.
    OpenOutcome TryOpen(OpenMode mode, std::string& error);
    // Reads what the file holds without writing anything (no journal, no write-ahead log).
    bool OpenReadOnly(std::string& error);
    void MoveAside(const std::string& reason);
    // Says once, plainly, that progress will not be kept, and why.
    void ReportCannotSave(const std::string& why);

    std::filesystem::path file_;
    Database db_;
    bool canSave_ = false;
    bool failureReported_ = false;
};

}  // namespace engine
