/*
 * Checks points and ranks against small histories that can be added up by hand. The point queries
 * take a period, and their sums grow by at most one result per show; the rank queries take a
 * number of latest shows and add a bonus for the wrestler's own status. The trailing comments give
 * what a show contributes, and the expected values are written as sums of these where several
 * parts meet.
 */
#include "model/records/HistoryFixture.h"
#include "model/records/WrestlerRecords.h"

namespace model::recordtest {
namespace {

class PointsAndRanksTest : public HistoryFixture {};

// Ratings and their stars (x 5): 37 -> 5, 29 -> 4, 21 -> 3.
TEST_F(PointsAndRanksTest, SinglesAndTagPointsByTheFirstWonSegment) {
    auto w = Own(11);
    // The kind of match changes what the stars are worth: the world title doubles its 5 stars to
    // 10, the continental title turns 4 stars into 6, and the three-way match counts its plain 3.
    Add(MakeShow({TitleMatch(Title::WORLD, {11}, {2}, {11}, 0, 37.0f)}));         // 10
    Add(MakeShow({TitleMatch(Title::CONTINENTAL, {11}, {46}, {11}, 0, 29.0f)}));  // 6
    Add(MakeShow({TitleMatch(Title::LADIES, {11}, {130}, {11}, 0, 37.0f)}));      // 0
    Add(MakeShow({Played(Type::MATCH3, {11}, {12}, {11}, 21.0f, {13})}));         // 3
    Add(MakeShow({Played(Type::BATTLE_ROYAL_10, {11, 12}, {}, {11}, 37.0f)}));    // 0
    // The first won segment decides: a tag win first means no singles points.
    Add(MakeShow({Played(Type::TAG_MATCH, {11, 12}, {13, 14}, {11, 12}, 21.0f),
                  Played(Type::MATCH, {11}, {15}, {11}, 37.0f)}));
    Add(MakeShow({TitleMatch(Title::TAG, {11, 12}, {8, 27}, {11, 12}, 0, 29.0f)}));  // tag 8
    // 10 + 6 + 0 + 3 + 0 = 19. The show that opens with a tag win adds nothing here, although 11
    // also wins a five-star singles match in it.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetWinMatchPoints(*w, *player, 0), 19.0f);
    // That same show gives its 3 stars to the tag points, and the tag title match doubles 4 stars
    // to 8.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetWinTagPoints(*w, *player, 0), 3.0f + 8.0f);
    // None of these shows falls into period 1, so the sum is zero.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetWinMatchPoints(*w, *player, 1), 0.0f);
}

TEST_F(PointsAndRanksTest, TeamPointsNeedThePartnerToWinInTheSameShow) {
    auto w = Own(11);
    auto partner = Own(12);
    Add(MakeShow({Played(Type::TAG_MATCH, {11, 12}, {13, 14}, {11, 12}, 29.0f)}));  // 4
    Add(MakeShow({Played(Type::TAG_MATCH, {11, 13}, {12, 14}, {11, 13}, 29.0f)}));  // partner lost
    // The partner need not be on the same team: 12 wins a separate match in this show, and that is
    // enough for the tag win of 11 to count.
    Add(MakeShow({Played(Type::TAG_MATCH, {11, 13}, {15, 14}, {11, 13}, 21.0f),
                  Played(Type::MATCH, {12}, {15}, {12})}));  // partner won elsewhere: 3
    // 4 from the first show and 3 from the third; the second gives nothing because 12 lost there.
    // A wrestler asked about as his own partner gets 0.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetWinTeamPoints(*w, *player, 0, *partner), 7.0f);
    EXPECT_FLOAT_EQ(WrestlerRecords::GetWinTeamPoints(*w, *player, 0, *w), 0.0f);
}

TEST_F(PointsAndRanksTest, PopularAndHatedPointsByTheAlignmentNow) {
    auto w = Own(11);
    // Only the first talk counts, so the skit with 3 stars adds nothing: 5 + 3 = 8 over the first
    // two shows.
    Add(MakeShow({Talk(Type::MIC_SPOT, {11}, 37.0f), Talk(Type::SKIT, {11}, 21.0f)}));  // first talk: 5
    Add(MakeShow({Talk(Type::SKIT, {11}, 21.0f)}));                                     // 3
    Add(MakeShow({Played(Type::MATCH, {11}, {12}, {11}, 37.0f)}));                      // no talk
    struct Case {
        Align align;
        float popular;
        float hated;
    };
    // A Tweener collects the same 8 on both scales, while the two alignments at either end collect
    // nothing on either.
    for (const Case& c : {Case{Align::Pure_Good, 0, 0}, Case{Align::Heroic, 0, 0},
                          Case{Align::Honorable, 8, 0}, Case{Align::Tweener, 8, 8}, Case{Align::Dirty, 0, 8},
                          Case{Align::Despicable, 0, 0}, Case{Align::Pure_Evil, 0, 0}}) {
        // The shows stay the same between the cases, so the result follows the alignment at the
        // time of asking, not one recorded with the show.
        w->currentCharacterAllignment = c.align;
        EXPECT_FLOAT_EQ(WrestlerRecords::GetPopularPoints(*w, *player, 0), c.popular) << ToName(c.align);
        EXPECT_FLOAT_EQ(WrestlerRecords::GetHatedPoints(*w, *player, 0), c.hated) << ToName(c.align);
    }
}

TEST_F(PointsAndRanksTest, RankOfAJobberWhoLostTwice) {
    auto w = Own(11);
    w->currentCharacterStatus = Status::Jobber;
    Add(MakeShow({Played(Type::MATCH, {11}, {12}, {12})}));
    Add(MakeShow({Played(Type::MATCH, {11}, {13}, {13}), Talk(Type::MIC_SPOT, {11}, 30.0f)}));
    // Battle royals and two-on-one matches are passed over.
    Add(MakeShow({Played(Type::BATTLE_ROYAL_10, {11, 12}, {}, {12}),
                  Played(Type::TAG2_MATCH, {11}, {12, 13}, {12, 13})}));
    // The Jobber bonus is 0.5 and the two losses take off 1 each: 0.5 - 2 = -1.5.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetRank(*w, *game, 10), -1.5f);
    // The latest show holds just the two kinds that are passed over, so the bonus stands alone.
    // The tag rank is the same, as no counted tag match was fought.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetRank(*w, *game, 1), 0.5f);
    EXPECT_FLOAT_EQ(WrestlerRecords::GetTagRank(*w, *game, 10), 0.5f);
}

TEST_F(PointsAndRanksTest, RankAddsTheBeatenTeamsByTheirOwnedStatus) {
    auto w = Own(11);
    w->currentCharacterStatus = Status::Main_Eventer;  // own bonus 1.5
    auto beaten = Own(12);
    beaten->currentCharacterStatus = Status::Legendary;
    // The catalogue's object keeps another status; the owned card is what counts, before and after
    // a restart.
    ASSERT_NE(catalogue.wrestlers.Get(12), beaten);
    catalogue.wrestlers.Get(12)->currentCharacterStatus = Status::Jobber;
    Add(MakeShow({Played(Type::MATCH, {11}, {12}, {11})}));                  // + 4
    Add(MakeShow({Played(Type::TAG_MATCH, {11, 13}, {12, 14}, {11, 13})}));  // + (4 + 1) x 0.5
    Add(MakeShow({Played(Type::MATCH3, {11}, {12}, {11}, 0.0f, {13})}));     // + 4 + 1
    // Beaten wrestlers add their weight: Legendary 12 gives 4, and 13 and 14 give 1 each. The tag
    // match halves its 5 to 2.5, and the bonus of 1.5 brings the total to 13.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetRank(*w, *game, 3), 4.0f + 2.5f + 5.0f + 1.5f);
    // Only the tag match counts here, though the same win also went into the general rank above.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetTagRank(*w, *game, 3), 2.5f + 1.5f);
    // A window of one show leaves the three-way match: 4 + 1, plus the bonus.
    EXPECT_FLOAT_EQ(WrestlerRecords::GetRank(*w, *game, 1), 5.0f + 1.5f);
}

TEST_F(PointsAndRanksTest, StatusRankWeightsAndTeamFactors) {
    auto a = Own(11);
    auto b = Own(12);
    a->currentCharacterStatus = Status::Main_Eventer;
    b->currentCharacterStatus = Status::Main_Eventer;
    // Two Main Eventers weigh 3 each, 6 together. The factor is 0.33 for TAG3_MATCH and 0.5 for
    // TAG_MATCH, giving 1.98 and 3.
    EXPECT_FLOAT_EQ(WrestlerRecords::StatusRank(*game, Type::TAG3_MATCH, {11, 12}), 6.0f * 0.33f);
    EXPECT_FLOAT_EQ(WrestlerRecords::StatusRank(*game, Type::TAG_MATCH, {11, 12}), 3.0f);
    b->currentCharacterStatus = Status::Upper_Midcard;
    // A wrestler the player does not own weighs by the catalogue's card; an unknown id weighs 1.
    EXPECT_FLOAT_EQ(WrestlerRecords::StatusRank(*game, Type::MATCH, {11, 12, 13, 999}),
                    3.0f + 2.0f + 1.0f + 1.0f);
    EXPECT_FLOAT_EQ(WrestlerRecords::StatusRank(*game, Type::MATCH, {}), 0.0f);
}

}  // namespace
}  // namespace model::recordtest
