// Whole segments on a scripted generator: every result field checked against hand-worked numbers.

#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "model/cards/MatchBaseCard.h"
#include "model/sim/SegmentResults.h"

namespace model::simtest {
namespace {

using T = Segment::SegmentType;
using Title = Segment::TitleMatchType;
using BT = Segment::BonusType;
using RB = Segment::ResultBonus;

class SegmentResultsTest : public SimFixture {
  protected:
    void SetUp() override {
        SimFixture::SetUp();
        match->injuryChance = 30.0f;
        a = Own(MakeWrestler(1, 20, 8));
        b = Own(MakeWrestler(2, 20, 5));
    }

    // A singles world title match of a (slot 2) against b (slot 4).
    std::shared_ptr<Segment> TitleMatch() {
        auto s = MakeSegment(T::MATCH, {{0, match}, {2, a}, {4, b}});
        s->isTitleMatch = true;
        s->titleMatchType = Title::WORLD;
        return s;
    }

    // The draws of TitleMatch: no injury, a wins 18 > 17, rated 15 and 14, band kept.
    void ScriptTitleMatch(ScriptedRandom& s, float dqDraw = 0.2f) {
        s.Floats({0.5f, 0.5f}).Ints(1, 21, {10, 8}).Floats({dqDraw});
        if (dqDraw >= 0.95f)
            s.Int(1, 6, 3);
        Rated(s, {1, 15, 1, 1, 40, 1}).Floats({0.2f});
    }

    // Each wrestler's three draws in a match (skill ceiling 40): the growth roll, the performance roll and
    // the growth operation's roll, all of 1 to 40.
    static ScriptedRandom& Rated(ScriptedRandom& s, std::initializer_list<int> draws) {
        return s.Ints(1, 41, draws);
    }
    // A talking wrestler's draws (mic ceiling 20): the growth roll of 1 to 20, the performance roll of 1 to
    // 40 and the growth operation's roll of 1 to 20.
    static ScriptedRandom& Talked(ScriptedRandom& s, int roll, int growth = 1, int operation = 1) {
        return s.Int(1, 21, growth).Int(1, 41, roll).Int(1, 21, operation);
    }
    // An injury of a match: its duration of 2 to 10 shows and its type of 1 to 16.
    static ScriptedRandom& Injury(ScriptedRandom& s, int duration, int type) {
        return s.Int(2, 11, duration).Int(1, 17, type);
    }
    // The battle royal's shuffle of n entrants: a draw below each index from the last down to 1.
    static void ShuffleDraws(ScriptedRandom& s, int n, int answer = 0) {
        for (int i = n - 1; i > 0; --i)
            s.Int(0, i, answer);
    }

    std::shared_ptr<MatchBaseCard> match = MakeMatch(226);
    W a, b;
};

TEST_F(SegmentResultsTest, SinglesTitleMatchWorkedByHand) {
    auto seg = TitleMatch();
    auto s = Script();
    // Injury rolls: a draws 0.5 (30 < 50), b draws 0.8 (30 >= 20): b is injured, for a draw of 4 shows
    // with injury type 7. Favourite a (push 8 against 5, no draw); target 20 - 8 + 5 = 17.
    // Winner: 10 + 8 = 18 > 17, a wins; 0.2 is no disqualification.
    // Rating: a rolls 1 then 15 (rated 15, growth 1; the growth operation draws 1); b rolls 1 then 40
    // (rated 20 - 1 - 20/4 = 14). (15 + 14) / 2 = 14.5, +3 Tweener against Tweener = 17.5; band 0.2 keeps 17.
    Injury(s->Floats({0.5f, 0.8f}), 4, 7).Ints(1, 21, {10, 8}).Floats({0.2f});
    Rated(*s, {1, 15, 1, 1, 40, 1}).Floats({0.2f});
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_TRUE(seg->segmentFinished);
    EXPECT_EQ(seg->segmentTitle, "World Title Match");
    EXPECT_EQ(seg->team1, (Side{a}));
    EXPECT_EQ(seg->team2, (Side{b}));
    EXPECT_EQ(seg->team1Injured, (std::vector<bool>{false}));
    EXPECT_EQ(seg->team2Injured, (std::vector<bool>{true}));
    EXPECT_TRUE(b->injured);
    EXPECT_EQ(b->injureDuration, 4);
    EXPECT_EQ(b->injureType, 7);
    EXPECT_FALSE(a->injured);
    EXPECT_EQ(seg->favorites, (Side{a}));
    EXPECT_EQ(seg->underdogs, (Side{b}));
    EXPECT_EQ(seg->matchTarget, 17);
    EXPECT_EQ(seg->winners, (Side{a}));
    EXPECT_EQ(seg->DisQualify, 0);
    EXPECT_FLOAT_EQ(seg->segmentRating, 17.0f);
    EXPECT_EQ(seg->segmentWrestlerRatings, (std::vector<int32_t>{15, 14}));
    EXPECT_EQ(seg->segmentBonuses, (std::vector<RB>{{BT::TweenerMatch, false, 0, 0, 3.0f}}));
    EXPECT_EQ(seg->team1SkillChange, (std::vector<int32_t>{0}));
    EXPECT_EQ(seg->team2SkillChange, (std::vector<int32_t>{0}));
    // The title changes hands in memory now; its key waits for the after-show save.
    EXPECT_EQ(player->worldChampion, a);
    EXPECT_EQ(store->GetInt("WorldChampion", -1), -1);
    EXPECT_EQ(player->Pending().ReadInt(store.get(), "WorldChampion", -1), 1);

    // A second call draws nothing and changes nothing.
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(s->Log().size(), 14u);
    EXPECT_FLOAT_EQ(seg->segmentRating, 17.0f);
}

TEST_F(SegmentResultsTest, GrowthShowsInTheSkillChange) {
    auto seg = MakeSegment(T::MATCH, {{0, match}, {2, a}, {4, b}});
    auto s = Script();
    // As the title match, but a's growth operation draws 40: 40 - max(0, 20 - 1) = 21 > 20, a grows.
    s->Floats({0.5f, 0.5f}).Ints(1, 21, {10, 8}).Floats({0.2f});
    Rated(*s, {1, 15, 40, 1, 40, 1}).Floats({0.2f});
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(seg->segmentTitle, "Match");
    EXPECT_EQ(seg->team1SkillChange, (std::vector<int32_t>{1}));
    EXPECT_EQ(seg->team2SkillChange, (std::vector<int32_t>{0}));
    EXPECT_EQ(a->CurrentSkill(), 21);
    EXPECT_EQ(player->worldChampion, nullptr);
}

TEST_F(SegmentResultsTest, TitleStaysWithoutACleanFinishOrOnARivalShowOrForATagType) {
    struct Case {
        bool fed;
        float dq;
        Title title;
        const char* name;
    };
    const Case cases[] = {
        {false, 0.96f, Title::WORLD, "World Title Match"},  // a disqualification of kind 3
        {true, 0.2f, Title::WORLD, "World Title Match"},
        {false, 0.2f, Title::TAG, "Match"},
        {false, 0.2f, Title::TAG2, "Match"},
    };
    for (const auto& c : cases) {
        auto seg = TitleMatch();
        seg->isFedSegment = c.fed;
        seg->titleMatchType = c.title;
        auto s = Script();
        ScriptTitleMatch(*s, c.dq);
        SegmentResults::GetResults(*seg, *game);
        EXPECT_EQ(s->Remaining(), 0u);
        EXPECT_EQ(seg->segmentTitle, c.name);
        EXPECT_EQ(seg->winners, (Side{a}));
        EXPECT_EQ(player->worldChampion, nullptr);
        EXPECT_EQ(player->tagChampions[0], nullptr);
        EXPECT_FALSE(player->Pending().Any());
    }
}

TEST_F(SegmentResultsTest, OtherSinglesTitlesTakeTheirSlotAndKey) {
    struct Case {
        Title title;
        const char* name;
        const char* key;
        std::shared_ptr<WrestlerBaseCard> PlayerController::*slot;
    };
    const Case cases[] = {
        {Title::CONTINENTAL, "TV Title Match", "TitleChampion", &PlayerController::titleChampion},
        {Title::CRUISERWEIGHT, "Cruiser Title Match", "CruiserChampion", &PlayerController::cruiserChampion},
        {Title::LADIES, "LADIES Title Match", "LadiesChampion", &PlayerController::ladiesChampion},
    };
    for (const auto& c : cases) {
        player->Pending().Discard();
        auto seg = TitleMatch();
        seg->titleMatchType = c.title;
        auto s = Script();
        ScriptTitleMatch(*s);
        SegmentResults::GetResults(*seg, *game);
        EXPECT_EQ(seg->segmentTitle, c.name);
        EXPECT_EQ((*player).*(c.slot), a);
        EXPECT_EQ(player->Pending().Staged(), (std::vector<std::pair<std::string, int32_t>>{{c.key, 1}}));
    }
}

TEST_F(SegmentResultsTest, DuplicateIsRatedZeroButStillDecidesAndInjures) {
    auto seg = TitleMatch();
    seg->Duplicate = true;
    auto s = Script();
    Injury(s->Floats({0.5f, 0.8f}), 4, 7).Ints(1, 21, {10, 8}).Floats({0.2f});
    Rated(*s, {1, 15, 1, 1, 40, 1}).Floats({0.2f});
    SegmentResults::GetResults(*seg, *game);
    EXPECT_FLOAT_EQ(seg->segmentRating, 0.0f);
    EXPECT_EQ(seg->segmentWrestlerRatings, (std::vector<int32_t>{15, 14}));
    EXPECT_TRUE(b->injured);
    EXPECT_EQ(player->worldChampion, a);
}

TEST_F(SegmentResultsTest, FirstMonthSkipsInjuryRollsByTwoTests) {
    player->SetMonth(0);
    // Started in 1980: neither singles nor tag wrestlers roll.
    auto singles = MakeSegment(T::MATCH, {{0, match}, {2, a}, {4, b}});
    auto s = Script();
    s->Ints(1, 21, {10, 8}).Floats({0.2f});
    Rated(*s, {1, 15, 1, 1, 40, 1}).Floats({0.2f});
    SegmentResults::GetResults(*singles, *game);
    EXPECT_EQ(s->Remaining(), 0u);

    // Started in 1985: the singles slots roll (the calendar year is not 1980), the tag slots do not.
    player->SetStartYear(1985);
    ASSERT_EQ(player->YearCurrent(), 1985);
    singles = MakeSegment(T::MATCH, {{0, match}, {2, a}, {4, b}});
    s = Script();
    ScriptTitleMatch(*s);
    SegmentResults::GetResults(*singles, *game);
    EXPECT_EQ(s->Remaining(), 0u);

    auto c = Own(MakeWrestler(3, 20, 5));
    auto d = Own(MakeWrestler(4, 20, 5));
    auto tag = MakeSegment(T::TAG_MATCH, {{0, match}, {2, a}, {3, b}, {6, c}, {7, d}});
    s = Script();
    // Push 13 against 10: no favourite draw; winner draws; four wrestlers rated; band.
    s->Ints(1, 21, {10, 10}).Floats({0.2f});
    for (int i = 0; i < 4; ++i)
        Rated(*s, {1, 1, 1});
    s->Floats({0.2f});
    SegmentResults::GetResults(*tag, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(tag->team1Injured, (std::vector<bool>{false, false}));
}

TEST_F(SegmentResultsTest, LocalTalentDrawsButIsNeverInjured) {
    b->characterNumber = 9001;
    b->currentCharacterStatus = WrestlerBaseCard::Status::Jobber;
    auto seg = MakeSegment(T::MATCH, {{0, match}, {2, a}, {4, b}});
    auto s = Script();
    s->Floats({0.5f, 1.0f}).Ints(1, 21, {10, 8}).Floats({0.2f});
    Rated(*s, {1, 15, 1, 1, 40, 1}).Floats({0.2f});
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(seg->team2Injured, (std::vector<bool>{false}));
    EXPECT_FALSE(b->injured);
}

TEST_F(SegmentResultsTest, TripleThreatWorkedByHand) {
    auto c = Own(MakeWrestler(3, 20, 5));
    c->currentCharacterAllignment = Align::Heroic;
    auto manager = MakeFlavor(600, CardType::EVENT);
    manager->bonuses.Push = 4;
    auto seg = MakeSegment(T::MATCH3, {{0, match}, {2, a}, {4, b}, {5, manager}, {6, c}});
    seg->isTitleMatch = true;
    seg->titleMatchType = Title::CONTINENTAL;
    auto s = Script();
    // No injuries (0.1 each). Values: a 8, b 5 + 4 = 9, c 5: b is the favourite without a draw.
    // Underdogs a and c in slot order, whose equal faction texts ("0") add 2: target 20 - 9 + (8 + 5 + 2)
    // = 26. 12 + 12 = 24 is not above it: the draw 1 picks c, the second underdog.
    // Ratings: b (e 20) rolls 20 -> 20; a rolls 22 -> 20 - 1 - 0 = 19; c rolls 5 -> 5. Mean 44 / 3 =
    // 14.67; alignments {Tweener} against {Tweener, Heroic}: no bonus; band 0.2 keeps 14.
    s->Floats({0.1f, 0.1f, 0.1f}).Ints(1, 21, {12, 12}).Floats({0.2f}).Int(0, 2, 1);
    Rated(*s, {1, 20, 1, 1, 22, 1, 1, 5, 1}).Floats({0.2f});
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(seg->team3, (Side{c}));
    EXPECT_EQ(seg->team3Injured, (std::vector<bool>{false}));
    EXPECT_EQ(seg->favorites, (Side{b}));
    EXPECT_EQ(seg->underdogs, (Side{a, c}));
    EXPECT_EQ(seg->matchTarget, 26);
    EXPECT_EQ(seg->winners, (Side{c}));
    EXPECT_EQ(seg->segmentWrestlerRatings, (std::vector<int32_t>{20, 19, 5}));
    EXPECT_TRUE(seg->segmentBonuses.empty());
    EXPECT_FLOAT_EQ(seg->segmentRating, 14.0f);
    EXPECT_EQ(seg->team3SkillChange, (std::vector<int32_t>{0}));
    EXPECT_EQ(player->titleChampion, c);
    EXPECT_EQ(player->Pending().ReadInt(store.get(), "TitleChampion", 0), 3);
}

TEST_F(SegmentResultsTest, TagTitleNeedsTwoWinners) {
    auto c = Own(MakeWrestler(3, 20, 5));
    auto d = Own(MakeWrestler(4, 20, 5));
    // a and b (push 13) beat c and d (10): both belts, both keys.
    auto tag = MakeSegment(T::TAG_MATCH, {{0, match}, {2, a}, {3, b}, {6, c}, {7, d}});
    tag->isTitleMatch = true;
    tag->titleMatchType = Title::TAG;
    auto s = Script();
    s->Floats({0.1f, 0.1f, 0.1f, 0.1f}).Ints(1, 21, {10, 10}).Floats({0.2f});
    for (int i = 0; i < 4; ++i)
        Rated(*s, {1, 1, 1});
    s->Floats({0.2f});
    SegmentResults::GetResults(*tag, *game);
    EXPECT_EQ(tag->segmentTitle, "Tag Title Match");
    EXPECT_EQ(tag->winners, (Side{a, b}));
    EXPECT_EQ(tag->matchTarget, 20 - 13 + 10);
    EXPECT_EQ(player->tagChampions[0], a);
    EXPECT_EQ(player->tagChampions[1], b);
    EXPECT_EQ(player->Pending().Staged(),
              (std::vector<std::pair<std::string, int32_t>>{{"TagChampion1", 1}, {"TagChampion2", 2}}));

    // A handicap match won by the single wrestler changes no title.
    player->Pending().Discard();
    player->tagChampions = {nullptr, nullptr};
    auto big = Own(MakeWrestler(5, 20, 30));
    auto handicap = MakeSegment(T::TAG2_MATCH, {{0, match}, {2, c}, {3, d}, {6, big}});
    handicap->isTitleMatch = true;
    handicap->titleMatchType = Title::TAG;
    s = Script();
    s->Floats({0.1f, 0.1f, 0.1f}).Ints(1, 21, {20, 20}).Floats({0.2f});
    for (int i = 0; i < 3; ++i)
        Rated(*s, {1, 1, 1});
    s->Floats({0.2f});
    SegmentResults::GetResults(*handicap, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(handicap->winners, (Side{big}));
    EXPECT_EQ(player->tagChampions[0], nullptr);
    EXPECT_EQ(player->tagChampions[1], nullptr);
    EXPECT_FALSE(player->Pending().Any());
}

TEST_F(SegmentResultsTest, MicSpotPassCheckStyleAndFlavour) {
    auto mic = std::make_shared<MicSpotBaseCard>();
    mic->id = 300;
    mic->name = "Promo";
    mic->cardType = CardType::MIC_SPOT;
    mic->bonuses.TypeBonusA = "Talker";
    auto manager = MakeFlavor(600, CardType::EVENT);
    manager->bonuses.Mic = 1;
    manager->wrestlerBonuses.Mic = 2;
    ASSERT_TRUE(player->SetManagerFocus(600, 2, true));
    struct Case {
        const char* check;
        bool flavour;
        std::vector<float> passDraw;
        int roll;
        bool passed;
        float rating;
    };
    const Case cases[] = {
        {"EASY", false, {}, 10, true, 10.0f},
        {"HARD", false, {0.6f}, 10, false, 6.0f},  // 10 - 4
        {"HARD", false, {0.5f}, 10, true, 10.0f},
        {"MEDIUM", false, {0.75f}, 10, true, 10.0f},
        {"MEDIUM", false, {0.76f}, 10, false, 6.0f},
        {"BOGUS", false, {}, 10, false, 6.0f},
        {"EASY", false, {}, 40, false, -1.0f},  // passed, but rated 10 - 1 - 10: no stars
        // The manager adds 1 + 2 (b is focused) to each wrestler: 13 each.
        {"HARD", true, {0.9f}, 10, false, 9.0f},
    };
    for (const auto& c : cases) {
        mic->passCheck = c.check;
        auto seg = MakeSegment(T::MIC_SPOT, {{0, mic}, {2, a}, {4, b}});
        if (c.flavour)
            seg->cards[6] = manager;
        auto s = Script();
        Talked(Talked(*s, c.roll), c.roll);
        for (float v : c.passDraw)
            s->Floats({v});
        s->Floats({0.1f});
        SegmentResults::GetResults(*seg, *game);
        EXPECT_EQ(s->Remaining(), 0u) << c.check;
        EXPECT_EQ(seg->segmentTitle, "Promo");
        EXPECT_EQ(seg->team1, (Side{a, b}));
        EXPECT_EQ(seg->segmentPassed, c.passed) << c.check << " " << c.roll;
        EXPECT_FLOAT_EQ(seg->segmentRating, c.rating) << c.check << " " << c.roll;
        if (c.flavour) {
            EXPECT_EQ(seg->segmentBonuses, (std::vector<RB>{{BT::Flavor, false, 0, 600, 3.0f},
                                                            {BT::Flavor, false, 1, 600, 3.0f}}));
        }
    }
    // A wrestler of a favoured style passes with no check and gets +1 with a line.
    mic->passCheck = "HARD";
    b->wrestlerType = "Talker";
    auto seg = MakeSegment(T::MIC_SPOT, {{0, mic}, {1, a}, {5, b}});
    auto s = Script();
    Talked(Talked(*s, 10), 10).Floats({0.9f, 0.1f});
    SegmentResults::GetResults(*seg, *game);
    EXPECT_TRUE(seg->segmentPassed);
    EXPECT_EQ(seg->segmentWrestlerRatings, (std::vector<int32_t>{10, 11}));
    EXPECT_FLOAT_EQ(seg->segmentRating, 10.0f);  // 10.5 kept as 10
    EXPECT_EQ(seg->segmentBonuses, (std::vector<RB>{{BT::Wrestler, false, 1, 2, 1.0f}}));
}

TEST_F(SegmentResultsTest, SkitAndAttackSkits) {
    auto skit = std::make_shared<SkitBaseCard>();
    skit->name = "Backstage";
    skit->cardType = CardType::SKIT;
    skit->wrestlerType = "Talker,Actor";
    auto c = Own(MakeWrestler(3, 20, 5));
    struct Case {
        int32_t id;
        float pass;
        bool duplicate;
        float rating;
        std::vector<bool> injured;
        int duration;
    };
    const Case cases[] = {
        {310, 0.5f, false, 5.0f, {}, 0},   // passes on 0.5
        {310, 0.51f, false, 0.0f, {}, 0},  // 5 - 10 kept at 0: no stars, not passed
        {292, 0.9f, false, 21.0f, {true, false, false}, 2},
        {293, 0.9f, false, 29.0f, {true, false, false}, 3},
        {294, 0.9f, false, 21.0f, {true, true, false}, 2},
        {295, 0.9f, false, 29.0f, {true, true, false}, 3},
        {295, 0.1f, true, 29.0f, {true, true, false}, 3},  // a repeat is still rated 29
        {296, 0.9f, false, 21.0f, {true, true, true}, 2},
    };
    for (const auto& k : cases) {
        for (const auto& w : {a, b, c}) {
            w->injured = false;
            w->injureDuration = 0;
        }
        skit->id = k.id;
        auto seg = MakeSegment(T::SKIT, {{0, skit}, {1, a}, {3, b}, {6, c}});
        seg->Duplicate = k.duplicate;
        auto s = Script();
        // Each of the three rolls 5 (pop 10): rated 5.
        Talked(Talked(Talked(*s, 5), 5), 5).Floats({k.pass, 0.1f});
        for (bool injured : k.injured) {
            if (injured)
                s->Int(1, 17, 9);  // the injury type (1 to 16) of the one owned card
        }
        SegmentResults::GetResults(*seg, *game);
        EXPECT_EQ(s->Remaining(), 0u) << k.id;
        EXPECT_FLOAT_EQ(seg->segmentRating, k.rating) << k.id;
        EXPECT_EQ(seg->segmentPassed, k.rating >= 1.0f) << k.id;
        if (!k.injured.empty()) {
            EXPECT_EQ(seg->team1Injured, k.injured) << k.id;
            EXPECT_TRUE(a->injured);
            EXPECT_EQ(a->injureDuration, k.duration);
            EXPECT_EQ(a->injureType, 9);
            EXPECT_EQ(c->injured, k.injured[2]);
        } else {
            EXPECT_TRUE(seg->team1Injured.empty());
            EXPECT_FALSE(a->injured);
        }
    }
}

TEST_F(SegmentResultsTest, AttackSkitWithFewerWrestlersThanItInjures) {
    auto skit = std::make_shared<SkitBaseCard>();
    skit->id = 296;
    skit->cardType = CardType::SKIT;
    auto seg = MakeSegment(T::SKIT, {{0, skit}, {1, a}});
    auto s = Script();
    Talked(*s, 5).Floats({0.1f, 0.1f}).Int(1, 17, 2);
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(seg->team1Injured, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(seg->segmentRating, 21.0f);
}

TEST_F(SegmentResultsTest, TalkSegmentsWithoutWrestlersOrRepeatedRateZero) {
    auto mic = std::make_shared<MicSpotBaseCard>();
    mic->cardType = CardType::MIC_SPOT;
    mic->passCheck = "MEDIUM";
    auto empty = MakeSegment(T::MIC_SPOT, {{0, mic}});
    auto s = Script();
    // No wrestlers: an average of 0; the pass check and the band still draw.
    s->Floats({0.1f, 0.9f});
    SegmentResults::GetResults(*empty, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_FLOAT_EQ(empty->segmentRating, 0.0f);
    EXPECT_FALSE(empty->segmentPassed);
    EXPECT_TRUE(empty->segmentWrestlerRatings.empty());

    auto skit = std::make_shared<SkitBaseCard>();
    skit->cardType = CardType::SKIT;
    skit->wrestlerType = "Brawler";
    auto manager = MakeFlavor(600, CardType::EVENT);
    manager->bonuses.Pop = 2;
    manager->wrestlerBonuses.Pop = 5;
    ASSERT_TRUE(player->SetManagerFocus(600, 1, true));
    auto repeated = MakeSegment(T::SKIT, {{0, skit}, {2, a}, {7, manager}});
    repeated->Duplicate = true;
    s = Script();
    // a's style is named by the skit: +1, and the manager +2 +5 (a is focused): rated 10 + 8 = 18 and
    // passed without the fraction mattering; the repeat is rated 0 and so counts as not passed.
    Talked(*s, 10).Floats({0.9f, 0.1f});
    SegmentResults::GetResults(*repeated, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(repeated->segmentWrestlerRatings, (std::vector<int32_t>{18}));
    EXPECT_EQ(repeated->segmentBonuses,
              (std::vector<RB>{{BT::Wrestler, false, 0, 1, 1.0f}, {BT::Flavor, false, 0, 600, 7.0f}}));
    EXPECT_FLOAT_EQ(repeated->segmentRating, 0.0f);
    EXPECT_FALSE(repeated->segmentPassed);
    EXPECT_TRUE(skit->lastCheckPassed);
}

TEST_F(SegmentResultsTest, BattleRoyalWinnerByTotalAndTies) {
    std::vector<W> entrants;
    for (int32_t id = 10; id < 14; ++id)
        entrants.push_back(MakeWrestler(id, 20, 5));
    entrants[3]->stats.Push = 10;  // push share 1 against 0.5
    auto seg =
        MakeSegment(T::BATTLE_ROYAL_10,
                    {{0, match}, {2, entrants[0]}, {4, entrants[1]}, {5, entrants[2]}, {9, entrants[3]}});
    seg->Duplicate = true;  // a repeated battle royal keeps its rating
    auto s = Script();
    // Totals: 10: 0.5 + 1 + 1 + 0.5 = 3; 11: 0.9 + 2.5 = 3.4; 12: 0.2 + 2.5 = 2.7; 13: 0.4 + 3 = 3.4.
    // 13 ties 11 on total and has the greater push share: entrant 7 (slot 9) wins.
    s->Floats({0.5f, 0.9f, 0.2f, 0.4f});
    ShuffleDraws(*s, 10);
    // Shuffled order 1..9, 0: the booked entrants walk as 2, 3, 7, 0; each rolls 20 (e 20).
    for (int i = 0; i < 4; ++i)
        Rated(*s, {1, 20, 1});
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(seg->segmentTitle, "Battle Royal");
    EXPECT_EQ(seg->team1.size(), 10u);
    EXPECT_EQ(seg->team1[7], entrants[3]);
    EXPECT_EQ(seg->team1[1], nullptr);
    EXPECT_EQ(seg->winners, (Side{entrants[3]}));
    EXPECT_EQ(seg->matchTarget, 7);
    EXPECT_FLOAT_EQ(seg->segmentRating, 20.0f);
    EXPECT_EQ(seg->segmentWrestlerRatings, (std::vector<int32_t>{20, 0, 20, 20, 0, 0, 0, 20, 0, 0}));
    EXPECT_TRUE(seg->segmentBonuses.empty());
    EXPECT_EQ(seg->team1SkillChange.size(), 10u);
}

TEST_F(SegmentResultsTest, BattleRoyalFullTieGoesToTheLowerSlotAndZeroMaximaGiveZeroShares) {
    std::vector<W> entrants;
    for (int32_t id = 10; id < 12; ++id) {
        entrants.push_back(MakeWrestler(id, 0, 0, 0));
        entrants.back()->characterWeight = 0;
    }
    auto seg = MakeSegment(T::BATTLE_ROYAL_20, {{0, match}, {5, entrants[0]}, {12, entrants[1]}});
    auto s = Script();
    s->Floats({0.5f, 0.5f});
    ShuffleDraws(*s, 20);
    // A ceiling of 0: the growth roll draws from 1 to 1 and the growth operation draws nothing.
    for (int i = 0; i < 2; ++i)
        s->Int(1, 2, 1).Int(1, 41, 1);
    SegmentResults::GetResults(*seg, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_EQ(seg->winners, (Side{entrants[0]}));
    EXPECT_EQ(seg->matchTarget, 3);
    // Skill 0 rolling 1: 0 - 1 - 1/4 = -1 each.
    EXPECT_FLOAT_EQ(seg->segmentRating, -1.0f);
}

TEST_F(SegmentResultsTest, SegmentsWithEmptyWrestlerSlotsStillFinish) {
    auto seeded = std::make_shared<SeededRandom>(11);
    ScopedRandom scope(seeded);
    for (T type : {T::MATCH, T::MATCH3, T::TAG_MATCH, T::TAG2_MATCH, T::TAG3_MATCH, T::BATTLE_ROYAL_10,
                   T::BATTLE_ROYAL_20}) {
        auto seg = MakeSegment(type, {{0, match}});
        seg->isTitleMatch = true;
        seg->titleMatchType = type == T::MATCH ? Title::WORLD : Title::TAG;
        SegmentResults::GetResults(*seg, *game);
        EXPECT_TRUE(seg->segmentFinished);
        EXPECT_TRUE(seg->winners.empty());
        EXPECT_EQ(player->worldChampion, nullptr);
        EXPECT_FALSE(player->Pending().Any());
    }
    // A singles match with one side booked: the booked wrestler is rated alone.
    auto half = MakeSegment(T::MATCH, {{0, match}, {2, a}});
    SegmentResults::GetResults(*half, *game);
    EXPECT_EQ(half->segmentWrestlerRatings.size(), 1u);
}

TEST_F(SegmentResultsTest, EmptyOrUnknownSegmentsOnlyFinish) {
    Segment empty;
    auto s = Script();
    SegmentResults::GetResults(empty, *game);
    EXPECT_TRUE(empty.segmentFinished);
    Segment unknown;
    unknown.segmentType = static_cast<T>(42);
    unknown.cards.assign(3, a);
    SegmentResults::GetResults(unknown, *game);
    EXPECT_TRUE(unknown.segmentFinished);
    EXPECT_TRUE(unknown.team1.empty());
    EXPECT_TRUE(s->Log().empty());
}

}  // namespace
}  // namespace model::simtest
