// Clients that are slow, flood the server or send big forms: the server keeps answering everyone else,
// cuts the slow ones off at their deadline, caps what it holds for headers, and takes forms up to its
// stated body limit.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "ServerFixture.h"

namespace servertest {
namespace {

using namespace std::chrono_literals;

// The resident memory of this process in bytes.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

const std::string kCheckBody = "PlayerID=victim";
const std::string kCheckHead =
    "POST /ringside/player_check.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
    std::to_string(kCheckBody.size()) + "\r\n\r\n";

class SlowClientTest : public ServerFixture, public ::testing::WithParamInterface<int> {};

// Half the slow clients send their headers a byte at a time, half their body; meanwhile the game's
// own requests are answered within a second each, and at the deadline each slow client gets 408.
TEST_P(SlowClientTest, SlowClientsHoldNoWorkerAndMeetTheirDeadline) {
    options_.requestTimeout = 3s;
    StartServer(service_->Settings());
    ASSERT_EQ(Post("player_save.php", SaveForm("victim", "V", 40))->Text(), "ok");

    const int slowCount = GetParam();
    std::vector<std::unique_ptr<RawConnection>> slow;
    std::vector<std::string> pending;
    for (int i = 0; i < slowCount; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port_));
        ASSERT_TRUE(slow.back()->Connected());
        bool slowBody = i % 2 == 1;
        if (slowBody) {
            ASSERT_EQ(slow.back()->Send(kCheckHead), kCheckHead.size());
        }
        pending.push_back(slowBody ? kCheckBody.substr(0, kCheckBody.size() - 1) : kCheckHead);
    }
    auto started = std::chrono::steady_clock::now();

    // About two seconds of dripping, a byte per slow client every 100 ms, with a normal request each time.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < slowCount; ++i) {
            if (!pending[i].empty() && slow[i]->Send(pending[i].substr(0, 1)) == 1)
                pending[i].erase(0, 1);
        }
        auto before = std::chrono::steady_clock::now();
        auto reply = Post("player_check.php", {{"PlayerID", "victim"}});
        auto took = std::chrono::steady_clock::now() - before;
        ASSERT_TRUE(reply->Ok()) << "round " << round << ": " << reply->Error();
        EXPECT_EQ(reply->Text(), "V 40 1700000000");
        EXPECT_LT(took, 1s) << "round " << round;
        std::this_thread::sleep_for(100ms);
    }

    // None finished its request; each is refused at its deadline (3 s, allowed a generous margin).
    for (int i = 0; i < slowCount; ++i) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(started + 8s -
                                                                          std::chrono::steady_clock::now());
        slow[i]->Read(std::max(left, 1ms));
        EXPECT_EQ(RawStatus(slow[i]->Received()), 408)
            << "slow client " << i;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 8s);
    EXPECT_TRUE(Get("time_get.php")->Ok());
}

INSTANTIATE_TEST_SUITE_P(Counts, SlowClientTest, ::testing::Values(16, 64));

class LimitTest : public ServerFixture {};

// Four clients each sending 500,000 headers are answered 431 once the cap is passed, and the server's
// memory stays bounded by the cap rather than growing with the flood.
TEST_F(LimitTest, HeaderFloodIsRefusedWithBoundedMemory) {
    std::string line = "X-Flood: 1\r\n";
    std::string flood;
    for (int i = 0; i < 500000; ++i)
        flood += line;
    std::size_t before = ResidentBytes();

    std::vector<std::unique_ptr<RawConnection>> floods;
    std::vector<std::size_t> sent;
    for (int i = 0; i < 4; ++i) {
        floods.push_back(std::make_unique<RawConnection>(port_));
        ASSERT_TRUE(floods.back()->Connected());
        floods.back()->Send("GET /ringside/time_get.php HTTP/1.1\r\nHost: x\r\n");
        sent.push_back(0);
    }
    // Send until each is answered (the server stops reading soon after its answer).
    for (int round = 0; round < 2000; ++round) {
        bool open = false;
        for (int i = 0; i < 4; ++i) {
            auto& flooder = *floods[i];
            flooder.Read(0ms);
            if (!flooder.Received().empty() || flooder.Closed())
                continue;
            open = true;
            if (sent[i] < flood.size())
                sent[i] += flooder.Send(std::string_view(flood).substr(sent[i], 64 << 10));
        }
        if (!open)
            break;
        std::this_thread::sleep_for(1ms);
    }
    for (int i = 0; i < 4; ++i) {
        floods[i]->Read(2000ms);
        EXPECT_EQ(RawStatus(floods[i]->Received()), 431) << "flood " << i;
        EXPECT_LT(sent[i], flood.size()) << "the server read the whole flood " << i;
    }
    std::size_t after = ResidentBytes();
    EXPECT_LT(after, before + (std::size_t{48} << 20)) << "grew from " << before << " to " << after;
    EXPECT_TRUE(Get("time_get.php")->Ok());
}

TEST_F(LimitTest, HeaderCountAndSizeAreCapped) {
    auto request = [](int count, std::size_t size) {
        std::string headers;
        for (int i = 0; i < count; ++i)
            headers += "X-H" + std::to_string(i) + ": " + std::string(size, 'v') + "\r\n";
        return "GET /ringside/time_get.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + headers + "\r\n";
    };
    // Host and Connection count too: 98 more is the most allowed.
    EXPECT_EQ(RawStatus(RawExchange(port_, request(98, 10))), 200);
    EXPECT_EQ(RawStatus(RawExchange(port_, request(99, 10))), 431);
    EXPECT_EQ(RawStatus(RawExchange(port_, request(3, 8000))), 200);
    EXPECT_EQ(RawStatus(RawExchange(port_, request(5, 8000))), 431);
    EXPECT_EQ(RawStatus(RawExchange(port_, "GET /ringside/" + std::string(9000, 'p') +
                                               " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")),
              414);
}

// Forms far past the library's own 8 KB form limit are taken up to the server's stated limit.
TEST_F(LimitTest, FormsUpToTheBodyLimitAreStored) {
    std::string cash(3 << 20, 'c');
    auto form = SaveForm("big", "D", 900, cash);
    ASSERT_EQ(Post("player_save.php", form)->Text(), "ok");
    bool found = false;
    for (const auto& [name, value] : Stored("big")) {
        if (name == "Cash") {
            found = true;
            EXPECT_EQ(value, cash);
        }
    }
    EXPECT_TRUE(found);
    engine::FormFields huge = {{"PlayerID", "big"}, {"Cash", std::string(server::GameService::kMaxBodyBytes, 'x')}};
    EXPECT_EQ(Post("player_save.php", huge)->Status(), 413);
}

// Chunked bodies, "Expect: 100-continue" and pipelined requests on one connection all work.
TEST_F(LimitTest, ChunkedContinueAndPipelinedRequests) {
    options_.requestTimeout = 5s;
    StartServer(service_->Settings());
    ASSERT_EQ(Post("player_save.php", SaveForm("victim", "V", 40))->Text(), "ok");
    std::string chunked =
        "POST /ringside/player_check.php HTTP/1.1\r\nHost: x\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n"
        "8\r\nPlayerID\r\n7;ext=1\r\n=victim\r\n0\r\nX-Trailer: t\r\n\r\n";
    std::string closing = "GET /ringside/gameversion.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    std::string reply = RawExchange(port_, chunked + kCheckHead + kCheckBody + closing);
    EXPECT_EQ(RawStatus(reply), 200);
    std::size_t first = reply.find("V 40 1700000000");
    ASSERT_NE(first, std::string::npos) << reply;
    EXPECT_NE(reply.find("V 40 1700000000", first + 1), std::string::npos) << reply;
    EXPECT_NE(reply.find("1.0.0"), std::string::npos) << reply;

    RawConnection waiting(port_);
    std::string head = kCheckHead;
    head.insert(head.size() - 2, "Expect: 100-continue\r\n");
    waiting.Send(head);
    for (int i = 0; i < 100 && waiting.Received().find("\r\n\r\n") == std::string::npos; ++i)
        waiting.Read(20ms);
    EXPECT_TRUE(waiting.Received().starts_with("HTTP/1.1 100 Continue\r\n\r\n")) << waiting.Received();
    waiting.Send(kCheckBody);
    waiting.Read(500ms);
    EXPECT_NE(waiting.Received().find("V 40 1700000000"), std::string::npos) << waiting.Received();
    EXPECT_EQ(waiting.Received().find("100 Continue", 10), std::string::npos) << "a second 100 Continue";
}

}  // namespace
}  // namespace servertest
