#pragma once
// Reads HTTP/1.1 requests from the bytes of one connection as they arrive, within limits, and hands each
// request back whole, rewritten for the HTTP library: "Expect" and "Transfer-Encoding" dropped, a chunked
// body joined, and "Content-Length" giving the body's real size. Bytes after a request (a pipelined next
// one) are kept for the next.

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

struct RequestLimits {
    // The request line and every header line together.
    std::size_t maxHeaderBytes = std::size_t{32} << 10;
    std::size_t maxHeaderCount = 100;
    // The longest request line (the library's own limit).
    std::size_t maxRequestLineBytes = 8192;
    std::size_t maxBodyBytes = std::size_t{8} << 20;
};

class RequestReader {
  public:
    enum class State { Reading, Complete, Failed };

    explicit RequestReader(RequestLimits limits = {}) : limits_(limits) {}

    // Adds bytes received and reads on; Feed("") reads on from bytes kept from the last request.
    State Feed(std::string_view bytes);
    State Current() const { return state_; }
    // True once any byte of the current request has arrived.
    bool Started() const { return !buffer_.empty() || bodyStart_ > 0; }
    // True when the head asked "Expect: 100-continue" and its body has yet to arrive.
    bool WantsContinue() const;
    // The status that answers a failed request: 400, 413, 414 or 431.
    int FailureStatus() const { return failure_; }
    // After Complete: the request for the library; the reader then starts on the next one.
    std::string TakeRequest();

  private:
    State Fail(int status);
    State ReadHead();
    State ReadChunks();

    RequestLimits limits_;
    State state_ = State::Reading;
    int failure_ = 0;
    std::string buffer_;
    // Where the search for the head's end starts again.
    std::size_t scanned_ = 0;
    // Set once the head is read: where the body starts in buffer_, and the head to hand on.
    std::size_t bodyStart_ = 0;
    std::string head_;
    bool chunked_ = false;
    bool expectContinue_ = false;
    std::size_t contentLength_ = 0;
    bool sawLength_ = false;
    bool hasBody_ = false;
    // Chunked bodies: the joined body and where the next chunk starts in buffer_.
    std::string body_;
    std::size_t chunkCursor_ = 0;
    bool inTrailers_ = false;
    std::size_t trailerBytes_ = 0;
    // The length of the complete request in buffer_.
    std::size_t consumed_ = 0;
};

}  // namespace server
