// The web client against servers that misbehave: only a complete 2xx reply is a reply, every failure
// ends with empty text, time-outs fire on hung connections, and requests can be stopped.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "ServerFixture.h"
#include "engine/web/WebClient.h"
#include "shell/net/WebGameServerClient.h"

namespace servertest {
namespace {

using namespace std::chrono_literals;

// A loopback server that answers every connection with the same canned bytes, or hangs.
class FakeServer {
  public:
    // `reply` is sent after the request's headers arrive; `hang` keeps the connection open without a word.
    explicit FakeServer(std::string reply, bool hang = false) : reply_(std::move(reply)), hang_(hang) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at zero by the empty initialiser, so the kernel picks a free one.
        // getsockname below reads it back, and ntohs puts it in host order for Url().
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because Serve polls listener_ at once and needs it bound and listening. A
        // client may connect before the first poll: the kernel queues the connection in the
        // backlog until accept takes it.
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeServer() {
        // The flag must be set before the join, or Serve would loop for ever. The listener is
        // closed only after the join, so the thread never polls a descriptor that has been closed
        // or reused.
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ringside/x.php"; }

  private:
    // Handles one connection at a time on the server's thread. It waits for the blank line that
    // ends the headers, not for a form's body, then either sends the canned bytes and closes, or
    // parks the socket and goes back to accepting.
    void Serve() {
        // Parked sockets of a hanging server, kept so that they can be closed when the loop ends.
        std::vector<int> open;
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // Waits 20 ms at most, so that stop_ is looked at often and the destructor's join is
            // short.
            if (poll(&p, 1, 20) <= 0)
                continue;
            int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            std::string request;
            char buffer[4096];
            // Headers may arrive in several pieces, so the search runs over everything gathered so
            // far. A peer that closes early ends the loop too, through the break on zero or
            // negative n.
            while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
                pollfd r{fd, POLLIN, 0};
                if (poll(&r, 1, 20) <= 0)
                    continue;
                ssize_t n = recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            if (hang_) {
                // Closing here would end the request with a connection error at once. Left open
                // and silent, it can end only by the client's own time-out, a cancel or the
                // client's destruction.
                open.push_back(fd);
                continue;
            }
            // The client may have given up already. Without MSG_NOSIGNAL, writing to such a socket
            // could raise SIGPIPE and end the whole test process.
            send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            // The close marks the end of the bytes, so a reply shorter than it announced is seen
            // as cut off instead of merely slow.
            close(fd);
        }
        for (int fd : open)
            close(fd);
    }

    std::string reply_;
    bool hang_;
    int listener_ = -1;
    int port_ = 0;
    // Written by the test's thread and read by the server's, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Limits far below the 5 s the tests wait, so a false RunUntilDone means a request that did not
// end by itself. The 1000 byte cap is there for the 2000 byte reply in the table.
engine::WebOptions ShortTimeouts() {
    engine::WebOptions options;
    options.connectTimeout = 500ms;
    options.totalTimeout = 800ms;
    options.maxReplyBytes = 1000;
    return options;
}

TEST(WebClientTest, OnlyACompleteTwoHundredReplyCounts) {
    struct Case {
        const char* what;
        std::string reply;
        bool ok;
        std::string text;
    };
    // The failing rows differ in where they break. "truncated" announces 100 bytes and sends 5;
    // "cut chunk" announces hexadecimal 10, which is 16 bytes, and sends 3; "too large" is
    // complete and well formed, but its 2000 bytes exceed the cap of 1000.
    const std::vector<Case> cases = {
        {"plain 200", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", true,
         "hello"},
        {"204 empty", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", true, ""},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n",
         true, "abcde"},
        {"error page", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\noops", false, ""},
        {"not found page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found", false, ""},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: http://example.com/\r\nContent-Length: 0\r\n\r\n",
         false, ""},
        {"truncated", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort", false, ""},
        {"cut chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc", false, ""},
        {"garbage", "THIS IS NOT HTTP\r\n\r\n", false, ""},
        {"nothing", "", false, ""},
        {"too large", "HTTP/1.1 200 OK\r\nContent-Length: 2000\r\n\r\n" + std::string(2000, 'x'), false, ""},
    };
    for (const auto& test : cases) {
        // A new server and client for each row, so no connection or state carries over from the
        // row before.
        FakeServer fake(test.reply);
        engine::WebClient client(ShortTimeouts());
        int calls = 0;
        auto request = client.Get(fake.Url());
        request->OnComplete([&calls](const engine::WebRequest&) { ++calls; });
        ASSERT_TRUE(client.RunUntilDone(*request, 5s)) << test.what;
        EXPECT_EQ(request->Ok(), test.ok) << test.what << ": " << request->Error();
        EXPECT_EQ(request->Text(), test.text) << test.what;
        // The error text is empty exactly when the request succeeded, so callers can rely on
        // either.
        EXPECT_EQ(request->Error().empty(), test.ok) << test.what;
        EXPECT_EQ(calls, 1) << test.what;
    }
}

TEST(WebClientTest, RefusedConnectionFailsAtOnce) {
    int port = 0;
    {
        // A port that was free a moment ago and has no listener now.
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Bound but never listened on: this only borrows a free port number from the kernel, and
        // the close below gives it back.
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        close(fd);
    }
    engine::WebClient client(ShortTimeouts());
    auto start = std::chrono::steady_clock::now();
    auto request =
        client.PostForm("http://127.0.0.1:" + std::to_string(port) + "/ringside/x.php", {{"a", "b"}});
    ASSERT_TRUE(client.RunUntilDone(*request, 5s));
    EXPECT_FALSE(request->Ok());
    // No status line was received, so the status keeps zero.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Text(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(WebClientTest, HungServerTimesOut) {
    FakeServer fake("", true);
    engine::WebClient client(ShortTimeouts());
    auto start = std::chrono::steady_clock::now();
    auto get = client.Get(fake.Url());
    // Started before the first wait, so both requests are under way together and `took` covers
    // them from one starting point.
    auto post = client.PostForm(fake.Url(), {{"PlayerID", "p"}});
    ASSERT_TRUE(client.RunUntilDone(*get, 5s));
    ASSERT_TRUE(client.RunUntilDone(*post, 5s));
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(get->Ok());
    EXPECT_FALSE(post->Ok());
    // The first letter is left out so that both "Timeout" and "timeout" match.
    EXPECT_NE(get->Error().find("imeout"), std::string::npos) << get->Error();
    // Just under the total limit of 800 ms: an earlier end would mean the request failed for some
    // other reason than waiting too long.
    EXPECT_GE(took, 700ms);
    EXPECT_LT(took, 3s);
}

TEST(WebClientTest, ARequestMayHaveItsOwnTotalTimeout) {
    FakeServer fake("", true);
    engine::WebClient client(ShortTimeouts());
    auto start = std::chrono::steady_clock::now();
    auto quick = client.Get(fake.Url(), 200ms);
    ASSERT_TRUE(client.RunUntilDone(*quick, 5s));
    EXPECT_FALSE(quick->Ok());
    // Less than the client's own 800 ms, so only the 200 ms given to this request can have ended
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 700ms);
}

TEST(WebClientTest, DisallowedSchemesFail) {
    engine::WebClient client(ShortTimeouts());
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        auto request = client.Get(url);
        ASSERT_TRUE(client.RunUntilDone(*request, 5s));
        EXPECT_FALSE(request->Ok()) << url;
        EXPECT_EQ(request->Text(), "") << url;
    }
}

TEST(WebClientTest, CancelStopsARequestWithoutItsCallback) {
    FakeServer fake("", true);
    engine::WebClient client(ShortTimeouts());
    bool called = false;
    auto request = client.Get(fake.Url());
    request->OnComplete([&called](const engine::WebRequest&) { called = true; });
    // Lets the request get under way, yet stays well inside the 800 ms limit, so it is still open
    // when it is cancelled.
    client.PollFor(50ms);
    request->Cancel();
    EXPECT_TRUE(request->Done());
    EXPECT_TRUE(request->Cancelled());
    EXPECT_FALSE(request->Ok());
    EXPECT_EQ(client.Active(), 0u);
    // Polls once more to give a late callback its chance; without this, `called` could be false
    // merely because nothing had run.
    client.PollFor(50ms);
    EXPECT_FALSE(called);
    request->Cancel();  // a second stop does nothing
    EXPECT_TRUE(request->Cancelled());
}

TEST(WebClientTest, CallbacksMayStartTheNextRequest) {
    FakeServer fake("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    engine::WebClient client(ShortTimeouts());
    engine::WebRequestPtr second;
    auto first = client.Get(fake.Url());
    // Runs while the client is still inside RunUntilDone for the first request, so Get must bear
    // being called from a callback. The lambda holds references, so `second`, `client` and `fake`
    // have to outlive it.
    first->OnComplete([&](const engine::WebRequest&) { second = client.Get(fake.Url()); });
    ASSERT_TRUE(client.RunUntilDone(*first, 5s));
    ASSERT_TRUE(second);
    ASSERT_TRUE(client.RunUntilDone(*second, 5s));
    EXPECT_EQ(second->Text(), "ok");
    // A callback set after the end runs at once.
    bool late = false;
    second->OnComplete([&late](const engine::WebRequest&) { late = true; });
    EXPECT_TRUE(late);
}

TEST(WebClientTest, DestroyingTheClientStopsItsRequests) {
    FakeServer fake("", true);
    // Declared outside the block so that the handle outlives its client.
    engine::WebRequestPtr request;
    {
        engine::WebClient client(ShortTimeouts());
        request = client.Get(fake.Url());
        client.PollFor(20ms);
    }
    EXPECT_TRUE(request->Done());
    EXPECT_TRUE(request->Cancelled());
    // The client is gone by now, so this Cancel must not reach back to it.
    request->Cancel();
}

class TokenReportTest : public ServerFixture {};

TEST_F(TokenReportTest, ALaterReportReplacesTheAwaitedOneButBothArrive) {
    auto web = std::make_shared<engine::WebClient>();
    auto address = engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(port_));
    ASSERT_TRUE(address);
    shell::WebGameServerClient reporter(web, *address);
    reporter.PostTokenReport({{"SupportID", "support"}, {"Token", "-2"}});
    // Taken before the next post, which replaces what LastTokenReport returns.
    auto first = reporter.LastTokenReport();
    reporter.PostTokenReport({{"SupportID", "support"}, {"Token", "3"}});
    auto second = reporter.LastTokenReport();
    ASSERT_NE(first, second);
    ASSERT_TRUE(web->RunUntilDone(*first, 5s));
    ASSERT_TRUE(web->RunUntilDone(*second, 5s));
    EXPECT_TRUE(second->Ok());
    // The pair fits two reports whose tokens add up to -2 + 3 = 1; had the first been dropped,
    // neither number would match.
    EXPECT_EQ(store_->TokenReports("support"), (std::pair<std::int64_t, std::int64_t>{2, 1}));
}

}  // namespace
}  // namespace servertest
