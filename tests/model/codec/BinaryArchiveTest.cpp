/*
 * Checks the binary format of the save: values are written to bytes or to base64 text, read back,
 * and compared for what is kept and what is dropped. Helper::Serialize and Deserialize work on
 * text, while binary::Encode and Decode work on the bytes, and reading answers an optional with no
 * value for anything it can't accept. An archive opens with a magic mark, a format version and a
 * description of the stored type, followed by the data. Objects name their fields in Describe,
 * which lets builds with different fields read each other's records.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/achievements/Achievement.h"
#include "model/cards/CardKinds.h"
#include "model/codec/Base64.h"
#include "model/codec/Helper.h"
#include "model/player/Roster.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"

namespace {

using model::Helper;

// Fills saved and unsaved fields alike with values other than the defaults, so a field that is
// wrongly dropped or wrongly kept shows up after the round trip.
std::shared_ptr<model::WrestlerBaseCard> Wrestler(int id) {
    auto w = std::make_shared<model::WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->name = "Not saved";
    w->cardType = model::CardType::WRESTLER;
    w->injured = true;
    w->injureType = 7;
    w->injureDuration = 3;
    w->currentStats.SkillBase = 61;
    w->currentStats.PopMax = 99;
    w->characterNumber = 12;  // not saved
    return w;
}

// The list holds base pointers, so the archive has to record which class each card has for the
// derived fields to come back. A null entry keeps its place as well.
TEST(BinaryArchive, PolymorphicCardsKeepTheirKindAndSavedFieldsOnly) {
    std::vector<std::shared_ptr<model::BaseCard>> cards;
    cards.push_back(Wrestler(34));
    auto flavor = std::make_shared<model::FlavorBaseCard>();
    flavor->id = 300;
    // One class serves several card types, so the type is stored as a field of its own and checked
    // apart from the class.
    flavor->cardType = model::CardType::SPONSOR;
    flavor->cardClass = "Gold";
    flavor->managerFocus = "34,35";  // not saved
    cards.push_back(flavor);
    auto venue = std::make_shared<model::VenueBaseCard>();
    venue->id = 271;
    venue->cardType = model::CardType::VENUE;
    cards.push_back(venue);
    cards.push_back(nullptr);

    std::string text = Helper::Serialize(cards);
    auto back = Helper::Deserialize<std::vector<std::shared_ptr<model::BaseCard>>>(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 4u);
    // The cast gives null if the card came back as a plain base card or as another kind, which
    // stops the test before the fields are read.
    auto* w = dynamic_cast<model::WrestlerBaseCard*>((*back)[0].get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->id, 34);
    EXPECT_EQ(w->stringID, "34");
    EXPECT_TRUE(w->injured);
    EXPECT_EQ(w->injureType, 7);
    EXPECT_EQ(w->injureDuration, 3);
    EXPECT_EQ(w->currentStats.SkillBase, 61);
    EXPECT_EQ(w->currentStats.PopMax, 99);
    EXPECT_EQ(w->name, "");            // refilled from the catalogue, not stored
    EXPECT_EQ(w->characterNumber, 0);  // likewise
    auto* f = dynamic_cast<model::FlavorBaseCard*>((*back)[1].get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cardType, model::CardType::SPONSOR);
    EXPECT_EQ(f->cardClass, "Gold");
    EXPECT_EQ(f->managerFocus, "");
    ASSERT_NE(dynamic_cast<model::VenueBaseCard*>((*back)[2].get()), nullptr);
    EXPECT_EQ((*back)[2]->id, 271);
    EXPECT_EQ((*back)[3], nullptr);
    // The restored cards have lost their unsaved fields, yet they write the same text. Unsaved
    // fields therefore leave no trace in the archive, and writing equal data twice gives equal
    // text.
    EXPECT_EQ(Helper::Serialize(*back), text);
}

TEST(BinaryArchive, CollectionsOfTheSaveRoundTrip) {
    std::map<int32_t, int32_t> gimmicks{{12, 34}, {-1, 0}, {7, 2147483647}};
    // Deserialize answers an optional, and an empty optional never equals a map, so this one
    // comparison checks both that reading succeeded and that the contents match. The entries cover
    // a negative key and the largest 32-bit value.
    EXPECT_EQ(Helper::Deserialize<decltype(gimmicks)>(Helper::Serialize(gimmicks)), gimmicks);

    std::map<int32_t, std::vector<int32_t>> awards{{1980, {2, 46, 130}}, {1981, {}}};
    EXPECT_EQ(Helper::Deserialize<decltype(awards)>(Helper::Serialize(awards)), awards);

    std::vector<int32_t> ids{};
    EXPECT_EQ(Helper::Deserialize<decltype(ids)>(Helper::Serialize(ids)), ids);

    // Only slot 3 of 25 is filled. The index carries meaning, so the null slots must be written
    // too and not squeezed out.
    std::vector<std::shared_ptr<model::Roster>> loans(25);
    loans[3] = std::make_shared<model::Roster>();
    loans[3]->id = 34;
    loans[3]->shows = 48;
    loans[3]->cash = 1500;
    auto loansBack = Helper::Deserialize<decltype(loans)>(Helper::Serialize(loans));
    ASSERT_TRUE(loansBack.has_value());
    ASSERT_EQ(loansBack->size(), 25u);
    EXPECT_EQ((*loansBack)[0], nullptr);
    ASSERT_NE((*loansBack)[3], nullptr);
    EXPECT_EQ(*(*loansBack)[3], *loans[3]);

    std::map<model::AchievementType, model::Achievement> achievements;
    model::Achievement a;
    a.type = model::AchievementType::Freshmaker;
    a.current = 5;
    a.claimed = true;
    a.name = "not saved";
    achievements[a.type] = a;
    auto achBack = Helper::Deserialize<decltype(achievements)>(Helper::Serialize(achievements));
    ASSERT_TRUE(achBack.has_value());
    ASSERT_EQ(achBack->count(model::AchievementType::Freshmaker), 1u);
    EXPECT_EQ(achBack->at(model::AchievementType::Freshmaker).current, 5);
    EXPECT_TRUE(achBack->at(model::AchievementType::Freshmaker).claimed);
    EXPECT_EQ(achBack->at(model::AchievementType::Freshmaker).name, "");
}

// Covers nested objects: years, months and weeks inside a calendar, then segments inside shows.
// NumberOfYears reads a count that isn't a public member, so it agrees only if the archive stores
// that count too.
TEST(BinaryArchive, CalendarKeepsItsPrivateYearCountAndShowsTheirSegments) {
    model::Calendar calendar(1990);
    calendar.years[2].months[5].weeks[3]->showTypeID = 4;
    auto back = Helper::Deserialize<model::Calendar>(Helper::Serialize(calendar));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->NumberOfYears(), calendar.NumberOfYears());
    EXPECT_TRUE(back->IsWellFormed());
    EXPECT_EQ(back->years[2].months[5].weeks[3]->showTypeID, 4);

    auto show = std::make_shared<model::Show>();
    show->id = 481;
    show->venueCard = 271;
    show->showRating = 3.25f;
    auto seg = std::make_shared<model::Segment>();
    seg->segmentType = model::Segment::SegmentType::TAG_MATCH;
    seg->team1IDs = {34, 35};
    seg->team1Injured = {true, false};
    seg->segmentTitle = "Main event \xe2\x80\x94 tag";
    seg->isFedSegment = true;  // not saved
    show->segments.push_back(seg);
    std::vector<std::shared_ptr<model::Show>> shows{nullptr, show};
    auto showsBack = Helper::Deserialize<decltype(shows)>(Helper::Serialize(shows));
    ASSERT_TRUE(showsBack.has_value());
    ASSERT_EQ(showsBack->size(), 2u);
    EXPECT_EQ((*showsBack)[0], nullptr);
    const auto& s = *(*showsBack)[1];
    EXPECT_EQ(s.id, 481);
    EXPECT_EQ(s.venueCard, 271);
    EXPECT_FLOAT_EQ(s.showRating, 3.25f);
    ASSERT_EQ(s.segments.size(), 1u);
    EXPECT_EQ(s.segments[0]->segmentType, model::Segment::SegmentType::TAG_MATCH);
    EXPECT_EQ(s.segments[0]->team1IDs, (std::vector<int32_t>{34, 35}));
    EXPECT_EQ(s.segments[0]->team1Injured, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.segments[0]->segmentTitle, seg->segmentTitle);
    EXPECT_FALSE(s.segments[0]->isFedSegment);
}

TEST(BinaryArchive, TextEndsInZeroBytesThatTheReaderIgnores) {
    std::string text = Helper::Serialize(std::vector<int32_t>{1, 2, 3});
    // 256 bytes fill 86 groups of three, the last one padded, and each group becomes four
    // characters: 86 * 4 = 344.
    EXPECT_GE(text.size(), 344u);  // at least a 256-byte buffer
    // Zero bytes turn into the letter A in base64 and = is its padding, so these last eight
    // characters stand for nothing but zeros.
    EXPECT_EQ(text.find_first_not_of("A=", text.size() - 8), std::string::npos) << text;
    // A non-zero byte in the spare room is damage.
    auto bytes = *model::base64::Decode(text);
    // The eight characters checked above cover at least the last four bytes, so the third byte
    // from the end is sure to lie in the zero filling and not in the data.
    bytes[bytes.size() - 3] = 1;
    EXPECT_FALSE(Helper::Deserialize<std::vector<int32_t>>(model::base64::Encode(bytes)).has_value());
}

// The type description in the archive has to agree with the type asked for. Without that check the
// numbers of a list could be read as the keys and values of a map.
TEST(BinaryArchive, AnotherTypeOrDamagedTextAnswersNothing) {
    std::string ids = Helper::Serialize(std::vector<int32_t>{1, 2, 3});
    using Gimmicks = std::map<int32_t, int32_t>;
    EXPECT_FALSE(Helper::Deserialize<Gimmicks>(ids).has_value());
    EXPECT_FALSE(Helper::Deserialize<std::vector<std::shared_ptr<model::BaseCard>>>(ids).has_value());
    EXPECT_FALSE(Helper::Deserialize<model::Calendar>(ids).has_value());
    for (const char* bad : {"", "!!!!", "AAAA", "UlNCRg==", "not base64 at all"})
        EXPECT_FALSE(Helper::Deserialize<std::vector<int32_t>>(bad).has_value()) << bad;
}

TEST(BinaryArchive, EveryTruncationAndEveryByteFlipIsSafe) {
    std::vector<std::shared_ptr<model::BaseCard>> cards{Wrestler(1), Wrestler(2)};
    // Encode is used directly because its bytes lack the zero filling of the Helper text, so
    // cutting even the last byte loses data and must be noticed.
    auto bytes = model::binary::Encode(cards);
    using Cards = decltype(cards);
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_FALSE(model::binary::Decode<Cards>(cut).has_value()) << n;
    }
    // Flipped bytes either fail or decode to something; never crash (the sanitizers watch).
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto flipped = bytes;
        flipped[i] ^= 0xff;
        (void)model::binary::Decode<Cards>(flipped);
    }
}

// Builds archives by hand with a correct header, so that a refusal can only come from the length
// that follows. The reader has to compare a length with the bytes that remain before it reserves
// memory: room for four billion strings would take around a hundred gigabytes or more.
TEST(BinaryArchive, HugeCountsFailWithoutAllocating) {
    // A list header claiming four billion items, with nothing after it.
    model::binary::Writer w;
    w.Raw(model::binary::kMagic, 4);
    w.U16(model::binary::kFormatVersion);
    w.Text(model::binary::Shape<std::vector<std::string>>());
    w.U32(0xffffffffu);
    EXPECT_FALSE(model::binary::Decode<std::vector<std::string>>(w.bytes).has_value());
    // A text claiming more bytes than remain.
    model::binary::Writer t;
    t.Raw(model::binary::kMagic, 4);
    t.U16(model::binary::kFormatVersion);
    t.Text(model::binary::Shape<std::string>());
    t.U32(1000);
    t.Raw("abc", 3);
    EXPECT_FALSE(model::binary::Decode<std::string>(t.bytes).has_value());
    // A newer format version is not read.
    auto good = model::binary::Encode(std::string("x"));
    // The version follows the four magic bytes, so index 4 is the first of its two bytes.
    good[4] = 2;
    EXPECT_FALSE(model::binary::Decode<std::string>(good).has_value());
}

// An object of an older build: one field fewer, one field that no longer exists.
struct OldRecord {
    int32_t a = 0;
    // NewRecord has no such field, so the reader has to step over its value to get to whatever
    // follows.
    std::string gone;
    // The visitor gets each field by reference together with its name, so one description serves
    // both writing and reading.
    template <class V>
    void Describe(V& v) {
        v("a", a, model::Persist::Saved);
        v("gone", gone, model::Persist::Saved);
    }
};
struct NewRecord {
    int32_t a = 0;
    // The default is unusual on purpose: 9 after reading shows that a field absent from the
    // archive is left alone and not set to zero.
    int32_t added = 9;
    template <class V>
    void Describe(V& v) {
        v("added", added, model::Persist::Saved);
        v("a", a, model::Persist::Saved);
    }
};

// Fields are matched by name, not by position. OldRecord writes a = 5 first, but NewRecord
// describes added first; matching by position would put the 5 into added.
TEST(BinaryArchive, ObjectsReadAcrossAddedRemovedAndReorderedFields) {
    OldRecord old{5, "x"};
    auto back = Helper::Deserialize<NewRecord>(Helper::Serialize(old));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->a, 5);
    EXPECT_EQ(back->added, 9);
}

}  // namespace
