#pragma once
// The game server's endpoints below "/ringside/", independent of the HTTP library: a request (method,
// endpoint name, content type, body) in, a reply (status, body) out. Thread-safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/ObjectStore.h"
#include "server/PlayerStore.h"
#include "server/ServerSettings.h"
#include "server/UploadForm.h"

namespace server {

class FormData;

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

class GameService {
  public:
    // Largest request body accepted (a full save upload is far smaller).
    static constexpr std::size_t kMaxBodyBytes = std::size_t{8} << 20;
    // Longest player id, device id or support id accepted.
    static constexpr std::size_t kMaxIdBytes = 256;
    // Longest code or e-mail address accepted.
    static constexpr std::size_t kMaxCodeBytes = 320;

    // Seconds since 1970; replaceable for tests.
    using Clock = std::function<std::int64_t()>;

    GameService(ServerSettings settings, std::shared_ptr<PlayerStore> store, Clock clock = SystemClock);

    // Answers one request. `name` is the path below "/ringside/", e.g. "time_get.php".
    HttpReply Handle(std::string_view method, std::string_view name, std::string_view contentType,
                     std::string_view body);

    const ServerSettings& Settings() const { return settings_; }
    PlayerStore& Store() { return *store_; }

    static std::int64_t SystemClock();

  private:
    HttpReply Inbox() const;
    HttpReply PlayerCheck(const FormData& form);
    HttpReply PlayerGet(const FormData& form);
    HttpReply PlayerUpdate(const FormData& form);
    HttpReply Upload(const FormData& form, UploadForm kind);
    HttpReply TokenReport(const FormData& form);
    HttpReply Redeem(const FormData& form);

    ServerSettings settings_;
    std::shared_ptr<PlayerStore> store_;
    Clock clock_;
    ObjectStore objects_;
};

}  // namespace server
