// Bonus slot keys, prices and "+" tiles; the paid kinds' prices and refusals; the segment each kind
// makes and where Show::AddSegment puts it.

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "model/booking/BonusSegments.h"
#include "model/show/SegmentNames.h"

using namespace model;
using namespace model::booking;
using booking_test::BookingFixture;
using booking_test::SegmentOf;
using booking_test::Wrestler;
using Title = Segment::TitleMatchType;
using Type = Segment::SegmentType;

// The first argument is written as it stands and the second is raised by one, so slot 3 with week
// 0 ends in 31. These strings are the names under which the store holds the bought flags. If the
// digits changed places, (0, 1) would give 20, and flags saved under the old names would no longer
// be found.
TEST(BonusSlots, KeysPutTheSlotBeforeTheWeek) {
    EXPECT_EQ(BonusSlotKey(0, 1), "AddSegment02");
    EXPECT_EQ(BonusSlotKey(3, 0), "AddSegment31");
    EXPECT_EQ(BonusSlotKey(2, 2), "AddSegment23");
    EXPECT_EQ(BonusSlotKey(1, 1), "AddSegment12");
}

// Two ways of counting meet here. Price, wrestler count and refusal take an id from 1 to 4, while
// the label takes an index from 0 to 3. Label 0 therefore shows the $100k that belongs to id 1,
// and refusal 4 asks for 25 * 4 = 100 wrestlers.
TEST(BonusSlots, PricesRequirementsAndTexts) {
    const std::pair<int, int> slots[] = {{1, 100000}, {2, 200000}, {3, 300000}, {4, 400000}};
    for (const auto& [id, price] : slots) {
        EXPECT_EQ(BonusSlotPrice(id), price);
        EXPECT_EQ(BonusSlotWrestlersNeeded(id), 25 * id);
    }
    EXPECT_EQ(BonusSlotRefusal(4), "Requires 100 unique wrestler characters in your collection.");
    EXPECT_EQ(BonusSlotLabel(0, false), "+Bonus\nSegment\n<size=90>$100k</size>");
    EXPECT_EQ(BonusSlotLabel(3, false), "+Bonus\nSegment\n<size=90>$400k</size>");
    EXPECT_EQ(BonusSlotLabel(1, true), "+Bonus\nSegment\n<size=90><color=#00FF00>Sold</color></size>");
    // The question takes the full price and a week counted from 0: 200000 is shortened to $200k,
    // and week 1 reads WEEK 2 in both places.
    EXPECT_EQ(
        BonusSlotQuestion(200000, 1),
        "UNLOCK AN ADDITIONAL SEGMENT TO YOUR WEEK 2 SHOW FOR <color=#FF0000>$200k</color>\n\nTHIS IS A "
        "PERMANENT UNLOCK ON ALL WEEK 2 SHOWS GOING FORWARD.\n\nProceed?");
}

TEST(PaidSegments, PricesAndRefusals) {
    const std::vector<std::shared_ptr<WrestlerBaseCard>> none;
    struct Case {
        const char* type;
        int price;
    };
    // In each pair the "_3" kind costs 500 more than its smaller match, as with 2000 and 2500. The
    // tag title has a single size. The empty roster shows that title matches ask for no minimum
    // number of wrestlers.
    const Case titles[] = {
        {"MATCH_TV_TITLE", 2000},      {"MATCH_TV_TITLE_3", 2500},     {"MATCH_WORLD_TITLE", 5000},
        {"MATCH_WORLD_TITLE_3", 5500}, {"MATCH_CRUISER_TITLE", 1000},  {"MATCH_CRUISER_TITLE_3", 1500},
        {"MATCH_LADIES_TITLE", 3000},  {"MATCH_LADIES_TITLE_3", 3500}, {"TAG_MATCH_TITLE", 4000}};
    Show empty;
    for (const auto& c : titles) {
        SCOPED_TRACE(c.type);
        const auto verdict = CheckAddSegment(c.type, empty, none);
        EXPECT_EQ(verdict.kind, AddVerdict::Kind::Confirm);
        EXPECT_EQ(verdict.price, c.price);
        // Here the price is printed in full, such as $2000, and not shortened to thousands as on
        // the slot texts.
        EXPECT_EQ(verdict.message, "ADD A TITLE MATCH TO YOUR SHOW FOR A ONE-TIME COST OF <color=#FF0000>$" +
                                       std::to_string(c.price) + "</color>.\n\nProceed?");
    }
    // An unknown kind is reported as Free, not refused. A Free verdict therefore does not prove
    // that a segment can be made: MakeAddedSegment returns null for a name it does not know, and
    // the caller has to check for that.
    for (const char* free : {"MATCH_MIXED", "SKIT", "MIC_SPOT", "TAG2_MATCH", "LADIES", "nonsense"})
        EXPECT_EQ(CheckAddSegment(free, empty, none).kind, AddVerdict::Kind::Free) << free;
}

// The clash is decided by belt, not by match size. The show holds a two-sided MATCH for the
// CONTINENTAL belt, which the kind names call TV, and that blocks the "_3" kind as well. A
// different belt can still be added.
TEST(PaidSegments, ATitleAlreadyOnTheShowRefusesBothSizes) {
    Show show;
    auto tv = SegmentOf(Type::MATCH);
    tv->isTitleMatch = true;
    tv->titleMatchType = Title::CONTINENTAL;
    show.segments = {tv};
    for (const char* type : {"MATCH_TV_TITLE", "MATCH_TV_TITLE_3"}) {
        const auto verdict = CheckAddSegment(type, show, {});
        EXPECT_EQ(verdict.kind, AddVerdict::Kind::Refused);
        EXPECT_EQ(verdict.message, "This Title Match already exists on this show.");
    }
    EXPECT_EQ(CheckAddSegment("MATCH_WORLD_TITLE", show, {}).kind, AddVerdict::Kind::Confirm);
    // A TV match that is not a title match does not count.
    tv->isTitleMatch = false;
    // The show shares the segment that tv points to, so clearing the flag above changes the show
    // too. The belt type is still CONTINENTAL, which proves that the flag must be set for the
    // match to count.
    EXPECT_EQ(CheckAddSegment("MATCH_TV_TITLE", show, {}).kind, AddVerdict::Kind::Confirm);
}

// Injured cards do not count as active. The roster starts with 19 fit wrestlers and one injured,
// so 20 cards are still refused, and the next fit card brings the active count to 20. Men and
// women both count towards this kind.
TEST(PaidSegments, BattleRoyalsCountActiveWrestlers) {
    std::vector<std::shared_ptr<WrestlerBaseCard>> roster;
    for (int i = 0; i < 19; ++i)
        roster.push_back(Wrestler(i + 1, i % 2 == 0));
    auto hurt = Wrestler(50);
    hurt->injured = true;
    roster.push_back(hurt);
    Show show;
    auto ten = CheckAddSegment("BATTLE_ROYAL_10", show, roster);
    EXPECT_EQ(ten.kind, AddVerdict::Kind::Refused);
    EXPECT_EQ(ten.message, "20 Active wrestlers required in your collection.");
    roster.push_back(Wrestler(51));
    ten = CheckAddSegment("BATTLE_ROYAL_10", show, roster);
    EXPECT_EQ(ten.kind, AddVerdict::Kind::Confirm);
    EXPECT_EQ(ten.price, 2000);
    EXPECT_EQ(
        ten.message,
        "ADD A BATTLE ROYAL TO YOUR SHOW FOR A ONE-TIME COST OF <color=#FF0000>$2000</color>.\n\nProceed?");
    // The same 20 active wrestlers fall short of the 30 needed here. This text has no full stop at
    // the end, unlike the other two refusals, and the comparison is exact.
    EXPECT_EQ(CheckAddSegment("BATTLE_ROYAL_20", show, roster).message,
              "30 Active wrestlers required in your collection");

    // The ladies' battle royal counts women alone. Eleven women and one man make twelve active
    // cards but are refused; the twelfth woman turns the verdict into Confirm.
    std::vector<std::shared_ptr<WrestlerBaseCard>> ladies;
    for (int i = 0; i < 11; ++i)
        ladies.push_back(Wrestler(200 + i, false));
    ladies.push_back(Wrestler(300, true));
    EXPECT_EQ(CheckAddSegment("BATTLE_ROYAL_LADIES", show, ladies).message,
              "12 Active Ladies wrestlers required in your collection.");
    ladies.push_back(Wrestler(301, false));
    const auto verdict = CheckAddSegment("BATTLE_ROYAL_LADIES", show, ladies);
    EXPECT_EQ(verdict.kind, AddVerdict::Kind::Confirm);
    EXPECT_EQ(verdict.price, 1000);
}

TEST(AddedSegments, EveryKindMakesItsSegment) {
    struct Case {
        const char* type;
        Type segmentType;
        CardFilter filter;
        bool title;
        Title titleType;
        bool elimination;
    };
    const auto ALL = CardFilter::ALL;
    // The title type is compared only in rows whose title flag is set, so TAG in the other rows is
    // a filler. The ladies' battle royal has no segment type of its own: it is a BATTLE_ROYAL_10
    // with the ladies filter. The MIXED kinds use WRESTLERS_ALL, which is a different filter from
    // ALL.
    const Case cases[] = {
        {"MATCH_TV_TITLE", Type::MATCH, ALL, true, Title::CONTINENTAL, false},
        {"MATCH_TV_TITLE_3", Type::MATCH3, ALL, true, Title::CONTINENTAL, false},
        {"MATCH_WORLD_TITLE", Type::MATCH, ALL, true, Title::WORLD, false},
        {"MATCH_WORLD_TITLE_3", Type::MATCH3, ALL, true, Title::WORLD, false},
        {"MATCH_CRUISER_TITLE", Type::MATCH, ALL, true, Title::CRUISERWEIGHT, false},
        {"MATCH_CRUISER_TITLE_3", Type::MATCH3, ALL, true, Title::CRUISERWEIGHT, false},
        {"MATCH_LADIES_TITLE", Type::MATCH, CardFilter::WRESTLERS_LADIES, true, Title::LADIES, false},
        {"MATCH_LADIES_TITLE_3", Type::MATCH3, CardFilter::WRESTLERS_LADIES, true, Title::LADIES, false},
        {"TAG_MATCH_TITLE", Type::TAG_MATCH, ALL, true, Title::TAG, false},
        {"TAG_MATCH_ELIMINATION", Type::TAG_MATCH, ALL, false, Title::TAG, true},
        {"TAG3_MATCH_ELIMINATION", Type::TAG3_MATCH, ALL, false, Title::TAG, true},
        {"MATCH_MIXED", Type::MATCH, CardFilter::WRESTLERS_ALL, false, Title::TAG, false},
        {"MATCH3_MIXED", Type::MATCH3, CardFilter::WRESTLERS_ALL, false, Title::TAG, false},
        {"TAG_MATCH_MIXED", Type::TAG_MATCH, CardFilter::WRESTLERS_ALL, false, Title::TAG, false},
        {"TAG3_MATCH_MIXED", Type::TAG3_MATCH, CardFilter::WRESTLERS_ALL, false, Title::TAG, false},
        {"LADIES", Type::MATCH, CardFilter::WRESTLERS_LADIES, false, Title::TAG, false},
        {"BATTLE_ROYAL_LADIES", Type::BATTLE_ROYAL_10, CardFilter::WRESTLERS_LADIES, false, Title::TAG,
         false},
        {"BATTLE_ROYAL_10", Type::BATTLE_ROYAL_10, ALL, false, Title::TAG, false},
        {"BATTLE_ROYAL_20", Type::BATTLE_ROYAL_20, ALL, false, Title::TAG, false},
        {"MIC_SPOT", Type::MIC_SPOT, ALL, false, Title::TAG, false},
        {"SKIT", Type::SKIT, ALL, false, Title::TAG, false},
        {"TAG2_MATCH", Type::TAG2_MATCH, ALL, false, Title::TAG, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto seg = MakeAddedSegment(c.type);
        // A fatal check is needed because the lines below dereference the pointer.
        ASSERT_NE(seg, nullptr);
        EXPECT_EQ(seg->segmentType, c.segmentType);
        EXPECT_EQ(seg->segmentFilter, c.filter);
        EXPECT_EQ(seg->isTitleMatch, c.title);
        if (c.title) {
            EXPECT_EQ(seg->titleMatchType, c.titleType);
        }
        EXPECT_EQ(seg->isEliminationMatch, c.elimination);
    }
    EXPECT_EQ(MakeAddedSegment("NOT_A_KIND"), nullptr);
    EXPECT_EQ(MakeAddedSegment(""), nullptr);
}

class OpenSlotsTest : public BookingFixture {};

// Slots 0 and 2 are bought for week 1, so they are listed for that week in rising order and weeks
// 0, 2 and 3 get nothing. The expected vector depends on that order.
TEST_F(OpenSlotsTest, BoughtSlotsServeTheirWeekNumberOnlyAndAreUsedOncePerShow) {
    store->SetBool(BonusSlotKey(0, 1), true);
    store->SetBool(BonusSlotKey(2, 1), true);
    Show show;
    EXPECT_EQ(OpenBonusSlots(*store, show, 1), (std::vector<int>{0, 2}));
    EXPECT_TRUE(OpenBonusSlots(*store, show, 0).empty());
    EXPECT_TRUE(OpenBonusSlots(*store, show, 2).empty());
    EXPECT_TRUE(OpenBonusSlots(*store, show, 3).empty());

    // The two additions use up both open slots. They also show the placing: the skit goes to the
    // front although it was added last, and the title match goes to the back, behind the match
    // that was already there.
    show.segments = {SegmentOf(Type::MATCH, 0)};
    show.AddSegment(MakeAddedSegment("MATCH_WORLD_TITLE"), 1, store.get());
    show.AddSegment(MakeAddedSegment("SKIT"), 1, store.get());
    EXPECT_TRUE(OpenBonusSlots(*store, show, 1).empty());
    // This has to be fatal, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(show.segments.size(), 3u);
    EXPECT_EQ(show.segments.front()->segmentType, Type::SKIT);
    EXPECT_TRUE(show.segments.front()->cardIDs.empty());
    EXPECT_TRUE(show.segments.back()->isTitleMatch);
    EXPECT_EQ(show.segments.back()->id, Segment::kBoughtSegmentId);
    // A bought match is given the plain match card at once and waits for its setup, while the skit
    // above starts with no cards.
    EXPECT_EQ(show.segments.back()->cardIDs, (std::vector<int32_t>{Segment::kPlainMatchCardId}));
    EXPECT_TRUE(show.segments.back()->isPendingSetup);

    // A cleared show keeps its added segments and used slots.
    const auto cleared = show.Clone(1, player->Federation());
    EXPECT_EQ(cleared->segments.size(), 3u);
    EXPECT_TRUE(OpenBonusSlots(*store, *cleared, 1).empty());
}
