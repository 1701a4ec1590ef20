#pragma once
// One prepared SQLite statement. Values only ever go in through Bind, never into the SQL text.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqliteStatement {
  public:
    // Prepares `sql` on `db`; throws std::runtime_error when it does not compile.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds parameter `index` (from 1).
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);

    // Steps once: true while a row is available, false when done; throws on an error.
    bool Step();
    // Makes the statement ready to run again with new bindings.
    void Reset();
    // Runs to completion (a statement without rows).
    void Run();

    // Column values of the current row (from 0).
    std::string Text(int column) const;
    std::int64_t Int(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace server
