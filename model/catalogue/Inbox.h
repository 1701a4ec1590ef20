#pragma once
// One message of the server's inbox, as fetched at boot.

#include <cstdint>
#include <string>

namespace model {

// A plain value: the message and the gifts it carries.
struct Inbox {
    int32_t id = 0;
    std::string header;
    std::string date;
    std::string message;
    int32_t cash = 0;
    int32_t token = 0;
    int32_t gimmick = 0;
    // Card ids joined with ","; empty when none.
    std::string cards;

    bool operator==(const Inbox&) const = default;
};

}  // namespace model
