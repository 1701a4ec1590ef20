/*
 * Turns inbox messages and redemption replies into the text and gifts of a pop-up. Pieces of a
 * card list that don't read as integers are dropped, and gift amounts that can't be read count as
 * 0. OpenMessage decides by a store flag for each message id, the same flag that IsRead and
 * UnreadCount look up. RedeemReply uses no store and learns from the reply itself whether a code
 * is used up.
 */
#include "model/menu/Rewards.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "model/catalogue/Inbox.h"
#include "model/store/KeyValueStore.h"

namespace model::menu {

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool ParseInt(const std::string& text, int32_t& out) {
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // The whole trimmed text must be the number: " 12 " gives 12, while "12a" and a value beyond
    // 32 bits fail. out may already be written on failure, so callers must test the result.
    return ec == std::errc() && end == t.data() + t.size();
}

// A member read as text: strings as they stand, numbers in decimal, anything else "".
std::string MemberText(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end())
        return "";
    if (it->is_string())
        return it->get<std::string>();
    // A fraction such as 2.5 is no integer here and gives "", which Amount turns into 0.
    if (it->is_number_integer())
        return std::to_string(it->get<int64_t>());
    return "";
}

// A gift amount: what the reply says, never below zero.
int32_t Amount(const nlohmann::json& object, const char* name) {
    int32_t v = 0;
    return ParseInt(MemberText(object, name), v) ? std::max(v, 0) : 0;
}

}  // namespace

std::vector<int32_t> SplitCardIds(const std::string& joined) {
    std::vector<int32_t> ids;
    size_t start = 0;
    // The end is included so that the piece after the last comma is read too. "12, 7,,x" gives 12
    // and 7; an empty string gives no ids.
    while (start <= joined.size()) {
        size_t comma = joined.find(',', start);
        if (comma == std::string::npos)
            comma = joined.size();
        int32_t id = 0;
        if (ParseInt(joined.substr(start, comma - start), id))
            ids.push_back(id);
        start = comma + 1;
    }
    return ids;
}

std::string InboxKey(const Inbox& message) {
    return "Inbox" + std::to_string(message.id);
}

bool IsRead(KeyValueStore& store, const Inbox& message) {
    return store.GetBool(InboxKey(message), false);
}

InboxOpening OpenMessage(KeyValueStore& store, const Inbox& message) {
    InboxOpening o;
    o.message = message.message;
    if (IsRead(store, message))
        return o;
    // From here on the gifts exist only in the returned value, since the flag set below makes the
    // next opening return without them.
    o.firstOpening = true;
    o.cash = message.cash;
    o.token = message.token;
    o.gimmick = message.gimmick;
    if (!message.cards.empty())
        o.cards = SplitCardIds(message.cards);
    store.SetBool(InboxKey(message), true);
    return o;
}

int32_t UnreadCount(KeyValueStore& store, const std::vector<Inbox>& messages) {
    return static_cast<int32_t>(
        std::count_if(messages.begin(), messages.end(), [&](const Inbox& m) { return !IsRead(store, m); }));
}

RedeemOutcome RedeemReply(bool requestOk, const std::string& reply, const std::string& typed,
                          RedeemScreen screen) {
    RedeemOutcome out;
    const std::string text = Trim(reply);
    nlohmann::json parsed;
    // With exceptions turned off, broken JSON gives a discarded value, which fails the array test
    // below like the null default does.
    if (requestOk && !text.empty() && text != "null")
        parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array() || parsed.empty() || !parsed[0].is_object()) {
        out.message = screen == RedeemScreen::Code ? "This code wasn't found!\n\nTry another one."
                                                   : "This key wasn't found!\n\nTry another one.";
        return out;
    }
    const nlohmann::json& first = parsed[0];
    const bool account = typed.find('@') != std::string::npos;
    out.isRedeem = true;
    // MemberText makes the number 1 and the text "1" equal here. isRedeem is already set, so a
    // used code still counts as a redemption but pays nothing.
    if (MemberText(first, "Redeemed") == "1") {
        out.message = account ? "This account was already redeemed!" : "This code was already redeemed!";
        return out;
    }
    out.message =
        account ? "You have successfully redeemed your account!" : "You have successfully redeemed your code!";
    out.token = Amount(first, "Token");
    out.cash = Amount(first, "Cash");
    const std::string cards = MemberText(first, "Cards");
    if (!cards.empty())
        out.cards = SplitCardIds(cards);
    return out;
}

}  // namespace model::menu
