// Inbox messages pay once per store; redemption replies become the pop-up's message and gifts.

#include <gtest/gtest.h>

#include <filesystem>

#include "model/catalogue/Inbox.h"
#include "model/menu/Rewards.h"
#include "model/store/SqliteStore.h"

namespace model {
namespace {

// Each message carries the same 500 cash, 2 tokens and 1 gimmick; the id shapes the texts and the
// card list is up to the caller.
Inbox Message(int32_t id, const std::string& cards = "") {
    Inbox m;
    m.id = id;
    m.header = "Header " + std::to_string(id);
    m.message = "Text " + std::to_string(id);
    m.cash = 500;
    m.token = 2;
    m.gimmick = 1;
    m.cards = cards;
    return m;
}

// Uses a database file because an in-memory store would lose the read marks on closing, and the
// restart could not be tested.
TEST(InboxRulesTest, AMessagePaysOnceAcrossARestart) {
    // The process id in the name keeps test runs going on at the same time from sharing a
    // database.
    const auto path = std::filesystem::temp_directory_path() / ("inbox-" + std::to_string(::getpid()) + ".db");
    // A file left by an earlier run could hold message 3 as already read, which would break the
    // first count of 2.
    std::filesystem::remove(path);
    // The card list mixes a space, a word and an empty entry. Parsing keeps the numbers in order
    // and skips the rest, giving 34, 226 and 9.
    const std::vector<Inbox> list = {Message(3, "34, 226,x,,9"), Message(4)};
    {
        // The store lives in this block alone, so it is closed before the second block opens the
        // same path.
        auto store = SqliteStore::Open(path.string());
        ASSERT_TRUE(store);
        EXPECT_EQ(menu::UnreadCount(*store, list), 2);
        // Opening a message also marks it as read, which is why the unread count drops from 2 to 1
        // below.
        menu::InboxOpening first = menu::OpenMessage(*store, list[0]);
        EXPECT_TRUE(first.firstOpening);
        EXPECT_EQ(first.message, "Text 3");
        EXPECT_EQ(first.cash, 500);
        EXPECT_EQ(first.token, 2);
        EXPECT_EQ(first.gimmick, 1);
        EXPECT_EQ(first.cards, (std::vector<int32_t>{34, 226, 9}));
        EXPECT_EQ(menu::UnreadCount(*store, list), 1);
        // A second opening in the same run shows the text and pays nothing.
        menu::InboxOpening again = menu::OpenMessage(*store, list[0]);
        EXPECT_FALSE(again.firstOpening);
        EXPECT_EQ(again.message, "Text 3");
        EXPECT_EQ(again.cash + again.token + again.gimmick, 0);
        EXPECT_TRUE(again.cards.empty());
    }
    {
        auto store = SqliteStore::Open(path.string());
        ASSERT_TRUE(store);
        // This store object has opened nothing yet, so the read mark can have come from the file
        // alone.
        EXPECT_TRUE(menu::IsRead(*store, list[0]));
        EXPECT_FALSE(menu::OpenMessage(*store, list[0]).firstOpening);
        EXPECT_EQ(menu::UnreadCount(*store, list), 1);
        // An empty card string gives an empty list, not a card 0. The call also reads the last
        // message, taking the count to 0.
        EXPECT_TRUE(menu::OpenMessage(*store, list[1]).cards.empty());
        EXPECT_EQ(menu::UnreadCount(*store, list), 0);
    }
    std::filesystem::remove(path);
}

// Each reply runs through RedeemReply together with the typed text and the screen it came from,
// since both affect the wording.
TEST(RedeemRulesTest, RepliesBecomeMessagesAndGifts) {
    // The numbers arrive as JSON strings here; a later case sends plain numbers, and both forms
    // must be read.
    const std::string success = R"([{"Redeemed":"0","Token":"2","Cash":"15000","Cards":"34,226"}])";
    const std::string redeemed = R"([{"Redeemed":"1","Token":"0","Cash":"0","Cards":""}])";
    struct Case {
        const char* what;
        // Tells whether the request itself succeeded. When false, even a valid success reply is
        // ignored and pays nothing.
        bool ok;
        std::string reply;
        // Text with an "@", such as "a@b", is answered as an account; otherwise the message speaks
        // of a code.
        std::string typed;
        // Changes the wording when nothing is found: News says "key" where Code says "code". An
        // already redeemed code reads the same on News.
        menu::RedeemScreen screen;
        std::string message;
        // Also true for a reply that was already redeemed, so it means the entry was recognised
        // and does not promise a gift.
        bool isRedeem;
        // Negative amounts count as nothing: cash of "-70" becomes 0, while the token in the same
        // reply is still paid.
        int32_t cash, token;
        // Stays empty both when the reply's card string is empty and when the Cards field is
        // absent.
        std::vector<int32_t> cards;
    } cases[] = {
        {"code", true, success, "RINGSIDE", menu::RedeemScreen::Code, "You have successfully redeemed your code!",
         true, 15000, 2, {34, 226}},
        {"account", true, success, "me@example.org", menu::RedeemScreen::Code,
         "You have successfully redeemed your account!", true, 15000, 2, {34, 226}},
        {"already code", true, redeemed, "RINGSIDE", menu::RedeemScreen::News, "This code was already redeemed!",
         true, 0, 0, {}},
        {"already account", true, redeemed, "a@b", menu::RedeemScreen::Code, "This account was already redeemed!",
         true, 0, 0, {}},
        {"no cards", true, R"([{"Redeemed":"0","Token":"0","Cash":"500","Cards":""}])", "X",
         menu::RedeemScreen::Code, "You have successfully redeemed your code!", true, 500, 0, {}},
        {"numbers and negatives", true, R"([{"Redeemed":0,"Token":1,"Cash":"-70"}])", "X",
         menu::RedeemScreen::Code, "You have successfully redeemed your code!", true, 0, 1, {}},
        {"null", true, "null", "X", menu::RedeemScreen::Code, "This code wasn't found!\n\nTry another one.", false,
         0, 0, {}},
        {"empty", true, "", "X", menu::RedeemScreen::News, "This key wasn't found!\n\nTry another one.", false, 0,
         0, {}},
        {"failed request", false, success, "X", menu::RedeemScreen::Code,
         "This code wasn't found!\n\nTry another one.", false, 0, 0, {}},
        {"not json", true, "<html>oops</html>", "X", menu::RedeemScreen::Code,
         "This code wasn't found!\n\nTry another one.", false, 0, 0, {}},
        {"empty array", true, "[]", "X", menu::RedeemScreen::Code, "This code wasn't found!\n\nTry another one.",
         false, 0, 0, {}},
        {"array of text", true, R"(["1"])", "X", menu::RedeemScreen::Code,
         "This code wasn't found!\n\nTry another one.", false, 0, 0, {}},
    };
    // Checking the gifts in the failing cases too makes sure that a refused reply pays nothing.
    for (const Case& c : cases) {
        menu::RedeemOutcome o = menu::RedeemReply(c.ok, c.reply, c.typed, c.screen);
        EXPECT_EQ(o.message, c.message) << c.what;
        EXPECT_EQ(o.isRedeem, c.isRedeem) << c.what;
        EXPECT_EQ(o.cash, c.cash) << c.what;
        EXPECT_EQ(o.token, c.token) << c.what;
        EXPECT_EQ(o.cards, c.cards) << c.what;
    }
}

}  // namespace
}  // namespace model
