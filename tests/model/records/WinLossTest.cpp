/*
 * Checks how WrestlerRecords and ShowRecords turn the show list into wins, losses and shows played
 * for one wrestler. A show is the unit of counting, not a match, and one win in it outweighs its
 * losses. Totals are taken either per year of 48 list entries or over a window of the latest
 * entries, where unfinished and empty entries take up room without adding to the count.
 */
#include "model/records/HistoryFixture.h"
#include "model/records/PlayerRecords.h"
#include "model/records/ShowRecords.h"
#include "model/records/WrestlerRecords.h"

namespace model::recordtest {
namespace {

class WinLossTest : public HistoryFixture {};

TEST_F(WinLossTest, AShowCountsOnceAsAWinOrALoss) {
    auto w = Own(11);
    // Show 0: loses first, then wins: a win only. Show 1: two wins: one win. Show 2: a loss.
    Add(MakeShow({Played(Type::MATCH, {11}, {12}, {12}), Played(Type::MATCH, {13}, {11}, {11})}));
    Add(MakeShow(
        {Played(Type::MATCH, {11}, {12}, {11}), Played(Type::TAG_MATCH, {11, 13}, {12, 14}, {11, 13})}));
    Add(MakeShow({Played(Type::MATCH3, {12}, {11}, {12}, 0.0f, {13})}));
    // Unfinished and empty entries never count.
    Add(MakeShow({Played(Type::MATCH, {11}, {12}, {12})}, false));
    // The empty entry still holds index 4, so the list has five entries and the windows below are
    // counted back from it.
    Add(nullptr);

    EXPECT_EQ(WrestlerRecords::GetWinLossString(*w, *player), "2\n1");
    EXPECT_EQ(WrestlerRecords::GetWinLossData(*w, *player, 0, true), 2);
    EXPECT_EQ(WrestlerRecords::GetWinLossData(*w, *player, 0, false), 1);
    // The third argument is the year. All five entries lie in year 0, so year 1 is zero, and a
    // negative year gives zero as well.
    EXPECT_EQ(WrestlerRecords::GetWinLossData(*w, *player, 1, true), 0);
    EXPECT_EQ(WrestlerRecords::GetWinLossData(*w, *player, -1, true), 0);
    // The latest window of 3 holds shows 2 to 4; of 4 shows 1 to 4.
    EXPECT_EQ(WrestlerRecords::GetWinLossLatestString(*w, *player, 3), "0-1");
    // The rating agrees with wins minus losses: 0-1 gives -1. A window of 100 is longer than the
    // list and takes it whole, so 2-1 gives 1.
    EXPECT_EQ(WrestlerRecords::GetWinLossLatestRating(*w, *player, 3), -1);
    EXPECT_EQ(WrestlerRecords::GetWinLossLatestString(*w, *player, 4), "1-1");
    EXPECT_EQ(WrestlerRecords::GetWinLossLatestRating(*w, *player, 100), 1);
    EXPECT_EQ(WrestlerRecords::GetWinLossLatestString(*w, *player, 0), "0-0");
}

TEST_F(WinLossTest, MicSpotsAndSkitsAreNeitherWinsNorLosses) {
    auto w = Own(11);
    auto talk = Talk(Type::MIC_SPOT, {11, 12}, 30.0f);
    // The talk is given a winner and a team on purpose, so that only its segment type can keep it
    // out of the win and loss counts.
    talk->winnerIDs = {11};
    talk->team1IDs = {12};
    Add(MakeShow({talk}));
    EXPECT_EQ(WrestlerRecords::GetWinLossString(*w, *player), "0\n0");
    EXPECT_FALSE(ShowRecords::IsPlayed(*player->MyShows[0], *w));
    // The talk is found by its own lookup, while the searches for a played match and for a winning
    // segment pass it by.
    EXPECT_EQ(ShowRecords::IsPHSegment(*player->MyShows[0], *w), talk);
    EXPECT_EQ(ShowRecords::IsWinnerSegment(*player->MyShows[0], *w), nullptr);
}

TEST_F(WinLossTest, YearWindowsAreFortyEightShowsEach) {
    auto w = Own(11);
    // Shows 0 to 47 are wins and fill year 0 exactly; shows 48 and 49 are losses and open year 1.
    // A boundary off by one would move a show across and change one of the counts.
    for (int i = 0; i < 50; ++i)
        Add(MakeShow({Played(Type::MATCH, {11}, {12}, {i < 48 ? 11 : 12})}));
    EXPECT_EQ(WrestlerRecords::GetWinLossData(*w, *player, 0, true), 48);
    EXPECT_EQ(WrestlerRecords::GetWinLossData(*w, *player, 1, true), 0);
    EXPECT_EQ(WrestlerRecords::GetWinLossData(*w, *player, 1, false), 2);
}

TEST_F(WinLossTest, ShowsPlayedCountsAShowOnceAndOnlyMatches) {
    auto w = Own(11);
    Add(MakeShow(
        {Played(Type::MATCH, {11}, {12}, {11}), Played(Type::TAG_MATCH, {11, 13}, {12, 14}, {12, 14})}));
    Add(MakeShow({Talk(Type::SKIT, {11}, 10.0f)}));
    Add(MakeShow({Played(Type::BATTLE_ROYAL_10, {11, 12, 13}, {}, {13})}));
    // The last argument is how many of the latest shows to look at. Of three, the skit drops out
    // and two remain; of two, only the battle royal counts. Wrestler 14 fought in show 0 alone.
    EXPECT_EQ(WrestlerRecords::GetShowsPlayed(*w, *player, 3), 2);
    EXPECT_EQ(WrestlerRecords::GetShowsPlayed(*w, *player, 2), 1);
    EXPECT_EQ(WrestlerRecords::GetShowsPlayed(*catalogue.wrestlers.Get(14), *player, 3), 1);
}

TEST_F(WinLossTest, EmptyHistoryGivesZeros) {
    auto w = Own(11);
    EXPECT_EQ(WrestlerRecords::GetWinLossString(*w, *player), "0\n0");
    EXPECT_EQ(WrestlerRecords::GetShowsPlayed(*w, *player, 10), 0);
    EXPECT_FLOAT_EQ(WrestlerRecords::GetWinMatchPoints(*w, *player, 0), 0.0f);
    EXPECT_EQ(PlayerRecords(player->MyShows).GetLatestShowID(), -1);
    EXPECT_EQ(WrestlerRecords::GetWinLossLatestRating(*w, *player, 10), 0);
}

}  // namespace
}  // namespace model::recordtest
