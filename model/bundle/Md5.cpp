/*
 * Computes an MD5 digest in one OpenSSL call and spells digests out as hex text.
 */
#include "model/bundle/Md5.h"

#include <openssl/evp.h>

namespace model {

Md5::Digest Md5::Of(const void* data, std::size_t size) {
    Digest digest{};
    unsigned int length = 0;
    EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

std::string Md5::Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (std::uint8_t b : digest) {
        // High half first, so each byte gives exactly two characters: 0x0a becomes "0a".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

}  // namespace model
