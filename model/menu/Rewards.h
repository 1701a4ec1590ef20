#pragma once
// The rewards the game server hands out: inbox messages (paid once per store) and code redemption
// replies.

#include <cstdint>
#include <string>
#include <vector>

namespace model {

class KeyValueStore;
struct Inbox;

namespace menu {

// Card ids joined with ",": the pieces that read as integers, in order.
std::vector<int32_t> SplitCardIds(const std::string& joined);

// The store flag of a message that has been opened.
std::string InboxKey(const Inbox& message);
bool IsRead(KeyValueStore& store, const Inbox& message);

// What opening a message puts on the pop-up.
struct InboxOpening {
    std::string message;
    // The message was unread: it pays its gifts and the unread count drops by one.
    bool firstOpening = false;
    int32_t cash = 0;
    int32_t token = 0;
    int32_t gimmick = 0;
    std::vector<int32_t> cards;
};
// Opens a message: the first time it carries the gifts and marks the message as read in the store,
// so that no later opening (in this run or after a restart) pays again.
InboxOpening OpenMessage(KeyValueStore& store, const Inbox& message);
// How many messages of the list are unread.
int32_t UnreadCount(KeyValueStore& store, const std::vector<Inbox>& messages);

// Which screen redeems: the code screen and the news screen word the not-found notice apart.
enum class RedeemScreen { Code, News };

// What a redemption puts on the pop-up.
struct RedeemOutcome {
    std::string message;
    // Marks the pop-up as a redemption (the shop then renews its offers).
    bool isRedeem = false;
    int32_t cash = 0;
    int32_t token = 0;
    std::vector<int32_t> cards;
};
// The outcome of a request: a failed request (no reply, or no 2xx status), an empty or "null" reply,
// or one that is no JSON array holding an object gives the not-found notice and pays nothing.
RedeemOutcome RedeemReply(bool requestOk, const std::string& reply, const std::string& typed,
                          RedeemScreen screen);

}  // namespace menu
}  // namespace model
