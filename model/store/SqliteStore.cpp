/*
 * Keeps typed values in one SQLite table, where each row also records the kind of its value. Open
 * checks that the file is usable, creates the table and prepares four statements that later calls
 * reuse. Reads go through Find, which yields a row only when the kind matches; the setters go
 * through Write, which upserts. These calls share the connection, the statements and lastError, so
 * each use must leave its statement reset. The connection is opened without SQLite's own mutexes,
 * so threads must not use it at the same time.
 */
#include "model/store/SqliteStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

namespace model {

namespace {

// One row per key: the kind of value it holds and the value itself.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value) WITHOUT ROWID";

}  // namespace

// Runs in a fixed order: open, read-only test, journal settings, trial lock, integrity check, then
// table and statements. A failure at any step returns null; error and failure may each be null
// when the caller does not want them.
std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error,
                                               OpenFailure* failure) {
    auto fail = [&](OpenFailure why, const std::string& message) -> std::unique_ptr<SqliteStore> {
        if (error)
            *error = message;
        if (failure)
            *failure = why;
        return nullptr;
    };
    if (failure)
        *failure = OpenFailure::None;
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // SQLite can hand back a handle even when opening fails. It carries the message and must still
    // be closed; closing null does nothing.
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return fail(OpenFailure::Other, message);
    }
    // The store owns db from here on, so the early returns below close it through the destructor.
    std::unique_ptr<SqliteStore> store(new SqliteStore(db));
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
    // SQLite quietly opens a file it may not write for reading only; every save would then fail.
    const char* kReadOnly = "the file can only be read, not written (check its permissions and owner)";
    if (sqlite3_db_readonly(db, "main") == 1)
        return fail(OpenFailure::ReadOnly, kReadOnly);
    auto failed = [&]() {
        // The low byte of an extended code is the primary code: SQLITE_READONLY_DIRECTORY is 1544,
        // and 1544 & 0xff is 8, SQLITE_READONLY.
        int code = sqlite3_extended_errcode(db) & 0xff;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            return fail(OpenFailure::Damaged, "the file is damaged: " + store->lastError);
        if (code == SQLITE_READONLY)
            return fail(OpenFailure::ReadOnly, kReadOnly);
        return fail(OpenFailure::Other, store->lastError);
    };
    // An in-memory database has no file to log or check, so it skips both this and the integrity
    // check.
    if (path != ":memory:" && !store->Exec("PRAGMA journal_mode=WAL"))
        return failed();
    // FULL syncs the write-ahead log at every commit; with NORMAL a power cut could lose the
    // latest ones.
    if (!store->Exec("PRAGMA synchronous=FULL"))
        return failed();
    // A write lock taken and given back: a file or folder that refuses writes shows here. A lock held
    // by another connection says nothing about that, and is not waited for.
    sqlite3_busy_timeout(db, 0);
    if (store->Exec("BEGIN IMMEDIATE")) {
        if (!store->Exec("ROLLBACK"))
            return failed();
    } else {
        int code = sqlite3_extended_errcode(db) & 0xff;
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED)
            return failed();
    }
    sqlite3_busy_timeout(db, 2000);
    if (path != ":memory:") {
        // Empty means the check itself could not run, "ok" means no problem was found, and any
        // other text describes the first problem.
        std::string check = store->QuickCheck();
        if (check.empty())
            return failed();
        if (check != "ok")
            return fail(OpenFailure::Damaged, "the file is damaged: " + check);
    }
    // The table must exist first, since SQLite resolves table names when it prepares a statement.
    if (!store->Exec(kSchema) || !store->Prepare())
        return failed();
    return store;
}

std::string SqliteStore::QuickCheck() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr) != SQLITE_OK) {
        lastError = sqlite3_errmsg(db);
        return "";
    }
    std::string first;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // A row without text becomes "?", because an empty result would read as a check that did
        // not run.
        first = text ? reinterpret_cast<const char*>(text) : "?";
    } else {
        lastError = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return first;
}

// Moves a damaged database to a new name beside it and returns that name, or an empty string when
// the rename fails. No connection should be open on the path, as renaming a database in use can
// corrupt it.
std::string SqliteStore::SetAside(const std::string& path, std::string* error) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string backup = path + ".damaged-" + stamp;
    std::error_code ec;
    // The stamp only resolves seconds, so a name already taken gets -2, then -3 and so on. An
    // error makes exists return false, which ends the loop.
    for (int n = 2; std::filesystem::exists(backup, ec); ++n)
        backup = path + ".damaged-" + stamp + "-" + std::to_string(n);
    std::filesystem::rename(path, backup, ec);
    if (ec) {
        if (error)
            *error = ec.message();
        return "";
    }
    // The log belongs to the damaged file; a fresh store must not replay it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        // The side files take the backup's name plus their suffix, where SQLite will look for them
        // if the damaged copy is opened.
        if (std::filesystem::exists(path + suffix, ignored))
            std::filesystem::rename(path + suffix, backup + suffix, ignored);
    }
    return backup;
}

SqliteStore::SqliteStore(sqlite3* handle) : db(handle) {}

// Statements are finalized before the close, because sqlite3_close refuses a connection that still
// has some. Finalizing null does nothing.
SqliteStore::~SqliteStore() {
    if (openScopes > 0)
        RollbackGroup();
    for (sqlite3_stmt* s : {selectStmt, upsertStmt, hasStmt, deleteStmt})
        sqlite3_finalize(s);
    sqlite3_close(db);
}

bool SqliteStore::Prepare() {
    struct Item {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    // The parameters are key, kind and value in that order, and the bind calls rely on it. The
    // upsert replaces the kind with the value, so writing text over an integer makes the key a
    // text key.
    const Item items[] = {
        {&selectStmt, "SELECT kind, value FROM kv WHERE key = ?1"},
        {&upsertStmt,
         "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3)"
         " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&hasStmt, "SELECT 1 FROM kv WHERE key = ?1"},
        {&deleteStmt, "DELETE FROM kv WHERE key = ?1"},
    };
    for (const Item& item : items) {
        if (sqlite3_prepare_v2(db, item.sql, -1, item.stmt, nullptr) != SQLITE_OK) {
            Fail("prepare");
            return false;
        }
    }
    return true;
}

// Sorted in byte order by SQLite. An empty list can also mean that preparing failed, with the
// reason in lastError.
std::vector<std::string> SqliteStore::Keys() {
    std::vector<std::string> keys;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM kv ORDER BY key", -1, &stmt, nullptr) != SQLITE_OK) {
        Fail("prepare");
        return keys;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        keys.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(stmt);
    return keys;
}

// Only records the error. Dooming an open group and telling the listener are left to callers, as
// DeleteAll does.
bool SqliteStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        lastError = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Fail comes first because it builds the lastError that is then reported. The constant false lets
// a writer return this call directly.
bool SqliteStore::WriteFailed(const char* what) {
    Fail(what);
    ReportFailure(lastError);
    return false;
}

// Failed reads arrive here too, through Find and HasKey, and doom an open group just as failed
// writes do.
void SqliteStore::Fail(const char* what) {
    lastError = std::string(what) + ": " + sqlite3_errmsg(db);
    // A write that failed inside a group must not be committed with the rest of it.
    if (openScopes > 0)
        groupDoomed = true;
}

// Returns the shared selectStmt stopped on its row, with the value in column 1, or null for a
// missing key, another kind or an error. The caller must take the value and then reset the
// statement, since the next Find reuses it.
sqlite3_stmt* SqliteStore::Find(const std::string& key, Kind kind) {
    sqlite3_reset(selectStmt);
    sqlite3_clear_bindings(selectStmt);
    if (sqlite3_bind_text(selectStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail("bind");
        return nullptr;
    }
    int rc = sqlite3_step(selectStmt);
    // SQLITE_DONE only means that the key is absent; other codes are real errors.
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            Fail("read");
        sqlite3_reset(selectStmt);
        return nullptr;
    }
    if (sqlite3_column_int(selectStmt, 0) != static_cast<int>(kind)) {
        sqlite3_reset(selectStmt);
        return nullptr;
    }
    return selectStmt;
}

int32_t SqliteStore::GetInt(const std::string& key, int32_t defaultValue) {
    int32_t result = defaultValue;
    if (sqlite3_stmt* s = Find(key, Kind::Int)) {
        // The value column has no declared type, so SQLite accepts any storage class in it.
        // Checking class and range avoids a silent conversion: a stored 2147483648 gives the
        // default instead of wrapping.
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 1);
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                result = static_cast<int32_t>(v);
        }
        sqlite3_reset(s);
    }
    return result;
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) {
    float result = defaultValue;
    if (sqlite3_stmt* s = Find(key, Kind::Float)) {
        // SQLite stores a NaN as NULL; anything not a number is unreadable.
        if (sqlite3_column_type(s, 1) == SQLITE_FLOAT)
            result = static_cast<float>(sqlite3_column_double(s, 1));
        sqlite3_reset(s);
    }
    return result;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) {
    std::string result = defaultValue;
    if (sqlite3_stmt* s = Find(key, Kind::Text)) {
        if (sqlite3_column_type(s, 1) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            // The byte count keeps zero bytes inside the text, where a plain C string would end
            // early.
            int size = sqlite3_column_bytes(s, 1);
            result = text ? std::string(text, static_cast<size_t>(size)) : std::string();
        }
        sqlite3_reset(s);
    }
    return result;
}

bool SqliteStore::GetBool(const std::string& key, bool defaultValue) {
    bool result = defaultValue;
    if (sqlite3_stmt* s = Find(key, Kind::Flag)) {
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 1);
            // Only 0 and 1 count as flags; a stored 2 gives the default, not true.
            if (v == 0 || v == 1)
                result = v == 1;
        }
        sqlite3_reset(s);
    }
    return result;
}

std::vector<uint8_t> SqliteStore::GetBytes(const std::string& key, const std::vector<uint8_t>& defaultValue) {
    std::vector<uint8_t> result = defaultValue;
    if (sqlite3_stmt* s = Find(key, Kind::Bytes)) {
        if (sqlite3_column_type(s, 1) == SQLITE_BLOB) {
            const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(s, 1));
            int size = sqlite3_column_bytes(s, 1);
            result.assign(data, data + size);
        } else if (sqlite3_column_type(s, 1) == SQLITE_NULL) {
            result.clear();  // an empty byte array is stored as a zero-length blob or NULL
        }
        sqlite3_reset(s);
    }
    return result;
}

// Binds key and kind, lets bind supply the value as parameter 3, then runs the upsert. Outside a
// group each call is a transaction of its own.
bool SqliteStore::Write(const std::string& key, Kind kind, const std::function<int(sqlite3_stmt*)>& bind) {
    sqlite3_reset(upsertStmt);
    sqlite3_clear_bindings(upsertStmt);
    if (sqlite3_bind_text(upsertStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_bind_int(upsertStmt, 2, static_cast<int>(kind)) != SQLITE_OK ||
        bind(upsertStmt) != SQLITE_OK) {
        sqlite3_reset(upsertStmt);
        return WriteFailed("bind");
    }
    int rc = sqlite3_step(upsertStmt);
    // Reset on success and failure alike before rc is judged; clearing the bindings also frees
    // SQLite's copies of key and value.
    sqlite3_reset(upsertStmt);
    sqlite3_clear_bindings(upsertStmt);
    if (rc != SQLITE_DONE)
        return WriteFailed("write");
    return true;
}

bool SqliteStore::SetInt(const std::string& key, int32_t value) {
    return Write(key, Kind::Int, [value](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 3, value); });
}

bool SqliteStore::SetFloat(const std::string& key, float value) {
    // A NaN cannot be stored as a number and would read back as missing.
    if (std::isnan(value)) {
        lastError = "write: not a number";
        return false;
    }
    // Widening a float to double is exact, so the read gets the same float back.
    return Write(key, Kind::Float,
                 [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

bool SqliteStore::SetString(const std::string& key, const std::string& value) {
    return Write(key, Kind::Text, [&value](sqlite3_stmt* s) {
        return sqlite3_bind_text64(s, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    });
}

bool SqliteStore::SetBool(const std::string& key, bool value) {
    return Write(key, Kind::Flag, [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value ? 1 : 0); });
}

bool SqliteStore::SetBytes(const std::string& key, const std::vector<uint8_t>& value) {
    return Write(key, Kind::Bytes, [&value](sqlite3_stmt* s) {
        // data() of an empty vector may be null, and binding a null pointer would store NULL
        // instead of an empty blob.
        if (value.empty())
            return sqlite3_bind_zeroblob(s, 3, 0);
        return sqlite3_bind_blob64(s, 3, value.data(), value.size(), SQLITE_TRANSIENT);
    });
}

// The kind is ignored: a key holding text counts as present although GetInt would give its
// default. A failed read answers false.
bool SqliteStore::HasKey(const std::string& key) {
    sqlite3_reset(hasStmt);
    if (sqlite3_bind_text(hasStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail("bind");
        return false;
    }
    int rc = sqlite3_step(hasStmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fail("read");
    sqlite3_reset(hasStmt);
    sqlite3_clear_bindings(hasStmt);
    return rc == SQLITE_ROW;
}

bool SqliteStore::DeleteKey(const std::string& key) {
    sqlite3_reset(deleteStmt);
    if (sqlite3_bind_text(deleteStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        return WriteFailed("bind");
    int rc = sqlite3_step(deleteStmt);
    sqlite3_reset(deleteStmt);
    sqlite3_clear_bindings(deleteStmt);
    // Deleting an absent key also ends in SQLITE_DONE and so returns true.
    if (rc != SQLITE_DONE)
        return WriteFailed("delete");
    return true;
}

bool SqliteStore::DeleteAll() {
    if (Exec("DELETE FROM kv"))
        return true;
    if (openScopes > 0)
        groupDoomed = true;
    ReportFailure("delete: " + lastError);
    return false;
}

// IMMEDIATE takes the write lock at once, so a competing writer is met here and not halfway
// through the group.
bool SqliteStore::BeginGroup() {
    // A group that does not start is not reported: its writes then go straight to the store, and
    // those that fail say so.
    return Exec("BEGIN IMMEDIATE");
}

bool SqliteStore::CommitGroup() {
    if (Exec("COMMIT"))
        return true;
    ReportFailure("commit: " + lastError);
    return false;
}

void SqliteStore::RollbackGroup() {
    // SQLite may already have rolled back by itself, for instance on a full disk. Autocommit is
    // then on again, and another ROLLBACK would only fail and overwrite lastError.
    if (!sqlite3_get_autocommit(db))
        Exec("ROLLBACK");
}

}  // namespace model
