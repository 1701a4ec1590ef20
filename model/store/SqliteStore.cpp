#include "model/store/SqliteStore.h"

#include <sqlite3.h>

#include <cmath>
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

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(db));
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
    if (path != ":memory:" && !store->Exec("PRAGMA journal_mode=WAL")) {
        if (error)
            *error = store->lastError;
        return nullptr;
    }
    if (!store->Exec("PRAGMA synchronous=FULL") || !store->Exec(kSchema) || !store->Prepare()) {
        if (error)
            *error = store->lastError;
        return nullptr;
    }
    return store;
}

SqliteStore::SqliteStore(sqlite3* handle) : db(handle) {}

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

bool SqliteStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        lastError = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

void SqliteStore::Fail(const char* what) {
    lastError = std::string(what) + ": " + sqlite3_errmsg(db);
    // A write that failed inside a group must not be committed with the rest of it.
    if (openScopes > 0)
        groupDoomed = true;
}

sqlite3_stmt* SqliteStore::Find(const std::string& key, Kind kind) {
    sqlite3_reset(selectStmt);
    sqlite3_clear_bindings(selectStmt);
    if (sqlite3_bind_text(selectStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail("bind");
        return nullptr;
    }
    int rc = sqlite3_step(selectStmt);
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

bool SqliteStore::Write(const std::string& key, Kind kind, const std::function<int(sqlite3_stmt*)>& bind) {
    sqlite3_reset(upsertStmt);
    sqlite3_clear_bindings(upsertStmt);
    if (sqlite3_bind_text(upsertStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_bind_int(upsertStmt, 2, static_cast<int>(kind)) != SQLITE_OK ||
        bind(upsertStmt) != SQLITE_OK) {
        Fail("bind");
        sqlite3_reset(upsertStmt);
        return false;
    }
    int rc = sqlite3_step(upsertStmt);
    sqlite3_reset(upsertStmt);
    sqlite3_clear_bindings(upsertStmt);
    if (rc != SQLITE_DONE) {
        Fail("write");
        return false;
    }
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
        if (value.empty())
            return sqlite3_bind_zeroblob(s, 3, 0);
        return sqlite3_bind_blob64(s, 3, value.data(), value.size(), SQLITE_TRANSIENT);
    });
}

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
        SQLITE_OK) {
        Fail("bind");
        return false;
    }
    int rc = sqlite3_step(deleteStmt);
    sqlite3_reset(deleteStmt);
    sqlite3_clear_bindings(deleteStmt);
    if (rc != SQLITE_DONE) {
        Fail("delete");
        return false;
    }
    return true;
}

bool SqliteStore::DeleteAll() {
    if (Exec("DELETE FROM kv"))
        return true;
    if (openScopes > 0)
        groupDoomed = true;
    return false;
}

bool SqliteStore::BeginGroup() {
    return Exec("BEGIN IMMEDIATE");
}

bool SqliteStore::CommitGroup() {
    return Exec("COMMIT");
}

void SqliteStore::RollbackGroup() {
    if (!sqlite3_get_autocommit(db))
        Exec("ROLLBACK");
}

}  // namespace model
