#pragma once
// Texts as gzip data in Base64.

#include <cstddef>
#include <optional>
#include <string>

namespace model {

class StringZipExtensions {
  public:
    // The only text encoding the game uses.
    enum class Encoding { Utf8 };

    // Inflated data larger than this is refused.
    static constexpr size_t kMaxInflatedBytes = 64u << 20;

    // The text's bytes compressed as one gzip member, in Base64. Never fails.
    static std::string Compress(const std::string& text, Encoding encoding = Encoding::Utf8);
    // The inverse: nothing for a text that is not Base64 of gzip data, or that inflates past the cap.
    // Concatenated gzip members are read as one text; invalid UTF-8 becomes U+FFFD.
    static std::optional<std::string> DecompressToString(const std::string& text,
                                                         Encoding encoding = Encoding::Utf8);
};

// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(const std::string& text);
std::string SanitizeUtf8(std::string&& text);

}  // namespace model
