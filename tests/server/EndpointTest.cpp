// Every endpoint's main reply, the owner rule and redemption, through the real client on loopback.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ServerFixture.h"

namespace servertest {
namespace {

using json = nlohmann::ordered_json;

class EndpointTest : public ServerFixture {};

// The second inbox entry and the second code leave out gifts, to show what a missing value is
// answered with. "SPENT" is marked as redeemed from the start.
server::ServerSettings Operator(const std::filesystem::path& store) {
    return server::ServerSettings::Parse(R"({
      "closed": "Back <b>soon</b>", "version": "1.2.3",
      "inbox": [
        {"id": 7, "header": "Welcome", "date": "Jan 1", "message": "Hello|there", "cash": 1000,
         "token": 2, "gimmick": 1, "cards": "34,35"},
        {"id": 9, "header": "Second", "date": "Jan 2", "message": "No gifts"}],
      "codes": [
        {"code": "RINGSIDE", "cash": 5000, "token": 1, "cards": "34"},
        {"code": "fan@example.org", "cash": 100, "token": 3},
        {"code": "SPENT", "cash": 9, "token": 9, "redeemed": true}]
    })",
                                         store);
}

TEST_F(EndpointTest, BootRequestsAnswerWithOperatorContent) {
    auto settings = Operator(dir_.Path());
    settings.objectStore = dir_.Path();
    // Replaces the server the fixture already runs, which has default settings, with one that has
    // the operator's content.
    StartServer(settings);
    // The clock is set after the start, so the expected time shows that the server asks for it on
    // request and doesn't keep the time it started.
    now_ = 1234567890;

    auto closed = Get("gameclosed.php");
    ASSERT_TRUE(closed->Ok()) << closed->Error();
    EXPECT_EQ(closed->Text(), "Back <b>soon</b>");
    EXPECT_EQ(Get("gameversion.php")->Text(), "1.2.3");
    EXPECT_EQ(Get("time_get.php")->Text(), "1234567890");

    auto inbox = json::parse(Get("inbox_get.php")->Text());
    ASSERT_TRUE(inbox.is_array());
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0]["ID"], 7);
    EXPECT_EQ(inbox[0]["Header"], "Welcome");
    EXPECT_EQ(inbox[0]["Date"], "Jan 1");
    EXPECT_EQ(inbox[0]["Message"], "Hello|there");
    EXPECT_EQ(inbox[0]["Cash"], 1000);
    EXPECT_EQ(inbox[0]["Token"], 2);
    EXPECT_EQ(inbox[0]["Gimmick"], 1);
    EXPECT_EQ(inbox[0]["Cards"], "34,35");
    // Gifts missing from the settings are still sent, as "" and 0, so the client finds the same
    // keys in each entry.
    EXPECT_EQ(inbox[1]["Cards"], "");
    EXPECT_EQ(inbox[1]["Cash"], 0);
}

TEST_F(EndpointTest, DefaultsKeepTheGameOpenAndTheInboxNonEmptyText) {
    auto closed = Get("gameclosed.php");
    ASSERT_TRUE(closed->Ok());
    // An empty reply that arrived without error means the game is open, hence the check of Ok()
    // first.
    EXPECT_EQ(closed->Text(), "");
    EXPECT_EQ(Get("gameversion.php")->Text(), "1.0.0");
    // The client asks again while the inbox reply is empty, so an empty inbox is "[]".
    EXPECT_EQ(Get("inbox_get.php")->Text(), "[]");
}

TEST_F(EndpointTest, WrongMethodAndUnknownNamesFail) {
    // A known name with the wrong method is answered with 405, an unknown name with 404;
    // time_get.php takes GET and player_check.php takes POST.
    EXPECT_EQ(Post("time_get.php", {})->Status(), 405);
    EXPECT_EQ(Get("player_check.php")->Status(), 405);
    EXPECT_EQ(Get("nothing.php")->Status(), 404);
    auto failed = Get("nothing.php");
    EXPECT_FALSE(failed->Ok());
    EXPECT_EQ(failed->Text(), "");
}

TEST_F(EndpointTest, CheckGetUpdateAndTheOwnerRule) {
    // An account without a save is answered with the JSON text "null", not with an error status.
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p1"}})->Text(), "null");
    EXPECT_EQ(Post("player_get.php", {{"PlayerID", "p1"}, {"LastDevice", "A"}})->Text(), "null");
    // A claim without a stored save stores nothing.
    Post("player_update.php", {{"PlayerID", "p1"}, {"LastDevice", "A"}});
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p1"}})->Text(), "null");

    now_ = 1000;
    auto first = Post("player_save.php", SaveForm("p1", "A", 40, "cash-A"));
    ASSERT_TRUE(first->Ok());
    EXPECT_NE(first->Text(), "disconnect");
    // The reply is the owning device, the card count and the time of the save, separated by
    // spaces.
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p1"}})->Text(), "A 40 1000");

    // Another device may not overwrite the save it does not own.
    now_ = 2000;
    // The clock has moved on, so a save stored by mistake would show in the time as well as in the
    // device and count; the check below still reads "A 40 1000".
    EXPECT_EQ(Post("player_save.php", SaveForm("p1", "B", 99, "cash-B"))->Text(), "disconnect");
    EXPECT_EQ(Post("player_shop.php", SaveForm("p1", "B", 99, "cash-B"))->Text(), "disconnect");
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p1"}})->Text(), "A 40 1000");

    // Fetching makes B the owner; the record is the stored strings.
    auto fetched = Post("player_get.php", {{"PlayerID", "p1"}, {"LastDevice", "B"}});
    auto record = json::parse(fetched->Text());
    // The record comes as an array with the save at index 0, and its values are strings, the card
    // count included.
    ASSERT_TRUE(record.is_array());
    EXPECT_EQ(record[0]["Cash"], "cash-A");
    EXPECT_EQ(record[0]["CardsCount"], "40");
    EXPECT_EQ(record[0]["Shows"], "Shows-value");
    // A field no upload has carried is left out of the record, not sent as an empty string.
    EXPECT_FALSE(record[0].contains("ManagerFocus"));
    // Taking over the account changes the device alone: the count and the time are still those of
    // the save made by A.
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p1"}})->Text(), "B 40 1000");
    // Ownership has moved, so the device that made the save is now the one refused.
    EXPECT_EQ(Post("player_save.php", SaveForm("p1", "A", 41))->Text(), "disconnect");
    EXPECT_NE(Post("player_save.php", SaveForm("p1", "B", 42))->Text(), "disconnect");
    // The accepted save brings its own count and the current clock, 2000.
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p1"}})->Text(), "B 42 2000");

    // player_update hands the account back to A without touching the save.
    Post("player_update.php", {{"PlayerID", "p1"}, {"LastDevice", "A"}});
    // Device A is back, but 42 and 2000 remain from the save made by B.
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p1"}})->Text(), "A 42 2000");
}

TEST_F(EndpointTest, UploadsMergeTheFieldsEachFormCarries) {
    // The full save goes first so the later, smaller uploads have something to merge into.
    ASSERT_EQ(Post("player_save.php", SaveForm("p2", "D", 10))->Text(), "ok");

    // The manager upload adds its own fields and replaces the shared ones; it cannot sneak in fields
    // that only the full save carries.
    engine::FormFields manager = {{"PlayerID", "p2"},       {"LastDevice", "D"},   {"CardsCount", "11"},
                                  {"Cash", "m-cash"},       {"ManagerFocus", "F"}, {"Gimmicks", "G"},
                                  {"Shows", "not-carried"}, {"Unknown", "x"}};
    ASSERT_EQ(Post("player_manager.php", manager)->Text(), "ok");
    // Fetched with the device that owns the save, so reading doesn't hand the account to another
    // one and the next upload is accepted.
    auto record = json::parse(Post("player_get.php", {{"PlayerID", "p2"}, {"LastDevice", "D"}})->Text())[0];
    EXPECT_EQ(record["Cash"], "m-cash");
    EXPECT_EQ(record["ManagerFocus"], "F");
    EXPECT_EQ(record["Gimmicks"], "G");
    // The manager form did send "Shows", yet the value of the full save must stand.
    EXPECT_EQ(record["Shows"], "Shows-value");
    EXPECT_FALSE(record.contains("Unknown"));
    EXPECT_EQ(record["CardsCount"], "11");

    // Fields keep the record's order whatever order they came in.
    std::vector<std::string> keys;
    // This walk is meaningful because json is the ordered kind here; the plain nlohmann type would
    // sort the keys by name and hide the order the server wrote.
    for (auto& [key, value] : record.items())
        keys.push_back(key);
    EXPECT_EQ(keys.front(), "PlayerID");
    EXPECT_EQ(keys.back(), "LastDevice");
    // The exact size catches a field that slipped in or got lost without naming each one.
    EXPECT_EQ(record.size(), 36u);

    // The shop upload leaves the calendar of the full save in place.
    engine::FormFields shop = {{"PlayerID", "p2"},
                               {"LastDevice", "D"},
                               {"CardsCount", "12"},
                               {"ShopTimer", "T"},
                               {"Calendar", "not-carried"}};
    ASSERT_EQ(Post("player_shop.php", shop)->Text(), "ok");
    record = json::parse(Post("player_get.php", {{"PlayerID", "p2"}, {"LastDevice", "D"}})->Text())[0];
    EXPECT_EQ(record["ShopTimer"], "T");
    EXPECT_EQ(record["Calendar"], "Calendar-value");
}

TEST_F(EndpointTest, SaveStringsComeBackByteForByte) {
    // Base64 of the ciphers carries "+", "/" and "="; texts may carry any UTF-8.
    std::string cash = "ab+/c==\xC3\xA9\xE2\x82\xAC|&=%25 \n";
    // The text also holds a literal "%25", which would come back as "%" if the form were decoded
    // twice.
    ASSERT_EQ(Post("player_save.php", SaveForm("p3", "E", 1, cash))->Text(), "ok");
    auto record = json::parse(Post("player_get.php", {{"PlayerID", "p3"}, {"LastDevice", "E"}})->Text())[0];
    EXPECT_EQ(record["Cash"].get<std::string>(), cash);
}

TEST_F(EndpointTest, RedeemPaysOnceOnly) {
    auto settings = Operator(dir_.Path());
    StartServer(settings);
    // The form field is called "email" for plain codes as well as for addresses.
    auto first = json::parse(Post("redeem.php", {{"email", "RINGSIDE"}})->Text());
    // The numbers of the settings come back as strings. "Redeemed" is "0" on the call that pays
    // and "1" on later ones, which carry no cash.
    EXPECT_EQ(first, json::parse(R"([{"Redeemed":"0","Token":"1","Cash":"5000","Cards":"34"}])"));
    auto again = json::parse(Post("redeem.php", {{"email", "RINGSIDE"}})->Text());
    EXPECT_EQ(again[0]["Redeemed"], "1");
    EXPECT_EQ(again[0]["Cash"], "0");

    auto account = json::parse(Post("redeem.php", {{"email", "fan@example.org"}})->Text());
    EXPECT_EQ(account[0]["Redeemed"], "0");
    EXPECT_EQ(account[0]["Token"], "3");
    EXPECT_EQ(account[0]["Cards"], "");

    // Nobody redeemed this code here; the mark comes from the settings.
    EXPECT_EQ(json::parse(Post("redeem.php", {{"email", "SPENT"}})->Text())[0]["Redeemed"], "1");
    EXPECT_EQ(Post("redeem.php", {{"email", "NOPE"}})->Text(), "null");
    // Codes are compared with their case, so the lower-case form is as unknown as "NOPE".
    EXPECT_EQ(Post("redeem.php", {{"email", "ringside"}})->Text(), "null");

    // Redemptions outlive a restart of the server.
    StartServer(settings);
    EXPECT_EQ(json::parse(Post("redeem.php", {{"email", "RINGSIDE"}})->Text())[0]["Redeemed"], "1");
}

TEST_F(EndpointTest, TokenReportsAreRecorded) {
    EXPECT_EQ(Post("event_token.php", {{"SupportID", "abc"}, {"Token", "-3"}})->Text(), "ok");
    EXPECT_EQ(Post("event_token.php", {{"SupportID", "abc"}, {"Token", "5"}})->Text(), "ok");
    EXPECT_EQ(Post("event_token.php", {{"SupportID", "abc"}, {"Token", "five"}})->Status(), 400);
    // The refused "five" leaves no trace: the two accepted reports number 2, and -3 + 5 is also 2.
    EXPECT_EQ(store_->TokenReports("abc"), (std::pair<std::int64_t, std::int64_t>{2, 2}));
}

TEST_F(EndpointTest, ObjectStoreServesOnlyManifestsAndBundles) {
    std::filesystem::create_directories(dir_.Path() / "Android");
    std::filesystem::create_directories(dir_.Path() / "Desktop");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // request asks for it.
    std::ofstream(dir_.Path() / "Android" / "data.manifest") << "42";
    // The length is given because the text contains a NUL byte, at which a plain C string would
    // end after "PK".
    std::string bundle("PK\0\x01\xFF binary", 12);
    std::ofstream(dir_.Path() / "Desktop" / "data", std::ios::binary) << bundle;
    std::ofstream(dir_.Path() / "Android" / "secret.txt") << "no";

    EXPECT_EQ(Get("Android/data.manifest")->Text(), "42");
    EXPECT_EQ(Get("Desktop/data")->Text(), bundle);
    EXPECT_EQ(Get("iOS/data")->Status(), 404);
    EXPECT_EQ(Get("Android/secret.txt")->Status(), 404);
    // The players' database lies in the same folder as the objects, so the server must go by the
    // names it allows and not by what exists.
    EXPECT_EQ(Get("ringside.db")->Status(), 404);
    // Sent by hand so that ".." reaches the server as written; the client's own Url() returns an
    // empty address for such a path.
    auto raw = RawExchange(
        port_, "GET /ringside/Android/../ringside.db HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(RawStatus(raw), 404);
    // The same path with its slashes escaped, in case the check were made before the decoding.
    raw = RawExchange(
        port_, "GET /ringside/Android%2F..%2Fringside.db HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(RawStatus(raw), 404);
}

// Links in the data folder are never followed: not to a file elsewhere, not to the players' database
// beside the objects, not through a linked platform folder.
TEST_F(EndpointTest, ObjectStoreServesNoLinks) {
    namespace fs = std::filesystem;
    TempDir outside;
    std::ofstream(outside.Path() / "data") << "outside";
    fs::create_directories(outside.Path() / "iOS");
    std::ofstream(outside.Path() / "iOS" / "data") << "linked folder";
    fs::create_directories(dir_.Path() / "Android");
    fs::create_directories(dir_.Path() / "Desktop");
    std::ofstream(dir_.Path() / "Desktop" / "data") << "real bundle";
    fs::create_symlink(outside.Path() / "data", dir_.Path() / "Android" / "data");
    // The name is one the server serves, but the link leads to the database; judging by the name
    // alone would hand it out.
    fs::create_symlink(dir_.Path() / "ringside.db", dir_.Path() / "Android" / "data.manifest");
    // Here the folder is the link and the file in it is a real one, so looking at the last part of
    // the path isn't enough.
    fs::create_symlink(outside.Path() / "iOS", dir_.Path() / "iOS");
    // A folder with the name of a manifest: it exists but isn't a regular file, so it must give
    // 404 too.
    fs::create_directories(dir_.Path() / "Desktop" / "data.manifest");

    // The real file is served, which shows that the refusals below come from the links and not
    // from an unset data folder.
    EXPECT_EQ(Get("Desktop/data")->Text(), "real bundle");
    EXPECT_EQ(Get("Android/data")->Status(), 404);
    EXPECT_EQ(Get("Android/data.manifest")->Status(), 404);
    EXPECT_EQ(Get("iOS/data")->Status(), 404);
    EXPECT_EQ(Get("Desktop/data.manifest")->Status(), 404);
}

TEST_F(EndpointTest, SavesOutliveARestartOfTheServer) {
    ASSERT_EQ(Post("player_save.php", SaveForm("p4", "F", 7, "kept"))->Text(), "ok");
    // The server stops before its store is dropped and opened again from the same file, so the
    // answers below have to come from disk.
    StopServer();
    store_.reset();
    store_ = std::make_shared<server::PlayerStore>((dir_.Path() / "ringside.db").string());
    StartServer(server::ServerSettings{});
    // The time is the fixture's starting clock, which this test doesn't change.
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", "p4"}})->Text(), "F 7 1700000000");
    auto record = json::parse(Post("player_get.php", {{"PlayerID", "p4"}, {"LastDevice", "F"}})->Text())[0];
    EXPECT_EQ(record["Cash"], "kept");
}

}  // namespace
}  // namespace servertest
