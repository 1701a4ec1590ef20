#pragma once
// MD5 digests through OpenSSL, for the bundle's content check and the build caches.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// MD5 helpers.
class Md5 {
  public:
    using Digest = std::array<std::uint8_t, 16>;

    // Digest of a byte range.
    static Digest Of(const void* data, std::size_t size);

    // Digest of a text.
    static Digest Of(std::string_view text) { return Of(text.data(), text.size()); }

    // Lower-case hex form of a digest.
    static std::string Hex(const Digest& digest);
};

}  // namespace model
