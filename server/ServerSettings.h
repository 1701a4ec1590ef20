#pragma once
// The operator's content, read from a JSON settings file: the closure notice, the current game version,
// the inbox messages, the redeem codes with their gifts, and where the object store's files lie.
//
//   { "closed": "", "version": "1.0.0", "objectStore": "store",
//     "inbox": [ { "id": 1, "header": "Welcome", "date": "Jan 1", "message": "Hi|there",
//                  "cash": 1000, "token": 1, "gimmick": 0, "cards": "34,35" } ],
//     "codes": [ { "code": "RINGSIDE", "cash": 5000, "token": 1, "cards": "", "redeemed": false } ] }

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace server {

// One inbox message as the game lists it.
struct InboxMessage {
    std::int32_t id = 0;
    std::string header;
    std::string date;
    std::string message;
    std::int32_t cash = 0;
    std::int32_t token = 0;
    std::int32_t gimmick = 0;
    // Card ids separated by ","; "" for none.
    std::string cards;
};

// A code (or an e-mail address) that pays its gifts once.
struct RedeemCode {
    std::string code;
    std::int32_t cash = 0;
    std::int32_t token = 0;
    std::string cards;
    // Already redeemed before this server ran (the server also remembers its own redemptions).
    bool redeemed = false;
};

struct ServerSettings {
    // The notice shown when the game is closed; "" while it is open.
    std::string closed;
    std::string version = "1.0.0";
    // The folder that holds "<platform>/data.manifest" and "<platform>/data"; empty: the data folder.
    std::filesystem::path objectStore;
    std::vector<InboxMessage> inbox;
    std::vector<RedeemCode> codes;

    // Reads a settings file; a relative "objectStore" is taken from the file's folder. Throws
    // std::runtime_error naming the fault on a missing file, bad JSON, a wrong type, an empty
    // version, repeated inbox ids or codes, or a cards list that is not decimal ids.
    static ServerSettings Load(const std::filesystem::path& file);
    // The same from JSON text, relative paths resolved against `base`.
    static ServerSettings Parse(const std::string& json, const std::filesystem::path& base);

    // The code's entry, or null.
    const RedeemCode* FindCode(const std::string& code) const;
};

}  // namespace server
