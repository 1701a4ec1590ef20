/*
 * Defines the named colours and turns hexadecimal text into a Color, checking the digits before
 * converting them.
 */
#include "engine/core/Math.h"

namespace engine {

const Color Color::white{1, 1, 1, 1};
const Color Color::black{0, 0, 0, 1};
const Color Color::clear{0, 0, 0, 0};
const Color Color::yellow{1, 0.922f, 0.016f, 1};
const Color Color::red{1, 0, 0, 1};
const Color Color::green{0, 1, 0, 1};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1};

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}
}  // namespace

// Leaves `out` untouched on failure. Digits are checked first, so the conversions below never see
// the -1 of HexDigit; empty text passes that check but fails on its length.
bool Color::Parse(const std::string& text, Color& out) {
    std::string s = (!text.empty() && text[0] == '#') ? text.substr(1) : text;
    for (char ch : s) {
        if (HexDigit(ch) < 0)
            return false;
    }
    auto byteAt = [&](size_t i) { return (HexDigit(s[i]) * 16 + HexDigit(s[i + 1])) / 255.f; };
    if (s.size() == 3) {
        // Multiplying by 17 doubles a digit: "F80" gives 255, 136 and 0, the same as "FF8800".
        out = {HexDigit(s[0]) * 17 / 255.f, HexDigit(s[1]) * 17 / 255.f, HexDigit(s[2]) * 17 / 255.f, 1};
        return true;
    }
    if (s.size() == 6 || s.size() == 8) {
        out = {byteAt(0), byteAt(2), byteAt(4), s.size() == 8 ? byteAt(6) : 1.f};
        return true;
    }
    return false;
}

}  // namespace engine
