// The week tiles' enable rule, the tile texts, the month arrows and what a tile opens.

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "model/booking/CalendarRules.h"

using namespace model;
using namespace model::booking;
using booking_test::BookingFixture;
using booking_test::SegmentOf;
using booking_test::Wrestler;

namespace {

// In these tests showID is the week's place in the whole list of shows, month * 4 + number, so
// week 3 of month 11 is 47. A showTypeID of -1 means that no programme has been chosen yet.
Week WeekAt(int number, int showID, int showTypeID) {
    Week week;
    week.number = number;
    week.showID = showID;
    week.showTypeID = showTypeID;
    return week;
}

// The first finishedCount shows are finished and the rest pending: (2, 1) gives a finished show 0
// and a pending show 1. showResults is the same on each, so showFinished alone makes the
// difference.
std::vector<std::shared_ptr<Show>> ShowsUpTo(int count, int finishedCount) {
    std::vector<std::shared_ptr<Show>> shows;
    for (int i = 0; i < count; ++i) {
        auto show = std::make_shared<Show>();
        show->showFinished = i < finishedCount;
        show->showResults = true;
        shows.push_back(show);
    }
    return shows;
}

}  // namespace

// The three branches of the enable rule: the game's first week, a week with no entry for the week
// before, and a week whose previous show decides.
TEST(WeekTileRule, TableOfCases) {
    struct Case {
        const char* what;
        int n;
        Week week;
        int shows;
        int finished;
        bool firstTile;
        WeekTileState expected;
    };
    // The rule looks at the show at index showID - 1. For "previous pending", showID 2 leads to
    // show 1 of two, which is unfinished, so the tile is locked even though tile 0 is open. With
    // showID 5 and one show there is no entry 4, and a chosen programme keeps the tile locked. The
    // second expected flag is set when an open tile still lacks a programme.
    const Case cases[] = {
        {"first week, no programme", 0, WeekAt(0, 0, -1), 0, 0, false, {true, true}},
        {"first week, programme chosen", 0, WeekAt(0, 0, 2), 1, 0, false, {true, false}},
        {"no entry before, no programme, follows tile 0", 2, WeekAt(2, 2, -1), 0, 0, true, {true, true}},
        {"no entry before, no programme, tile 0 locked", 2, WeekAt(2, 6, -1), 0, 0, false, {false, false}},
        {"no entry before, programme chosen", 1, WeekAt(1, 1 + 4, 0), 1, 1, true, {false, false}},
        {"no entry before, tile 0 itself", 0, WeekAt(0, 8, -1), 2, 2, true, {false, false}},
        {"previous finished, programme chosen", 1, WeekAt(1, 1, 0), 1, 1, false, {true, false}},
        {"previous finished, no programme", 0, WeekAt(0, 4, -1), 4, 4, false, {true, true}},
        {"previous pending", 2, WeekAt(2, 2, 0), 2, 1, true, {false, false}},
        {"previous is the last entry, pending", 1, WeekAt(1, 1, 0), 2, 0, true, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WeekTile(c.n, c.week, ShowsUpTo(c.shows, c.finished), c.firstTile), c.expected);
    }
}

// Index 1 exists but holds null. That must neither be dereferenced nor count as finished, and an
// open tile 0 does not help.
TEST(WeekTileRule, EmptyEntryBeforeKeepsTheWeekLocked) {
    std::vector<std::shared_ptr<Show>> shows = {nullptr, nullptr};
    EXPECT_FALSE(WeekTile(2, WeekAt(2, 2, 0), shows, true).enabled);
}

// With no shows, tile 0 opens as the game's first week and the others follow it. Once programmes
// are set and show 0 is pending, tile 1 waits for that show, while tiles 2 and 3 have no entry
// before them and lock.
TEST(WeekTileRule, NewGameOpensEveryTileOfJanuaryThenOnlyTheFirst) {
    std::array<std::shared_ptr<Week>, 4> weeks;
    for (int n = 0; n < 4; ++n)
        weeks[static_cast<size_t>(n)] = std::make_shared<Week>(WeekAt(n, n, -1));
    for (const auto& tile : MonthTiles(weeks, {}))
        EXPECT_EQ(tile, (WeekTileState{true, true}));

    for (auto& w : weeks)
        w->showTypeID = 0;
    const auto chosen = MonthTiles(weeks, ShowsUpTo(1, 0));
    EXPECT_EQ(chosen[0], (WeekTileState{true, false}));
    for (int n = 1; n < 4; ++n)
        EXPECT_FALSE(chosen[static_cast<size_t>(n)].enabled);
}

TEST(WeekTileRule, MonthsAheadAreLockedAndPastMonthsOpen) {
    std::array<std::shared_ptr<Week>, 4> future, past;
    for (int n = 0; n < 4; ++n) {
        future[static_cast<size_t>(n)] = std::make_shared<Week>(WeekAt(n, 8 + n, -1));
        past[static_cast<size_t>(n)] = std::make_shared<Week>(WeekAt(n, n, 0));
    }
    // Five finished shows fill indices 0 to 4. The future month starts at showID 8, whose
    // predecessor 7 does not exist, so its first tile locks and the rest follow. Each past week
    // has a finished show before it or is week 0.
    const auto shows = ShowsUpTo(5, 5);
    for (const auto& tile : MonthTiles(future, shows))
        EXPECT_FALSE(tile.enabled);
    for (const auto& tile : MonthTiles(past, shows))
        EXPECT_TRUE(tile.enabled);
}

TEST(TileTexts, HeadlinesAndEarnings) {
    Show pending;
    Show finished;
    finished.showFinished = finished.showResults = true;
    // A tile is "up next" when it is enabled and its show is unfinished; a null show counts as
    // unfinished.
    EXPECT_EQ(TileHeadline(true, &pending), "UP NEXT!");
    EXPECT_EQ(TileHeadline(true, nullptr), "UP NEXT!");
    EXPECT_EQ(TileHeadline(false, &pending), "\nLOCKED!");
    EXPECT_EQ(TileHeadline(true, &finished), "\nLOCKED!");
    EXPECT_EQ(EarnedText(1250), "Earned: <color=#00ba46>$1250</color>");
    EXPECT_EQ(EarnedText(0), "Earned: <color=#00ba46>$0</color>");
    // The minus sign goes before the dollar sign, and zero counts as a gain, so it is green.
    EXPECT_EQ(EarnedText(-340), "Earned: <color=#ff0000>-$340</color>");
    EXPECT_EQ(WinnersHeadline(0), "");
    // "BIG WINNER!" is not part of "BIG WINNERS!" because of the S before the mark, so these two
    // searches do tell singular from plural.
    EXPECT_NE(WinnersHeadline(1).find("BIG WINNER!"), std::string::npos);
    EXPECT_NE(WinnersHeadline(2).find("BIG WINNERS!"), std::string::npos);
}

// The last match with a winner is the one reported. The mic spot is passed over despite its winner
// id, and DisQualify 4 rules out the count-out, which leaves the tag match. Values 1 and 3 rule a
// match out as well, so the result falls back to wrestler 7 and then to nobody.
TEST(TileTexts, BigWinnersSkipTalkSegmentsAndMatchesWithoutWinner) {
    Show show;
    auto first = SegmentOf(Segment::SegmentType::MATCH);
    first->winnerIDs = {7};
    auto tag = SegmentOf(Segment::SegmentType::TAG_MATCH);
    tag->winnerIDs = {3, 4};
    auto countOut = SegmentOf(Segment::SegmentType::MATCH);
    countOut->winnerIDs = {9};
    countOut->DisQualify = 4;
    auto mic = SegmentOf(Segment::SegmentType::MIC_SPOT);
    mic->winnerIDs = {11};
    show.segments = {first, tag, countOut, mic};
    EXPECT_EQ(BigWinners(show), (std::vector<int32_t>{3, 4}));
    tag->DisQualify = 1;
    EXPECT_EQ(BigWinners(show), (std::vector<int32_t>{7}));
    first->DisQualify = 3;
    EXPECT_TRUE(BigWinners(show).empty());
    // A plain disqualification still has a winner.
    first->DisQualify = 2;
    EXPECT_EQ(BigWinners(show), (std::vector<int32_t>{7}));
}

class DefenceTest : public BookingFixture {};

// A later title match takes precedence, but one whose belt is vacant is passed over. With a world
// champion alone, the earlier world match is advertised; once the ladies' belt has a holder, the
// last segment wins.
TEST_F(DefenceTest, LastTitleMatchWithAHolderIsAdvertised) {
    Show show;
    auto world = SegmentOf(Segment::SegmentType::MATCH);
    world->isTitleMatch = true;
    world->titleMatchType = Segment::TitleMatchType::WORLD;
    auto ladies = SegmentOf(Segment::SegmentType::MATCH);
    ladies->isTitleMatch = true;
    ladies->titleMatchType = Segment::TitleMatchType::LADIES;
    show.segments = {world, SegmentOf(Segment::SegmentType::SKIT), ladies};

    EXPECT_FALSE(DefendingChampions(show, *player).found);

    player->worldChampion = Wrestler(1);
    auto defence = DefendingChampions(show, *player);
    ASSERT_TRUE(defence.found);
    EXPECT_EQ(defence.headline, "DEFENDING CHAMPION!");
    EXPECT_EQ(defence.beltType, 2);
    ASSERT_EQ(defence.holders.size(), 1u);
    EXPECT_EQ(defence.holders[0]->id, 1);

    player->ladiesChampion = Wrestler(2, false);
    defence = DefendingChampions(show, *player);
    EXPECT_EQ(defence.beltType, 4);
    EXPECT_EQ(defence.holders[0]->id, 2);
}

TEST_F(DefenceTest, TagTitleShowsBothHolders) {
    Show show;
    auto tag = SegmentOf(Segment::SegmentType::TAG_MATCH);
    tag->isTitleMatch = true;
    tag->titleMatchType = Segment::TitleMatchType::TAG;
    show.segments = {tag};
    // Half a team does not count as a holder, so one empty place leaves the match unadvertised.
    player->tagChampions = {Wrestler(5), nullptr};
    EXPECT_FALSE(DefendingChampions(show, *player).found);
    player->tagChampions = {Wrestler(5), Wrestler(6)};
    const auto defence = DefendingChampions(show, *player);
    ASSERT_TRUE(defence.found);
    EXPECT_EQ(defence.headline, "DEFENDING CHAMPIONS!");
    EXPECT_EQ(defence.beltType, 0);
    EXPECT_EQ(defence.holders.size(), 2u);
}

// A position is a year index and a month from 0 to 11. The last year index is 1999 minus the start
// year: 9 for 1990 and 19 for 1980. Stepping past either end comes out at the other.
TEST(MonthArrows, WrapAtBothEndsOfTheCalendar) {
    const int start = 1990;  // ten years: indices 0 to 9
    EXPECT_EQ(MonthForward({0, 3}, start), (CalendarPosition{0, 4}));
    EXPECT_EQ(MonthForward({0, 11}, start), (CalendarPosition{1, 0}));
    EXPECT_EQ(MonthForward({9, 11}, start), (CalendarPosition{0, 0}));
    EXPECT_EQ(MonthBackward({1, 0}, start), (CalendarPosition{0, 11}));
    EXPECT_EQ(MonthBackward({0, 0}, start), (CalendarPosition{9, 11}));
    EXPECT_EQ(MonthBackward({0, 0}, 1980), (CalendarPosition{19, 11}));
    EXPECT_EQ(MonthForward({19, 11}, 1980), (CalendarPosition{0, 0}));
}

// The awards need all of these at once: week 3, month 11, an unfinished show and a last argument
// of false. Changing the flag, the month or the week leads to the normal setup instead. A finished
// show opens its results.
TEST(TileAction, WhatEachWeekOpens) {
    Show pending;
    Show finished;
    finished.showFinished = true;
    EXPECT_EQ(OpenShowAction(WeekAt(0, 0, -1), nullptr, 0, false), TileAction::ProgrammeChoice);
    EXPECT_EQ(OpenShowAction(WeekAt(1, 1, 0), &finished, 0, false), TileAction::Results);
    EXPECT_EQ(OpenShowAction(WeekAt(3, 47, 0), &pending, 11, false), TileAction::Awards);
    EXPECT_EQ(OpenShowAction(WeekAt(3, 47, 0), &pending, 11, true), TileAction::ShowSetup);
    EXPECT_EQ(OpenShowAction(WeekAt(3, 43, 0), &pending, 10, false), TileAction::ShowSetup);
    EXPECT_EQ(OpenShowAction(WeekAt(2, 46, 0), &pending, 11, false), TileAction::ShowSetup);
}
