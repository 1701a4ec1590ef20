#include "server/HttpServer.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <stdexcept>

#include "server/GameService.h"

namespace server {

namespace {
constexpr const char* kBasePath = "/ringside/";
}  // namespace

HttpServer::HttpServer(GameService& service, HttpServerOptions options)
    : service_(service), http_(std::make_unique<httplib::Server>()) {
    auto& http = *http_;
    int threads = options.threads > 0 ? options.threads : 1;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http.set_payload_max_length(GameService::kMaxBodyBytes);
    http.set_read_timeout(options.readTimeout.count(), 0);
    http.set_write_timeout(options.writeTimeout.count(), 0);
    http.set_keep_alive_timeout(options.keepAlive.count());

    // Compressed request bodies are refused before they are read: their unpacked size is unbounded.
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        auto encoding = request.get_header_value("Content-Encoding");
        if (!encoding.empty() && encoding != "identity") {
            response.status = 415;
            response.set_content("unsupported content encoding\n", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        std::string_view path = request.path;
        if (!path.starts_with(kBasePath)) {
            response.status = 404;
            response.set_content("not found\n", "text/plain");
            return;
        }
        path.remove_prefix(std::char_traits<char>::length(kBasePath));
        HttpReply reply =
            service_.Handle(request.method, path, request.get_header_value("Content-Type"), request.body);
        response.status = reply.status;
        response.set_content(std::move(reply.body), reply.contentType.c_str());
    };
    const char* pattern = "/.*";
    http.Get(pattern, handler);
    http.Post(pattern, handler);
    http.Put(pattern, handler);
    http.Patch(pattern, handler);
    http.Delete(pattern, handler);
    http.Options(pattern, handler);

    http.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            try {
                if (error)
                    std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::cerr << "ringside-server: " << e.what() << '\n';
            } catch (...) {
                std::cerr << "ringside-server: unknown error\n";
            }
            response.status = 500;
            response.set_content("server error\n", "text/plain");
        });
}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Start(const std::string& host, int port) {
    if (thread_.joinable())
        throw std::runtime_error("server already started");
    if (port == 0) {
        port_ = http_->bind_to_any_port(host);
        if (port_ <= 0)
            throw std::runtime_error("cannot bind " + host);
    } else {
        if (!http_->bind_to_port(host, port))
            throw std::runtime_error("cannot bind " + host + ":" + std::to_string(port));
        port_ = port;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() only reaches a server that is already listening.
    for (int i = 0; i < 500 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return port_;
}

void HttpServer::Stop() {
    if (!thread_.joinable())
        return;
    http_->stop();
    thread_.join();
}

}  // namespace server
