#pragma once
// Test helpers: a game server on a loopback port in this process, driven by the real web client, plus
// raw-socket access for requests the client would never send.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/web/ServerAddress.h"
#include "engine/web/WebClient.h"
#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/PlayerStore.h"
#include "server/ServerSettings.h"

namespace servertest {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Sends raw bytes to 127.0.0.1:port and returns everything the server sends back before it closes the
// connection or `wait` passes (so requests should say "Connection: close").
std::string RawExchange(int port, const std::string& bytes,
                        std::chrono::milliseconds wait = std::chrono::milliseconds(3000));
// The status code of a raw HTTP reply, 0 when there is none.
int RawStatus(const std::string& reply);

// A complete upload form with every field carried by player_save.php.
engine::FormFields SaveForm(const std::string& player, const std::string& device, int cards,
                            const std::string& cash = "CASH");

class ServerFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or restarts) the server with these settings on a new loopback port.
    void StartServer(server::ServerSettings settings);
    void StopServer();

    // A request through the real client, run until done (fails the test after 10 s).
    engine::WebRequestPtr Get(const std::string& name);
    engine::WebRequestPtr Post(const std::string& name, const engine::FormFields& fields);
    engine::WebRequestPtr Run(engine::WebRequestPtr request);
    std::string Url(const std::string& name) const;

    // The fields the store holds for a player.
    server::SaveFields Stored(const std::string& player) { return store_->Fields(player); }

    TempDir dir_;
    std::atomic<std::int64_t> now_{1700000000};
    std::shared_ptr<server::PlayerStore> store_;
    std::unique_ptr<server::GameService> service_;
    std::unique_ptr<server::HttpServer> http_;
    int port_ = 0;
    std::unique_ptr<engine::WebClient> client_;
};

}  // namespace servertest
