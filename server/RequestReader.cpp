/*
 * Assembles requests from byte pieces that may be cut at any point. Feed appends to buffer_ and
 * runs ReadHead until the head is whole; after that it either waits for Content-Length bytes or
 * lets ReadChunks join the chunks into body_. A bodyStart_ of 0 means the head is still unread,
 * and later offsets count from the start of buffer_, so nothing is erased from it once they are
 * set. Feed ignores input in the Complete and Failed states; TakeRequest brings a complete reader
 * back to Reading, while a failed one stays failed.
 */
#include "server/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because std::tolower is undefined for negative values, which a
               // plain char above 127 may have.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A method is a short run of capital letters; anything else is not HTTP and is refused at once.
bool CouldBeMethod(std::string_view start) {
    // A start without a space yet, such as "GE", passes so that more bytes can arrive. At most 15
    // letters may come before the space; a sixteenth fails.
    std::size_t i = 0;
    for (; i < start.size() && i < 16; ++i) {
        char c = start[i];
        if (c == ' ')
            return i > 0;
        if (c < 'A' || c > 'Z')
            return false;
    }
    return i < 16;
}

}  // namespace

bool RequestReader::WantsContinue() const {
    return state_ == State::Reading && bodyStart_ > 0 && expectContinue_ && hasBody_;
}

RequestReader::State RequestReader::Fail(int status) {
    failure_ = status;
    state_ = State::Failed;
    return state_;
}

RequestReader::State RequestReader::Feed(std::string_view bytes) {
    if (state_ != State::Reading)
        return state_;
    buffer_.append(bytes);
    if (bodyStart_ == 0) {
        // Empty lines before a request are allowed and skipped.
        std::size_t skip = 0;
        while (skip + 1 < buffer_.size() && buffer_[skip] == '\r' && buffer_[skip + 1] == '\n')
            skip += 2;
        if (skip > 0) {
            // scanned_ counted positions before the erase, so it starts again from 0.
            buffer_.erase(0, skip);
            scanned_ = 0;
        }
        // A lone carriage return may be the first half of an empty line. ReadHead would refuse it
        // as no method, so wait for the next byte.
        if (buffer_ == "\r")
            return state_;
        // ReadHead returns Reading both for an unfinished head and for a finished one; bodyStart_
        // tells them apart.
        if (ReadHead() != State::Reading || bodyStart_ == 0)
            return state_;
    }
    if (chunked_)
        return ReadChunks();
    // Without a body contentLength_ is 0, so the request is complete as soon as its head is.
    if (buffer_.size() - bodyStart_ < contentLength_)
        return state_;
    consumed_ = bodyStart_ + contentLength_;
    state_ = State::Complete;
    return state_;
}

RequestReader::State RequestReader::ReadHead() {
    if (!buffer_.empty() && !CouldBeMethod(buffer_))
        return Fail(400);
    // The four-byte end mark may be split between two pieces, so the search steps back three
    // bytes: with 20 bytes scanned it starts at 17.
    std::size_t from = scanned_ >= 3 ? scanned_ - 3 : 0;
    std::size_t end = buffer_.find("\r\n\r\n", from);
    if (end == std::string::npos) {
        scanned_ = buffer_.size();
        std::size_t lineEnd = buffer_.find("\r\n");
        // With no line end yet, all bytes so far belong to the request line, hence 414 and not
        // 431.
        if (lineEnd == std::string::npos && buffer_.size() > limits_.maxRequestLineBytes)
            return Fail(414);
        if (buffer_.size() > limits_.maxHeaderBytes)
            return Fail(431);
        return state_;
    }
    if (end + 2 > limits_.maxHeaderBytes)
        return Fail(431);

    // Two bytes past end keep the last header's line break, so each line in head ends in one and
    // the find in the loop below always succeeds.
    std::string_view head(buffer_.data(), end + 2);
    std::size_t lineEnd = head.find("\r\n");
    if (lineEnd > limits_.maxRequestLineBytes)
        return Fail(414);
    // head_ collects what is handed on: the request line, then each header that reaches the end of
    // the loop. The three headers handled specially leave by continue and are dropped.
    head_.assign(head.substr(0, lineEnd + 2));
    std::size_t count = 0;
    bool& sawLength = sawLength_;
    for (std::size_t at = lineEnd + 2; at < head.size();) {
        std::size_t next = head.find("\r\n", at);
        std::string_view line = head.substr(at, next - at);
        at = next + 2;
        if (++count > limits_.maxHeaderCount)
            return Fail(431);
        std::size_t colon = line.find(':');
        // Refuses a folded line, which starts with a blank, and a blank before the colon, which
        // would make a name that matches none of the comparisons below.
        if (colon == std::string_view::npos || colon == 0 || line[colon - 1] == ' ' || line[colon - 1] == '\t' ||
            line.front() == ' ' || line.front() == '\t')
            return Fail(400);
        std::string_view name = line.substr(0, colon);
        std::string_view value = Trim(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Content-Length")) {
            std::size_t length = 0;
            auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (value.empty() || error == std::errc::result_out_of_range)
                return Fail(value.empty() ? 400 : 413);
            // The number must fill the whole value: "12, 12" stops after the first 12 and gives
            // 400. Digits too large for size_t were answered with 413 above.
            if (error != std::errc() || stop != value.data() + value.size())
                return Fail(400);
            // A repeated equal length is accepted; two different ones would leave the body's end
            // undecided.
            if (sawLength && length != contentLength_)
                return Fail(400);
            sawLength = true;
            contentLength_ = length;
            continue;
        }
        if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            // Only a single "chunked" is accepted, so "gzip, chunked" or a second such header
            // gives 400.
            if (!EqualsIgnoringCase(value, "chunked") || chunked_)
                return Fail(400);
            chunked_ = true;
            continue;
        }
        if (EqualsIgnoringCase(name, "Expect")) {
            expectContinue_ = EqualsIgnoringCase(value, "100-continue");
            continue;
        }
        head_.append(line);
        head_.append("\r\n");
    }
    if (sawLength && chunked_)
        return Fail(400);
    if (contentLength_ > limits_.maxBodyBytes)
        return Fail(413);
    hasBody_ = chunked_ || contentLength_ > 0;
    bodyStart_ = end + 4;
    chunkCursor_ = bodyStart_;
    return state_;
}

RequestReader::State RequestReader::ReadChunks() {
    constexpr std::size_t kMaxSizeLine = 256;
    while (true) {
        // Each pass takes one chunk or one trailer line. When bytes are missing, chunkCursor_
        // stays at the start of that item, and the next Feed parses its size line again.
        std::size_t lineEnd = buffer_.find("\r\n", chunkCursor_);
        if (lineEnd == std::string::npos) {
            if (buffer_.size() - chunkCursor_ > kMaxSizeLine)
                return Fail(inTrailers_ ? 431 : 400);
            return state_;
        }
        std::string_view line(buffer_.data() + chunkCursor_, lineEnd - chunkCursor_);
        if (inTrailers_) {
            chunkCursor_ = lineEnd + 2;
            if (line.empty()) {
                consumed_ = chunkCursor_;
                state_ = State::Complete;
                return state_;
            }
            trailerBytes_ += line.size() + 2;
            if (trailerBytes_ > limits_.maxHeaderBytes)
                return Fail(431);
            continue;
        }
        if (line.size() > kMaxSizeLine)
            return Fail(400);
        // Anything after ";" is a chunk extension and is ignored: "1A;x=y" gives a size of 26.
        std::string_view digits = line.substr(0, line.find(';'));
        digits = Trim(digits);
        std::size_t size = 0;
        auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        if (digits.empty() || error == std::errc::result_out_of_range)
            return Fail(digits.empty() ? 400 : 413);
        if (error != std::errc() || stop != digits.data() + digits.size())
            return Fail(400);
        // body_ never exceeds maxBodyBytes, so this subtraction cannot wrap, whereas adding a huge
        // size to body_.size() could.
        if (size > limits_.maxBodyBytes - body_.size())
            return Fail(413);
        if (size == 0) {
            // The chunk of size 0 ends the data. Trailer lines are then counted against the header
            // limit and discarded up to the empty line that completes the request.
            inTrailers_ = true;
            chunkCursor_ = lineEnd + 2;
            continue;
        }
        std::size_t dataStart = lineEnd + 2;
        // Waits for the whole chunk and its closing line break, so body_ never holds part of a
        // chunk.
        if (buffer_.size() < dataStart + size + 2)
            return state_;
        if (buffer_.compare(dataStart + size, 2, "\r\n") != 0)
            return Fail(400);
        body_.append(buffer_, dataStart, size);
        chunkCursor_ = dataStart + size + 2;
    }
}

std::string RequestReader::TakeRequest() {
    std::string request;
    if (state_ != State::Complete)
        return request;
    std::size_t length = chunked_ ? body_.size() : contentLength_;
    request.reserve(head_.size() + 32 + length);
    request.append(head_);
    // A request that named no length and was not chunked gets no length line; an explicit length
    // of 0 is passed on as 0.
    if (sawLength_ || chunked_)
        request.append("Content-Length: ").append(std::to_string(length)).append("\r\n");
    request.append("\r\n");
    if (chunked_)
        request.append(body_);
    else
        request.append(buffer_, bodyStart_, contentLength_);

    // Start on the next request with the bytes that followed this one.
    std::string rest = buffer_.substr(consumed_);
    *this = RequestReader(limits_);
    // The fresh reader has an empty buffer_, so the kept bytes go in last. They are not parsed
    // until the next Feed.
    buffer_ = std::move(rest);
    return request;
}

}  // namespace server
