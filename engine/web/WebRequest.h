#pragma once
// One web request in flight or finished. Made by WebClient, which fills it in during Poll().

#include <functional>
#include <memory>
#include <string>

namespace engine {

class WebClient;

class WebRequest {
  public:
    // Called once, from WebClient::Poll(), when the request finishes (not when it is cancelled).
    using Callback = std::function<void(const WebRequest&)>;

    // The address requested.
    const std::string& Url() const { return url_; }
    // True once the request has finished, failed or been cancelled.
    bool Done() const { return done_; }
    // True when a complete 2xx reply arrived.
    bool Ok() const { return ok_; }
    // True when Cancel() stopped the request before it finished.
    bool Cancelled() const { return cancelled_; }
    // The HTTP status of the reply, 0 when none arrived.
    int Status() const { return status_; }
    // The reply body of a successful request; always "" after a failure.
    const std::string& Text() const { return text_; }
    // Why the request failed ("" when it succeeded or is still running).
    const std::string& Error() const { return error_; }
    // Fraction of the reply received, 0 to 1; -1 while the size is unknown.
    double Progress() const;

    // Sets the completion callback; called at once if the request has already finished.
    void OnComplete(Callback callback);
    // Stops the transfer; the request becomes done, not ok, with error "cancelled". No callback.
    void Cancel();

  private:
    friend class WebClient;

    std::string url_;
    bool done_ = false;
    bool ok_ = false;
    bool cancelled_ = false;
    bool tooLarge_ = false;
    int status_ = 0;
    std::string text_;
    std::string error_;
    long long expectedBytes_ = -1;
    Callback callback_;
    // The client that runs the request while it is in flight; null once it is done.
    WebClient* client_ = nullptr;
    void* handle_ = nullptr;
    void* headers_ = nullptr;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
