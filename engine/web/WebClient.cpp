/*
 * Runs HTTP transfers on one libcurl multi handle and turns each outcome into the state of a
 * WebRequest. Start configures an easy handle and files the request in active_; Poll drives the
 * transfers, during which OnData gathers the reply, then takes finished requests out, lets Finish
 * judge them and runs their callbacks last. Finishing, cancelling and destroying the client all go
 * through Release, which gives the curl handles back. Nothing moves between polls, so a request
 * stays unfinished until Poll is called.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
void GlobalInit() {
    // libcurl's global setup runs once per process, however many clients are made, and before the
    // first handle exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}
}  // namespace

WebClient::WebClient(WebOptions options) : options_(options) {
    GlobalInit();
    multi_ = curl_multi_init();
    if (multi_ == nullptr)
        throw std::runtime_error("curl_multi_init failed");
    curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, options_.maxConnectionsPerHost);
}

WebClient::~WebClient() {
    // Callers may still hold these requests after the client is gone. Marking them done and
    // clearing their client pointer makes a later Cancel() on them return without reaching this
    // object. Their callbacks are not run.
    auto active = std::move(active_);
    for (auto& [handle, request] : active) {
        request->cancelled_ = true;
        request->done_ = true;
        request->error_ = "cancelled";
        request->text_.clear();
        Release(*request);
    }
    curl_multi_cleanup(Multi(multi_));
}

WebRequestPtr WebClient::Get(const std::string& url, std::chrono::milliseconds totalTimeout) {
    return Start(url, nullptr, "", totalTimeout);
}

WebRequestPtr WebClient::PostForm(const std::string& url, const FormFields& fields) {
    std::string body = EncodeForm(fields);
    return Start(url, &body, "application/x-www-form-urlencoded");
}

WebRequestPtr WebClient::PostRaw(const std::string& url, const std::string& body,
                                 const std::string& contentType) {
    return Start(url, &body, contentType);
}

WebRequestPtr WebClient::Start(const std::string& url, const std::string* body,
                               const std::string& contentType, std::chrono::milliseconds totalTimeout) {
    auto request = std::make_shared<WebRequest>();
    request->url_ = url;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        request->done_ = true;
        request->error_ = "curl_easy_init failed";
        return request;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    // A zero timeout stands for "not given" and falls back to the client's own limit.
    auto total = totalTimeout.count() > 0 ? totalTimeout : options_.totalTimeout;
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.stallBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.stallTime.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebClient::OnData);
    // curl keeps a bare pointer to the request. It stays valid because active_ shares ownership
    // until the handle is released.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (body != nullptr) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before the body is copied; otherwise curl would measure it as a C
        // string and cut a body at its first zero byte. The copy is needed because PostForm's body
        // is a local that dies when it returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
        // No "Expect: 100-continue" round trip for larger forms.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // curl does not copy the header list, so the request holds it until Release has cleaned up
        // the handle.
        request->headers_ = headers;
    }
    request->handle_ = easy;
    request->client_ = this;
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        Release(*request);
        request->done_ = true;
        request->error_ = "curl_multi_add_handle failed";
        return request;
    }
    active_.emplace(easy, request);
    return request;
}

std::size_t WebClient::OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<WebRequest*>(user);
    std::size_t bytes = size * count;
    if (request->client_ == nullptr)
        return 0;
    // Returning fewer bytes than were delivered makes curl fail the transfer. A reply of exactly
    // maxReplyBytes is still accepted.
    if (request->text_.size() + bytes > request->client_->options_.maxReplyBytes) {
        request->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    // The length is asked for once, at the first data: -1 means not asked yet, 0 means asked but
    // not known.
    if (request->expectedBytes_ < 0) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(request->handle_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                              &length) == CURLE_OK &&
            length > 0) {
            request->expectedBytes_ = length;
        } else {
            request->expectedBytes_ = 0;
        }
    }
    request->text_.append(data, bytes);
    return bytes;
}

void WebClient::Poll() {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto found = active_.find(message->easy_handle);
        if (found == active_.end())
            continue;
        // This reference keeps the request alive once it is erased from active_. The result code
        // is passed to Finish by value, since the message does not survive the removal of its
        // handle.
        WebRequestPtr request = found->second;
        active_.erase(found);
        Finish(*request, static_cast<int>(message->data.result));
        due_.push_back(std::move(request));
    }
    // Callbacks may start or cancel requests, so they run after the bookkeeping.
    auto due = std::move(due_);
    due_.clear();
    for (auto& request : due) {
        // Taken out before the call, so it runs at most once even if the callback polls again.
        auto callback = std::move(request->callback_);
        request->callback_ = nullptr;
        if (callback)
            callback(*request);
    }
}

void WebClient::PollFor(std::chrono::milliseconds limit) {
    int events = 0;
    curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(limit.count()), &events);
    Poll();
}

bool WebClient::RunUntilDone(const WebRequest& request, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    // One poll happens even with a limit of zero. After that the waits are at most 50 ms: with 70
    // ms left, one of 50 and then up to 20.
    Poll();
    while (!request.Done()) {
        auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return false;
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        PollFor(std::min(wait, std::chrono::milliseconds(50)));
    }
    return true;
}

// The one place that decides what counts as a reply.
void WebClient::Finish(WebRequest& request, int curlCode) {
    auto* easy = static_cast<CURL*>(request.handle_);
    long status = 0;
    // Read before Release destroys the handle. The status stays 0 when no reply arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    request.status_ = static_cast<int>(status);
    request.done_ = true;
    // Both tests are needed: a 404 is a successful transfer for curl, and a reply broken off
    // midway can still carry status 200.
    if (curlCode == CURLE_OK && status >= 200 && status < 300) {
        request.ok_ = true;
    } else {
        request.ok_ = false;
        request.text_.clear();
        // Tested first, because stopping in OnData reaches this point as a general write error
        // that would hide the real cause.
        if (request.tooLarge_) {
            request.error_ = "reply too large";
        } else if (curlCode != CURLE_OK) {
            request.error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
        } else {
            request.error_ = "HTTP " + std::to_string(status);
        }
    }
    Release(request);
}

void WebClient::Cancel(WebRequest& request) {
    auto found = active_.find(request.handle_);
    // active_ may hold the last reference, so this one keeps the request valid until the function
    // returns.
    WebRequestPtr keep;
    if (found != active_.end()) {
        keep = found->second;
        active_.erase(found);
    }
    request.done_ = true;
    request.ok_ = false;
    request.cancelled_ = true;
    request.text_.clear();
    request.error_ = "cancelled";
    request.callback_ = nullptr;
    Release(request);
}

// The easy handle leaves the multi handle before it is cleaned up, and the header list it points
// to is freed after it. Nulled pointers make a second call harmless.
void WebClient::Release(WebRequest& request) {
    if (request.handle_ != nullptr) {
        auto* easy = static_cast<CURL*>(request.handle_);
        curl_multi_remove_handle(Multi(multi_), easy);
        curl_easy_cleanup(easy);
        request.handle_ = nullptr;
    }
    if (request.headers_ != nullptr) {
        curl_slist_free_all(static_cast<curl_slist*>(request.headers_));
        request.headers_ = nullptr;
    }
    request.client_ = nullptr;
}

}  // namespace engine
