/*
 * Encrypts text to Base64 and back with Rijndael in CBC mode, over 32-byte blocks with a padding
 * that records its own length. Text is first reduced to one ASCII byte per character, so other
 * characters do not survive a round trip. Encrypt and Decrypt take key and IV from one
 * process-wide state, which loads the default pair on first use unless SetKeyIV has filled it;
 * text can be decrypted only under the pair that encrypted it.
 */
#include "model/codec/Helper.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

#include "model/codec/Rijndael.h"
#include "model/core/Settings.h"

namespace model {

namespace {

// Blocks are 256 bits, twice the AES block, so a standard AES routine cannot replace this cipher.
constexpr size_t kBlock = 32;

struct CipherState {
    bool loaded = false;
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 32> iv{};
};

CipherState& State() {
    static CipherState state;
    return state;
}

bool Decode32(const std::string& text, std::array<uint8_t, 32>& out) {
    auto bytes = base64::Decode(text);
    // The length must be exactly 32 bytes; on failure out is left unchanged.
    if (!bytes || bytes->size() != 32)
        return false;
    std::copy(bytes->begin(), bytes->end(), out.begin());
    return true;
}

const CipherState& Cipher() {
    CipherState& s = State();
    if (!s.loaded) {
        // No pair set from the settings: the default one.
        Decode32(Settings::kDefaultCipherKey, s.key);
        Decode32(Settings::kDefaultCipherIV, s.iv);
        s.loaded = true;
    }
    return s;
}

// One byte per character: 7-bit ASCII as is, every other character (a UTF-8 sequence, counted as
// one character per UTF-16 unit) as "?"; a stray byte is one "?".
std::vector<uint8_t> AsciiBytes(const std::string& text) {
    std::vector<uint8_t> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte gives the sequence length: 0xC3 gives 2, so C3 A9 becomes one "?". A
        // sequence cut short or with a wrong continuation byte falls back to length 1.
        size_t len = (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 1;
        bool whole = i + len <= n;
        for (size_t k = 1; whole && k < len; ++k)
            if ((s[i + k] & 0xc0) != 0x80)
                whole = false;
        if (!whole)
            len = 1;
        out.push_back('?');
        if (len == 4)
            out.push_back('?');  // outside the basic plane: two UTF-16 units
        i += len;
    }
    return out;
}

}  // namespace

std::string Helper::Encrypt(const std::string& text) {
    const CipherState& c = Cipher();
    Rijndael cipher(c.key, kBlock);
    std::vector<uint8_t> data = AsciiBytes(text);
    // Between 1 and 32 bytes are added, each holding that number: 10 bytes of text get 22 bytes of
    // value 22, and 32 bytes get a whole extra block. Decrypt can thus rely on the last byte.
    size_t pad = kBlock - data.size() % kBlock;
    data.insert(data.end(), pad, static_cast<uint8_t>(pad));
    std::array<uint8_t, kBlock> chain = c.iv;
    for (size_t at = 0; at < data.size(); at += kBlock) {
        // Each block is mixed with the encrypted block before it, the first with the IV.
        for (size_t i = 0; i < kBlock; ++i)
            data[at + i] ^= chain[i];
        cipher.EncryptBlock(&data[at]);
        std::copy(&data[at], &data[at] + kBlock, chain.begin());
    }
    return base64::Encode(data);
}

std::string Helper::Encrypt(int32_t number) {
    return Encrypt(std::to_string(number));
}

std::optional<std::string> Helper::Decrypt(const std::string& text) {
    auto data = base64::Decode(text);
    // An empty result is refused here because the padding check below reads the last byte.
    if (!data || data->empty() || data->size() % kBlock != 0)
        return std::nullopt;
    const CipherState& c = Cipher();
    Rijndael cipher(c.key, kBlock);
    std::array<uint8_t, kBlock> chain = c.iv;
    for (size_t at = 0; at < data->size(); at += kBlock) {
        std::array<uint8_t, kBlock> saved;
        // Decryption overwrites the block in place, but the next block needs its encrypted form.
        std::copy(&(*data)[at], &(*data)[at] + kBlock, saved.begin());
        cipher.DecryptBlock(&(*data)[at]);
        for (size_t i = 0; i < kBlock; ++i)
            (*data)[at + i] ^= chain[i];
        chain = saved;
    }
    uint8_t pad = data->back();
    if (pad == 0 || pad > kBlock)
        return std::nullopt;
    for (size_t i = data->size() - pad; i < data->size(); ++i)
        if ((*data)[i] != pad)
            return std::nullopt;
    const size_t plainSize = data->size() - pad;
    std::string out;
    out.reserve(plainSize);
    for (size_t i = 0; i < plainSize; ++i)
        out += (*data)[i] > 127 ? '?' : static_cast<char>((*data)[i]);
    // Trailing NUL characters are dropped, so text that ended in them comes back shorter.
    while (!out.empty() && out.back() == '\0')
        out.pop_back();
    return out;
}

// Answers a new random pair as Base64 without installing it, or two empty strings when the random
// source fails.
Helper::KeyIV Helper::GenerateKeyIV() {
    std::array<uint8_t, 32> key{}, iv{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1 ||
        RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
        return {};
    return {base64::Encode(key), base64::Encode(iv)};
}

bool Helper::SetKeyIV(const std::string& key, const std::string& iv) {
    std::array<uint8_t, 32> k{}, v{};
    // Both values are decoded before the state is touched, so a bad IV cannot leave a new key
    // beside the old IV.
    if (!Decode32(key, k) || !Decode32(iv, v))
        return false;
    CipherState& s = State();
    s.key = k;
    s.iv = v;
    s.loaded = true;
    return true;
}

void Helper::ResetKeyIV() {
    // Only the flag is cleared; the next Encrypt or Decrypt loads the default pair over the old
    // one.
    State().loaded = false;
}

}  // namespace model
