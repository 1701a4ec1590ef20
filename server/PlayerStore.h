#pragma once
// The server's SQLite database: each player's stored save fields (the strings as received), the device
// that owns the account, the card count and time of the last stored upload; the redeemed codes; the
// token reports. Safe to use from several threads (one connection behind a mutex).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace server {

// What the server knows about one player's stored save.
struct PlayerSummary {
    std::string owner;
    std::int64_t cardsCount = 0;
    std::int64_t lastUpload = 0;
    // Number of uploads stored so far.
    std::int64_t uploads = 0;
};

using SaveFields = std::vector<std::pair<std::string, std::string>>;

class PlayerStore {
  public:
    // Opens (or creates) the database at `path`; ":memory:" keeps it in memory. Throws on failure.
    explicit PlayerStore(const std::string& path);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    // The player's summary, nullopt when no upload was ever stored for the account.
    std::optional<PlayerSummary> Find(const std::string& playerId);

    // Stores an upload unless another device owns the account: the given fields replace the stored
    // ones of the same names, the others stay. False (and nothing stored) for a foreign device.
    bool Upload(const std::string& playerId, const std::string& device, std::int64_t cardsCount,
                std::int64_t now, const SaveFields& fields);

    // Makes `device` the owner of a stored save; false when there is none.
    bool Claim(const std::string& playerId, const std::string& device);
    // Makes `device` the owner and returns the stored fields (sorted by name); nullopt without a save.
    std::optional<SaveFields> Fetch(const std::string& playerId, const std::string& device);
    // The stored fields without changing the owner (sorted by name).
    SaveFields Fields(const std::string& playerId);

    // Marks a code redeemed; true when this call did it, false when it already was.
    bool MarkRedeemed(const std::string& code, std::int64_t now);
    bool IsRedeemed(const std::string& code);

    // Records one change of a player's token count.
    void AddTokenReport(const std::string& supportId, std::int64_t change, std::int64_t now);
    // Number and sum of the changes recorded for a support id.
    std::pair<std::int64_t, std::int64_t> TokenReports(const std::string& supportId);

  private:
    void Exec(const char* sql);
    SaveFields FieldsLocked(const std::string& playerId);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace server
