/*
 * Converts bytes to padded Base64 text and back. Encode and Decode share one alphabet, with the
 * reverse table built from it at compile time. Decode is strict and refuses text that Encode could
 * not have produced.
 */
#include "model/codec/Base64.h"

#include <array>

namespace model::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> r{};
    // -1 marks bytes outside the alphabet, including "=".
    for (auto& v : r)
        v = -1;
    for (int i = 0; i < 64; ++i)
        r[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return r;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = kAlphabet[(v >> 6) & 63];
        *o++ = kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    // One leftover byte fills two characters, so "A" becomes "QQ==".
    if (rest == 1) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
    } else if (rest == 2) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8);
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = kAlphabet[(v >> 6) & 63];
    }
    return out;  // the padding "=" stands where the pre-filled text has it
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    // Empty text passes and gives no bytes.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    uint8_t* o = out.data();
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // Padding counts only in the last group; elsewhere "=" fails the table lookup.
        if (last) {
            if (text[i + 3] == '=')
                pad = text[i + 2] == '=' ? 2 : 1;
        }
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            int8_t d;
            if (k >= 4 - static_cast<size_t>(pad)) {
                d = 0;
            } else {
                // The unsigned cast keeps bytes above 127 from giving a negative index.
                d = kReverse[static_cast<uint8_t>(text[i + k])];
                if (d < 0)
                    return std::nullopt;
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // Bits below the last byte must be zero, as every encoder writes them.
        if (pad == 1 && (v & 0xff) != 0)
            return std::nullopt;
        // Refuses "QR==", which would otherwise decode to the same byte as "QQ==".
        if (pad == 2 && (v & 0xffff) != 0)
            return std::nullopt;
        *o++ = uint8_t(v >> 16);
        if (pad < 2)
            *o++ = uint8_t(v >> 8);
        if (pad < 1)
            *o++ = uint8_t(v);
    }
    // Drops the one or two bytes that padding left unused.
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

}  // namespace model::base64
