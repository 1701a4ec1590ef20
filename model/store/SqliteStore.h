#pragma once
// The key-value store in one SQLite database file (write-ahead log, full synchronous commits).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace model {

class SqliteStore final : public KeyValueStore {
  public:
    // Why a store did not open.
    enum class OpenFailure { None, ReadOnly, Damaged, Other };

    // Opens (creating if needed) the store at path; ":memory:" gives a private in-memory store.
    // A file that can only be read is refused (ReadOnly), and so is one that fails SQLite's quick check
    // or is no database at all (Damaged). nullptr on failure; error then says why, failure what.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error = nullptr,
                                             OpenFailure* failure = nullptr);
    // Moves a store file and its write-ahead log aside, beside it, under a backup name
    // ("<path>.damaged-<UTC date and time>"); the backup's path, "" with error set when it failed.
    static std::string SetAside(const std::string& path, std::string* error = nullptr);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool GetBool(const std::string& key, bool defaultValue = false) override;
    std::vector<uint8_t> GetBytes(const std::string& key,
                                  const std::vector<uint8_t>& defaultValue = {}) override;

    bool SetInt(const std::string& key, int32_t value) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetBool(const std::string& key, bool value) override;
    bool SetBytes(const std::string& key, const std::vector<uint8_t>& value) override;

    bool HasKey(const std::string& key) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;

    // Every stored key, sorted (tests and tools look at a whole saved game with it).
    std::vector<std::string> Keys();

    // The last SQLite error message (never holds stored values).
    const std::string& LastError() const { return lastError; }

  protected:
    bool BeginGroup() override;
    bool CommitGroup() override;
    void RollbackGroup() override;

  private:
    enum class Kind : int { Int = 1, Float = 2, Text = 3, Flag = 4, Bytes = 5 };
    struct Statement;

    explicit SqliteStore(sqlite3* db);
    bool Prepare();
    bool Exec(const char* sql);
    // The first line of SQLite's quick check ("ok" for a sound file), "" when it could not run.
    std::string QuickCheck();
    // Runs the read statement for key; the statement stays stepped on its row, or nullptr if none.
    sqlite3_stmt* Find(const std::string& key, Kind kind);
    bool Write(const std::string& key, Kind kind, const std::function<int(sqlite3_stmt*)>& bind);
    void Fail(const char* what);
    // Fail for a write, also told to the failure listener; answers false.
    bool WriteFailed(const char* what);

    sqlite3* db = nullptr;
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* hasStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    std::string lastError;
};

}  // namespace model
