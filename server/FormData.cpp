/*
 * Splits a form body at "&" and at the first "=" of each piece, decodes both halves and stores
 * them in order. Each check works on decoded text, because escapes can produce bytes or names that
 * the raw body doesn't show. The first failure discards the whole form. Lookup is a linear scan,
 * kept short by the field limit.
 */
#include "server/FormData.h"

namespace server {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" has size 2 and fails here, "%41" has size
            // 3 and goes on to give 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size())
                return std::nullopt;
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    // Runs on the finished string since a multi-byte character may arrive as several escapes, each
    // of them invalid UTF-8 alone.
    if (!IsValidUtf8(out) || out.find('\0') != std::string::npos)
        return std::nullopt;
    return out;
}
}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte's high bits give the sequence length, and its low bits begin the code
        // point; each following byte adds six more bits.
        std::size_t length = 0;
        char32_t code = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to
        // 0, below 0x80, and is refused as overlong.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<FormData> FormData::Parse(std::string_view body) {
    FormData form;
    if (body.empty())
        return form;
    std::size_t start = 0;
    // The <= lets a trailing "&" produce one last empty piece, which is rejected for lacking "=".
    // For "a=1", start becomes 4, past size 3, and the loop ends.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos)
            end = body.size();
        std::string_view piece = body.substr(start, end - start);
        // Only the first "=" separates, so "a=b=c" has the value "b=c".
        std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return std::nullopt;
        auto name = Decode(piece.substr(0, equals));
        auto value = Decode(piece.substr(equals + 1));
        if (!name || !value || name->empty())
            return std::nullopt;
        // Compares decoded names, so "a" and "%61" count as a repeat.
        if (form.Get(*name))
            return std::nullopt;
        if (form.fields_.size() == kMaxFields)
            return std::nullopt;
        form.fields_.emplace_back(std::move(*name), std::move(*value));
        start = end + 1;
    }
    return form;
}

std::optional<std::string> FormData::Get(std::string_view name) const {
    for (const auto& [key, value] : fields_) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

}  // namespace server
