#pragma once
// The game server as the client speaks to it: plain GETs and form posts on "/ringside/<name>", carried
// by the frame-polled web client. Also the wait between the tries of a request that is repeated until
// it succeeds.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/web/ServerAddress.h"
#include "engine/web/WebClient.h"
#include "model/net/GameServerClient.h"

namespace shell {

class GameServer {
  public:
    // The longest a boot request may take before it counts as failed (a hung connection).
    static constexpr std::chrono::milliseconds kRequestTimeout{15000};
    // The longest a bundle download may take.
    static constexpr std::chrono::milliseconds kDownloadTimeout{300000};

    GameServer(std::shared_ptr<engine::WebClient> web, engine::ServerAddress game,
               engine::ServerAddress objectStore);

    // GET of an endpoint of the game server ("time_get.php").
    engine::WebRequestPtr Get(std::string_view endpoint);
    // POST of a form to an endpoint of the game server.
    engine::WebRequestPtr Post(std::string_view endpoint, const model::Form& form);
    // GET of an object of the object store ("Desktop/data.manifest").
    // A zero timeout means requestTimeout.
    engine::WebRequestPtr GetObject(std::string_view name, std::chrono::milliseconds timeout = {});

    // The time-out of each plain request (a hung connection then counts as a failure).
    std::chrono::milliseconds requestTimeout = kRequestTimeout;

    engine::WebClient& Web() { return *web_; }
    const std::shared_ptr<engine::WebClient>& WebPtr() const { return web_; }
    const engine::ServerAddress& Game() const { return game_; }
    const engine::ServerAddress& ObjectStore() const { return objectStore_; }

    // Seconds to wait after the given number of failed tries in a row: 0.25 s doubling, at most 4 s.
    static float RetryDelay(int failures);

  private:
    // A request that was refused before it started (an address that leaves the base path).
    engine::WebRequestPtr Failed(const std::string& url);

    std::shared_ptr<engine::WebClient> web_;
    engine::ServerAddress game_;
    engine::ServerAddress objectStore_;
};

}  // namespace shell
