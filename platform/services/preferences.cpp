/*
 * Keeps typed settings in memory and writes them to an SQLite file on request. The
 * SqlitePreferences constructor opens the file and loads its rows through ResetValues; after that,
 * reads and writes touch just values_, and changed keys are noted in dirtyKeys_. Save hands those
 * notes to Commit, which writes them in one transaction. TryOpen sorts a file into opened, not
 * ours or unavailable, and that outcome decides whether it is moved aside and replaced or merely
 * read. Nothing here locks, so calls on one object must not overlap.
 */
#include "platform/services/preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/log.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Preferences: the in-memory view shared by every store.

template <typename T>
T Preferences::Get(std::string_view key, T def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    // The stored type must match exactly: a value set with SetInt and read with GetFloat gives the
    // default, not a converted number.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

int Preferences::GetInt(std::string_view key, int def) const {
    return Get<int>(key, def);
}

float Preferences::GetFloat(std::string_view key, float def) const {
    return Get<float>(key, def);
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
    return Get<std::string>(key, std::string(def));
}

// A new value replaces the old one together with its type. The key is noted even when the value is
// unchanged, so the next Save writes it again.
void Preferences::Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    dirtyKeys_.emplace(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// The key is noted even if it was not in memory. Commit finds no value for it and deletes its row,
// which does no harm when there is none.
void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
    }
    dirtyKeys_.emplace(key);
}

// Earlier key notes can go because emptying the table covers them. Keys set afterwards are noted
// anew: set a, DeleteAll, set b, Save empties the table and then inserts b alone.
void Preferences::DeleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    deleteAllPending_ = true;
}

// The notes are cleared only after a successful commit, so a failed Save loses nothing and the
// next one tries the same changes again.
bool Preferences::Save() {
    if (!Commit(Changes{deleteAllPending_, dirtyKeys_, values_})) {
        return false;
    }
    dirtyKeys_.clear();
    deleteAllPending_ = false;
    return true;
}

// Values that come from the store count as already saved, so no key starts out noted as changed.
void Preferences::ResetValues(std::map<std::string, Value, std::less<>> values) {
    values_ = std::move(values);
    dirtyKeys_.clear();
    deleteAllPending_ = false;
}

// ---------------------------------------------------------------------------------------------
// SqlitePreferences

namespace {

// Marks the database as ours ("LHPF"); a file with another id is somebody else's.
constexpr int kApplicationId = 0x4C485046;

// These numbers are saved in the type column. Commit writes the index of the variant's alternative
// there and TryOpen reads it back as this enum, so the two orders must agree; reordering either
// would make saved rows load as the wrong type.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Returns null on failure and leaves the reason on the connection, where callers fetch it with
// sqlite3_errmsg.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    // SQLite allocates the message, so it is copied into `error` before being freed. It may be
    // null, in which case the connection's own text is used.
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Runs a query whose answer is one integer (PRAGMA application_id, a count).
std::optional<std::int64_t> QueryInt(sqlite3* db, const char* sql) {
    Statement statement = Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement.get(), 0);
}

// Runs a query whose answer is one text (PRAGMA quick_check); empty when it fails.
std::string QueryText(sqlite3* db, const char* sql) {
    Statement statement = Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? text : "";
}

// The time is in UTC, and the format holds no character that is awkward in a file name. Two calls
// within one second give the same text, which MoveAside allows for.
std::string TimeSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// SQLite integers have 64 bits. A stored 3000000000 loads as 2147483647 instead of wrapping to a
// negative number.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void SqlitePreferences::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

namespace {

// Whether a file can be created in `folder`; `reason` says why not. Write permission alone is
// not enough to know (a read-only mount, an immutable folder), so a file is made and removed.
bool FolderWritable(const std::filesystem::path& folder, std::string& reason) {
    std::string probe = (folder / ".write-probe-XXXXXX").string();
    // mkstemp replaces the X characters in `probe` itself, so the same string afterwards names the
    // file to remove.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// `file` as an SQLite URI with `query`; the characters a URI path gives a meaning are escaped.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            // The two hex digits are the high and low half of the byte: '#' is 0x23 and becomes
            // "%23". Left bare, '?' or '#' would end the path early, and '%' would start an
            // escape.
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0x0F];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// Whether SQLite's `code` means the file is not a database of the expected shape, as opposed
// to a file that cannot be reached (permissions, full disk, I/O).
bool IsForeignOrCorrupt(int code) {
    // The low byte of an extended SQLite code is its primary code. SQLITE_ERROR counts as well
    // because a query on a missing table or column reports it.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {
    std::string error;
    std::string folderError;
    const std::filesystem::path folder =
        file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    if (!FolderWritable(folder, folderError)) {
        OpenReadOnly(error);
        ReportCannotSave("the data folder " + folder.string() + " cannot be written (" +
                         folderError + ")");
        return;
    }
    OpenOutcome outcome = TryOpen(OpenMode::ReadWrite, error);
    if (outcome == OpenOutcome::NotOurs) {
        // After a successful move the second attempt finds no file and creates an empty database.
        // If the move failed, the outcome is again NotOurs and the code below falls back to
        // reading.
        MoveAside(error);
        outcome = TryOpen(OpenMode::ReadWrite, error);
    }
    if (outcome == OpenOutcome::Opened) {
        canSave_ = true;
        return;
    }
    // The file cannot be opened for writing (a full disk, a read-only file): what it holds is
    // still the child's progress, so it is read.
    const std::string writeError = error;
    OpenReadOnly(error);
    ReportCannotSave(file_.string() + " cannot be opened for writing (" + writeError + ")");
}

SqlitePreferences::~SqlitePreferences() = default;

bool SqlitePreferences::OpenReadOnly(std::string& error) {
    // Read-only, a database in write-ahead-log mode is readable only while its -shm file exists
    // (after a crash). After a clean close there is no log to read, and the file alone (opened
    // as immutable, without the shared-memory file) holds every saved value.
    if (TryOpen(OpenMode::ReadOnly, error) == OpenOutcome::Opened) {
        return true;
    }
    std::error_code ignored;
    const std::filesystem::path log = file_.string() + "-wal";
    if (std::filesystem::exists(log, ignored) && std::filesystem::file_size(log, ignored) > 0) {
        Log::Write("Preferences: the last changes in " + log.string() +
                   " cannot be read in a read-only folder; reading the older saved values");
    }
    if (TryOpen(OpenMode::Immutable, error) == OpenOutcome::Opened) {
        return true;
    }
    db_.reset();
    Log::Write("Preferences: cannot read " + file_.string() + " (" + error +
               "); the game starts without stored progress");
    return false;
}

void SqlitePreferences::ReportCannotSave(const std::string& why) {
    // Commit refuses from here on, while Get and Set go on working in memory.
    canSave_ = false;
    failureReported_ = true;
    Log::Write("Progress cannot be saved: " + why + ". Stored progress is read; new progress " +
               "lasts only until the game ends.");
}

// The new connection stays in a local until every check and the whole load have succeeded. On
// failure db_ is therefore empty and the values in memory are untouched. NotOurs is about the
// file's content; Unavailable means it could not be reached or changed, so the constructor leaves
// it in place.
SqlitePreferences::OpenOutcome SqlitePreferences::TryOpen(OpenMode mode, std::string& error) {
    db_.reset();
    const bool readOnly = mode != OpenMode::ReadWrite;
    const std::string name = mode == OpenMode::ReadWrite  ? file_.string()
                             : mode == OpenMode::ReadOnly ? FileUri(file_, "mode=ro")
                                                          : FileUri(file_, "immutable=1");
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Takes ownership before the result is checked, because SQLite usually hands back a connection
    // even when opening fails, and that one must be closed too.
    Database db(raw);
    if (opened != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "out of memory";
        return OpenOutcome::Unavailable;
    }
    sqlite3_busy_timeout(db.get(), 2000);
    // A lock held by another process beyond the two-second wait ends as Unavailable, not
    // `ifCorrupt`, so a database that is merely busy is not moved aside.
    auto failure = [&](OpenOutcome ifCorrupt) {
        error = sqlite3_errmsg(db.get());
        return IsForeignOrCorrupt(sqlite3_errcode(db.get())) ? ifCorrupt : OpenOutcome::Unavailable;
    };
    const std::optional<std::int64_t> applicationId = QueryInt(db.get(), "PRAGMA application_id");
    const std::optional<std::int64_t> tableCount =
        QueryInt(db.get(), "SELECT count(*) FROM sqlite_master");
    if (!applicationId || !tableCount) {
        return failure(OpenOutcome::NotOurs);
    }
    // A file just created has id 0 and no tables. Another program's database with id 0 and three
    // tables is not fresh, and its id does not match, so it is refused before anything is written
    // to it.
    const bool fresh = *applicationId == 0 && *tableCount == 0;
    if (!fresh && *applicationId != kApplicationId) {
        error = "not a preferences database of this application";
        return OpenOutcome::NotOurs;
    }
    // An empty file has no preferences table and none can be created read-only, so it counts as a
    // store without values; the SELECT below would fail on it.
    if (fresh && readOnly) {
        db_ = std::move(db);
        ResetValues({});
        return OpenOutcome::Opened;
    }
    // Only now that the file is known to be ours may it be changed. WAL keeps the last committed
    // state readable whatever moment the process dies at; FULL syncs the log at every commit so a
    // completed Save() survives a power cut too.
    if (!readOnly && !Exec(db.get(), "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error)) {
        return OpenOutcome::Unavailable;
    }
    if (fresh) {
        // The table and the application id are set in one transaction. If the process dies in
        // between, the file is still fresh at the next start, instead of holding a table without
        // our id and being refused.
        const std::string schema =
            "BEGIN; CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
            "NULL, value); PRAGMA application_id=" +
            std::to_string(kApplicationId) + "; COMMIT;";
        if (!Exec(db.get(), schema.c_str(), error)) {
            return OpenOutcome::Unavailable;
        }
    }
    const std::string check = QueryText(db.get(), "PRAGMA quick_check");
    if (check != "ok") {
        // A finished check returns some text, either "ok" or a problem found. Empty text means the
        // check itself could not run, so the connection's error decides the outcome.
        if (check.empty()) {
            return failure(OpenOutcome::NotOurs);
        }
        error = "integrity check failed";
        return OpenOutcome::NotOurs;
    }
    Statement rows = Prepare(db.get(), "SELECT key, type, value FROM preferences");
    if (!rows) {
        return failure(OpenOutcome::NotOurs);
    }
    std::map<std::string, Value, std::less<>> values;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const auto type = static_cast<ValueType>(sqlite3_column_int(rows.get(), 1));
        if (!keyText) {
            continue;
        }
        std::string key(keyText);
        if (type == ValueType::Int) {
            values.emplace(std::move(key), ClampToInt(sqlite3_column_int64(rows.get(), 2)));
        } else if (type == ValueType::Float) {
            values.emplace(std::move(key),
                           static_cast<float>(sqlite3_column_double(rows.get(), 2)));
        } else if (type == ValueType::String) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 2));
            // The byte count is asked for after the text, so it measures the UTF-8 form. Using it
            // keeps any zero bytes inside a string.
            const int length = sqlite3_column_bytes(rows.get(), 2);
            values.emplace(std::move(key), text ? std::string(text, length) : std::string());
        } else {
            // The row stays in the database: its key is not noted as changed, so Save leaves it
            // alone unless the key is set or deleted or DeleteAll is called.
            Log::Write("Preferences: skipping key \"" + key + "\" of unknown type");
        }
    }
    // The loop also ends on a read error. Rows collected so far are then dropped, so a partly read
    // file never passes for a complete one.
    if (step != SQLITE_DONE) {
        return failure(OpenOutcome::NotOurs);
    }
    rows.reset();
    db_ = std::move(db);
    ResetValues(std::move(values));
    return OpenOutcome::Opened;
}

void SqlitePreferences::MoveAside(const std::string& reason) {
    db_.reset();
    std::error_code error;
    const std::string base = file_.string() + ".corrupt-" + TimeSuffix();
    std::string target = base;
    // Finds a free name, so an earlier copy is not overwritten: first the base name, then the base
    // with "-2", "-3" and so on.
    for (int n = 2; std::filesystem::exists(target, error); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, error);
    if (error) {
        Log::Write("Preferences database " + file_.string() + " is unreadable (" + reason +
                   ") and cannot be moved aside: " + error.message());
        return;
    }
    // A stale write-ahead log would be replayed into the new database: it goes along.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path from = file_.string() + journal;
        if (std::filesystem::exists(from, error)) {
            // The suffix goes after the new name, which is where SQLite looks for a database's
            // log, so the moved copy can still be opened with its last changes.
            std::filesystem::rename(from, target + journal, error);
        }
    }
    Log::Write("Preferences database " + file_.string() + " is unreadable (" + reason +
               "); moved aside to " + target + ", starting empty");
}

bool SqlitePreferences::Commit(const Changes& changes) {
    if (!canSave_) {
        return false;  // said once when the store was opened
    }
    if (!changes.deleteAll && changes.keys.empty()) {
        return true;  // nothing to write: no transaction, no sync
    }
    sqlite3* db = db_.get();
    std::string error;
    // Logs just the first of a row of failures, so a full disk does not fill the log at every
    // Save. A successful commit turns reporting on again.
    auto report = [&](const std::string& what, const std::string& why) {
        if (!failureReported_) {
            failureReported_ = true;
            Log::Write("Progress cannot be saved: preferences not saved (" + what + "): " + why);
        }
        return false;
    };
    auto fail = [&](const std::string& what) {
        // Read before the rollback, which replaces it with its own (successful) outcome.
        const std::string why = sqlite3_errmsg(db);
        std::string ignored;
        // Without the rollback the transaction would stay open, and BEGIN in the next Save would
        // fail.
        Exec(db, "ROLLBACK", ignored);
        return report(what, why);
    };
    // IMMEDIATE takes the write lock at once, so a locked database is noticed here and not halfway
    // through. No transaction exists yet if this fails, hence report and not fail.
    if (!Exec(db, "BEGIN IMMEDIATE", error)) {
        return report("begin", error);
    }
    // Must come before the loop, or it would wipe the values set since DeleteAll.
    if (changes.deleteAll && !Exec(db, "DELETE FROM preferences", error)) {
        return fail("delete all");
    }
    Statement upsert =
        Prepare(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove = Prepare(db, "DELETE FROM preferences WHERE key = ?1");
    if (!upsert || !remove) {
        return fail("prepare");
    }
    for (const std::string& key : changes.keys) {
        const auto it = changes.values.find(key);
        // A noted key with a value is written; one without was deleted after its last Set, so its
        // row goes.
        sqlite3_stmt* statement = it == changes.values.end() ? remove.get() : upsert.get();
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(statement);
        // SQLITE_STATIC makes SQLite use the bytes without copying them. That holds because
        // `changes` outlives the step below.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != changes.values.end()) {
            const Value& value = it->second;
            sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int64(statement, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                // Every float fits a double exactly, so the value loads back unchanged.
                sqlite3_bind_double(statement, 3, *f);
            } else {
                const std::string& text = std::get<std::string>(value);
                sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            return fail("write \"" + key + "\"");
        }
    }
    upsert.reset();
    remove.reset();
    if (!Exec(db, "COMMIT", error)) {
        return fail("commit");
    }
    failureReported_ = false;
    return true;
}

}  // namespace engine
