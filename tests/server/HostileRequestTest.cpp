// Malformed, oversized and hostile requests: each is refused or answered harmlessly, the server keeps
// serving, and no stored save changes.

#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace servertest {
namespace {

// Each test starts with a stored save for "victim", owned by device "V", and a copy of it in
// before_. After its requests a test calls ExpectVictimUntouched() to compare the two.
class HostileRequestTest : public ServerFixture {
  protected:
    void SetUp() override {
        // The base fixture comes first, since the save below needs a running server.
        ServerFixture::SetUp();
        ASSERT_EQ(Post("player_save.php", SaveForm("victim", "V", 40, "victim-cash"))->Text(), "ok");
        before_ = Stored("victim");
        // An empty copy would equal an empty record later, and the comparison would prove nothing.
        ASSERT_FALSE(before_.empty());
    }

    // A raw POST of a form body to an endpoint.
    static std::string RawPost(const std::string& endpoint, const std::string& body,
                               const std::string& extraHeaders = "",
                               const std::string& type = "application/x-www-form-urlencoded") {
        // The length is that of the body as given, so a case is broken only where it means to be.
        // "Connection: close" ends the exchange after one reply, and extraHeaders must bring its
        // own line ends because the blank line follows directly.
        return "POST /ringside/" + endpoint + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
               "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
               extraHeaders + "\r\n" + body;
    }

    void ExpectVictimUntouched() {
        EXPECT_EQ(Stored("victim"), before_);
        // The check also covers the owner, the count and the time of the save, as the client would
        // see them.
        EXPECT_EQ(Post("player_check.php", {{"PlayerID", "victim"}})->Text(), "V 40 1700000000");
    }

    server::SaveFields before_;
};

struct RawCase {
    const char* what;
    std::string request;
    // Statuses accepted; 0 also allows the server to close without a reply.
    std::vector<int> statuses;
};

TEST_F(HostileRequestTest, MalformedFormsAreRefusedWith400) {
    // These valid fields complete the bodies, leaving one defect in each to cause the refusal.
    const std::string tail = "&LastDevice=V&CardsCount=1";
    std::string tooMany = "PlayerID=victim&LastDevice=V&CardsCount=1";
    // With the three fields before them this makes 73. The names differ, so the form is refused
    // for its size and not for a repeated field.
    for (int i = 0; i < 70; ++i)
        tooMany += "&f" + std::to_string(i) + "=x";
    // "V+2" decodes to "V 2", and a space in the device would blur the space-separated reply of
    // player_check.php. %C0%AF is an overlong "/", and %ED%A0%80 is the surrogate U+D800.
    const std::vector<std::pair<const char*, std::string>> bodies = {
        {"bad escape", "PlayerID=vic%G1tim" + tail},
        {"cut escape", "PlayerID=victim" + tail + "&Cash=%2"},
        {"invalid UTF-8", "PlayerID=victim" + tail + "&Cash=%C3%28"},
        {"overlong UTF-8", "PlayerID=victim" + tail + "&Cash=%C0%AF"},
        {"surrogate", "PlayerID=victim" + tail + "&Cash=%ED%A0%80"},
        {"NUL byte", "PlayerID=victim%00" + tail},
        {"repeated field", "PlayerID=victim" + tail + "&Cash=1&Cash=2"},
        {"piece without =", "PlayerID=victim" + tail + "&Cash"},
        {"empty name", "PlayerID=victim" + tail + "&=x"},
        {"trailing &", "PlayerID=victim" + tail + "&"},
        {"no player", "LastDevice=V&CardsCount=1&Cash=x"},
        {"no device", "PlayerID=victim&CardsCount=1&Cash=x"},
        {"space in device", "PlayerID=victim&LastDevice=V+2&CardsCount=1"},
        {"id too long", "PlayerID=" + std::string(300, 'v') + tail},
        {"negative count", "PlayerID=victim&LastDevice=V&CardsCount=-1"},
        {"count not a number", "PlayerID=victim&LastDevice=V&CardsCount=4x"},
        {"count too big", "PlayerID=victim&LastDevice=V&CardsCount=99999999999"},
        {"too many fields", tooMany},
    };
    for (const auto& [what, body] : bodies) {
        // All three uploads must refuse each body, so a check made in just one of them would not
        // do.
        for (const char* endpoint : {"player_save.php", "player_shop.php", "player_manager.php"}) {
            std::string reply = RawExchange(port_, RawPost(endpoint, body));
            EXPECT_EQ(RawStatus(reply), 400) << what << " to " << endpoint;
        }
    }
    ExpectVictimUntouched();
}

TEST_F(HostileRequestTest, BrokenHttpAndOversizedRequestsAreRefused) {
    // The text alone is one byte over the limit, before the field names are added.
    std::string huge(server::GameService::kMaxBodyBytes + 1, 'a');
    // 1 << 20 is 1048576 bytes, or 100000 in hexadecimal, the size written before each chunk
    // below.
    std::string chunk(1 << 20, 'b');
    std::string chunked =
        "POST /ringside/player_save.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Ten chunks make 10 MiB with no length announced, so the server can find out the size only
    // while reading.
    for (int i = 0; i < 10; ++i)
        chunked += "100000\r\n" + chunk + "\r\n";
    chunked += "0\r\n\r\n";
    // The noise has an explicit length because it contains NUL bytes. The short body announces 500
    // bytes and sends 15, so the server has to stop waiting by itself and answer 408.
    const std::vector<RawCase> cases = {
        {"garbage request line", "HELLO THERE\r\n\r\n", {400, 0}},
        {"binary noise", std::string("\x16\x03\x01\x00\xff\x00\x01", 7), {400, 0}},
        {"huge body", RawPost("player_save.php", "PlayerID=victim&Cash=" + huge), {413, 0}},
        {"chunked huge body", chunked, {413, 400, 0}},
        {"gzip body", RawPost("player_save.php", "x", "Content-Encoding: gzip\r\n"), {415}},
        {"multipart",
         RawPost("player_save.php", "--b\r\n\r\n--b--", "", "multipart/form-data; boundary=b"),
         {400}},
        {"json", RawPost("player_save.php", R"({"PlayerID":"victim"})", "", "application/json"), {400}},
        {"no content type",
         "POST /ringside/player_save.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: "
         "2\r\n\r\nab",
         {400}},
        {"negative length",
         "POST /ringside/player_save.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: "
         "-5\r\n\r\n",
         {400, 413, 0}},
        {"short body",
         "POST /ringside/player_save.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: "
         "500\r\n\r\n"
         "PlayerID=victim",
         {408}},
        {"header flood",
         "GET /ringside/time_get.php HTTP/1.1\r\nHost: x\r\nX: " + std::string(200000, 'h') +
             "\r\nConnection: close\r\n\r\n",
         {400, 413, 431, 0}},
        {"path outside", "GET /etc/passwd HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", {404}},
        {"wrong method",
         "DELETE /ringside/player_save.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         {405}},
    };
    for (const auto& test : cases) {
        // The wait has to outlast the server's own time limit for a body, or the 408 of the short
        // body would not be seen.
        std::string reply = RawExchange(port_, test.request, std::chrono::milliseconds(4000));
        int status = RawStatus(reply);
        EXPECT_NE(std::find(test.statuses.begin(), test.statuses.end(), status), test.statuses.end())
            << test.what << ": " << status;
        // A fatal check: the loop ends at the first request that silences the server, and the
        // message names it.
        ASSERT_TRUE(Get("time_get.php")->Ok()) << "server stopped answering after " << test.what;
    }
    ExpectVictimUntouched();
}

TEST_F(HostileRequestTest, SqlInFieldsIsStoredAsPlainText) {
    // The quotes would end a string pasted into a statement, and "victim%" would match "victim" if
    // the id were used as a LIKE pattern.
    const std::vector<std::string> players = {"victim' OR '1'='1", "victim'; DROP TABLE players;--",
                                              "\" OR 1=1 --", "victim%"};
    for (const auto& player : players) {
        auto reply = Post("player_save.php", SaveForm(player, "X", 1, "'); DELETE FROM save_fields;--"));
        EXPECT_EQ(reply->Text(), "ok") << player;
        // Each odd id must be an account of its own with its own save, which also shows that the
        // tables are still there.
        EXPECT_EQ(Post("player_check.php", {{"PlayerID", player}})->Text(), "X 1 1700000000");
    }
    // Had the id become part of the condition, it would be true for every row and the reply could
    // carry the other player's cash.
    EXPECT_EQ(Post("player_get.php", {{"PlayerID", "victim' OR '1'='1"}, {"LastDevice", "X"}})
                  ->Text()
                  .find("victim-cash"),
              std::string::npos);
    EXPECT_EQ(Post("redeem.php", {{"email", "' OR 1=1 --"}})->Text(), "null");
    EXPECT_EQ(
        Post("event_token.php", {{"SupportID", "x'); DROP TABLE token_reports;--"}, {"Token", "1"}})->Text(),
        "ok");
    // The report is found under the literal id, so the text was stored and not run.
    EXPECT_EQ(store_->TokenReports("x'); DROP TABLE token_reports;--").first, 1);
    ExpectVictimUntouched();
}

TEST_F(HostileRequestTest, AForeignDeviceStoresNothing) {
    EXPECT_EQ(Post("player_save.php", SaveForm("victim", "Thief", 999, "stolen"))->Text(), "disconnect");
    // The manager upload carries different fields through another endpoint, and the owner rule
    // must hold there as well.
    engine::FormFields manager = {
        {"PlayerID", "victim"}, {"LastDevice", "Thief"}, {"CardsCount", "1"}, {"Gimmicks", "stolen"}};
    EXPECT_EQ(Post("player_manager.php", manager)->Text(), "disconnect");
    ExpectVictimUntouched();
}

}  // namespace
}  // namespace servertest
