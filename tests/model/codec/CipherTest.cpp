/*
 * Checks the text encryption in Helper, the base64 code it relies on, and how the key and IV are
 * set. Encrypt pads the text to whole 32-byte blocks, chains them in CBC mode and answers base64;
 * Decrypt undoes this and answers no value when the length, the encoding or the padding is wrong.
 * The key and IV are state shared by all Helper calls, so tests that change them depend on the
 * fixture to put the defaults back.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/codec/Base64.h"
#include "model/codec/Helper.h"
#include "model/codec/Rijndael.h"
#include "model/core/Settings.h"

namespace {

using model::Helper;

// Resets the shared key and IV on both sides of each test, so a test neither inherits a pair set
// elsewhere nor leaves its own behind.
class Cipher : public ::testing::Test {
  protected:
    void SetUp() override { Helper::ResetKeyIV(); }
    void TearDown() override { Helper::ResetKeyIV(); }
};

// Expects text made by Encrypt, because the decoded value is used without asking whether decoding
// succeeded.
size_t CipherBytes(const std::string& encrypted) {
    return model::base64::Decode(encrypted)->size();
}

TEST_F(Cipher, PaddingAlwaysAddsAtLeastOneByte) {
    struct Case {
        size_t chars;
        size_t bytes;
        size_t base64;
    };
    // The padding fills up the last block, and text that already ends on a block boundary gets a
    // whole extra one: 31 characters fit in 32 bytes, but 32 characters need 64. In base64, 32
    // bytes become 11 groups of four, or 44 characters.
    for (Case c : {Case{0, 32, 44}, Case{1, 32, 44}, Case{31, 32, 44}, Case{32, 64, 88}, Case{33, 64, 88},
                   Case{64, 96, 128}}) {
        std::string text(c.chars, 'x');
        std::string enc = Helper::Encrypt(text);
        EXPECT_EQ(enc.size(), c.base64) << c.chars;
        EXPECT_EQ(CipherBytes(enc), c.bytes) << c.chars;
        EXPECT_EQ(Helper::Decrypt(enc), text) << c.chars;
    }
}

TEST_F(Cipher, NumbersAreTheirDecimalText) {
    EXPECT_EQ(Helper::Encrypt(0), Helper::Encrypt("0"));
    EXPECT_EQ(Helper::Encrypt(-42), Helper::Encrypt("-42"));
    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(INT32_MIN)), "-2147483648");
}

// Replacement counts UTF-16 units and not UTF-8 bytes, so the three bytes of the euro sign give a
// single question mark.
TEST_F(Cipher, NonAsciiBecomesQuestionMarksAndTrailingNulsGo) {
    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt("caf\xc3\xa9!")), "caf?!");
    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt("\xe2\x82\xac")), "?");
    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt("\xf0\x9f\x98\x80")), "??");  // two UTF-16 units
    // The length is passed explicitly because a string built from the bare literal would stop at
    // the first zero byte.
    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(std::string("ab\0\0", 4))), "ab");
    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST_F(Cipher, SameKeyAndIvGiveTheSameText) {
    std::string a = Helper::Encrypt("support-1234");
    EXPECT_EQ(a, Helper::Encrypt("support-1234"));
    EXPECT_NE(a, Helper::Encrypt("support-1235"));
}

TEST_F(Cipher, DamagedOrForeignTextAnswersNothing) {
    std::string good = Helper::Encrypt("a reasonably long text to span blocks, forty-odd chars");
    EXPECT_FALSE(Helper::Decrypt("").has_value());
    EXPECT_FALSE(Helper::Decrypt("not base64!").has_value());
    // Only the first block of a longer text: its last byte is no padding of the original.
    auto whole = *model::base64::Decode(good);
    // The first block decrypts correctly on its own and ends in the b of "blocks", which is 98 and
    // too large to be a padding length for a 32-byte block.
    auto cut =
        Helper::Decrypt(model::base64::Encode(std::vector<uint8_t>(whole.begin(), whole.begin() + 32)));
    EXPECT_TRUE(!cut || cut->size() < 32);
    // Neither 31 nor 40 is a multiple of the 32-byte block, so both are refused whatever the bytes
    // are.
    EXPECT_FALSE(Helper::Decrypt(model::base64::Encode(std::vector<uint8_t>(31, 7))).has_value());
    EXPECT_FALSE(Helper::Decrypt(model::base64::Encode(std::vector<uint8_t>(40, 7))).has_value());
    // Flipping a bit of the last block breaks its padding.
    auto bytes = *model::base64::Decode(good);
    bytes.back() ^= 0x55;
    auto flipped = Helper::Decrypt(model::base64::Encode(bytes));
    // The change garbles the whole last block, which might still end in valid padding by chance.
    // The test therefore accepts a different text as well as no answer.
    EXPECT_TRUE(!flipped || *flipped != "a reasonably long text to span blocks, forty-odd chars");
}

TEST_F(Cipher, WrongKeyAlmostNeverReadsBack) {
    std::string enc = Helper::Encrypt("cash=10000");
    auto other = Helper::GenerateKeyIV();
    ASSERT_TRUE(Helper::SetKeyIV(other.key, other.iv));
    auto read = Helper::Decrypt(enc);
    // A random key yields a last byte of 1, which is valid padding, about once in 256 tries, so
    // demanding no answer here would make the test fail now and then.
    EXPECT_TRUE(!read || *read != "cash=10000");
}

TEST_F(Cipher, KeyAndIvComeFromSettingsWithValidation) {
    auto pair = Helper::GenerateKeyIV();
    // Both parts are 32 bytes, which base64 writes as 44 characters. The IV has to match the
    // 32-byte block, which is why the 16-byte one below is refused.
    EXPECT_EQ(pair.key.size(), 44u);
    EXPECT_EQ(pair.iv.size(), 44u);
    EXPECT_NE(pair.key, pair.iv);
    EXPECT_FALSE(Helper::SetKeyIV("short", pair.iv));
    EXPECT_FALSE(Helper::SetKeyIV(pair.key, model::base64::Encode(std::vector<uint8_t>(16, 1))));

    // Taken after two refused calls to SetKeyIV. It equals the text made after ResetKeyIV at the
    // end, so a refused pair leaves the current one in force.
    std::string withDefaults = Helper::Encrypt("x");
    model::Settings settings;
    settings.Set(model::Settings::kCipherKey, pair.key);
    settings.Set(model::Settings::kCipherIV, pair.iv);
    ASSERT_TRUE(Helper::SetKeyIV(settings.CipherKey(), settings.CipherIV()));
    std::string withSettings = Helper::Encrypt("x");
    EXPECT_NE(withSettings, withDefaults);
    EXPECT_EQ(Helper::Decrypt(withSettings), "x");
    Helper::ResetKeyIV();
    EXPECT_EQ(Helper::Encrypt("x"), withDefaults);
}

TEST_F(Cipher, CbcChainsBlocksWithTheIv) {
    // Two equal plaintext blocks give different cipher blocks.
    auto bytes = *model::base64::Decode(Helper::Encrypt(std::string(64, 'A')));
    ASSERT_EQ(bytes.size(), 96u);
    // Without chaining, equal plaintext blocks would give equal cipher blocks under one key.
    EXPECT_FALSE(std::equal(bytes.begin(), bytes.begin() + 32, bytes.begin() + 32));
}

TEST(Base64, RoundTripsAndRejectsNonCanonical) {
    // Lengths 0 to 9 cover all three remainders of a division by three, and so each amount of =
    // padding. The values wrap past 255, for example 250 and then 31.
    for (size_t n = 0; n < 10; ++n) {
        std::vector<uint8_t> data(n);
        for (size_t i = 0; i < n; ++i)
            data[i] = static_cast<uint8_t>(i * 37 + 250);
        EXPECT_EQ(model::base64::Decode(model::base64::Encode(data)), data);
    }
    EXPECT_EQ(model::base64::Encode(std::vector<uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
    // In "Zm9vYh==" only the top two bits of the h are data. Its lowest bit is set where canonical
    // text has zeros, so the reader refuses it rather than accept two spellings of the same bytes.
    for (const char* bad : {"Zm9vYg=", "Zm9v Yg==", "Zm=vYg==", "Zm9vYh==", "====", "Zg=A"})
        EXPECT_FALSE(model::base64::Decode(bad).has_value()) << bad;
}

}  // namespace

namespace {

// One CBC block made by hand under a known key and IV, to put any bytes where the padding goes.
std::string OneBlock(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& key,
                     const std::vector<uint8_t>& iv) {
    // For the first CBC block the plaintext is combined with the IV by XOR and then encrypted in
    // place. Both inputs must hold 32 bytes, and no padding is added, so the caller decides every
    // byte.
    std::vector<uint8_t> block = plain;
    for (size_t i = 0; i < 32; ++i)
        block[i] ^= iv[i];
    model::Rijndael(key, 32).EncryptBlock(block.data());
    return model::base64::Encode(block);
}

TEST_F(Cipher, BadPaddingAnswersNothingAndGoodPaddingIsStripped) {
    std::vector<uint8_t> key(32), iv(32);
    for (size_t i = 0; i < 32; ++i) {
        key[i] = static_cast<uint8_t>(i + 1);
        iv[i] = static_cast<uint8_t>(200 - i);
    }
    ASSERT_TRUE(Helper::SetKeyIV(model::base64::Encode(key), model::base64::Encode(iv)));
    std::vector<uint8_t> plain(32, 'a');
    struct Case {
        std::vector<uint8_t> tail;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {{0x00}, std::nullopt},          // a pad of zero
        {{33}, std::nullopt},            // longer than the block
        {{0x03, 0x02}, std::nullopt},    // pad bytes that disagree
        {{0x01}, std::string(31, 'a')},  // one byte of padding
        {{0x02, 0x02}, std::string(30, 'a')},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> p = plain;
        // Overwrites the end of the block with the tail. The last byte gives the padding length
        // and all the padding bytes must repeat it: 3, 2 claims two bytes but the first of them
        // isn't 2.
        std::copy(c.tail.begin(), c.tail.end(), p.end() - static_cast<long>(c.tail.size()));
        EXPECT_EQ(Helper::Decrypt(OneBlock(p, key, iv)), c.expected) << int(c.tail.back());
    }
    // A whole block of padding is the empty text, and is what Encrypt("") makes.
    std::string empty = OneBlock(std::vector<uint8_t>(32, 32), key, iv);
    EXPECT_EQ(Helper::Decrypt(empty), "");
    EXPECT_EQ(Helper::Encrypt(""), empty);
    // Bytes above 127 read as "?".
    std::vector<uint8_t> high(32, 0x01);
    high[0] = 0xe9;
    high[1] = 'z';
    // The last 0x01 is padding and is removed. Of the 31 bytes left, two are the question mark and
    // the z, which leaves 29.
    EXPECT_EQ(Helper::Decrypt(OneBlock(high, key, iv)), "?z" + std::string(29, '\x01'));
}

}  // namespace
