// Gzip members joined from pieces, and the piece cache of compressed JSON lists: whatever changes in
// the objects between two saves, the text read back is the text of the objects as they are now.

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/codec/Base64.h"
#include "model/codec/GzipBuilder.h"
#include "model/codec/Helper.h"
#include "model/codec/JsonZipCache.h"
#include "model/codec/StringZipExtensions.h"
#include "model/show/Show.h"

namespace {

using model::GzipBuilder;
using model::Segment;
using model::Show;
using Shows = std::vector<std::shared_ptr<Show>>;

// The text of exactly one gzip member, checked by zlib itself (header, CRC and length); nothing when
// the data is anything else, or has bytes after the member.
std::optional<std::string> GunzipOneMember(const std::vector<uint8_t>& data) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        return std::nullopt;
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        char chunk[4096];
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole)
        return std::nullopt;
    return out;
}

std::optional<std::string> GunzipBase64(const std::string& text) {
    auto bytes = model::base64::Decode(text);
    if (!bytes)
        return std::nullopt;
    return GunzipOneMember(*bytes);
}

// Text that deflate cannot shrink, so the pieces outgrow any first guess of their size.
std::string Noise(size_t n, uint32_t seed) {
    std::string s(n, '\0');
    for (char& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 23);
    }
    return s;
}

TEST(GzipBuilder, PiecesJoinIntoOneMemberInAnyOrder) {
    GzipBuilder builder(1);
    const std::string a = "{\"Items\":[" + std::string(5000, 'a') + "abcabcabc";
    const std::string b = ",abcabcabc" + Noise(100000, 7);
    const std::string c = ",abcabcabc" + std::string(70000, 'c');
    auto pa = builder.Compress(a);
    auto pb = builder.Compress(b, a);  // may refer back into a
    auto pc = builder.Compress(c);
    ASSERT_TRUE(pa && pb && pc);
    EXPECT_LT(pc->bytes.size(), 1000u);

    builder.Append(*pa);
    builder.Append(*pb);
    builder.AppendText("<between>");
    builder.Append(*pc);
    builder.Append(*pc);
    auto member = builder.Finish("]}");
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(GunzipOneMember(*member), a + b + "<between>" + c + c + "]}");

    // The builder starts again after Finish; an empty member is the empty text.
    auto empty = builder.Finish("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(GunzipOneMember(*empty), "");
    builder.Append(*pc);
    builder.Discard();
    builder.Append(*pa);
    EXPECT_EQ(GunzipOneMember(*builder.Finish("")), a);
    // What the game's own reader makes of it.
    builder.Append(*pc);
    EXPECT_EQ(model::StringZipExtensions::DecompressToString(model::base64::Encode(*builder.Finish("]"))),
              c + "]");
}

std::shared_ptr<Show> PlayedShow(int index) {
    auto show = std::make_shared<Show>();
    show->displayTitle = "Show " + std::to_string(index);
    show->currentWeek = index % 4;
    show->isP4V = index % 4 == 3;
    show->showFinished = true;
    show->showRating = 0.5f * static_cast<float>(index % 80);
    show->showEarnings = 1000 * index;
    for (int s = 0; s < 3 + index % 4; ++s) {
        auto segment = std::make_shared<Segment>();
        segment->id = s;
        segment->cardIDs = {226, index + s, index + s + 1};
        segment->winnerIDs = {index + s};
        segment->team1SkillChange = {1, 0};
        segment->team2Injured = {false, index % 2 == 0};
        segment->segmentRating = 10.25f + static_cast<float>(s);
        show->segments.push_back(segment);
    }
    return show;
}

TEST(JsonZipCache, EverySaveReadsBackAsTheListAsItIsNow) {
    model::JsonZipCache<Show> cache(1);
    Shows shows;
    for (int i = 0; i < 60; ++i)
        shows.push_back(i % 7 == 5 ? nullptr : PlayedShow(i));

    // Each step changes the list or its objects in place, then says how many elements the next save
    // has to compress again.
    struct Step {
        const char* what;
        std::function<void()> change;
        size_t compressed;
    };
    const std::vector<Step> steps{
        {"first save", [] {}, 52},
        {"nothing changed", [] {}, 0},
        {"one more show", [&] { shows.push_back(PlayedShow(60)); }, 1},
        {"a deep field of the last show", [&] { shows.back()->segments[1]->team2Injured[0] = true; }, 1},
        {"a float by its sign only: that show and the one after it", [&] { shows[0]->showRating = -0.0f; },
         2},
        {"a field in the middle: that show and the one after it", [&] { shows[20]->venueCost = 5; }, 2},
        {"a show before an empty entry", [&] { shows[4]->displayTitle = "Renamed"; }, 1},
        {"a segment dropped", [&] { shows[30]->segments.pop_back(); }, 2},
        {"an empty segment slot", [&] { shows[31]->segments[0] = nullptr; }, 2},
        {"the object replaced by an equal one", [&] { shows[41] = PlayedShow(41); }, 0},
        {"the object replaced by another", [&] { shows[42] = PlayedShow(1042); }, 2},
        {"two shows swapped", [&] { std::swap(shows[2], shows[3]); }, 3},
        {"an entry emptied", [&] { shows[15] = nullptr; }, 1},
        {"an empty entry filled", [&] { shows[5] = PlayedShow(5); }, 2},
        {"the first show moved one place on", [&] { shows.insert(shows.begin(), nullptr); }, 53},
        {"the list cut short", [&] { shows.resize(25); }, 0},
        {"an unsaved field", [&] { shows[8]->segments[0]->matchTarget = 3; }, 0},
        {"everything gone", [&] { shows.clear(); }, 0},
        {"a list of one empty entry", [&] { shows.push_back(nullptr); }, 0},
        {"a list of one show", [&] { shows[0] = PlayedShow(0); }, 1},
    };
    for (const Step& step : steps) {
        step.change();
        const std::string stored = cache.Encode(shows);
        EXPECT_EQ(GunzipBase64(stored), model::json_archive::DumpWrapperDocument(shows, -1)) << step.what;
        EXPECT_EQ(cache.LastCompressed(), step.compressed) << step.what;
    }
}

TEST(JsonZipCache, TwoListsSharingOneCacheStayApart) {
    model::JsonZipCache<Show> cache(1);
    Shows one{PlayedShow(1), PlayedShow(2), PlayedShow(3)};
    Shows other{PlayedShow(1), PlayedShow(9), PlayedShow(3)};
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(GunzipBase64(cache.Encode(one)), model::Helper::ToJson(one));
        EXPECT_EQ(GunzipBase64(cache.Encode(other)), model::Helper::ToJson(other));
    }
    cache.Clear();
    EXPECT_EQ(GunzipBase64(cache.Encode(one)), model::Helper::ToJson(one));
    EXPECT_EQ(cache.LastCompressed(), 3u);
    EXPECT_EQ(GunzipBase64(cache.Encode({})), "{\"Items\":[]}");
}

}  // namespace

namespace {

// The quick scan for the first invalid byte agrees with the byte-by-byte replacement on every lead
// byte: a text that starts with an invalid byte is replaced byte by byte from its start.
TEST(Utf8Scan, AgreesWithTheReplacementOnEverySequence) {
    const unsigned char seconds[] = {0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xff};
    const unsigned char thirds[] = {0x41, 0x80, 0xbf, 0xc0};
    size_t cases = 0;
    for (int lead = 0x80; lead <= 0xff; ++lead) {
        for (unsigned char second : seconds) {
            for (unsigned char third : thirds) {
                for (size_t length : {1u, 2u, 3u, 4u}) {
                    std::string seq{static_cast<char>(lead), static_cast<char>(second),
                                    static_cast<char>(third), static_cast<char>(0x80)};
                    seq.resize(length);
                    const std::string text = "plain ascii text " + seq + " more";
                    const std::string slow = model::SanitizeUtf8("\xff" + text).substr(3);
                    EXPECT_EQ(model::SanitizeUtf8(text), slow) << lead << " " << int(second) << " " << length;
                    EXPECT_EQ(model::SanitizeUtf8(std::string(text)), slow);
                    ++cases;
                }
            }
        }
    }
    EXPECT_GT(cases, 5000u);
}

}  // namespace
