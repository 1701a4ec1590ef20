#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codec/Rijndael.h"

namespace {

std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

struct KnownAnswer {
    const char* name;
    std::vector<uint8_t> key;
    std::vector<uint8_t> plain;
    std::vector<uint8_t> cipher;
};

std::vector<KnownAnswer> Answers() {
    std::vector<uint8_t> evenKey, counting;
    for (int j = 0; j < 32; ++j) {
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
            EXPECT_NE(work, block);
            cipher.DecryptBlock(work.data());
            EXPECT_EQ(work, block) << keyBytes << "/" << blockBytes;
        }
    }
}

TEST(Rijndael, OtherSizesAreInvalid) {
    std::vector<uint8_t> key(20);
    EXPECT_FALSE(model::Rijndael(key, 32).Valid());
    std::vector<uint8_t> good(32);
    EXPECT_FALSE(model::Rijndael(good, 20).Valid());
    EXPECT_FALSE(model::Rijndael(std::vector<uint8_t>{}, 32).Valid());
}

}  // namespace
