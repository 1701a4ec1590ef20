/*
 * Checks the texts and layout of the results screen, built from saved segments. Each test fills a
 * Segment with card ids, calls BuildCard and looks at the slots, borders, title and text;
 * FillWrestlerNames and BuildLabels are checked directly as well. Names come from the catalogue by
 * id, so the fixture registers six wrestlers called A to F and one match card. The match card is
 * shared by pointer, which lets a test change its lines after it was added.
 */
#include <gtest/gtest.h>

#include "model/results/ResultCards.h"
#include "model/show/Show.h"
#include "model/sim/SimFixture.h"

namespace model::results {
namespace {

using simtest::MakeWrestler;
using simtest::W;
using T = Segment::SegmentType;

class ResultCardsTest : public simtest::SimFixture {
  protected:
    void SetUp() override {
        SimFixture::SetUp();
        for (int32_t id = 1; id <= 6; ++id) {
            auto w = MakeWrestler(id, 20, 5);
            // Id 1 is called A and id 6 is F, so the expected texts can be read straight from the
            // ids.
            w->name = std::string(1, static_cast<char>('A' + id - 1));
            w->gender = true;
            catalogue.wrestlers.Add(id, w);
        }
        match = simtest::MakeMatch(226);
        match->name = "Grudge Match";
        catalogue.matches.Add(226, match);
    }
    // Wrestler 1 meets wrestler 2, with wrestler 3 added for MATCH3. A winner of 0 leaves the
    // winner list empty, which stands for a match nobody won.
    Segment Singles(int dq, int32_t winner, T type = T::MATCH) {
        Segment s;
        s.segmentType = type;
        s.cardIDs = {226};
        s.team1IDs = {1};
        s.team2IDs = {2};
        if (type == T::MATCH3)
            s.team3IDs = {3};
        if (winner != 0)
            s.winnerIDs = {winner};
        s.DisQualify = dq;
        return s;
    }
    std::shared_ptr<MatchBaseCard> match;
    Show show;
};

TEST_F(ResultCardsTest, SinglesVerdicts) {
    // The verdict number and the winner list work together: 4 without a winner is a double
    // countout for two and a triple one for three, while 2 with a winner is a plain countout. A
    // loser's label names the verdict, and the winner's reads "Winner!".
    struct Case {
        T type;
        int dq;
        int32_t winner;
        std::vector<std::string> labels;
        size_t yellow;  // 3: none
        std::string text;
    } cases[] = {
        {T::MATCH, 5, 2, {"Disqualified!", "Winner!", "Disqualified!"}, 1, "The match has ended in a disqualification!"},
        {T::MATCH3, 4, 0, {"Countout!", "Countout!", "Countout!"}, 3, "The match has ended in a triple countout!"},
        {T::MATCH, 4, 0, {"Countout!", "Countout!", "Countout!"}, 3, "The match has ended in a double countout!"},
        {T::MATCH, 1, 0, {"Draw!", "Draw!", "Draw!"}, 3, "The match has ended in a time limit draw!"},
        {T::MATCH3, 2, 3, {"Countout!", "Countout!", "Winner!"}, 2, "The match has ended in a countout!"},
    };
    for (const Case& c : cases) {
        const ResultCard card = BuildCard(show, Singles(c.dq, c.winner, c.type), catalogue, true);
        // Three slots are built even for two wrestlers. In a plain MATCH the third carries a label
        // as well, but its column is switched off, as the last check of the loop shows.
        ASSERT_EQ(card.slots.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(card.slots[k].winner, c.labels[k]) << c.dq << " slot " << k;
            // k runs from 0 to 2, so a yellow value of 3 matches no slot and all borders must be
            // white.
            EXPECT_EQ(card.slots[k].border, k == c.yellow ? Tint::Yellow : Tint::White);
        }
        EXPECT_EQ(card.text, c.text);
        EXPECT_EQ(card.thirdColumn, c.type == T::MATCH3);
    }
}

TEST_F(ResultCardsTest, CleanWinLines) {
    match->resultsLine = "(WINNING WRESTLER) pins (LOSING WRESTLER)!";
    match->femaleResultsLine = "She, (WINNING WRESTLER), beats (LOSING WRESTLER)!";
    EXPECT_EQ(BuildCard(show, Singles(0, 1), catalogue, true).text, "A pins B!");
    // The winner's gender picks the line: true takes resultsLine, false takes femaleResultsLine.
    // The wrestler is changed in the catalogue itself, so the next call sees it.
    catalogue.wrestlers.Get(1)->gender = false;
    EXPECT_EQ(BuildCard(show, Singles(0, 1), catalogue, true).text, "She, A, beats B!");
    // A rival's no-name wrestler without a results line.
    match->resultsLine.clear();
    Segment s = Singles(0, 1000003);
    s.team1IDs = {1000003};
    // No-name wrestlers are found among the flavor cards and not among the wrestlers. With the
    // results line cleared, a fixed finishing text is used with the name in front.
    auto noName = std::make_shared<FlavorBaseCard>();
    noName->id = 1000003;
    noName->name = "Masked Man";
    catalogue.flavors.Add(1000003, noName);
    EXPECT_EQ(BuildCard(show, s, catalogue, true).text,
              "Masked Man has the advantage! There's the finishing move! This one's over! 1-2-3!");
}

TEST_F(ResultCardsTest, TagCards) {
    Segment s;
    s.segmentType = T::TAG_MATCH;
    s.cardIDs = {226};
    s.team1IDs = {1, 2};
    s.team2IDs = {3, 4};
    // Only wrestler 1 survived. His partner in slot 1 is on the winning side but still gets
    // "Eliminated", so the label goes by the winner list and not by the team.
    s.winnerIDs = {1};
    s.isEliminationMatch = true;
    s.isTitleMatch = true;
    s.titleMatchType = Segment::TitleMatchType::TAG2;
    ResultCard card = BuildCard(show, s, catalogue, true);
    EXPECT_EQ(card.title, "Elimination Tag Grudge Match");
    EXPECT_EQ(card.slots[0].winner, "Winner!");
    EXPECT_EQ(card.slots[0].border, Tint::Yellow);
    for (size_t k : {1u, 3u, 4u}) {
        EXPECT_EQ(card.slots[k].winner, "Eliminated");
        EXPECT_EQ(card.slots[k].border, Tint::Red);
    }
    // Each side has three slots, 0 to 2 and 3 to 5. With two wrestlers a side, the last slot of
    // each stays hidden.
    EXPECT_FALSE(card.slots[2].shown);
    EXPECT_FALSE(card.slots[5].shown);

    // A handicap match won cleanly by no-names, without a results line, keeps the template's text.
    s.segmentType = T::TAG2_MATCH;
    s.isEliminationMatch = false;
    s.isTitleMatch = false;
    s.team1IDs = {1000001, 1000002};
    s.winnerIDs = {1000001, 1000002};
    card = BuildCard(show, s, catalogue, true);
    EXPECT_EQ(card.title, "Tag Grudge Match");
    EXPECT_FALSE(card.slots[2].shown);
    // team2IDs still holds two ids from above, yet slot 4 is hidden: the handicap type decides
    // that the second side shows one wrestler.
    EXPECT_FALSE(card.slots[4].shown);
    EXPECT_FALSE(card.slots[5].shown);
    EXPECT_EQ(card.text, "");
}

TEST_F(ResultCardsTest, WrestlerNamesFillTheTalkTexts) {
    // Two placeholders meet three names: the first takes A, and the last takes all that are left,
    // joined with "and". With the flag set, the names come in reverse order and are joined by
    // commas.
    EXPECT_EQ(FillWrestlerNames("(WRESTLER) and (WRESTLER) cut a promo", {1, 2, 3}, false, catalogue),
              "A and B and C cut a promo");
    EXPECT_EQ(FillWrestlerNames("(WRESTLER) attacks!", {1, 2, 3, 4}, true, catalogue), "D, C, B, A attacks!");
    EXPECT_EQ(FillWrestlerNames("(WRESTLER) talks", {1}, false, catalogue), "A talks");
}

TEST_F(ResultCardsTest, MicSpotFailsBelowOneStarAndAttackSkitMapsItsSlots) {
    auto mic = std::make_shared<MicSpotBaseCard>();
    mic->id = 300;
    mic->cardType = CardType::MIC_SPOT;
    // The first text is for success and the second for failure.
    mic->result = {"(WRESTLER) wins the crowd", "(WRESTLER) is booed out"};
    Segment s;
    s.segmentType = T::MIC_SPOT;
    s.cards = {mic};
    s.team1IDs = {1, 2};
    s.segmentPassed = true;
    // The segment is marked as passed, but a rating below one star overrules that and selects the
    // failure text.
    s.segmentRating = 0.5f;
    ResultCard card = BuildCard(show, s, catalogue, true);
    EXPECT_EQ(card.text, "A and B is booed out");
    EXPECT_EQ(card.preferredHeight, 400);
    EXPECT_TRUE(card.iconShown);

    auto skit = std::make_shared<SkitBaseCard>();
    skit->id = 294;
    skit->cardType = CardType::SKIT;
    // Both texts are the same, so this part does not depend on whether the skit passed.
    skit->result = {"(WRESTLER) ambush!", "(WRESTLER) ambush!"};
    Segment attack;
    attack.segmentType = T::SKIT;
    attack.cards = {skit};
    attack.team1IDs = {1, 2, 3, 4};
    // Runs parallel to team1IDs, so the injured one is wrestler 4. The slots are filled from the
    // back of the list, which puts him and his label in slot 0; slot 2 is left out, so wrestlers
    // 3, 2 and 1 go to slots 1, 3 and 4.
    attack.team1Injured = {false, false, false, true};
    card = BuildCard(show, attack, catalogue, true);
    EXPECT_EQ(card.slots[0].headshot, 4);
    EXPECT_EQ(card.slots[0].injured, "Injured");
    EXPECT_EQ(card.slots[1].headshot, 3);
    EXPECT_EQ(card.slots[3].headshot, 2);
    EXPECT_EQ(card.slots[4].headshot, 1);
    EXPECT_FALSE(card.slots[2].shown);
    EXPECT_FALSE(card.iconShown);
    EXPECT_EQ(card.text, "D, C, B, A ambush!");
}

TEST_F(ResultCardsTest, BattleRoyalGroupsAndWinner) {
    Segment s;
    s.segmentType = T::BATTLE_ROYAL_20;
    s.team1IDs = {1, 2, 3};
    s.winnerIDs = {2};
    ResultCard card = BuildCard(show, s, catalogue, true);
    EXPECT_TRUE(card.extraGroups);
    // Wrestler 2 is second in the team list, so slot 1 gets the label.
    EXPECT_EQ(card.slots[1].winner, "Winner!");
    EXPECT_EQ(card.text, "B has outlasted all the other participants to win the Battle Royal!");
    // Only the segment type changes, which shows that the extra groups depend on it and not on the
    // three ids present.
    s.segmentType = T::BATTLE_ROYAL_10;
    EXPECT_FALSE(BuildCard(show, s, catalogue, true).extraGroups);
}

TEST_F(ResultCardsTest, LabelsOfTheScreen) {
    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = 271;
    venue->name = "Civic Arena";
    venue->cardType = CardType::VENUE;
    catalogue.venues.Add(271, venue);
    show.venueCard = 271;  // not owned: the catalogue still names it
    // The three amounts add up to 200 + 33 + 100 = 333. Times 0.75 that is 249.75, and the label
    // shows $249, so the fraction is cut off and not rounded.
    show.ticketCost = 200;
    show.commishCost = 33;
    show.sponsorCost = 100;
    show.showRating = 14;  // multiplier 0.75
    // Set on its own and not derived from the subtotals. A loss is shown in red, with the minus
    // sign in front of the dollar sign.
    show.showEarnings = -950;
    ResultsLabels l = BuildLabels(show, catalogue);
    EXPECT_EQ(l.venueName, "Civic Arena");
    EXPECT_EQ(l.subtotal1, "$333");
    EXPECT_EQ(l.multRating, "x 0.75 multiplier");
    EXPECT_EQ(l.subtotal2, "$249");
    EXPECT_EQ(l.totalEarnings, "<color=#FF0000>-$950</color>");
    show.showRating = 17;
    EXPECT_EQ(BuildLabels(show, catalogue).multRating, "x 0.87 multiplier");
}

}  // namespace
}  // namespace model::results
