// Where a week's show goes in the show list, the programme choice's write, readiness and the venue
// rules.

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "model/booking/BonusSegments.h"
#include "model/booking/ShowBooking.h"

using namespace model;
using namespace model::booking;
using booking_test::BookingFixture;
using booking_test::SegmentOf;
using Type = Segment::SegmentType;

// PlaceShow overwrites inside the list, appends at its end and fills a gap with nulls, so no show
// already there moves to another index. With one entry, index 3 gives four entries with nulls at 1
// and 2. Index 4 then equals the size and simply appends.
TEST(ShowPlacement, SetAppendOrPadNeverShift) {
    auto a = std::make_shared<Show>(), b = std::make_shared<Show>(), c = std::make_shared<Show>();
    std::vector<std::shared_ptr<Show>> shows;
    PlaceShow(shows, 0, a);
    EXPECT_EQ(shows, (std::vector<std::shared_ptr<Show>>{a}));
    PlaceShow(shows, 3, b);
    EXPECT_EQ(shows, (std::vector<std::shared_ptr<Show>>{a, nullptr, nullptr, b}));
    PlaceShow(shows, 1, c);
    EXPECT_EQ(shows, (std::vector<std::shared_ptr<Show>>{a, c, nullptr, b}));
    PlaceShow(shows, 4, c);
    EXPECT_EQ(shows.size(), 5u);
    PlaceShow(shows, 0, b);
    EXPECT_EQ(shows, (std::vector<std::shared_ptr<Show>>{b, c, nullptr, b, c}));
    // A negative index is ignored, so the list keeps its five entries.
    PlaceShow(shows, -1, a);
    EXPECT_EQ(shows.size(), 5u);
}

class ShowBookingRules : public BookingFixture {
  protected:
    std::shared_ptr<Week> WeekOfMonth(int n) { return player->GetWeek(n); }
};

// SelectProgramme writes the programme number into all four weeks of the month but creates a show
// for week 0 alone. With four weeks to a month, month 1 starts at index 4, and the show already
// standing at index 5 has to stay the same object.
TEST_F(ShowBookingRules, SelectingAProgrammePutsWeekZerosShowAtItsIndexAndStoresIt) {
    player->SetMonth(1);  // February: week 0 is global week 4
    player->MyShows = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    auto later = std::make_shared<Show>();
    player->MyShows[5] = later;
    ASSERT_TRUE(SelectProgramme(*game, 1));
    ASSERT_EQ(player->MyShows.size(), 6u);
    ASSERT_NE(player->MyShows[4], nullptr);
    EXPECT_EQ(player->MyShows[5], later);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(WeekOfMonth(n)->showTypeID, 1);

    // Both survive a reload of the player state.
    PlayerController reloaded;
    // The second controller shares nothing with the first but the store, so the checks below hold
    // only if SelectProgramme saved both the show list and the calendar. The store is set first so
    // that Start and Init can load from it.
    reloaded.SetStore(store.get());
    reloaded.Start();
    reloaded.Init();
    EXPECT_EQ(reloaded.MyShows.size(), 6u);
    EXPECT_NE(reloaded.MyShows[4], nullptr);
    EXPECT_EQ(reloaded.Calendar().GetWeek(0, 1, 3)->showTypeID, 1);
}

// Month 2 starts at global week 8, so the empty list grows to nine entries, with nulls at 0 to 7.
TEST_F(ShowBookingRules, SelectingAMonthAheadPadsTheList) {
    player->SetMonth(2);
    ASSERT_TRUE(SelectProgramme(*game, 0));
    ASSERT_EQ(player->MyShows.size(), 9u);
    EXPECT_EQ(player->MyShows[0], nullptr);
    EXPECT_NE(player->MyShows[8], nullptr);
}

// The number is refused before anything is written: no show is added, and showTypeID keeps -1, its
// value before a programme is chosen.
TEST_F(ShowBookingRules, AnUnknownProgrammeChangesNothing) {
    EXPECT_FALSE(SelectProgramme(*game, 17));
    EXPECT_TRUE(player->MyShows.empty());
    EXPECT_EQ(WeekOfMonth(0)->showTypeID, -1);
}

TEST_F(ShowBookingRules, LoadingAWeekClonesGeneratesOrPads) {
    ASSERT_TRUE(SelectProgramme(*game, 0));
    auto week1 = WeekOfMonth(1);
    // Beyond the list: padded in, saved.
    player->MyShows.clear();
    // The week still has its programme although the list was cleared. Its index is 1, so a null is
    // padded in at 0 and the new show lands at 1.
    auto show = LoadWeekShow(*game, *week1);
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(player->MyShows.size(), 2u);
    EXPECT_EQ(player->MyShows[0], nullptr);
    EXPECT_EQ(player->MyShows[1], show);

    // An existing entry becomes a fresh pending copy that keeps its added segments.
    session.week = week1;
    // This flag accompanies the added segment: the copy made further down must come back with its
    // first bonusesAdded entry true.
    store->SetBool(BonusSlotKey(0, 1), true);
    show->AddSegment(MakeAddedSegment("SKIT"), week1->number, store.get());
    // The venue and the finished segment are there to be undone: the copy must have venueCard 0
    // and each segment pending again.
    show->venueCard = 271;
    show->segments.back()->isPendingSetup = false;
    const size_t count = show->segments.size();
    auto again = LoadWeekShow(*game, *week1);
    ASSERT_NE(again, show);
    EXPECT_EQ(player->MyShows[1], again);
    EXPECT_EQ(again->venueCard, 0);
    EXPECT_EQ(again->segments.size(), count);
    EXPECT_TRUE(again->bonusesAdded[0]);
    for (const auto& seg : again->segments)
        EXPECT_TRUE(seg->isPendingSetup);

    // An empty entry gets the template.
    player->MyShows[0] = nullptr;
    auto week0 = WeekOfMonth(0);
    auto first = LoadWeekShow(*game, *week0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(player->MyShows[0], first);
    EXPECT_EQ(player->MyShows.size(), 2u);
}

// A show is ready once it has a venue and no ordinary segment is pending. Pending tournament
// matches marked AB or FINAL do not hold it back, nor does a segment that the predicate reports as
// occupied.
TEST_F(ShowBookingRules, ReadinessNeedsAVenueAndEveryOrdinarySegmentBooked) {
    Show show;
    auto match = SegmentOf(Type::MATCH, 0);
    auto semi = SegmentOf(Type::MATCH, 1);
    semi->isTournamentMatch = true;
    semi->segmentTournament = Segment::Tournament::AB;
    auto final = SegmentOf(Type::MATCH, 2);
    final->isTournamentMatch = true;
    final->segmentTournament = Segment::Tournament::FINAL;
    auto storyline = SegmentOf(Type::MIC_SPOT, 3);
    show.segments = {match, semi, final, storyline};
    for (auto& seg : show.segments)
        seg->isPendingSetup = true;
    // Reports segment 3, the mic spot, as occupied, which excuses its pending state.
    const auto occupied = [](int id) { return id == 3; };

    EXPECT_FALSE(IsShowReady(nullptr, occupied));
    EXPECT_FALSE(IsShowReady(&show, occupied));
    show.venueCard = 271;
    EXPECT_FALSE(IsShowReady(&show, occupied));
    match->isPendingSetup = false;
    EXPECT_TRUE(IsShowReady(&show, occupied));
    // Without a predicate no segment counts as occupied, so the pending mic spot holds the show
    // back.
    EXPECT_FALSE(IsShowReady(&show, {}));
    // A tournament match whose round was not set to AB or FINAL must be booked like an ordinary
    // one, so this pending match blocks the show.
    auto roundA = SegmentOf(Type::MATCH, 4);
    roundA->isTournamentMatch = true;
    roundA->isPendingSetup = true;
    show.segments.push_back(roundA);
    EXPECT_FALSE(IsShowReady(&show, occupied));

    // No merch show at all counts as ready, whereas IsShowReady answers false for null.
    EXPECT_TRUE(IsMerchShowReady(nullptr));
    EXPECT_FALSE(IsMerchShowReady(&show));
}

// A weekly show is compared with the entry before it: index 4 and index 3 both have venue 20, a
// repeat. The two free venues may be used again without a warning.
TEST_F(ShowBookingRules, RepeatedVenues) {
    auto at = [](int venue, bool p4v = false) {
        auto s = std::make_shared<Show>();
        s->venueCard = venue;
        s->isP4V = p4v;
        return s;
    };
    Week week;
    week.number = 0;
    week.showID = 4;
    std::vector<std::shared_ptr<Show>> shows = {at(10), at(11), at(12), at(20, true), at(20)};
    // Week 0 compares with last month's pay-per-view.
    EXPECT_TRUE(IsDuplicateVenue(shows, week, false));
    // With the last argument true, the same two shows give no warning.
    EXPECT_FALSE(IsDuplicateVenue(shows, week, true));
    shows[3]->venueCard = shows[4]->venueCard = kFreeVenueA;
    EXPECT_FALSE(IsDuplicateVenue(shows, week, false));
    shows[3]->venueCard = shows[4]->venueCard = kFreeVenueB;
    EXPECT_FALSE(IsDuplicateVenue(shows, week, false));

    // The first pay-per-view has nothing to compare with; a later one compares with the last.
    Week p4v;
    p4v.number = 3;
    p4v.showID = 3;
    // A pay-per-view looks four entries back, which from index 3 would be before the start of the
    // list.
    EXPECT_FALSE(IsDuplicateVenue(shows, p4v, false));
    shows.resize(8);
    shows[7] = at(kFreeVenueB, true);
    shows[6] = at(kFreeVenueB);
    // Index 7 is now compared with index 3, four weeks earlier, and not with the weekly show at 6.
    p4v.showID = 7;
    EXPECT_FALSE(IsDuplicateVenue(shows, p4v, false));
    shows[7]->venueCard = 12;
    shows[3]->venueCard = 12;
    EXPECT_TRUE(IsDuplicateVenue(shows, p4v, false));
    // No venue chosen yet is no repeat.
    shows[7]->venueCard = shows[3]->venueCard = 0;
    EXPECT_FALSE(IsDuplicateVenue(shows, p4v, false));
    // No entry for the week: no warning.
    week.showID = 9;
    // Index 9 lies past the end of the eight entries, so the lookup has to check the size first.
    EXPECT_FALSE(IsDuplicateVenue(shows, week, false));
}

// A REG venue takes weekly shows and a P4V venue pay-per-views, while a venue whose limit was left
// unset takes both.
TEST_F(ShowBookingRules, VenueLimitsAndMerchSpots) {
    VenueBaseCard reg, p4v, any;
    reg.venueLimit = "REG";
    p4v.venueLimit = "P4V";
    Show weekly, ppv;
    ppv.isP4V = true;
    EXPECT_TRUE(IsVenuePlayable(weekly, reg));
    EXPECT_FALSE(IsVenuePlayable(weekly, p4v));
    EXPECT_TRUE(IsVenuePlayable(weekly, any));
    EXPECT_FALSE(IsVenuePlayable(ppv, reg));
    EXPECT_TRUE(IsVenuePlayable(ppv, p4v));
    EXPECT_TRUE(IsVenuePlayable(ppv, any));

    EXPECT_EQ(MerchSpots(*store), 5);
    store->SetBool("AddMerchTable0", true);
    store->SetBool("AddMerchTable3", true);
    // Five spots are the base and each stored table adds five: 5 + 2 * 5 = 15. Tables 0 and 3 show
    // that each flag counts by itself, with no need for the ones between.
    EXPECT_EQ(MerchSpots(*store), 15);
}
