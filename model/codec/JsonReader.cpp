/*
 * Scans the single tokens of compact JSON for the templates in JsonReader.h, which call these
 * methods in field order on one shared cursor. The first false travels up to ReadWrapperFast, and
 * Helper::FromJson then reads the whole text again with the document reader. Refusing a valid form
 * therefore costs only time, while accepting one with a different result would change the loaded
 * data. A failed read may leave the cursor inside a token, so a reader that answered false is not
 * resumed.
 */
#include "model/codec/JsonReader.h"

#include <charconv>
#include <system_error>

#include "model/codec/Utf8.h"

namespace model::json_archive {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Three bytes are enough, since the caller passes four hex digits at most and refuses surrogates.
// U+20AC becomes e2 82 ac.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

}  // namespace

bool FastReader::Key(const char* name) {
    const size_t n = std::strlen(name);
    // The 3 stands for two quotes and the colon. The length test must come first, as it keeps
    // memcmp and at[n + 2] within the text.
    if (static_cast<size_t>(end - at) < n + 3 || at[0] != '"' || std::memcmp(at + 1, name, n) != 0 ||
        at[n + 1] != '"' || at[n + 2] != ':')
        return false;
    at += n + 3;
    return true;
}

// Scans with a copy of the cursor, so a refused number leaves both the position and the value
// unchanged.
bool FastReader::Integer(int64_t& value) {
    const char* p = at;
    bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    if (p == end || !IsDigit(*p))
        return false;
    uint64_t magnitude = 0;
    if (*p == '0') {
        ++p;
    } else {
        for (; p != end && IsDigit(*p); ++p) {
            const auto digit = static_cast<uint64_t>(*p - '0');
            // Tests before multiplying, so the product can't wrap: after 1844674407370955161 a
            // digit 5 still fits in 64 bits, but a 6 is refused.
            if (magnitude > (UINT64_MAX - digit) / 10)
                return false;
            magnitude = magnitude * 10 + digit;
        }
    }
    // A fraction, an exponent or a leading zero before more digits: not an integer of this form.
    if (p != end && (IsDigit(*p) || *p == '.' || *p == 'e' || *p == 'E'))
        return false;
    if (negative) {
        if (magnitude > static_cast<uint64_t>(INT64_MAX) + 1)
            return false;
        // The magnitude 2^63 exists only as a negative number; converting it to int64_t and then
        // negating would overflow, so INT64_MIN is given directly.
        value =
            magnitude == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(magnitude);
    } else {
        if (magnitude > static_cast<uint64_t>(INT64_MAX))
            return false;
        value = static_cast<int64_t>(magnitude);
    }
    at = p;
    return true;
}

bool FastReader::Fraction(double& value) {
    const char* p = at;
    if (p != end && *p == '-')
        ++p;
    if (p == end || !IsDigit(*p))
        return false;
    if (*p == '0')
        ++p;
    else
        while (p != end && IsDigit(*p))
            ++p;
    bool marked = false;
    if (p != end && *p == '.') {
        ++p;
        if (p == end || !IsDigit(*p))
            return false;
        while (p != end && IsDigit(*p))
            ++p;
        marked = true;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        if (p == end || !IsDigit(*p))
            return false;
        while (p != end && IsDigit(*p))
            ++p;
        marked = true;
    }
    // An unmarked number such as 5 is refused, because the writer prints floats with a point. So
    // is 01.5, whose scan stops after the zero.
    if (!marked || (p != end && IsDigit(*p)))
        return false;
    // Correctly rounded, as the document reader's strtod is.
    double d = 0;
    auto [stop, ec] = std::from_chars(at, p, d);
    // A number out of a double's range, such as 1e999, reports an error here and is refused.
    if (ec != std::errc() || stop != p)
        return false;
    value = d;
    at = p;
    return true;
}

bool FastReader::Bool(bool& value) {
    if (Literal("true")) {
        value = true;
        return true;
    }
    if (Literal("false")) {
        value = false;
        return true;
    }
    return false;
}

// Copies unescaped bytes in runs: each escape first flushes the run before it, then adds its own
// character. The value is assigned only after the closing quote, so a failure leaves it as it was.
bool FastReader::String(std::string& value) {
    if (!Take('"'))
        return false;
    std::string out;
    const char* runStart = at;
    while (true) {
        if (at == end)
            return false;
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') {
            out.append(runStart, at);
            ++at;
            break;
        }
        if (c < 0x20)
            return false;
        if (c >= 0x80) {
            // Steps over the whole sequence, whose bytes stay in the current run; a length of 0
            // ends the read.
            size_t len = utf8::SequenceLength(reinterpret_cast<const unsigned char*>(at),
                                              reinterpret_cast<const unsigned char*>(end));
            if (len == 0)
                return false;
            at += len;
            continue;
        }
        if (c != '\\') {
            ++at;
            continue;
        }
        out.append(runStart, at);
        ++at;
        if (at == end)
            return false;
        const char e = *at++;
        switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (end - at < 4)
                    return false;
                uint32_t cp = 0;
                for (int k = 0; k < 4; ++k) {
                    int h = HexDigit(at[k]);
                    if (h < 0)
                        return false;
                    // Each digit shifts in four bits: 00e9 gives 0xe9, which is appended as c3 a9.
                    cp = (cp << 4) | static_cast<uint32_t>(h);
                }
                if (cp >= 0xd800 && cp <= 0xdfff)
                    return false;  // surrogate pairs: the document reader
                at += 4;
                AppendUtf8(out, cp);
                break;
            }
            default:
                return false;
        }
        // The next run starts after the escape; otherwise its raw characters would be copied too.
        runStart = at;
    }
    value = std::move(out);
    return true;
}

}  // namespace model::json_archive
