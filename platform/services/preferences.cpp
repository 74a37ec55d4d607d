#include "platform/services/preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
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

void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
    }
    dirtyKeys_.emplace(key);
}

void Preferences::DeleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    deleteAllPending_ = true;
}

bool Preferences::Save() {
    if (!Commit(Changes{deleteAllPending_, dirtyKeys_, values_})) {
        return false;
    }
    dirtyKeys_.clear();
    deleteAllPending_ = false;
    return true;
}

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

enum class ValueType : int { Int = 0, Float = 1, String = 2 };

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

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

std::string TimeSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void SqlitePreferences::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {
    std::string error;
    if (TryOpen(error)) {
        return;
    }
    MoveAside(error);
    if (!TryOpen(error)) {
        db_.reset();
        Log::Write("Preferences kept in memory only, cannot open " + file_.string() + ": " + error);
    }
}

SqlitePreferences::~SqlitePreferences() = default;

bool SqlitePreferences::TryOpen(std::string& error) {
    db_.reset();
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db.get(), 2000);
    const std::optional<std::int64_t> applicationId = QueryInt(db.get(), "PRAGMA application_id");
    const std::optional<std::int64_t> tableCount =
        QueryInt(db.get(), "SELECT count(*) FROM sqlite_master");
    if (!applicationId || !tableCount) {
        error = sqlite3_errmsg(db.get());
        return false;
    }
    const bool fresh = *applicationId == 0 && *tableCount == 0;
    if (!fresh && *applicationId != kApplicationId) {
        error = "not a preferences database of this application";
        return false;
    }
    // Only now that the file is known to be ours may it be changed. WAL keeps the last committed
    // state readable whatever moment the process dies at; FULL syncs the log at every commit so a
    // completed Save() survives a power cut too.
    if (!Exec(db.get(), "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error)) {
        return false;
    }
    if (fresh) {
        const std::string schema =
            "BEGIN; CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
            "NULL, value); PRAGMA application_id=" +
            std::to_string(kApplicationId) + "; COMMIT;";
        if (!Exec(db.get(), schema.c_str(), error)) {
            return false;
        }
    }
    if (QueryText(db.get(), "PRAGMA quick_check") != "ok") {
        error = "integrity check failed";
        return false;
    }
    Statement rows = Prepare(db.get(), "SELECT key, type, value FROM preferences");
    if (!rows) {
        error = sqlite3_errmsg(db.get());
        return false;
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
            const int length = sqlite3_column_bytes(rows.get(), 2);
            values.emplace(std::move(key), text ? std::string(text, length) : std::string());
        } else {
            Log::Write("Preferences: skipping key \"" + key + "\" of unknown type");
        }
    }
    if (step != SQLITE_DONE) {
        error = sqlite3_errmsg(db.get());
        return false;
    }
    rows.reset();
    db_ = std::move(db);
    ResetValues(std::move(values));
    return true;
}

void SqlitePreferences::MoveAside(const std::string& reason) {
    db_.reset();
    std::error_code error;
    const std::string base = file_.string() + ".corrupt-" + TimeSuffix();
    std::string target = base;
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
            std::filesystem::rename(from, target + journal, error);
        }
    }
    Log::Write("Preferences database " + file_.string() + " is unreadable (" + reason +
               "); moved aside to " + target + ", starting empty");
}

bool SqlitePreferences::Commit(const Changes& changes) {
    if (!db_) {
        Log::Write("Preferences not saved: no database at " + file_.string());
        return false;
    }
    if (!changes.deleteAll && changes.keys.empty()) {
        return true;  // nothing to write: no transaction, no sync
    }
    sqlite3* db = db_.get();
    std::string error;
    auto fail = [&](const std::string& what) {
        std::string ignored;
        Exec(db, "ROLLBACK", ignored);
        Log::Write("Preferences not saved (" + what + "): " + sqlite3_errmsg(db));
        return false;
    };
    if (!Exec(db, "BEGIN IMMEDIATE", error)) {
        Log::Write("Preferences not saved (begin): " + error);
        return false;
    }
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
        sqlite3_stmt* statement = it == changes.values.end() ? remove.get() : upsert.get();
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != changes.values.end()) {
            const Value& value = it->second;
            sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int64(statement, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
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
    return true;
}

}  // namespace engine
