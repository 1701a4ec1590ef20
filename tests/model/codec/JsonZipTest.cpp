/*
 * Checks that lists written by Helper::ToJson come back through Helper::FromJson, and that the
 * text survives the gzip and Base64 layer around it. The full path is ToJson, Compress,
 * DecompressToString, FromJson; the two reading steps return an optional that is empty when the
 * input cannot be read. ForeignGzip and B64 build compressed input without going through Compress,
 * which makes other compression levels, joined members and damaged data testable. Each test builds
 * its own objects, so the tests can run in any order.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/codec/Base64.h"
#include "model/codec/Helper.h"
#include "model/codec/StringZipExtensions.h"
#include "model/show/Show.h"

namespace {

using model::Helper;
using model::StringZipExtensions;

std::shared_ptr<model::Show> SampleShow() {
    auto show = std::make_shared<model::Show>();
    show->id = 12;
    show->displayTitle = "Saturday \"Night\"";
    show->isP4V = true;
    show->showRating = 2.5f;
    show->showEarnings = -300;
    auto seg = std::make_shared<model::Segment>();
    seg->segmentType = model::Segment::SegmentType::MIC_SPOT;
    seg->cardIDs = {34, 0, 226};
    // 0.1f widened to double is about 0.10000000149, so the text shows whether the writer prints
    // the short float form. 2.5f above is exact.
    seg->segmentRating = 0.1f;
    seg->team2Injured = {false, true};
    seg->matchTarget = 5;  // not saved
    show->segments.push_back(seg);
    return show;
}

TEST(JsonWrapper, WritesSavedFieldsInOrderCompactly) {
    std::string json = Helper::ToJson(std::vector<std::shared_ptr<model::Show>>{SampleShow()});
    // rfind with position 0 can match only at the start, so this is a prefix test; it pins the
    // order of the first members.
    EXPECT_EQ(
        json.rfind("{\"Items\":[{\"displayTitle\":\"Saturday \\\"Night\\\"\",\"isP4V\":true,\"segments\":[{",
                   0),
        0u)
        << json;
    // The search starts at "segments" because the title before it contains a space of its own.
    EXPECT_EQ(json.find(' ', json.find("\"segments\"")), std::string::npos);
    EXPECT_NE(json.find("\"segmentType\":2"), std::string::npos);
    // The comma matters: without it a longer number such as 0.10000000149 would match too.
    EXPECT_NE(json.find("\"segmentRating\":0.1,"), std::string::npos);
    EXPECT_NE(json.find("\"showRating\":2.5"), std::string::npos);
    EXPECT_EQ(json.find("matchTarget"), std::string::npos);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_NE(Helper::ToJson(std::vector<int32_t>{1}, true).find('\n'), std::string::npos);
}

TEST(JsonWrapper, RoundTripsShowsThroughGzip) {
    // The null in the middle has to keep its place, so the show after it is the one examined.
    std::vector<std::shared_ptr<model::Show>> shows{SampleShow(), nullptr, SampleShow()};
    std::string stored = StringZipExtensions::Compress(Helper::ToJson(shows));
    auto text = StringZipExtensions::DecompressToString(stored);
    ASSERT_TRUE(text.has_value());
    auto back = Helper::FromJson<std::shared_ptr<model::Show>>(*text);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ((*back)[1], nullptr);
    const model::Show& s = *(*back)[2];
    EXPECT_EQ(s.displayTitle, "Saturday \"Night\"");
    EXPECT_TRUE(s.isP4V);
    EXPECT_EQ(s.showEarnings, -300);
    // Exact comparison is intended: the short decimal text must read back as the very same float.
    EXPECT_EQ(s.showRating, 2.5f);
    ASSERT_EQ(s.segments.size(), 1u);
    EXPECT_EQ(s.segments[0]->cardIDs, (std::vector<int32_t>{34, 0, 226}));
    EXPECT_EQ(s.segments[0]->segmentRating, 0.1f);
    EXPECT_EQ(s.segments[0]->team2Injured, (std::vector<bool>{false, true}));
    EXPECT_EQ(s.segments[0]->matchTarget, 0);
    // Writing the result again covers the saved fields that are not checked one by one above.
    EXPECT_EQ(Helper::ToJson(*back), Helper::ToJson(shows));
}

TEST(JsonWrapper, CardsAreReadBackByTheirKind) {
    auto w = std::make_shared<model::WrestlerBaseCard>();
    w->id = 34;
    w->cardType = model::CardType::WRESTLER;
    w->injured = true;
    auto f = std::make_shared<model::FlavorBaseCard>();
    f->id = 500;
    f->cardType = model::CardType::MERCH;
    std::vector<std::shared_ptr<model::BaseCard>> cards{w, f};
    auto back = Helper::FromJson<std::shared_ptr<model::BaseCard>>(Helper::ToJson(cards));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    // The cast yields null unless the reader built a wrestler. The pointer is borrowed from back
    // and is valid while that list lives.
    auto* wb = dynamic_cast<model::WrestlerBaseCard*>((*back)[0].get());
    ASSERT_NE(wb, nullptr);
    EXPECT_TRUE(wb->injured);
    ASSERT_NE(dynamic_cast<model::FlavorBaseCard*>((*back)[1].get()), nullptr);
    EXPECT_EQ((*back)[1]->cardType, model::CardType::MERCH);
}

TEST(JsonWrapper, GeneratedNoNameWrestlerComesBackAsAWrestler) {
    // The rivals' no-name wrestlers are the only cards of kind ALL.
    auto w = std::make_shared<model::WrestlerBaseCard>();
    w->id = 1000016;
    // The reader picks the class by kind, so ALL has to lead to a wrestler as well; as a plain
    // base card it would lose gender and currentStats.
    w->cardType = model::CardType::ALL;
    w->gender = true;
    w->currentStats.SkillBase = 41;
    std::vector<std::shared_ptr<model::BaseCard>> cards{w};
    const std::string once = Helper::ToJson(cards);
    auto back = Helper::FromJson<std::shared_ptr<model::BaseCard>>(once);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 1u);
    auto* wb = dynamic_cast<model::WrestlerBaseCard*>((*back)[0].get());
    ASSERT_NE(wb, nullptr);
    EXPECT_EQ(wb->cardType, model::CardType::ALL);
    EXPECT_TRUE(wb->gender);
    EXPECT_EQ(wb->currentStats.SkillBase, 41);
    EXPECT_EQ(Helper::ToJson(*back), once);
}

TEST(JsonWrapper, LenientReadingAndItsLimits) {
    // Missing members stay at zero; unknown members and wrong JSON types are ignored.
    auto back = Helper::FromJson<std::shared_ptr<model::Show>>(
        R"({"Items":[{"id":7,"unknown":[1,2],"venueCard":"271","showRating":1e300,"isP4V":1}]})");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ((*back)[0]->id, 7);
    // A number inside a string is not converted.
    EXPECT_EQ((*back)[0]->venueCard, 0);
    // 1e300 is far above the float limit of about 3.4e38 and must give 0, not infinity.
    EXPECT_EQ((*back)[0]->showRating, 0.0f);
    EXPECT_FALSE((*back)[0]->isP4V);
    // An int field given a number out of its range keeps zero.
    auto big = Helper::FromJson<int32_t>(R"({"Items":[1, 4294967296, -2147483648, 2.5]})");
    ASSERT_TRUE(big.has_value());
    // Refused elements keep their place, so four go in and four come out. 2.5 becomes 0 rather
    // than being cut to 2, and -2147483648 just fits.
    EXPECT_EQ(*big, (std::vector<int32_t>{1, 0, INT32_MIN, 0}));

    // A missing list reads as an empty one, while an Items of the wrong type, as in the loop
    // below, makes the whole read fail.
    auto empty = Helper::FromJson<int32_t>("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    for (const char* bad : {"", "[1,2]", "{\"Items\":5}", "{\"Items\":[", "nonsense", "\"Items\""})
        EXPECT_FALSE(Helper::FromJson<int32_t>(bad).has_value()) << bad;
    // A reader recursing once per level with no limit could exhaust the stack on this, so it must
    // stop at its depth limit.
    std::string deep = "{\"Items\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(Helper::FromJson<int32_t>(deep).has_value());
}

TEST(JsonWrapper, InvalidUtf8IsReplacedNotThrown) {
    std::vector<std::string> texts{"ok", std::string("bad \xff\xfe end")};
    std::string json = Helper::ToJson(texts);
    auto back = Helper::FromJson<std::string>(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)[0], "ok");
    // Each invalid byte becomes its own U+FFFD, three bytes long, so ff fe gives two of them.
    EXPECT_EQ((*back)[1], "bad \xef\xbf\xbd\xef\xbf\xbd end");
}

// gzip with zlib directly, as any other writer would.
std::string ForeignGzip(const std::string& text, int level) {
    // zlib requires the allocator fields to be set before deflateInit2; zeroed, they select its
    // default allocator.
    z_stream z{};
    // 15 is the largest window, and adding 16 asks for a gzip header and trailer instead of the
    // zlib ones.
    deflateInit2(&z, level, Z_DEFLATED, 15 + 16, 9, Z_FILTERED);
    // deflateBound must follow the initialisation, as it depends on the settings. With this much
    // room, one deflate call with Z_FINISH completes the member.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(text.size())) + 64);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // avail_out is the part left unused, so this trims the buffer to the bytes written.
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return std::string(out.begin(), out.end());
}

std::string B64(const std::string& bytes) {
    return model::base64::Encode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST(GzipText, RoundTripsAndReadsOtherWriters) {
    for (const std::string& text : {std::string(), std::string("h\xc3\xa9llo"), std::string(100000, 'z')}) {
        EXPECT_EQ(StringZipExtensions::DecompressToString(StringZipExtensions::Compress(text)), text);
        EXPECT_EQ(StringZipExtensions::DecompressToString(B64(ForeignGzip(text, 9))), text);
        // Level 0 stores without compressing. A stored block holds at most 65535 bytes, so the
        // text of 100000 needs more than one.
        EXPECT_EQ(StringZipExtensions::DecompressToString(B64(ForeignGzip(text, 0))), text);
    }
    // Two members read as one text.
    EXPECT_EQ(StringZipExtensions::DecompressToString(B64(ForeignGzip("ab", 6) + ForeignGzip("cd", 6))),
              "abcd");
    // The compressed text is exactly the gzip bytes: it starts with the gzip magic.
    auto raw = *model::base64::Decode(StringZipExtensions::Compress("x"));
    EXPECT_EQ(raw[0], 0x1f);
    EXPECT_EQ(raw[1], 0x8b);
}

TEST(GzipText, DamagedTruncatedOrOversizedAnswersNothing) {
    std::string gz = ForeignGzip(std::string(5000, 'q') + "tail", 6);
    // The cuts leave nothing, part of the magic, just the 10-byte header, half the data, and all
    // but the last byte of the trailer.
    for (size_t n : {size_t{0}, size_t{1}, size_t{10}, gz.size() / 2, gz.size() - 1})
        EXPECT_FALSE(StringZipExtensions::DecompressToString(B64(gz.substr(0, n))).has_value()) << n;
    std::string flipped = gz;
    // The trailer is four bytes of CRC and then four of length, so the sixth byte from the end
    // lies in the CRC. The compressed data stays intact and only the checksum can reveal the
    // change.
    flipped[flipped.size() - 6] ^= 0x40;  // the CRC
    EXPECT_FALSE(StringZipExtensions::DecompressToString(B64(flipped)).has_value());
    // Bytes after a member are accepted only if they form another member, as in the test above.
    EXPECT_FALSE(StringZipExtensions::DecompressToString(B64(gz + "junk")).has_value());
    EXPECT_FALSE(StringZipExtensions::DecompressToString("not base64").has_value());
    EXPECT_FALSE(StringZipExtensions::DecompressToString(B64("plain text, not gzip")).has_value());
    // A bomb: 65 MiB of zeros compress to a few dozen KiB and must be refused.
    std::string bomb = ForeignGzip(std::string(StringZipExtensions::kMaxInflatedBytes + (1u << 20), '\0'), 9);
    // The small input shows that the compressed size gives no warning; the limit has to apply to
    // the output.
    EXPECT_LT(bomb.size(), 200000u);
    EXPECT_FALSE(StringZipExtensions::DecompressToString(B64(bomb)).has_value());
}

TEST(GzipText, InvalidUtf8IsReplaced) {
    EXPECT_EQ(model::SanitizeUtf8("a\xc3\xa9"), "a\xc3\xa9");
    EXPECT_EQ(model::SanitizeUtf8("\xc0\xaf"), "\xef\xbf\xbd\xef\xbf\xbd");                  // overlong
    EXPECT_EQ(model::SanitizeUtf8("\xed\xa0\x80"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");  // surrogate
    EXPECT_EQ(model::SanitizeUtf8("\xf0\x9f\x98\x80"), "\xf0\x9f\x98\x80");
    // A sequence cut off at the end is replaced byte by byte too, giving two replacements for e2
    // 82.
    EXPECT_EQ(model::SanitizeUtf8("x\xe2\x82"), "x\xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
