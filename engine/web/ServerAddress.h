#pragma once
// Where a web service lives: scheme, host and base path. Built from a host setting such as
// "127.0.0.1:8480", "http://host:port" or "https://host"; a bare host means plain HTTP.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ServerAddress {
    // The local game server the game talks to unless a setting says otherwise.
    static constexpr const char* kDefaultGameServer = "http://127.0.0.1:8480";
    // The base path of every game-server endpoint and object-store object.
    static constexpr const char* kBasePath = "/ringside/";

    bool https = false;
    // Host name or address, with ":port" when not the scheme's default.
    std::string host;
    std::string basePath = kBasePath;

    // Reads a host setting; nullopt when it is empty, has another scheme, a path, user info, spaces or a
    // port outside 1 to 65535.
    static std::optional<ServerAddress> Parse(std::string_view setting);

    // The full address of an endpoint or object below the base path, e.g. Url("time_get.php").
    // Returns "" for a name that could leave the base path (empty, absolute, "..", odd characters).
    std::string Url(std::string_view name) const;
};

}  // namespace engine
