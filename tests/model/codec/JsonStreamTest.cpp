// The streaming JSON writer and the direct reader against the document writer and reader they
// replace: same text to the byte, same objects read back, and the document reader for anything else.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/codec/Helper.h"
#include "model/codec/JsonReader.h"
#include "model/codec/JsonWriter.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"

namespace {

using model::Helper;
using model::Segment;
using model::Show;
using namespace model::json_archive;

using Shows = std::vector<std::shared_ptr<Show>>;

// A segment with awkward values: both 32-bit limits among the card ids, an empty winner list, and
// a matchTarget that must stay out of the text, so that reading it back gives 0. OddShows varies
// the rating and the title.
std::shared_ptr<Segment> OddSegment(float rating, const std::string& title) {
    auto seg = std::make_shared<Segment>();
    seg->segmentType = Segment::SegmentType::BATTLE_ROYAL_20;
    seg->titleMatchType = Segment::TitleMatchType::TAG2;
    seg->cardIDs = {INT32_MIN, -1, 0, INT32_MAX};
    seg->segmentTitle = title;
    seg->segmentRating = rating;
    // std::vector<bool> packs its bits and hands out proxies instead of bool references, so it
    // exercises a different case from the integer lists.
    seg->team1Injured = {true, false, true};
    seg->winnerIDs = {};
    seg->matchTarget = 9;  // not saved
    seg->DisQualify = 5;
    return seg;
}

// Shows with every kind of value the writer has to spell out.
Shows OddShows() {
    // -0.0f equals 0.0f in a comparison but differs in text, 0.1f has no exact binary value,
    // denorm_min is the smallest positive float, and 16777216 is 2^24, past which floats skip odd
    // integers. NaN and infinity have no JSON number form. The largest float does not read back
    // and has its own check in a later test.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            27.5f,
                            1.0f / 3.0f,
                            1e-7f,
                            1e30f,
                            3.0e38f,
                            std::numeric_limits<float>::denorm_min(),
                            -12345.678f,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            16777216.0f};
    // A hex escape in C++ swallows every hex digit that follows it, so the character after one
    // must not be a hex digit; the space after \xfe ends that escape. The last title needs its
    // explicit length of 6, since a plain literal would stop at the NUL.
    const std::string titles[] = {"plain",
                                  "",
                                  "quote \" and back\\slash / slash",
                                  "tab\tnew\nline\r\x01\x1f end",
                                  "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                                  "bad \xff\xfe utf \xc3",
                                  "del \x7f",
                                  std::string("nul\0in", 6)};
    Shows shows;
    // The offsets give the fields of one show different values, so a value written under the wrong
    // name is noticed. For i = 1 the title is empty, the rating -0.0f, the attendance modifier
    // floats[4] = 1/3 and the segment rating floats[6] = 1e30.
    for (size_t i = 0; i < std::size(floats); ++i) {
        auto show = std::make_shared<Show>();
        show->displayTitle = titles[i % std::size(titles)];
        show->showRating = floats[i];
        show->showAttendance.attendanceModifier = floats[(i + 3) % std::size(floats)];
        show->showAttendance.attandanceString = titles[(i + 1) % std::size(titles)];
        show->showEarnings = i % 2 ? INT32_MIN : INT32_MAX;
        show->isP4V = i % 3 == 0;
        show->bonusesAdded = {i % 2 == 0, true};
        // The 8 is the length of titles and has to follow that list if it changes.
        show->segments.push_back(OddSegment(floats[(i + 5) % std::size(floats)], titles[(i + 2) % 8]));
        if (i % 4 == 0)
            show->segments.push_back(nullptr);
        // This has to come after the null slot is added: i = 0 meets both conditions and must
        // still end with an empty list, while i = 4 keeps one segment and one null.
        if (i % 5 == 0)
            show->segments.clear();
        shows.push_back(show);
        // Nulls follow i = 1, 4, 7 and 10, giving 17 entries from 13 floats and shifting the later
        // shows: i = 1 sits at index 1, its null at index 2 and i = 4 at index 5. The checks by
        // index in the reading test depend on this.
        if (i % 3 == 1)
            shows.push_back(nullptr);
    }
    return shows;
}

TEST(JsonStream, WritesWhatTheDocumentWriterWrites) {
    const Shows shows = OddShows();
    EXPECT_EQ(Helper::ToJson(shows), DumpWrapperDocument(shows, -1));
    EXPECT_EQ(Helper::ToJson(shows, true), DumpWrapperDocument(shows, 4));
    EXPECT_EQ(Helper::ToJson(Shows{}), DumpWrapperDocument(Shows{}, -1));
    // Doubles need values beyond the float ones: -1e300 is outside float's range and 1e-320 is
    // below the smallest normal double.
    EXPECT_EQ(Helper::ToJson(std::vector<double>{0.0, -1e300, 1e-320, 2.5, std::nan("")}),
              DumpWrapperDocument(std::vector<double>{0.0, -1e300, 1e-320, 2.5, std::nan("")}, -1));
    // The first map is empty and the second holds an empty list. std::map iterates by ascending
    // key, so -1 comes before 3 despite the order given here.
    const std::vector<std::map<int32_t, std::vector<int32_t>>> maps{{}, {{3, {1, 2}}, {-1, {}}}};
    EXPECT_EQ(Helper::ToJson(maps), DumpWrapperDocument(maps, -1));
    // UINT64_MAX does not fit a signed 64-bit integer; written as one it would come out as -1.
    const std::vector<uint64_t> big{0, UINT64_MAX};
    EXPECT_EQ(Helper::ToJson(big), DumpWrapperDocument(big, -1));

    // Cards are written by their kind, null ones as null.
    auto w = std::make_shared<model::WrestlerBaseCard>();
    w->id = 34;
    w->injured = true;
    auto f = std::make_shared<model::FlavorBaseCard>();
    f->cardType = model::CardType::MERCH;
    f->cardClass = "Shirt \"XL\"";
    // The list holds base class pointers, so the fields of each kind can be written only if the
    // writer finds out what the object really is.
    const std::vector<std::shared_ptr<model::BaseCard>> cards{w, nullptr, f,
                                                              std::make_shared<model::VenueBaseCard>()};
    EXPECT_EQ(Helper::ToJson(cards), DumpWrapperDocument(cards, -1));

    model::Calendar calendar(1995);
    EXPECT_EQ(Helper::ToJson(calendar.years), DumpWrapperDocument(calendar.years, -1));
}

// What a text reads as through the document alone, written back out; "none" when it does not read.
template <class T>
std::string ThroughDocument(const std::string& text) {
    // Results are compared as text because lists of shared_ptr compare by address, and because
    // text keeps -0.0 apart from 0.0. "none" cannot be mistaken for a result, since a wrapper
    // starts with a brace.
    auto items = ReadWrapperDocument<T>(text, Helper::kMaxJsonDepth);
    return items ? DumpWrapperDocument(*items, -1) : "none";
}

template <class T>
std::string ThroughHelper(const std::string& text) {
    // Both helpers write back through the same document writer, so a difference between them can
    // come only from reading.
    auto items = Helper::FromJson<T>(text);
    return items ? DumpWrapperDocument(*items, -1) : "none";
}

TEST(JsonStream, ReadsItsOwnTextDirectlyAndAsTheDocumentDoes) {
    const Shows shows = OddShows();
    const std::string text = Helper::ToJson(shows);
    // Our own text never needs the document (invalid UTF-8 was written as U+FFFD).
    auto direct = ReadWrapperFast<std::shared_ptr<Show>>(text, Helper::kMaxJsonDepth);
    // Calling ReadWrapperFast itself matters here: through Helper::FromJson, a text the direct
    // reader refused could still pass by way of the document.
    ASSERT_TRUE(direct.has_value());
    // Read as the document reads it (numbers that are not finite come back as 0 on both paths).
    EXPECT_EQ(DumpWrapperDocument(*direct, -1), ThroughDocument<std::shared_ptr<Show>>(text));
    // Null list entries follow a bracket or a comma, so a null after a colon is a member's value,
    // as written for NaN and infinity.
    EXPECT_NE(text.find(":null,"), std::string::npos);
    ASSERT_EQ(direct->size(), shows.size());
    EXPECT_EQ((*direct)[2], nullptr);
    EXPECT_TRUE((*direct)[0]->segments.empty());
    ASSERT_EQ((*direct)[5]->segments.size(), 2u);
    EXPECT_EQ((*direct)[5]->segments[1], nullptr);
    // The show built for i = 1, with the lower integer limit as earnings and negative zero as
    // rating.
    const Show& second = *(*direct)[1];
    EXPECT_EQ(second.showEarnings, INT32_MIN);
    // Comparing with -0.0f would also accept 0.0f, so the sign bit is tested.
    EXPECT_TRUE(std::signbit(second.showRating));
    ASSERT_EQ(second.segments.size(), 1u);
    EXPECT_EQ(second.segments[0]->cardIDs, (std::vector<int32_t>{INT32_MIN, -1, 0, INT32_MAX}));
    EXPECT_EQ(second.segments[0]->team1Injured, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(second.segments[0]->matchTarget, 0);

    model::Calendar calendar(1990);
    // The change sits below year, month and week, so a level lost on the way would alter the text
    // compared at the end.
    calendar.years[3].months[2].weeks[1]->showTypeID = 7;
    const std::string years = Helper::ToJson(calendar.years);
    ASSERT_TRUE(ReadWrapperFast<model::Year>(years, Helper::kMaxJsonDepth).has_value());
    EXPECT_EQ(ThroughHelper<model::Year>(years), years);
}

TEST(JsonStream, AnyOtherTextReadsExactlyAsTheDocumentReadsIt) {
    // Entry 1 is chosen for its text: the replacements below look for an empty displayTitle, isP4V
    // false, showRating -0.0 and a first segment. Another entry, or other values in OddShows,
    // would leave them nothing to replace.
    const std::string show = Helper::ToJson(Shows{OddShows()[1]});
    // Cuts the wrapper off both ends, 10 characters in front and 2 behind, leaving the bare object
    // to be placed in other layouts.
    const std::string body =
        show.substr(std::string("{\"Items\":[").size(), show.size() - std::string("{\"Items\":[]}").size());
    // Replaces the first match only. A pattern that is not found fails the test instead of quietly
    // testing the unchanged text.
    const auto swap = [](std::string s, const std::string& from, const std::string& to) {
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // The expected result is whatever the document reader makes of each text, so an entry here
    // needs no answer of its own. Replacing the start of a member with one of another type moves
    // the old value under an unknown name: "segments":[ becomes "segments":{},"x":[ and the text
    // stays well formed.
    const std::vector<std::string> texts{
        // Layouts other writers (or older saves) may have.
        "{ \"Items\" : [ " + body + " ] }\n",
        "{\"Other\":1,\"Items\":[" + body + "]}",
        "{\"Items\":[" + body + "],\"Items\":[]}",
        "{\"Items\":null}",
        "{}",
        "{\"Items\":[{}]}",
        "{\"Items\":[" + swap(body, "\"isP4V\":false,", "") + "]}",
        "{\"Items\":[" + swap(body, "\"id\":0,", "\"id\":0,\"extra\":[1,{\"a\":null}],") + "]}",
        "{\"Items\":[" +
            swap(body, "\"displayTitle\":\"\",\"isP4V\":false", "\"isP4V\":true,\"displayTitle\":\"x\"") +
            "]}",
        // Values of other types or forms than the writer's.
        "{\"Items\":[" + swap(body, "\"venueCard\":0", "\"venueCard\":2.0") + "]}",
        "{\"Items\":[" + swap(body, "\"venueCard\":0", "\"venueCard\":-0") + "]}",
        "{\"Items\":[" + swap(body, "\"venueCard\":0", "\"venueCard\":1e2") + "]}",
        "{\"Items\":[" + swap(body, "\"venueCard\":0", "\"venueCard\":4294967296") + "]}",
        "{\"Items\":[" + swap(body, "\"venueCard\":0", "\"venueCard\":\"5\"") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":-0") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":3") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":1E+2") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":1e300") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":1e-400") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":0.30000000000000004") + "]}",
        "{\"Items\":[" + swap(body, "\"isP4V\":false", "\"isP4V\":0") + "]}",
        "{\"Items\":[" + swap(body, "\"segments\":[{", "\"segments\":[7,{") + "]}",
        "{\"Items\":[" + swap(body, "\"segments\":[", "\"segments\":{},\"x\":[") + "]}",
        "{\"Items\":[" + swap(body, "\"showAttendance\":{", "\"showAttendance\":null,\"y\":{") + "]}",
        "{\"Items\":[" + swap(body, "\"team1Injured\":[true,false,true]", "\"team1Injured\":[1,true]") + "]}",
        "{\"Items\":[5,\"x\",[]," + body + "]}",
        // Escapes.
        "{\"Items\":[" +
            swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\\u00e9\\u20ac\\/\\b\\f\\u0000\"") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\\ud83d\\ude00\"") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\\ud83d\"") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\\x\"") + "]}",
        // Not JSON at all, or not quite.
        "{\"Items\":[" + body + "]}x",
        "{\"Items\":[" + body + "]",
        "{\"Items\":[" + body + ",]}",
        "{\"Items\":[" + swap(body, "\"venueCard\":0", "\"venueCard\":01") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":-.5") + "]}",
        "{\"Items\":[" + swap(body, "\"showRating\":-0.0", "\"showRating\":1.") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"a\tb\"") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\xc3\x28\"") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\xed\xa0\x80\"") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\xf4\x90\x80\x80\"") + "]}",
        "{\"Items\":[" + swap(body, "\"displayTitle\":\"\"", "\"displayTitle\":\"\xe0\x80\xaf\"") + "]}",
        "{\"Items\":5}",
        "[]",
        "",
        "{\"Items\":" + std::string(300, '[') + std::string(300, ']') + "}",
    };
    for (const std::string& text : texts) {
        // This compares results and does not show which reader produced them.
        EXPECT_EQ(ThroughHelper<std::shared_ptr<Show>>(text), ThroughDocument<std::shared_ptr<Show>>(text))
            << text;
    }
    // Valid non-ASCII text is read directly, escapes resolved.
    auto direct = ReadWrapperFast<std::string>("{\"Items\":[\"caf\xc3\xa9\\n\\u00e9\",\"\xf0\x9f\x98\x80\"]}",
                                               Helper::kMaxJsonDepth);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(*direct, (std::vector<std::string>{"caf\xc3\xa9\n\xc3\xa9", "\xf0\x9f\x98\x80"}));

    // Integers at the edges of their fields, and past them.
    for (const char* ints : {"{\"Items\":[2147483647,-2147483648,0,-0]}", "{\"Items\":[2147483648]}",
                             "{\"Items\":[-2147483649]}", "{\"Items\":[99999999999999999999]}",
                             "{\"Items\":[-9223372036854775808]}", "{\"Items\":[1.5]}"})
        EXPECT_EQ(ThroughHelper<int32_t>(ints), ThroughDocument<int32_t>(ints)) << ints;
    // The largest float prints as a double just past it, which neither path takes back.
    const std::string largest = Helper::ToJson(std::vector<float>{std::numeric_limits<float>::max()});
    EXPECT_EQ(ThroughHelper<float>(largest), ThroughDocument<float>(largest));
    // The lower limit has no positive counterpart in 64 bits, so it cannot be read by parsing the
    // digits as int64_t and negating them.
    EXPECT_EQ(ThroughHelper<int64_t>("{\"Items\":[-9223372036854775808,9223372036854775807]}"),
              "{\"Items\":[-9223372036854775808,9223372036854775807]}");
}

TEST(JsonStream, NestingLimitHoldsOnBothPaths) {
    // 256 levels deep in all reads; one more does not.
    const auto nested = [](size_t depth) {
        // The wrapper object counts as one level, so depth 4 gives three arrays: {"Items":[[[]]]}.
        return "{\"Items\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    using Deep = std::vector<std::vector<std::vector<int32_t>>>;
    EXPECT_TRUE(Helper::FromJson<Deep>(nested(4)).has_value());
    // The limit is inclusive: four levels pass with a limit of 4 and fail with 3.
    EXPECT_TRUE(ReadWrapperFast<Deep>(nested(4), 4).has_value());
    EXPECT_FALSE(ReadWrapperFast<Deep>(nested(4), 3).has_value());
    EXPECT_FALSE(Helper::FromJson<int32_t>(nested(Helper::kMaxJsonDepth + 1)).has_value());
}

}  // namespace
