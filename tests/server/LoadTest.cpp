// Many players uploading at once on loopback: every upload is answered and stored, and each stored
// save is one whole upload, never a mix of two.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "ServerFixture.h"

namespace servertest {
namespace {

class LoadTest : public ServerFixture {};

TEST_F(LoadTest, ConcurrentUploadsAreAllStored) {
    constexpr int kPlayers = 32;
    constexpr int kUploadsEach = 10;
    engine::WebOptions options;
    options.maxConnectionsPerHost = 12;
    options.totalTimeout = std::chrono::milliseconds(15000);
    engine::WebClient client(options);

    auto player = [](int p) { return "load-player-" + std::to_string(p); };
    auto device = [](int p) { return "device-" + std::to_string(p); };

    std::vector<engine::WebRequestPtr> requests;
    int completed = 0;
    for (int j = 0; j < kUploadsEach; ++j) {
        for (int p = 0; p < kPlayers; ++p) {
            // Cash and Tokens carry the same mark, so a save mixed from two uploads would show.
            std::string mark = "upload-" + std::to_string(j);
            auto form = SaveForm(player(p), device(p), j, mark);
            for (auto& [name, value] : form) {
                if (name == "Tokens")
                    value = mark;
            }
            const char* endpoint = j % 2 == 0 ? "player_save.php" : "player_shop.php";
            auto request = client.PostForm(Url(endpoint), form);
            request->OnComplete([&completed](const engine::WebRequest&) { ++completed; });
            requests.push_back(request);
            auto report = client.PostForm(Url("event_token.php"), {{"SupportID", player(p)}, {"Token", "1"}});
            report->OnComplete([&completed](const engine::WebRequest&) { ++completed; });
            requests.push_back(report);
        }
    }

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (client.Active() > 0 && std::chrono::steady_clock::now() < deadline) {
        client.PollFor(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(client.Active(), 0u) << "requests still running at the deadline";
    EXPECT_EQ(completed, kPlayers * kUploadsEach * 2);
    for (const auto& request : requests) {
        ASSERT_TRUE(request->Ok()) << request->Error();
        EXPECT_EQ(request->Text(), "ok");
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
