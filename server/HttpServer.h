#pragma once
// Serves a GameService over HTTP (cpp-httplib) on a thread pool of its own.

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class GameService;

// How long the server waits on slow or idle clients, and how many it serves at once.
struct HttpServerOptions {
    std::chrono::seconds readTimeout{5};
    std::chrono::seconds writeTimeout{10};
    std::chrono::seconds keepAlive{2};
    int threads = 16;
};

class HttpServer {
  public:
    explicit HttpServer(GameService& service, HttpServerOptions options = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds `host`:`port` (0 picks a free port) and starts serving; returns the bound port.
    // Throws std::runtime_error when the address cannot be bound.
    int Start(const std::string& host, int port);
    // Stops serving and waits for the server thread; safe to call twice.
    void Stop();

    int Port() const { return port_; }

  private:
    GameService& service_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace server
