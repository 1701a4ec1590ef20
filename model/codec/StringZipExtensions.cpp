/*
 * Turns text into gzip data in Base64 and back, and repairs text that is not valid UTF-8.
 * Compressing makes one deflate call into a buffer sized beforehand, then encodes the bytes.
 * Decompressing decodes first, inflates in a loop into a string that grows up to a fixed cap, and
 * passes the result through the UTF-8 repair, so its callers get well-formed text or nothing.
 */
#include "model/codec/StringZipExtensions.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/codec/Base64.h"
#include "model/codec/Utf8.h"

namespace model {

namespace {

constexpr int kGzipWindow = 15 + 16;  // deflate window with a gzip wrapper
// Smallest first output buffer when inflating, so that tiny inputs do not start with several
// regrowths.
constexpr size_t kChunk = 1024;

}  // namespace

std::string StringZipExtensions::Compress(const std::string& text, Encoding) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // Z_FINISH must complete in a single call, so the buffer has to hold the worst case.
    // deflateBound is asked after deflateInit2 because its answer depends on the stream's
    // settings.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(text.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    size_t produced = out.size() - z.avail_out;
    deflateEnd(&z);
    // Anything but Z_STREAM_END means the member is incomplete, so an empty string is returned
    // rather than a truncated member. Empty input still gives a complete member and non-empty
    // Base64.
    if (rc != Z_STREAM_END)
        return {};
    out.resize(produced);
    return base64::Encode(out);
}

std::optional<std::string> StringZipExtensions::DecompressToString(const std::string& text, Encoding) {
    auto data = base64::Decode(text);
    if (!data || data->empty())
        return std::nullopt;
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK)
        return std::nullopt;
    z.next_in = data->data();
    z.avail_in = static_cast<uInt>(data->size());
    // Inflated straight into the result, which grows as needed up to one byte past the cap.
    std::string result(std::min(kMaxInflatedBytes + 1, std::max<size_t>(data->size() * 8, kChunk)), '\0');
    size_t produced = 0;
    bool ok = false;
    for (;;) {
        // The buffer doubles only once it is full. 100 compressed bytes start with 1024 bytes of
        // room, 1000 start with 8000.
        if (produced == result.size()) {
            if (result.size() > kMaxInflatedBytes)
                break;
            result.resize(std::min(kMaxInflatedBytes + 1, result.size() * 2));
        }
        z.next_out = reinterpret_cast<Bytef*>(result.data() + produced);
        z.avail_out = static_cast<uInt>(std::min<size_t>(result.size() - produced, 1u << 30));
        const uInt room = z.avail_out;
        int rc = inflate(&z, Z_NO_FLUSH);
        produced += room - z.avail_out;
        // Tested before the end of the stream is looked at: a text of exactly the cap passes,
        // while one that fills the extra byte is refused even if it ends there.
        if (produced > kMaxInflatedBytes)
            break;
        if (rc == Z_STREAM_END) {
            if (z.avail_in == 0) {
                ok = true;
                break;
            }
            // Another gzip member follows.
            if (z.avail_in < 2 || z.next_in[0] != 0x1f || z.next_in[1] != 0x8b)
                break;
            // The reset readies the stream for the next member's header but leaves next_in and
            // avail_in alone, so reading goes on where the last member ended and output is
            // appended at produced.
            if (inflateReset(&z) != Z_OK)
                break;
            continue;
        }
        if (rc != Z_OK)
            break;  // damaged data, or input ended before the stream did (Z_BUF_ERROR)
    }
    inflateEnd(&z);
    if (!ok)
        return std::nullopt;
    result.resize(produced);
    return SanitizeUtf8(std::move(result));
}

// Valid text is moved through without a copy. Otherwise the cast picks the const overload, which
// builds the repaired text.
std::string SanitizeUtf8(std::string&& text) {
    if (utf8::FirstInvalid(text.data(), text.size()) == text.size())
        return std::move(text);
    return SanitizeUtf8(static_cast<const std::string&>(text));
}

std::string SanitizeUtf8(const std::string& text) {
    // Everything before the first invalid byte is kept as it is.
    size_t i = utf8::FirstInvalid(text.data(), text.size());
    if (i == text.size())
        return text;
    std::string out;
    out.reserve(text.size());
    out.append(text, 0, i);
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    while (i < n) {
        unsigned char c = s[i];
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            len = 2;
            cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            len = 3;
            cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            len = 4;
            cp = c & 0x07;
        }
        // A length of 0 marks a stray continuation byte or an impossible lead byte. A sequence cut
        // off by the end of the text is invalid too.
        bool valid = len != 0 && i + len <= n;
        for (size_t k = 1; valid && k < len; ++k) {
            if ((s[i + k] & 0xc0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3f);
        }
        if (valid) {
            // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
            static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            // kMin is indexed by the sequence length. C0 AF decodes to 0x2F, below the two-byte
            // minimum of 0x80, so it is rejected.
            if (cp < kMin[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
                valid = false;
        }
        if (valid) {
            out.append(text, i, len);
            i += len;
        } else {
            // Only one byte is skipped, so each bad byte gets its own U+FFFD and a good character
            // right after it survives: E2 82 41 becomes two replacements and then A.
            out += "\xef\xbf\xbd";
            ++i;
        }
    }
    return out;
}

}  // namespace model
