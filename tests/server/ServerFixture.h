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
// A raw loopback connection for requests sent a piece at a time (slow or hostile clients).
class RawConnection {
  public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // Sends what the socket takes without waiting; returns the bytes sent (0 once the server closed).
    std::size_t Send(std::string_view bytes);
    // Reads what arrives within `wait` (or until the server closes) into Received().
    void Read(std::chrono::milliseconds wait);
    const std::string& Received() const { return received_; }
    // The server closed or reset the connection.
    bool Closed() const { return closed_; }

  private:
    int fd_ = -1;
    std::string received_;
    bool closed_ = false;
};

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

    // Starts (or restarts) the server with these settings and options_ on a new loopback port.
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
    // Short time-outs, so that tests of slow or hung clients end soon.
    server::HttpServerOptions options_ = [] {
        server::HttpServerOptions options;
        options.requestTimeout = std::chrono::seconds(1);
        options.keepAlive = std::chrono::seconds(1);
        return options;
    }();
    std::unique_ptr<server::HttpServer> http_;
    int port_ = 0;
};

}  // namespace servertest
