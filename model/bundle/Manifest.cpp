/*
 * Turns a version into manifest text and back, and derives a version from a digest's hex form. The
 * functions keep no state, and text made by Format parses back to the same number.
 */
#include "model/bundle/Manifest.h"

namespace model {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::optional<std::uint32_t> Manifest::ParseVersion(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit, so value never exceeds 42949672959 here and 64 bits cannot
        // wrap, however long the text is.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::string Manifest::Format(std::uint32_t version) {
    return std::to_string(version);
}

std::uint32_t Manifest::VersionFromDigest(const std::string& digestHex) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < digestHex.size() && i < 8; ++i) {
        char c = digestHex[i];
        std::uint32_t nibble = 0;
        if (c >= '0' && c <= '9')
            nibble = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            nibble = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            nibble = static_cast<std::uint32_t>(c - 'A' + 10);
        // Eight digits fill the 32 bits, the first ending up highest: "0000010f" gives 271, and a
        // shorter "1f" gives 31.
        value = (value << 4) | nibble;
    }
    return value;
}

}  // namespace model
