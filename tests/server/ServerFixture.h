#pragma once
// Test helpers: a game server on a loopback port in this process, driven over plain HTTP with the game's
// own form encoding, plus raw-socket access for requests a client would never send.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/web/FormEncoding.h"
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

// What one request got back. As in the game's web client, only a complete 2xx reply is a reply: after any
// other outcome the text is "".
struct Reply {
    bool ok = false;
    // The HTTP status, 0 when no reply arrived.
    int status = 0;
    std::string text;
    // Why the request failed ("" when it succeeded).
    std::string error;

    bool Ok() const { return ok; }
    int Status() const { return status; }
    const std::string& Text() const { return text; }
    const std::string& Error() const { return error; }
};
using ReplyPtr = std::shared_ptr<const Reply>;

// A request to the game server at 127.0.0.1:port: a GET of the endpoint or object `name` below the base
// path, or with `form` a POST of it form-encoded.
ReplyPtr Request(int port, const std::string& name, const engine::FormFields* form = nullptr,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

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

    // A request to the running server (given up after 10 s).
    ReplyPtr Get(const std::string& name) { return Request(port_, name); }
    ReplyPtr Post(const std::string& name, const engine::FormFields& fields) {
        return Request(port_, name, &fields);
    }

    // The fields the store holds for a player.
    server::SaveFields Stored(const std::string& player) { return store_->Fields(player); }

    TempDir dir_;
    std::atomic<std::int64_t> now_{1700000000};
    std::shared_ptr<server::PlayerStore> store_;
    std::unique_ptr<server::GameService> service_;
    std::unique_ptr<server::HttpServer> http_;
    int port_ = 0;
};

}  // namespace servertest
