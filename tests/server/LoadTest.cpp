// Many players uploading at once on loopback: every upload is answered and stored, and each stored
// save is one whole upload, never a mix of two.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

#include "ServerFixture.h"

namespace servertest {
namespace {

class LoadTest : public ServerFixture {};

TEST_F(LoadTest, ConcurrentUploadsAreAllStored) {
    constexpr int kPlayers = 32;
    constexpr int kUploadsEach = 10;
    constexpr int kConnections = 12;

    auto player = [](int p) { return "load-player-" + std::to_string(p); };
    auto device = [](int p) { return "device-" + std::to_string(p); };

    // Each upload is followed by a token report; the connections take them in turn.
    struct Job {
        std::string endpoint;
        engine::FormFields form;
        ReplyPtr reply;
    };
    std::vector<Job> jobs;
    for (int j = 0; j < kUploadsEach; ++j) {
        for (int p = 0; p < kPlayers; ++p) {
            // Cash and Tokens carry the same mark, so a save mixed from two uploads would show.
            std::string mark = "upload-" + std::to_string(j);
            auto form = SaveForm(player(p), device(p), j, mark);
            for (auto& [name, value] : form) {
                if (name == "Tokens")
                    value = mark;
            }
            jobs.push_back({j % 2 == 0 ? "player_save.php" : "player_shop.php", std::move(form), nullptr});
            jobs.push_back({"event_token.php", {{"SupportID", player(p)}, {"Token", "1"}}, nullptr});
        }
    }
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> connections;
    for (int c = 0; c < kConnections; ++c) {
        connections.emplace_back([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                jobs[i].reply = Request(port_, jobs[i].endpoint, &jobs[i].form, std::chrono::seconds(15));
        });
    }
    for (auto& connection : connections)
        connection.join();
    for (const auto& job : jobs) {
        ASSERT_TRUE(job.reply->Ok()) << job.endpoint << ": " << job.reply->Error();
        EXPECT_EQ(job.reply->Text(), "ok");
    }

    for (int p = 0; p < kPlayers; ++p) {
        auto summary = store_->Find(player(p));
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->uploads, kUploadsEach);
        EXPECT_EQ(summary->owner, device(p));
        std::map<std::string, std::string> fields;
        for (const auto& [name, value] : Stored(player(p)))
            fields[name] = value;
        EXPECT_EQ(fields["Cash"], fields["Tokens"]);
        EXPECT_TRUE(fields["Cash"].starts_with("upload-"));
        EXPECT_EQ(store_->TokenReports(player(p)),
                  (std::pair<std::int64_t, std::int64_t>{kUploadsEach, kUploadsEach}));
    }
}

}  // namespace
}  // namespace servertest
