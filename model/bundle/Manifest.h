#pragma once
// The bundle manifest: a plain text file beside the bundle holding its version, a decimal
// integer that fits 32 bits unsigned.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// Reading and writing the manifest text.
class Manifest {
  public:
    // The version in a manifest text: decimal digits only (surrounding blanks and line ends are
    // ignored), at most 4294967295; none for anything else (a sign, a letter, empty, too large).
    static std::optional<std::uint32_t> ParseVersion(std::string_view text);

    // The manifest text for a version.
    static std::string Format(std::uint32_t version);

    // A version derived from a bundle's digest: its first eight hex digits read as a number.
    static std::uint32_t VersionFromDigest(const std::string& digestHex);
};

}  // namespace model
