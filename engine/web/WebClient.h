#pragma once
// Web requests on libcurl's multi interface, driven from the frame loop: Get/PostForm start a request,
// Poll() (once per frame) moves every transfer on without blocking and finishes the requests that are
// done. No threads. Only a complete 2xx reply counts as success; everything else is a failure whose
// text is empty.

#include <chrono>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/web/FormEncoding.h"
#include "engine/web/WebRequest.h"

namespace engine {

// Limits applied to every request of a client.
struct WebOptions {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    // A transfer slower than this many bytes a second for `stallTime` fails as stalled.
    long stallBytesPerSecond = 1;
    std::chrono::seconds stallTime{20};
    // A longer reply fails instead of filling memory.
    std::size_t maxReplyBytes = std::size_t{256} << 20;
    // Parallel connections per host; further requests queue.
    long maxConnectionsPerHost = 6;
};

class WebClient {
  public:
    explicit WebClient(WebOptions options = {});
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // A plain GET. A non-zero `totalTimeout` replaces the client's for this request (a large download).
    WebRequestPtr Get(const std::string& url, std::chrono::milliseconds totalTimeout = {});
    // A POST of form fields, percent-encoded, as application/x-www-form-urlencoded.
    WebRequestPtr PostForm(const std::string& url, const FormFields& fields);
    // A POST of a body as given (the caller encodes it).
    WebRequestPtr PostRaw(const std::string& url, const std::string& body, const std::string& contentType);

    // Moves all transfers on without blocking and runs the callbacks of the requests that finished.
    void Poll();
    // Waits up to `limit` for network activity, then polls. For tools and tests, not the frame loop.
    void PollFor(std::chrono::milliseconds limit);
    // Polls until the request is done or `limit` has passed; true when it is done.
    bool RunUntilDone(const WebRequest& request, std::chrono::milliseconds limit);
    // Number of requests still in flight.
    std::size_t Active() const { return active_.size(); }

    const WebOptions& Options() const { return options_; }

  private:
    friend class WebRequest;

    WebRequestPtr Start(const std::string& url, const std::string* body, const std::string& contentType,
                        std::chrono::milliseconds totalTimeout = {});
    void Finish(WebRequest& request, int curlCode);
    void Cancel(WebRequest& request);
    void Release(WebRequest& request);
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user);

    WebOptions options_;
    void* multi_ = nullptr;
    // Requests in flight, by their easy handle.
    std::unordered_map<void*, WebRequestPtr> active_;
    // Finished requests whose callbacks are still to run (in finishing order).
    std::vector<WebRequestPtr> due_;
};

}  // namespace engine
