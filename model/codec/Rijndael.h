#pragma once
// The Rijndael block cipher with a 128-, 192- or 256-bit block and key (AES is the 128-bit block).
// Rounds go through 32-bit lookup tables (SubBytes and MixColumns of one byte per entry).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace model {

class Rijndael {
  public:
    // A cipher for the key (16, 24 or 32 bytes) and block size in bytes (16, 24 or 32).
    // Valid() is false for any other size.
    Rijndael(std::span<const uint8_t> key, size_t blockBytes);

    bool Valid() const { return valid; }
    size_t BlockBytes() const { return nb * 4; }

    // Enciphers / deciphers one block in place (BlockBytes() bytes).
    void EncryptBlock(uint8_t* block) const;
    void DecryptBlock(uint8_t* block) const;

  private:
    size_t nb = 0;      // columns of the block
    size_t rounds = 0;  // cipher rounds
    bool valid = false;
    std::vector<uint32_t> schedule;  // expanded key, nb * (rounds + 1) words, big-endian columns
    // The decryption schedule: round keys in reverse order, the inner ones through InvMixColumns.
    std::vector<uint32_t> inverseSchedule;
};

}  // namespace model
