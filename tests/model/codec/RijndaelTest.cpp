/*
 * Checks model::Rijndael, a block cipher with selectable key and block sizes, against fixed
 * ciphertexts and against itself. A test builds a cipher from a key and a block length in bytes,
 * asks Valid() first, then enciphers a buffer in place and deciphers that same buffer back to the
 * starting bytes. Expected values are kept as hex strings and turned into bytes for comparison.
 * The nine pairings of 16, 24 and 32 bytes are covered, and a few other sizes must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codec/Rijndael.h"

namespace {

// Takes two digits per byte, so "2b7e" gives 0x2b and 0x7e. The bound i + 1 drops a lone last
// digit, and an empty string gives an empty vector.
std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The block size under test is plain.size(), so plain and cipher must have the same length in
// every entry.
struct KnownAnswer {
    const char* name;
    std::vector<uint8_t> key;
    std::vector<uint8_t> plain;
    std::vector<uint8_t> cipher;
};

std::vector<KnownAnswer> Answers() {
    std::vector<uint8_t> evenKey, counting;
    for (int j = 0; j < 32; ++j) {
        // Runs 10, 12, 14 up to 72 at j = 31, so the cast loses nothing.
        evenKey.push_back(static_cast<uint8_t>(2 * j + 10));
        counting.push_back(static_cast<uint8_t>(j));
    }
    std::vector<uint8_t> aesKey;
    for (int j = 0; j < 32; ++j)
        aesKey.push_back(static_cast<uint8_t>(j));
    return {
        {"pi_digits_256_block", Hex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe"),
         Hex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8"),
         Hex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a")},
        {"even_key_256_block", evenKey, counting,
         Hex("45af6c269326fd935edd24733cff74fc1aa358841a6cd80b79f242d983f8ff2e")},
        {"aes256_128_block", aesKey, Hex("00112233445566778899aabbccddeeff"),
         Hex("8ea2b7ca516745bfeafc49904b496089")},
    };
}

TEST(Rijndael, KnownAnswersEncipherAndDecipher) {
    for (const KnownAnswer& a : Answers()) {
        SCOPED_TRACE(a.name);
        model::Rijndael cipher(a.key, a.plain.size());
        ASSERT_TRUE(cipher.Valid());
        std::vector<uint8_t> block = a.plain;
        cipher.EncryptBlock(block.data());
        EXPECT_EQ(block, a.cipher);
        // Deciphers what EncryptBlock left in the buffer, not a.cipher, so a wrong encryption can
        // still round-trip here while the check above fails.
        cipher.DecryptBlock(block.data());
        EXPECT_EQ(block, a.plain);
    }
}

TEST(Rijndael, EveryKeyAndBlockSizeRoundTrips) {
    for (size_t keyBytes : {16u, 24u, 32u}) {
        for (size_t blockBytes : {16u, 24u, 32u}) {
            std::vector<uint8_t> key(keyBytes), block(blockBytes);
            for (size_t i = 0; i < keyBytes; ++i)
                key[i] = static_cast<uint8_t>(i * 7 + 1);
            for (size_t i = 0; i < blockBytes; ++i)
                block[i] = static_cast<uint8_t>(255 - i);
            model::Rijndael cipher(key, blockBytes);
            ASSERT_TRUE(cipher.Valid());
            std::vector<uint8_t> work = block;
            cipher.EncryptBlock(work.data());
            // Without this check a cipher that left the block untouched would pass the round trip.
            EXPECT_NE(work, block);
            cipher.DecryptBlock(work.data());
            EXPECT_EQ(work, block) << keyBytes << "/" << blockBytes;
        }
    }
}

// Every key and block size on one key and block: the 128-bit blocks are AES's answers, the others were
// taken from the byte-wise cipher (SubBytes, ShiftRows, MixColumns as multiplications) that passes the
// known answers above, so the table rounds must give the same for every shift pattern.
TEST(Rijndael, EveryKeyAndBlockSizeGivesThePinnedAnswer) {
    // The hex string holds two digits per block byte, so a 24-byte block needs 48.
    struct Pinned {
        size_t keyBytes, blockBytes;
        const char* cipher;
    };
    const Pinned pinned[] = {
        {16, 16, "065e51c13184d4860c744ef6641cbfb1"},
        {16, 24, "d28ad829d2b51ae9e6cfb496f3be42e91a53caf1304fe659"},
        {16, 32, "1107a7f8c987438f5f37eda9be152db95e0472be239aea17053c459dc6f86aad"},
        {24, 16, "e7e1591d6f0ca15d7894767be77b1bb2"},
        {24, 24, "8e2e60f64a0f79c317bba6cba104fd438116d0dbbace2214"},
        {24, 32, "d64cb229cd2209ef4b9efea134ef182ca165145521b0a89979bf65943a51a905"},
        {32, 16, "7fdf3c1fc7e48447a63a6d224db3002b"},
        {32, 24, "dff30e586207153d6c5014017333e095ecd96c1fffc37867"},
        {32, 32, "76b2310442586ac8992ef7bb585e92a6d4ae719f043bd8ce33dc23397b6d7a3b"},
    };
    for (const Pinned& p : pinned) {
        // The pinned answers belong to exactly these key and block bytes; changing either formula
        // invalidates the whole table.
        std::vector<uint8_t> key(p.keyBytes), block(p.blockBytes);
        for (size_t i = 0; i < p.keyBytes; ++i)
            key[i] = static_cast<uint8_t>(i * 7 + 1);
        for (size_t i = 0; i < p.blockBytes; ++i)
            block[i] = static_cast<uint8_t>(255 - i);
        model::Rijndael cipher(key, p.blockBytes);
        ASSERT_TRUE(cipher.Valid());
        std::vector<uint8_t> work = block;
        cipher.EncryptBlock(work.data());
        EXPECT_EQ(work, Hex(p.cipher)) << p.keyBytes << "/" << p.blockBytes;
        cipher.DecryptBlock(work.data());
        EXPECT_EQ(work, block) << p.keyBytes << "/" << p.blockBytes;
    }
}

TEST(Rijndael, OtherSizesAreInvalid) {
    // 20 is a multiple of four between two accepted sizes, so a check for whole words alone would
    // let it through. Each case here has one bad size, which ties the refusal to that argument.
    std::vector<uint8_t> key(20);
    EXPECT_FALSE(model::Rijndael(key, 32).Valid());
    std::vector<uint8_t> good(32);
    EXPECT_FALSE(model::Rijndael(good, 20).Valid());
    EXPECT_FALSE(model::Rijndael(std::vector<uint8_t>{}, 32).Valid());
}

}  // namespace
