#pragma once
// Serves a GameService over HTTP (cpp-httplib). One thread reads every connection's request without
// blocking, within an overall deadline and size limits, so slow clients hold no worker; only a request
// that has arrived whole goes to a worker, and its reply goes out in one write.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "server/RequestReader.h"

namespace server {

class GameService;

struct HttpServerOptions {
    // A request's headers and body must arrive within this time of its first byte; a slower one gets
    // 408. A new connection must start its request within it too.
    std::chrono::milliseconds requestTimeout{10000};
    // The longest a reply may take to go out.
    std::chrono::milliseconds writeTimeout{30000};
    // How long a kept-alive connection may wait for its next request, and how many it may make.
    std::chrono::milliseconds keepAlive{2000};
    std::size_t keepAliveRequests = 100;
    // Workers answering complete requests.
    int threads = 8;
    // Connections open at once; more are answered 503 and closed.
    std::size_t maxConnections = 512;
    RequestLimits limits;
};

class HttpServer {
  public:
    explicit HttpServer(GameService& service, HttpServerOptions options = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds `host`:`port` (0 picks a free port) and starts serving; returns the bound port.
    // Throws std::runtime_error, naming the address and the reason, when it cannot be bound (a port in
    // use by another server fails: the port is never shared).
    int Start(const std::string& host, int port);
    // Stops serving and waits for every thread; safe to call twice.
    void Stop();

    int Port() const { return port_; }

    class Core;

  private:
    std::unique_ptr<Core> core_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace server
