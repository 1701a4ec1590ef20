// The match card's rules: push, favourite, target, winner, ratings and their bonus lines.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SimFixture.h"
#include "model/cards/MatchBaseCard.h"
#include "model/sim/MatchRules.h"

namespace model::simtest {
namespace {

using Side = MatchBaseCard::Side;
using BT = Segment::BonusType;
using RB = Segment::ResultBonus;

class MatchRulesTest : public SimFixture {
  protected:
    // Queues, for each wrestler (skill ceiling 40), a growth roll, a performance roll and the growth
    // operation's roll, each 1 of 1 to 40: every wrestler is rated 1 and grows nothing.
    void OnesFor(ScriptedRandom& s, int wrestlers) {
        for (int i = 0; i < wrestlers; ++i)
            s.Ints(1, 41, {1, 1, 1});
    }

    W Aligned(int32_t id, Align a, const std::string& faction = "0") {
        auto w = MakeWrestler(id, 20, 5);
        w->currentCharacterAllignment = a;
        w->faction = faction;
        return w;
    }

    // Rates favourites against underdogs with every wrestler rated 1 and a low band draw.
    int RateOnes(const Side& f, const Side& u, std::vector<RB>& lines) {
        auto s = Script();
        OnesFor(*s, static_cast<int>(f.size() + u.size()));
        s->Floats({0.1f});
        std::vector<int32_t> ratings;
        const int rating = MatchRules::RateMatch(*match, *game, f, u, nullptr, {}, ratings, lines);
        EXPECT_EQ(s->Remaining(), 0u);
        return rating;
    }

    std::shared_ptr<MatchBaseCard> match = MakeMatch(226);
};

TEST_F(MatchRulesTest, CombinedPushCountsStyleHardcoreTitlesAndPartners) {
    match->wrestlerType = "Brawler";
    match->bonuses.Push = 2;
    match->hardcore.Push = 3;
    auto a = MakeWrestler(1, 20, 5);
    a->hardcore = true;
    auto b = MakeWrestler(2, 20, 4);
    b->wrestlerType = "Flyer";
    player->worldChampion = a;
    player->tagChampions = {a, a};
    player->ladiesChampion = b;
    // a: 5 + 2 style + 3 hardcore + 2 world + 1 + 1 tag; b: 4 + 1 ladies; both factions "0": +2.
    EXPECT_EQ(MatchRules::GetCombinedPush(*match, *game, {a, b}), 14 + 5 + 2);
    b->faction = "3";
    EXPECT_EQ(MatchRules::GetCombinedPush(*match, *game, {a, b}), 14 + 5);
    EXPECT_EQ(MatchRules::GetCombinedPush(*match, *game, {b}), 5);
    EXPECT_EQ(MatchRules::GetCombinedPush(*match, *game, {}), 0);
    // Titles without a holder match nobody.
    player->worldChampion = nullptr;
    player->tagChampions = {nullptr, nullptr};
    EXPECT_EQ(MatchRules::GetCombinedPush(*match, *game, {a}), 10);
}

TEST_F(MatchRulesTest, FavouriteOfTwoByValueOrOneDraw) {
    const Side one{MakeWrestler(1, 20, 5)};
    const Side two{MakeWrestler(2, 20, 5)};
    auto s = Script();
    s->Floats({0.49f, 0.5f});
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, one, nullptr, two, nullptr), &one);
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, one, nullptr, two, nullptr), &two);
    // A manager's push and focus break the tie without a draw.
    auto manager = MakeFlavor(600, CardType::EVENT);
    manager->bonuses.Push = 0;
    manager->wrestlerBonuses.Push = 3;
    EXPECT_EQ(MatchRules::BonusManager(*match, *game, two, *manager), 0);
    ASSERT_TRUE(player->SetManagerFocus(600, 2, true));
    EXPECT_EQ(MatchRules::BonusManager(*match, *game, two, *manager), 3);
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, one, nullptr, two, manager), &two);
    manager->bonuses.Push = -4;
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, one, nullptr, two, manager), &one);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(s->Log().size(), 2u);
}

TEST_F(MatchRulesTest, FavouriteOfThreeDrawsAmongAllOnATie) {
    const Side a{MakeWrestler(1, 20, 3)};
    const Side b{MakeWrestler(2, 20, 5)};
    const Side c{MakeWrestler(3, 20, 5)};
    auto s = Script();
    // b and c lead together: the draw may still pick a.
    s->Floats({0.32f, 0.33f, 0.65f, 0.66f});
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, a, nullptr, b, nullptr, c, nullptr), &a);
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, a, nullptr, b, nullptr, c, nullptr), &b);
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, a, nullptr, b, nullptr, c, nullptr), &b);
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, a, nullptr, b, nullptr, c, nullptr), &c);
    // A strict leader needs no draw.
    const Side d{MakeWrestler(4, 20, 9)};
    EXPECT_EQ(&MatchRules::GetMatchFavorite(*match, *game, a, nullptr, b, nullptr, d, nullptr), &d);
    EXPECT_EQ(s->Log().size(), 4u);
}

TEST_F(MatchRulesTest, TargetAddsEveryUnderdogFlavour) {
    const Side f{MakeWrestler(1, 20, 8)};
    const Side u{MakeWrestler(2, 20, 5)};
    EXPECT_EQ(MatchRules::GetMatchTarget(*match, *game, f, nullptr, u, {}), 20 - 8 + 5);
    auto m1 = MakeFlavor(600, CardType::EVENT);
    m1->bonuses.Push = 2;
    m1->wrestlerBonuses.Push = 4;
    auto m2 = MakeFlavor(601, CardType::EVENT);
    m2->bonuses.Push = 1;
    ASSERT_TRUE(player->SetManagerFocus(600, 2, true));
    EXPECT_EQ(MatchRules::GetMatchTarget(*match, *game, f, nullptr, u, {m1, nullptr, m2}),
              20 - 8 + 5 + 2 + 4 + 1);
    EXPECT_EQ(MatchRules::GetMatchTarget(*match, *game, f, m2, u, {}), 20 - 9 + 5);
}

struct WinnerCase {
    int32_t card;
    bool tournament, elimination, tutorial;
    int x, y;
    float v;
    bool dqDraw;
    bool favouriteWins;
    int disqualify;
};

TEST_F(MatchRulesTest, WinnerAndDisqualificationByTable) {
    const WinnerCase cases[] = {
        {226, false, false, false, 10, 11, 0.1f, false, true, 0},   // 21 > 20
        {226, false, false, false, 10, 10, 0.1f, false, false, 0},  // 20 is not enough
        {226, false, false, false, 1, 1, 0.95f, true, false,
         4},  // a finish of kind 4; the winner is the same
        {226, false, false, false, 20, 20, 1.0f, true, true, 2},
        {226, false, false, false, 20, 20, 0.94f, false, true, 0},
        {227, false, false, false, 20, 20, 0.99f, false, true, 0},  // only the plain match card
        {226, true, false, false, 20, 20, 0.99f, false, true, 0},
        {226, false, true, false, 20, 20, 0.99f, false, true, 0},
        {226, false, false, true, 20, 20, 0.99f, false, true, 0},
    };
    for (const auto& c : cases) {
        match->id = c.card;
        session.isTutorial = c.tutorial;
        Segment seg;
        seg.isTournamentMatch = c.tournament;
        seg.isEliminationMatch = c.elimination;
        const Side f{MakeWrestler(1, 20, 5)};
        const Side u{MakeWrestler(2, 20, 5)};
        auto s = Script();
        s->Ints(1, 21, {c.x, c.y}).Floats({c.v});
        if (c.dqDraw)
            s->Int(1, 6, c.disqualify);
        const Side won = MatchRules::GetWinner(*match, *game, f, u, 20, seg);
        EXPECT_EQ(won, c.favouriteWins ? f : u) << c.card << " " << c.x + c.y;
        EXPECT_EQ(seg.DisQualify, c.disqualify);
        EXPECT_EQ(s->Remaining(), 0u);
        EXPECT_EQ(s->Log()[0].maxExclusive, 21);
    }
}

TEST_F(MatchRulesTest, TripleThreatUpsetHasOneWinnerOfTheUnderdogs) {
    Segment seg;
    seg.segmentType = Segment::SegmentType::MATCH3;
    const Side f{MakeWrestler(1, 20, 5)};
    const Side u{MakeWrestler(2, 20, 5), MakeWrestler(3, 20, 5)};
    auto s = Script();
    s->Ints(1, 21, {1, 1}).Floats({0.1f}).Int(0, 2, 1);
    const Side won = MatchRules::GetWinner(*match, *game, f, u, 20, seg);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0], u[1]);
    EXPECT_EQ(s->Log()[3].minInclusive, 0);
    EXPECT_EQ(s->Log()[3].maxExclusive, 2);
}

TEST_F(MatchRulesTest, RatingOfOneOnOneWorkedByHand) {
    auto a = MakeWrestler(1, 20, 5);
    auto b = MakeWrestler(2, 20, 5);
    a->currentCharacterAllignment = Align::Pure_Good;
    b->currentCharacterAllignment = Align::Pure_Evil;
    auto s = Script();
    // a: growth roll 10, performance 18 -> rated 18, growth value 10; the growth operation draws 40:
    //    40 - max(0, 20 - 10) = 30 > 20, so a's skill grows to 21.
    // b: growth roll 25, performance 30 -> rated 20 - 1 - 10/4 = 17, growth value 20 - 5/4 - 1 = 18;
    //    the growth operation draws 21: 21 - 2 = 19, no growth.
    // Average 17.5, +3 for exact opposites = 20.5; band draw 0.3 keeps 20.
    s->Ints(1, 41, {10, 18, 40, 25, 30, 21}).Floats({0.3f});
    std::vector<int32_t> ratings;
    std::vector<RB> lines;
    EXPECT_EQ(MatchRules::RateMatch(*match, *game, {a}, {b}, nullptr, {}, ratings, lines), 20);
    EXPECT_EQ(ratings, (std::vector<int32_t>{18, 17}));
    EXPECT_EQ(lines, (std::vector<RB>{{BT::GoodBadMatch, true, 0, 0, 3.0f}}));
    EXPECT_EQ(a->CurrentSkill(), 21);
    EXPECT_EQ(b->CurrentSkill(), 20);
    EXPECT_EQ(s->Remaining(), 0u);
}

struct AlignCase {
    std::vector<Align> fav, und;
    int bonus;
    BT type;
    bool favGood;
};

TEST_F(MatchRulesTest, AlignmentBonusByTable) {
    using A = Align;
    const AlignCase cases[] = {
        {{A::Pure_Good}, {A::Pure_Evil}, 3, BT::GoodBadMatch, true},
        {{A::Pure_Evil}, {A::Pure_Good}, 3, BT::GoodBadMatch, false},
        {{A::Heroic}, {A::Despicable}, 3, BT::GoodBadMatch, true},
        {{A::Dirty}, {A::Honorable}, 3, BT::GoodBadMatch, false},
        {{A::Tweener}, {A::Tweener}, 3, BT::TweenerMatch, false},
        {{A::Pure_Good, A::Pure_Good}, {A::Pure_Evil, A::Pure_Evil}, 3, BT::GoodBadMatch, true},
        {{A::Heroic}, {A::Pure_Evil}, 0, BT::Flavor, false},
        {{A::Heroic}, {A::Heroic}, 0, BT::Flavor, false},
        {{A::Heroic, A::Pure_Good}, {A::Dirty, A::Dirty}, 1, BT::GoodBadMatch, true},
        {{A::Dirty, A::Pure_Evil}, {A::Pure_Good, A::Pure_Good}, 1, BT::GoodBadMatch, false},
        {{A::Heroic, A::Tweener}, {A::Dirty, A::Dirty}, 0, BT::Flavor, false},
        {{A::Heroic, A::Pure_Good}, {A::Tweener, A::Dirty}, 0, BT::Flavor, false},
    };
    for (const auto& c : cases) {
        Side f;
        Side u;
        int32_t id = 1;
        for (Align a : c.fav)
            f.push_back(Aligned(id++, a));
        for (Align a : c.und)
            u.push_back(Aligned(id++, a));
        std::vector<RB> lines;
        // Every wrestler rated 1: the average is 1 + the bonus (1 and 2 are below the band).
        const int rating = RateOnes(f, u, lines);
        EXPECT_EQ(rating, 1 + c.bonus) << static_cast<int>(c.fav[0]) << " v " << static_cast<int>(c.und[0]);
        if (c.bonus == 0) {
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(lines, (std::vector<RB>{{c.type, c.favGood, 0, 0, static_cast<float>(c.bonus)}}));
        }
    }
}

TEST_F(MatchRulesTest, TeamSkillOfTagTeamCards) {
    auto fTeam = MakeFlavor(610, CardType::TAG_TEAM, "TagTeam");
    fTeam->bonuses.Skill = 2;
    auto uTeam0 = MakeFlavor(611, CardType::TAG_TEAM, "TagTeam");
    auto uTeam3 = MakeFlavor(612, CardType::TAG_TEAM, "TagTeam");
    uTeam3->bonuses.Skill = 3;
    auto manager = MakeFlavor(600, CardType::EVENT);
    manager->bonuses.Skill = 9;
    auto f = Aligned(1, Align::Heroic);
    auto u = Aligned(2, Align::Heroic);
    f->stats.SkillBase = f->currentStats.SkillBase = 10;
    u->stats.SkillBase = u->currentStats.SkillBase = 10;
    auto s = Script();
    // f: e = 10 + 2, roll 12 -> 12. u: e = 10 + 3 (the last tag team counts), roll 13 -> 13.
    // Average 12.5; band draw 0.1 keeps 12.
    s->Ints(1, 41, {1, 12, 1, 1, 13, 1}).Floats({0.1f});
    std::vector<int32_t> ratings;
    std::vector<RB> lines;
    EXPECT_EQ(MatchRules::RateMatch(*match, *game, {f}, {u}, fTeam,
                                    {uTeam3, nullptr, manager, uTeam0, uTeam3}, ratings, lines),
              12);
    EXPECT_EQ(ratings, (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(lines, (std::vector<RB>{{BT::Flavor, false, 0, 610, 2.0f},
                                      {BT::Flavor, false, 1, 612, 3.0f},
                                      {BT::Flavor, false, 1, 612, 3.0f}}));
    // A manager as the favourites' card gives no team skill.
    s = Script();
    s->Ints(1, 41, {1, 12, 1, 1, 13, 1}).Floats({0.1f});
    // f: 12 above 10 -> 10 - 1 - 2/4 = 9; u: 13 -> 10 - 1 - 3/4 = 9.
    EXPECT_EQ(MatchRules::RateMatch(*match, *game, {f}, {u}, manager, {}, ratings, lines), 9);
    EXPECT_TRUE(lines.empty());
}

TEST_F(MatchRulesTest, TagTeamAndCoupleBonusNeedsBothSidesToHoldOne) {
    auto team = [&](int32_t id, const std::string& cls, const std::string& a, const std::string& b) {
        auto card = MakeFlavor(id, CardType::TAG_TEAM, cls);
        card->unlockRequirements.CardA = a;
        card->unlockRequirements.CardB = b;
        catalogue.flavors.Add(id, card);
    };
    team(700, "TagTeam", "1", "2");
    team(701, "Couples", "3", "4");
    team(702, "TagTeam", "5", "6");
    team(703, "Couples", "7", "8");
    auto w = [&](int32_t id) { return Aligned(id, Align::Heroic); };
    struct Case {
        Side f, u;
        int bonus;
    };
    const Case cases[] = {
        {{w(1), w(2)}, {w(5), w(6)}, 4},        // two different tag teams
        {{w(3), w(4)}, {w(7), w(8)}, 4},        // two couples
        {{w(1), w(2)}, {w(7), w(8)}, 0},        // a tag team against a couple
        {{w(1), w(2)}, {w(5), w(9)}, 0},        // one side holds none
        {{w(1), w(9), w(2)}, {w(6), w(5)}, 4},  // members anywhere in the side
        {{w(1)}, {w(5), w(6)}, 0},              // both sides need two wrestlers
    };
    for (const auto& c : cases) {
        std::vector<RB> lines;
        EXPECT_EQ(RateOnes(c.f, c.u, lines), 1 + c.bonus);
        if (c.bonus > 0) {
            EXPECT_EQ(lines, (std::vector<RB>{{BT::MatchFlavor, false, 0, 0, 4.0f}}));
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(MatchRulesTest, FactionBonusByTable) {
    // Factions 1 and 2 feud with each other; 3 feuds with nobody.
    catalogue.factions = {{1, "One", 0, 2, ""}, {2, "Two", 0, 1, ""}, {3, "Three", 0, 0, ""}};
    struct Case {
        std::vector<std::string> f, u;
        int bonus;
    };
    const Case cases[] = {
        {{"1"}, {"2"}, 8},
        {{"1"}, {"3"}, 4},
        {{"1"}, {"1"}, 0},
        {{"0"}, {"2"}, 0},
        {{"1"}, {"0"}, 0},
        {{"3,1"}, {"2"}, 8},  // a 4 for faction 3 first, then the feud of faction 1
        {{"1"}, {"3,2"}, 8},
        {{"1", "1"}, {"2", "2"}, 8},
        {{"1", "1"}, {"1", "1"}, 0},
        {{"1", "1"}, {"3", "3"}, 4},
        {{"1", "3"}, {"2", "2"}, 0},  // the favourites share no faction
        {{"0", "0"}, {"2", "2"}, 0},
        {{"1", "1"}, {"2"}, 8},
        {{"1", "1"}, {"3"}, 4},
        {{"1", "1"}, {"0"}, 0},
        {{"1", "3"}, {"2"}, 0},
        {{"2"}, {"1", "1"}, 8},
        {{"3"}, {"1", "1"}, 4},
        {{"x"}, {"2"}, 0},  // texts that name no faction count as none
        {{"99"}, {"2"}, 0},
        {{"1"}, {"-2"}, 0},
        {{"3, 1"}, {" 2"}, 8},  // spaces around the numbers
    };
    for (const auto& c : cases) {
        Side f;
        Side u;
        int32_t id = 1;
        for (const auto& text : c.f)
            f.push_back(Aligned(id++, Align::Heroic, text));
        for (const auto& text : c.u)
            u.push_back(Aligned(id++, Align::Heroic, text));
        std::vector<RB> lines;
        EXPECT_EQ(RateOnes(f, u, lines), 1 + c.bonus) << c.f[0] << " v " << c.u[0];
        if (c.bonus > 0) {
            EXPECT_EQ(lines, (std::vector<RB>{{BT::MatchFlavor, false, 0, 0, static_cast<float>(c.bonus)}}));
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(MatchRulesTest, TagTeamAndFactionBonusesAddUpInOneLine) {
    catalogue.factions = {{1, "One", 0, 2, ""}, {2, "Two", 0, 1, ""}};
    for (auto [id, a, b] : {std::tuple{700, "1", "2"}, std::tuple{701, "3", "4"}}) {
        auto card = MakeFlavor(id, CardType::TAG_TEAM, "TagTeam");
        card->unlockRequirements.CardA = a;
        card->unlockRequirements.CardB = b;
        catalogue.flavors.Add(id, card);
    }
    std::vector<RB> lines;
    // 1 + 4 + 8 = 13; the band draw 0.1 keeps it.
    EXPECT_EQ(RateOnes({Aligned(1, Align::Heroic, "1"), Aligned(2, Align::Heroic, "1")},
                       {Aligned(3, Align::Heroic, "2"), Aligned(4, Align::Heroic, "2")}, lines),
              13);
    EXPECT_EQ(lines, (std::vector<RB>{{BT::MatchFlavor, false, 0, 0, 12.0f}}));
}

TEST_F(MatchRulesTest, BattleRoyalRatingGrowsSixAndTruncatesTheMean) {
    match->wrestlerType = "Brawler";
    match->bonuses.Skill = 1;
    Side entrants;
    for (int32_t id = 1; id <= 8; ++id)
        entrants.push_back(MakeWrestler(id, 20, 5));
    entrants[2] = nullptr;  // an empty entrant slot is not rated
    auto s = Script();
    // Shuffle of 0..7: j = 0 for every i gives the order 1 2 3 4 5 6 7 0.
    for (int i = 7; i > 0; --i)
        s->Int(0, i, 0);
    // Walked: 1, (2 empty), 3, 4, 5, 6, 7, 0. Each e = 20 + 1 style. Growth roll 40 and performance roll r;
    // the first six walked then draw their growth operation's roll (40: grows).
    const int rolls[] = {21, 25, 30, 10, 3, 40, 1};  // ratings 21, 19, 18, 10, 3, 16, 1
    for (int i = 0; i < 7; ++i) {
        s->Ints(1, 41, {40, rolls[i]});
        if (i < 6)
            s->Int(1, 41, 40);
    }
    std::vector<int32_t> ratings;
    std::vector<RB> lines{{BT::Flavor, false, 0, 0, 1.0f}};
    // Sum 88 over 7 rated entrants = 12.57 -> 12.
    EXPECT_EQ(MatchRules::RateMatch(*match, entrants, ratings, lines), 12);
    EXPECT_EQ(ratings, (std::vector<int32_t>{1, 21, 0, 19, 18, 10, 3, 16}));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(s->Remaining(), 0u);
    // Entrant 0 was walked seventh: it drew its growth roll but did not grow.
    EXPECT_EQ(entrants[0]->CurrentSkill(), 20);
    EXPECT_EQ(entrants[1]->CurrentSkill(), 21);
    EXPECT_EQ(entrants[7]->CurrentSkill(), 21);
}

TEST_F(MatchRulesTest, BattleRoyalOfTwentyNeverUsesTheBand) {
    Side entrants;
    for (int32_t id = 1; id <= 20; ++id)
        entrants.push_back(MakeWrestler(id, 39, 5));
    auto s = Script();
    for (int i = 19; i > 0; --i)
        s->Int(0, i, 0);
    for (int i = 0; i < 20; ++i) {
        s->Ints(1, 41, {1, 39});
        if (i < 6)
            s->Int(1, 41, 1);
    }
    std::vector<int32_t> ratings;
    std::vector<RB> lines;
    // A mean of 39 stays 39: a match would have had the band draw.
    EXPECT_EQ(MatchRules::RateMatch(*match, entrants, ratings, lines), 39);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(s->Log().size(), 19u + 40u + 6u);
}

}  // namespace
}  // namespace model::simtest
