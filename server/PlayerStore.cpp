/*
 * Keeps player saves, redeemed codes and token reports in SQLite through one shared connection.
 * Each public method locks mutex_ before it touches db_, because statements and the change count
 * belong to that connection. Upload and Fetch also open a Transaction, so an early return or an
 * exception undoes what they wrote. The lock is declared before the transaction and so is released
 * after it, which keeps a rollback under the mutex.
 */
#include "server/PlayerStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/SqliteStatement.h"

namespace server {

namespace {
// Rolls back unless committed, so a failed upload leaves the stored save as it was.
class Transaction {
  public:
    // BEGIN IMMEDIATE takes the write lock at the start, so no other connection can change the
    // owner between Upload's check and its writes. If it throws, the destructor does not run and
    // no ROLLBACK is sent for a transaction that never began.
    explicit Transaction(sqlite3* db) : db_(db) { Run("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!done_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Run("COMMIT");
        // Reached only when COMMIT succeeded; a failed one throws with done_ still false, and the
        // destructor rolls back.
        done_ = true;
    }

  private:
    void Run(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // The error text is allocated by SQLite, so it is copied before it is freed.
            std::string message = error ? error : "sqlite error";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }
    sqlite3* db_;
    bool done_ = false;
};

// Run at every open. IF NOT EXISTS leaves an existing table exactly as it is, so a column added
// here does not reach a database that already has the table.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  player_id TEXT PRIMARY KEY,
  owner TEXT NOT NULL,
  cards_count INTEGER NOT NULL,
  last_upload INTEGER NOT NULL,
  uploads INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS save_fields (
  player_id TEXT NOT NULL REFERENCES players(player_id),
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (player_id, name)
);
CREATE TABLE IF NOT EXISTS redeemed_codes (
  code TEXT PRIMARY KEY,
  redeemed_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS token_reports (
  id INTEGER PRIMARY KEY,
  support_id TEXT NOT NULL,
  change INTEGER NOT NULL,
  reported_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS token_reports_support ON token_reports(support_id);
)sql";
}  // namespace

PlayerStore::PlayerStore(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that must be closed. The message lives in
        // that handle, so it is copied first.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open database " + path + ": " + message);
    }
    // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // SQLite keeps this setting per connection, so it has to be turned on at each open for the
    // REFERENCES clause to be enforced.
    Exec("PRAGMA foreign_keys = ON");
    Exec("PRAGMA journal_mode = WAL");
    // In WAL mode, FULL syncs the log at each commit, so a committed upload outlasts a power loss.
    Exec("PRAGMA synchronous = FULL");
    Exec(kSchema);
}

PlayerStore::~PlayerStore() {
    sqlite3_close(db_);
}

void PlayerStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

std::optional<PlayerSummary> PlayerStore::Find(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(
        db_, "SELECT owner, cards_count, last_upload, uploads FROM players WHERE player_id = ?1");
    select.Bind(1, playerId);
    if (!select.Step())
        return std::nullopt;
    return PlayerSummary{select.Text(0), select.Int(1), select.Int(2), select.Int(3)};
}

bool PlayerStore::Upload(const std::string& playerId, const std::string& device, std::int64_t cardsCount,
                         std::int64_t now, const SaveFields& fields) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    {
        SqliteStatement owner(db_, "SELECT owner FROM players WHERE player_id = ?1");
        owner.Bind(1, playerId);
        // No row means a first upload, which any device may make. The early return leaves the
        // transaction uncommitted.
        if (owner.Step() && owner.Text(0) != device)
            return false;
    }
    // The player row is written before the fields because save_fields refers to it. In the update
    // part, a bare "uploads" is the stored value and "excluded" holds the new row: a first upload
    // stores 1, and a stored 2 becomes 3.
    SqliteStatement upsert(db_,
                           "INSERT INTO players (player_id, owner, cards_count, last_upload, uploads) "
                           "VALUES (?1, ?2, ?3, ?4, 1) ON CONFLICT(player_id) DO UPDATE SET "
                           "owner = excluded.owner, cards_count = excluded.cards_count, "
                           "last_upload = excluded.last_upload, uploads = uploads + 1");
    upsert.Bind(1, playerId).Bind(2, device).Bind(3, cardsCount).Bind(4, now).Run();
    SqliteStatement field(db_,
                          "INSERT INTO save_fields (player_id, name, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value");
    for (const auto& [name, value] : fields) {
        // The one prepared statement serves every field, and SQLite refuses new bindings on a
        // statement that has been stepped and not reset.
        field.Reset();
        field.Bind(1, playerId).Bind(2, name).Bind(3, value).Run();
    }
    transaction.Commit();
    return true;
}

bool PlayerStore::Claim(const std::string& playerId, const std::string& device) {
    std::lock_guard lock(mutex_);
    SqliteStatement update(db_, "UPDATE players SET owner = ?2 WHERE player_id = ?1");
    update.Bind(1, playerId).Bind(2, device).Run();
    // Counts rows the WHERE clause matched, even if the owner was already this device, so claiming
    // again still gives true. It must be read under the same lock as the update.
    return sqlite3_changes(db_) > 0;
}

std::optional<SaveFields> PlayerStore::Fetch(const std::string& playerId, const std::string& device) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    SqliteStatement update(db_, "UPDATE players SET owner = ?2 WHERE player_id = ?1");
    update.Bind(1, playerId).Bind(2, device).Run();
    if (sqlite3_changes(db_) == 0)
        return std::nullopt;
    // Calling Fields here would lock mutex_ a second time on the same thread, which std::mutex
    // does not allow.
    SaveFields fields = FieldsLocked(playerId);
    transaction.Commit();
    return fields;
}

SaveFields PlayerStore::Fields(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    return FieldsLocked(playerId);
}

// The caller must already hold mutex_.
SaveFields PlayerStore::FieldsLocked(const std::string& playerId) {
    SqliteStatement select(db_, "SELECT name, value FROM save_fields WHERE player_id = ?1 ORDER BY name");
    select.Bind(1, playerId);
    SaveFields fields;
    while (select.Step())
        fields.emplace_back(select.Text(0), select.Text(1));
    return fields;
}

bool PlayerStore::MarkRedeemed(const std::string& code, std::int64_t now) {
    std::lock_guard lock(mutex_);
    SqliteStatement insert(db_, "INSERT OR IGNORE INTO redeemed_codes (code, redeemed_at) VALUES (?1, ?2)");
    insert.Bind(1, code).Bind(2, now).Run();
    // OR IGNORE turns a repeated code into zero changed rows. Test and insert are one statement,
    // so of two calls racing for a code only one gets true.
    return sqlite3_changes(db_) > 0;
}

bool PlayerStore::IsRedeemed(const std::string& code) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(db_, "SELECT 1 FROM redeemed_codes WHERE code = ?1");
    select.Bind(1, code);
    return select.Step();
}

void PlayerStore::AddTokenReport(const std::string& supportId, std::int64_t change, std::int64_t now) {
    std::lock_guard lock(mutex_);
    SqliteStatement insert(db_,
                           "INSERT INTO token_reports (support_id, change, reported_at) VALUES (?1, ?2, ?3)");
    insert.Bind(1, supportId).Bind(2, change).Bind(3, now).Run();
}

std::pair<std::int64_t, std::int64_t> PlayerStore::TokenReports(const std::string& supportId) {
    std::lock_guard lock(mutex_);
    SqliteStatement select(
        db_, "SELECT COUNT(*), COALESCE(SUM(change), 0) FROM token_reports WHERE support_id = ?1");
    select.Bind(1, supportId);
    // An aggregate without GROUP BY gives one row even when nothing matches, so the result of Step
    // is not tested; COALESCE turns the empty sum from NULL into 0. Changes of 5 and -2 give {2,
    // 3}.
    select.Step();
    return {select.Int(0), select.Int(1)};
}

}  // namespace server
