/*
 * Builds short show lists by hand and checks what PlayerRecords reads out of them: title reigns,
 * tag reigns, tournament winners, battle royal winners and the latest show id. Each test adds
 * shows through the fixture and then makes a PlayerRecords over player->MyShows for its queries. A
 * show's position in that list is the week number seen in the results, so the order of the Add
 * calls decides the expected numbers. Reigns are replayed from the first show on, starting with a
 * first holder.
 */
#include "model/records/HistoryFixture.h"
#include "model/records/PlayerRecords.h"

namespace model::recordtest {
namespace {

class TitleHistoryTest : public HistoryFixture {};

TEST_F(TitleHistoryTest, WithoutTitleMatchesTheFirstHolderReignsFromWeekZero) {
    // Wrestler 2 wins here, but the match carries no title, so it adds no defence and no title
    // show. What remains is the opening reign alone: the holder passed in, from week 0. The tag
    // history takes no holder argument and opens with the pair 8 and 27.
    Add(MakeShow({Played(Type::MATCH, {2}, {11}, {2})}));
    EXPECT_EQ(PlayerRecords(player->MyShows).GetChampionships(2, Title::WORLD), std::vector<Championship>{Championship(2, 0)});
    EXPECT_EQ(PlayerRecords(player->MyShows).GetTagChampionships(), std::vector<TagChampionship>{TagChampionship(8, 27, 0)});
    EXPECT_TRUE(PlayerRecords(player->MyShows).GetTitleShows(Title::WORLD).empty());
}

TEST_F(TitleHistoryTest, ReignsDefencesAndChanges) {
    Add(MakeShow({TitleMatch(Title::WORLD, {2}, {11}, {2})}));           // 0: defence
    Add(MakeShow({Played(Type::MATCH, {2}, {12}, {12})}));               // 1: no title match
    Add(MakeShow({TitleMatch(Title::WORLD, {2}, {11}, {11})}));          // 2: 11 wins the title
    // The holder 11 loses to 2, yet the reign goes on, because a title does not change hands by
    // disqualification. It adds no defence either: the single defence expected for 11 comes from
    // show 6.
    Add(MakeShow({TitleMatch(Title::WORLD, {11}, {2}, {2}, 3)}));        // 3: by disqualification
    Add(MakeShow({TitleMatch(Title::CONTINENTAL, {46}, {11}, {11})}));   // 4: another title
    Add(MakeShow({TitleMatch(Title::WORLD, {11}, {12}, {11})}, false));  // 5: not played
    Add(MakeShow({TitleMatch(Title::WORLD, {11}, {12}, {11})}));         // 6: defence

    const auto reigns = PlayerRecords(player->MyShows).GetChampionships(2, Title::WORLD);
    ASSERT_EQ(reigns.size(), 2u);
    EXPECT_EQ(reigns[0].cardNumber, 2);
    EXPECT_EQ(reigns[0].weekNumber, 0);
    EXPECT_EQ(reigns[0].defenses, 1);
    EXPECT_EQ(reigns[1].cardNumber, 11);
    EXPECT_EQ(reigns[1].weekNumber, 2);
    EXPECT_EQ(reigns[1].defenses, 1);

    // Another title is replayed from the same shows with its own first holder, 46. Only show 4
    // matters to it, so the second reign is 11 from week 4.
    const auto continental = PlayerRecords(player->MyShows).GetChampionships(46, Title::CONTINENTAL);
    ASSERT_EQ(continental.size(), 2u);
    EXPECT_EQ(continental[1], Championship(11, 4));
}

TEST_F(TitleHistoryTest, AShowWithTwoTitleMatchesIsListedOnceAndEachMatchCountsOnce) {
    // An empty show takes index 0, which moves the title matches to index 1 and makes a show id of
    // 1 tell apart from a default of 0.
    Add(MakeShow({}));
    Add(MakeShow({TitleMatch(Title::WORLD, {2}, {11}, {2}), TitleMatch(Title::WORLD, {2}, {12}, {12})}));
    const auto shows = PlayerRecords(player->MyShows).GetTitleShows(Title::WORLD);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]->id, 1);  // the index becomes the show's id
    const auto reigns = PlayerRecords(player->MyShows).GetChampionships(2, Title::WORLD);
    ASSERT_EQ(reigns.size(), 2u);
    // The first match is a defence by 2 and the second, in the same show, hands the title to 12.
    // The old reign keeps its one defence and the new one starts in week 1 with none.
    Championship first(2, 0);
    first.defenses = 1;
    EXPECT_EQ(reigns[0], first);
    EXPECT_EQ(reigns[1], Championship(12, 1));
}

TEST_F(TitleHistoryTest, TagReignsCompareThePairInAnyOrder) {
    // The winners are listed as 8, 27 while the team is 27, 8. It must still count as a defence by
    // the opening pair, so the ids are compared without regard to order.
    Add(MakeShow({TitleMatch(Title::TAG, {27, 8}, {11, 12}, {8, 27})}));
    Add(MakeShow({TitleMatch(Title::TAG2, {13, 14}, {11, 12}, {11, 12})}));  // not this history
    Add(MakeShow({TitleMatch(Title::TAG, {27, 8}, {11, 12}, {12, 11})}));
    Add(MakeShow({TitleMatch(Title::TAG, {11, 12}, {27, 8}, {11, 12}, 2)}));  // disqualification
    const auto reigns = PlayerRecords(player->MyShows).GetTagChampionships();
    ASSERT_EQ(reigns.size(), 2u);
    EXPECT_EQ(reigns[0].defenses, 1);
    // The new reign takes its two cards in the order of the winner list, 12 then 11, not in the
    // order of the team, 11 then 12.
    EXPECT_EQ(reigns[1].cardA, 12);
    EXPECT_EQ(reigns[1].cardB, 11);
    EXPECT_EQ(reigns[1].weekNumber, 2);
    // The holders win the last match, but by disqualification, so it is not counted as a defence.
    EXPECT_EQ(reigns[1].defenses, 0);
}

TEST_F(TitleHistoryTest, TournamentFinalsAndBattleRoyals) {
    // Makes a tournament final won by the given ids. The first winner doubles as team 1, so the
    // list must not be empty; a final without a winner is made by clearing winnerIDs afterwards.
    auto final = [](Type type, CardFilter filter, Ids winners) {
        auto s = Played(type, {winners[0]}, {99}, winners);
        s->isTournamentMatch = true;
        s->segmentTournament = Segment::Tournament::FINAL;
        s->segmentFilter = filter;
        return s;
    };
    // The same segment at an earlier stage: its winner 14 must not appear as a tournament
    // champion, although it stands before the real final in the show.
    auto semi = final(Type::MATCH, CardFilter::ALL, {14});
    semi->segmentTournament = Segment::Tournament::AB;
    Add(MakeShow({semi, final(Type::MATCH, CardFilter::ALL, {11})}));
    Add(MakeShow({final(Type::MATCH, CardFilter::WRESTLERS_LADIES, {130}),
                  final(Type::TAG_MATCH, CardFilter::ALL, {12, 13})}));
    // Both battle royals belong to show 2, and each gives its own entry, in segment order: 13 and
    // then 12, both in week 2.
    Add(MakeShow({Played(Type::BATTLE_ROYAL_20, {11, 12, 13}, {}, {13}),
                  Played(Type::BATTLE_ROYAL_10, {11, 12}, {}, {12})}));
    auto noWinner = final(Type::MATCH, CardFilter::ALL, {15});
    noWinner->winnerIDs.clear();
    Add(MakeShow({noWinner}));

    EXPECT_EQ(PlayerRecords(player->MyShows).GetTournament(CardFilter::ALL), std::vector<Championship>{Championship(11, 0)});
    EXPECT_EQ(PlayerRecords(player->MyShows).GetTournament(CardFilter::WRESTLERS_LADIES),
              std::vector<Championship>{Championship(130, 1)});
    EXPECT_TRUE(PlayerRecords(player->MyShows).GetTournament(CardFilter::WRESTLERS_CRUISERWEIGHT).empty());
    EXPECT_EQ(PlayerRecords(player->MyShows).GetTournamentShows(CardFilter::ALL).size(), 2u);  // the last final has no winner
    // The tag final has the filter ALL too, but its pair is reported here and not among the single
    // winners of GetTournament.
    EXPECT_EQ(PlayerRecords(player->MyShows).GetTTI(), std::vector<TagChampionship>{TagChampionship(12, 13, 1)});
    EXPECT_EQ(PlayerRecords(player->MyShows).GetBattleRoyal(),
              (std::vector<Championship>{Championship(13, 2), Championship(12, 2)}));
}

TEST_F(TitleHistoryTest, LatestShowForTheRatingsBoard) {
    // The expected value is an index into the shows, or -1 for none. Finished shows of week 3 are
    // passed over: with weeks 0 to 3 finished and one more unfinished, the answer is 2, not 3.
    struct Case {
        std::vector<std::pair<bool, int>> shows;  // finished, week of the month
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {{}, -1},
        {{{false, 0}}, -1},
        {{{true, 0}}, 0},
        {{{true, 3}}, -1},
        {{{true, 0}, {true, 1}, {true, 2}, {true, 3}, {false, 0}}, 2},
        {{{true, 0}, {true, 1}, {true, 2}}, 2},
        {{{true, 0}, {true, 1}, {false, 2}}, 1},
    };
    for (const auto& c : cases) {
        // The cases share one player, so the list is emptied first; otherwise the indexes would
        // run on from the case before.
        player->MyShows.clear();
        for (auto [finished, week] : c.shows) {
            auto show = MakeShow({}, finished);
            show->currentWeek = week;
            Add(show);
        }
        EXPECT_EQ(PlayerRecords(player->MyShows).GetLatestShowID(), c.expected) << c.shows.size() << " shows";
    }
}

}  // namespace
}  // namespace model::recordtest
