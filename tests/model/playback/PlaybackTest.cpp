/*
 * Plays show segments event by event and checks what a viewer would see and what the segment holds
 * afterwards. A test fills a segment with cards, ratings and winners, constructs a SegmentPlayback
 * on it, calls LayOut and then takes events with Next until Done. The playback moves currentValues
 * towards targetValues, then brings the finish and the bonuses. It also writes to the segment, so
 * ratings, cards and winners can differ after a run. Random choices come from the ScopedRandom in
 * force: seeded where a test accepts several outcomes, scripted where the draws matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "model/playback/Playback.h"
#include "model/show/Show.h"
#include "model/sim/SimFixture.h"

namespace model::playback {
namespace {

using simtest::MakeSegment;
using simtest::MakeWrestler;
using simtest::W;
using T = Segment::SegmentType;
using K = Event::Kind;

// The default style has a move table of its own, so tests can look up the expected move names with
// MoveName.
W Face(int32_t id, const std::string& style = "Flyer") {
    auto w = MakeWrestler(id, 20, 5);
    w->currentCharacterAllignment = WrestlerBaseCard::Align::Pure_Good;
    w->wrestlerType = style;
    return w;
}

// Shares id handling and style with Face, so a test that mixes the two varies the alignment alone.
W Heel(int32_t id) {
    auto w = Face(id);
    w->currentCharacterAllignment = WrestlerBaseCard::Align::Pure_Evil;
    return w;
}

// Takes events until one of the kind (or Done).
Event NextOf(SegmentPlayback& p, K kind) {
    // The limit turns a playback that never reaches Done into a test failure instead of a hang.
    for (int guard = 0; guard < 10000; ++guard) {
        Event ev = p.Next();
        // Skipped events are lost, and Done may come back in place of the wanted kind, so callers
        // that depend on the kind must check it.
        if (ev.kind == kind || ev.kind == K::Done)
            return ev;
    }
    ADD_FAILURE() << "the playback never ended";
    return {};
}

// Drains the playback from wherever it stands; unless the limit is hit, the last element is Done.
std::vector<Event> All(SegmentPlayback& p) {
    std::vector<Event> events;
    for (int guard = 0; guard < 100000; ++guard) {
        events.push_back(p.Next());
        if (events.back().kind == K::Done)
            return events;
    }
    ADD_FAILURE() << "the playback never ended";
    return events;
}

class PlaybackTest : public ::testing::Test {
  protected:
    // A fixed seed makes the runs repeatable. Tests that need exact draws put a ScopedRandom of
    // their own on top.
    void SetUp() override { random = std::make_unique<ScopedRandom>(std::make_shared<SeededRandom>(7)); }
    // Ratings follow the order of the wrestlers: a belongs to w1 in slot 2 and b to w2 in slot 4,
    // with w1 as the winner.
    std::shared_ptr<Segment> Singles(int a = 5, int b = 3) {
        auto s = MakeSegment(T::MATCH, {{2, w1}, {4, w2}});
        s->segmentWrestlerRatings = {a, b};
        s->winners = {w1};
        return s;
    }
    std::unique_ptr<ScopedRandom> random;
    W w1 = Face(1);
    W w2 = Heel(2);
};

TEST_F(PlaybackTest, ValueStepSizeAndMoveRowFollowTheGap) {
    // The gap is what is still missing to the target. Plain matches step by 2, or by 1 when just 1
    // is missing; battle royals and eliminations step by 1 even at a gap of 7. The move row falls
    // as the gap grows: 3 for 1 or 2, 2 for 3 or 4, 1 for 5 or 6, and 0 from 7 up.
    struct Case {
        int gap;
        T type;
        bool elimination;
        int step;
        int row;
    } cases[] = {
        {1, T::MATCH, false, 1, 3},         {2, T::MATCH, false, 2, 3},
        {3, T::MATCH, false, 2, 2},         {4, T::MATCH, false, 2, 2},
        {5, T::MATCH, false, 2, 1},         {6, T::MATCH, false, 2, 1},
        {7, T::MATCH, false, 2, 0},         {12, T::MATCH, false, 2, 0},
        {7, T::BATTLE_ROYAL_10, false, 1, 0}, {7, T::TAG_MATCH, true, 1, 0},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Segment> s;
        if (c.type == T::MATCH) {
            s = Singles(20, 20);
        } else if (c.type == T::TAG_MATCH) {
            s = MakeSegment(T::TAG_MATCH, {{2, w1}, {3, Face(3)}, {6, w2}, {7, Heel(4)}});
            s->segmentWrestlerRatings = {20, 20, 20, 20};
            s->isEliminationMatch = true;
            s->winners = {w1};
        } else {
            s = MakeSegment(c.type, {{2, w1}, {3, w2}});
            // This match type has ten ratings even though two entrants are placed here.
            s->segmentWrestlerRatings.assign(10, 20);
            s->winners = {w1};
        }
        SegmentPlayback p(*s);
        p.LayOut();
        // Sets the gap directly so that the first step shows it. With a rating of 20 and a gap of
        // 12 the value starts at 8 and the step takes it to 10.
        p.currentValues[0] = p.targetValues[0] - c.gap;
        const Event ev = NextOf(p, K::Step);
        ASSERT_EQ(ev.kind, K::Step) << "gap " << c.gap;
        EXPECT_EQ(ev.amount, c.step) << "gap " << c.gap;
        EXPECT_EQ(p.currentValues[0], p.targetValues[0] - c.gap + c.step);
        // Builds the expected label from the move table: spaces turn into line breaks, and the
        // blue color goes with a face's move.
        const auto move = [&](int col) {
            std::string m = MoveName("Flyer", true, c.row, col);
            std::replace(m.begin(), m.end(), ' ', '\n');
            return "+" + std::to_string(c.step) + " <color=#549cfd>" + m + "!</color>";
        };
        // The column comes from a random draw, so either of the two moves in the row is right.
        EXPECT_TRUE(ev.text == move(0) || ev.text == move(1)) << "gap " << c.gap << ": " << ev.text;
    }
}

TEST_F(PlaybackTest, TweenerTakesFaceOrHeelMoveByADrawAndUnknownStyleUsesAll) {
    // Replaces the fixture's seeded source for this test, because the move, the side and the flash
    // are checked exactly.
    auto script = std::make_shared<ScriptedRandom>();
    ScopedRandom scoped(script);
    auto tweener = Face(1, "Juggler");
    tweener->currentCharacterAllignment = WrestlerBaseCard::Align::Tweener;
    auto s = MakeSegment(T::MATCH, {{2, tweener}, {4, w2}});
    // A first rating of 1 leaves a gap of 1, so the opening step is +1 and takes its move from row
    // 3.
    s->segmentWrestlerRatings = {1, 0};
    s->winners = {tweener};
    SegmentPlayback p(*s);
    p.LayOut();
    p.Next();  // intro
    // Face draw 0.4 (heel), column 0 of 2, flash (one candidate: position 8) 0, no violent clips.
    script->Floats({0.4f}).Int(0, 2, 0).Int(0, 1, 0);
    Event ev = p.Next();
    ASSERT_EQ(ev.kind, K::Step);
    // The red color marks a heel move, which a tweener gets here because the draw of 0.4 chose
    // that side.
    EXPECT_EQ(ev.text, "+1 <color=#f93d3e>Full\nNelson!</color>");
    EXPECT_EQ(ev.flash, 8);
    EXPECT_EQ(ev.violent, -1);
}

// The expected numbers fit gain times lead times pushSpeed. With values 5 and 3 the lead is 2, so
// a draw of 0.65 gives 3 * 2 * 5 = 30. At speed 21 the same draw would give 126 and is held at 90.
TEST_F(PlaybackTest, PushValueGainAndLimits) {
    struct Case {
        float v;
        int pushSpeed;
        float expected;
    } cases[] = {
        {0.65f, 5, 30},   // gain 3, b = 5 - 3
        {0.75f, 5, 60},   // gain 6
        {0.5f, 21, 42},   // gain 1
        {0.65f, 21, 90},  // limited
        {0.9f, 21, -90},  // whatever the values
        {0.1f, 21, 90},
    };
    for (const Case& c : cases) {
        auto script = std::make_shared<ScriptedRandom>();
        ScopedRandom scoped(script);
        auto s = Singles();
        // The third argument scales the result after the limit, so a push of 90 comes out as 180.
        SegmentPlayback p(*s, 0, 2.0f);
        // Set by hand without LayOut, since PushValue needs nothing but the two current values,
        // the speed and one draw.
        p.currentValues = {5, 3};
        p.pushSpeed = c.pushSpeed;
        script->Floats({c.v});
        EXPECT_FLOAT_EQ(p.PushValue(), std::clamp(c.expected, -90.f, 90.f) * 2.0f) << "v " << c.v;
    }
}

// The winner's side decides the direction: slot 2 pushes by 200 and slot 4 by -200, and other
// positions slide away. With dq 1 there is no push and no slide, while dq 5 still slides like a
// win.
TEST_F(PlaybackTest, FinishSlides) {
    struct Case {
        T type;
        int dq;
        int winnerSlot;
        float push;
        std::vector<int> moved;
    } cases[] = {
        {T::MATCH, 0, 2, 200, {6, 8, 10, 14}},
        {T::MATCH, 5, 4, -200, {0, 2, 4, 14}},
        {T::MATCH, 1, 2, 0, {}},
        {T::MATCH3, 0, 2, 200, {8, 14}},
        {T::MATCH3, 0, 4, -200, {2, 14}},
        {T::MATCH3, 2, 6, 200, {2, 8, 14}},
    };
    for (const Case& c : cases) {
        auto w3 = Face(3);
        auto s = MakeSegment(c.type, {{2, w1}, {4, w2}, {6, w3}});
        // The number of ratings must fit the match type: two for MATCH, although a third card lies
        // in slot 6, and three for MATCH3.
        s->segmentWrestlerRatings = c.type == T::MATCH3 ? std::vector<int32_t>{1, 1, 1} : std::vector<int32_t>{1, 1};
        // The winner is read back from the slot, and the cast is needed because the slots hold
        // cards of a base type.
        s->winners = {std::dynamic_pointer_cast<WrestlerBaseCard>(s->cards[static_cast<size_t>(c.winnerSlot)])};
        s->DisQualify = c.dq;
        SegmentPlayback p(*s);
        p.LayOut();
        Event ev = NextOf(p, K::Finish);
        EXPECT_FLOAT_EQ(ev.push, c.push) << static_cast<int>(c.type) << " dq " << c.dq;
        std::vector<int> moved;
        for (const Slide& sl : ev.slides)
            moved.push_back(sl.position);
        EXPECT_EQ(moved, c.moved);
        // Set at the finish in ordinary matches and draws too, so it shows that the finish was
        // reached, not that somebody was eliminated.
        EXPECT_TRUE(s->isEliminated);
    }
}

TEST_F(PlaybackTest, APassCountsOnlyWhenAValueMoved) {
    // The second wrestler's slot is empty: his value can never be shown, and the passes still end.
    auto s = MakeSegment(T::MATCH, {{2, w1}});
    // The target of 9 belongs to nobody. If passes waited for that value to arrive, the playback
    // would never end.
    s->segmentWrestlerRatings = {3, 9};
    s->winners = {w1};
    SegmentPlayback p(*s);
    p.LayOut();
    const auto events = All(p);
    EXPECT_EQ(p.currentValues[0], 3);
    EXPECT_EQ(p.currentValues[1], 0);
    // The shown wrestler needs two steps to reach 3: one of 2 at a gap of 3, then one of 1.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Event& e) { return e.kind == K::Step; }), 2);
}

// The constructor itself writes the raised rating back, before LayOut or any event.
TEST_F(PlaybackTest, ZeroValuesBecomeOneInTheSegment) {
    auto s = Singles(0, 4);
    SegmentPlayback p(*s);
    EXPECT_EQ(s->segmentWrestlerRatings, (std::vector<int32_t>{1, 4}));
}

TEST_F(PlaybackTest, BattleRoyalWaitingEntrantTakesTheFreedPlace) {
    std::vector<W> entrants;
    for (int i = 0; i < 10; ++i)
        entrants.push_back(Face(10 + i));
    auto s = MakeSegment(T::BATTLE_ROYAL_10, {});
    // Entrant i sits in slot i + 2 and has rating i, so the ten fill slots 2 to 11.
    for (size_t i = 0; i < 10; ++i)
        s->cards[i + 2] = entrants[i];
    // Entrant 0 is out first; the winner is the tenth, still waiting.
    s->segmentWrestlerRatings = {1, 9, 9, 9, 9, 9, 9, 9, 9, 12};
    // Index of the winner among the ratings. It has to follow him when he changes place, and so
    // becomes 0 below.
    s->matchTarget = 9;
    s->winners = {entrants[9]};
    SegmentPlayback p(*s);
    p.LayOut();
    EXPECT_EQ(NextOf(p, K::Blink).position, 4);
    EXPECT_FALSE(p.visible[4]);
    const Event replace = p.Next();
    ASSERT_EQ(replace.kind, K::Replace);
    // Slot 11 is index 9 plus 2, the place where the winner was waiting.
    EXPECT_EQ(replace.fromSlot, 11);
    EXPECT_TRUE(p.visible[4]);
    EXPECT_EQ(s->matchTarget, 0);
    // The two cards swap slots and the rating of 12 moves along to index 0. The leaver's rating
    // becomes 0, so he cannot come up again.
    EXPECT_EQ(s->cards[2], entrants[9]);
    EXPECT_EQ(s->cards[11], entrants[0]);
    EXPECT_EQ(s->segmentWrestlerRatings[0], 12);
    EXPECT_EQ(s->segmentWrestlerRatings[9], 0);
    // The newcomer starts from 0 and must climb to 12 by himself; he does not inherit the progress
    // of the man he replaced.
    EXPECT_EQ(p.currentValues[0], 0);
    All(p);
    // Only the winner is left standing; all nine marks light.
    int shown = 0;
    // Counts over the whole board, so a loser left visible anywhere would raise the sum above 1.
    for (int pos = 0; pos < kPositions; ++pos)
        shown += p.visible[static_cast<size_t>(pos)] ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(p.visible[4]);
}

// One draw decides how many winners survive. Those who must go get a lower target among the
// losers' targets, so they drop out during play.
TEST_F(PlaybackTest, EliminationSurvivors) {
    struct Case {
        const char* name;
        T type;
        float r;
        std::vector<int32_t> ratings;
        // Per lowered winner: the pick among the winners left and its new target from lo to hi - 1 of
        // the losers' targets, each as {min, max exclusive, answer}.
        std::vector<std::array<int, 3>> draws;
        // Size of the segment's winner list after the run; playback removes the winners who were
        // eliminated.
        size_t winnersLeft;
        int dq;
        bool teamTwoWins = false;
    } cases[] = {
        // r <= 0.48: winner 1 lowered to 2, finishes before the last loser (4): one survivor.
        {"tag one survivor", T::TAG_MATCH, 0.3f, {9, 9, 2, 4}, {{0, 2, 1}, {2, 4, 2}}, 1, 0},
        // Team two wins; its lowered winner ties the losers, who step first and end the match: both stay.
        {"tag last loser first", T::TAG_MATCH, 0.3f, {4, 4, 9, 9}, {{0, 2, 1}, {4, 4, 4}}, 2, 0, true},
        // Two survivors in a tag match: no target changes.
        {"tag two", T::TAG_MATCH, 0.7f, {9, 9, 2, 4}, {}, 2, 0},
        // Three-on-three above 0.88: all three winners stay.
        {"three all", T::TAG3_MATCH, 0.9f, {9, 9, 9, 2, 3, 4}, {}, 3, 0},
        // Three-on-three, one survivor: two winners lowered to the losers' range.
        {"three one", T::TAG3_MATCH, 0.2f, {9, 9, 9, 2, 3, 5},
         {{0, 3, 0}, {2, 5, 2}, {0, 2, 0}, {2, 5, 3}}, 1, 0},
    };
    for (const Case& c : cases) {
        auto script = std::make_shared<ScriptedRandom>();
        ScopedRandom scoped(script);
        std::vector<W> ws;
        // Ids 1 to 3 are faces and 4 to 6 heels. The tag cases take the first two of each side and
        // leave the third out.
        for (int i = 0; i < 6; ++i)
            ws.push_back(i < 3 ? Face(1 + i) : Heel(1 + i));
        std::shared_ptr<Segment> s;
        if (c.type == T::TAG_MATCH) {
            s = MakeSegment(T::TAG_MATCH, {{2, ws[0]}, {3, ws[1]}, {6, ws[3]}, {7, ws[4]}});
            s->winners = c.teamTwoWins ? std::vector<W>{ws[3], ws[4]} : std::vector<W>{ws[0], ws[1]};
        } else {
            s = MakeSegment(T::TAG3_MATCH, {{2, ws[0]}, {3, ws[1]}, {4, ws[2]}, {6, ws[3]}, {7, ws[4]}, {8, ws[5]}});
            s->winners = {ws[0], ws[1], ws[2]};
        }
        s->isEliminationMatch = true;
        s->segmentWrestlerRatings = c.ratings;
        // The survivor draw comes first, then a pick and a new target for each lowered winner. In
        // "three one" the pick is first among 3 and then among 2, because the winner already
        // lowered is no longer a candidate.
        script->Floats({c.r});
        for (const auto& [min, max, answer] : c.draws)
            script->Int(min, max, answer);
        SegmentPlayback p(*s);
        // The script is used up as soon as the constructor returns, so the new targets are fixed
        // before LayOut and any event.
        EXPECT_EQ(script->Remaining(), 0u) << c.name;
        p.LayOut();
        // The rest of the draws (move columns, flashes, pushes) from a seeded source.
        ScopedRandom rest(std::make_shared<SeededRandom>(3));
        All(p);
        EXPECT_EQ(s->winners.size(), c.winnersLeft) << c.name;
        EXPECT_EQ(s->DisQualify, c.dq) << c.name;
        EXPECT_TRUE(s->isEliminated) << c.name;
    }
}

// A bonus keeps its fraction in its text, but the ratings grow by whole numbers.
TEST_F(PlaybackTest, BonusesAddWholeValuesAndShowTheirOwn) {
    auto s = Singles(5, 3);
    s->segmentBonuses = {{Segment::BonusType::Flavor, false, 0, 600, 2.5f},
                         {Segment::BonusType::Wrestler, false, 1, 2, 1.0f},
                         {Segment::BonusType::TweenerMatch, false, 0, 0, 1.5f},
                         {Segment::BonusType::MatchFlavor, false, 0, 0, 2.0f}};
    SegmentPlayback p(*s);
    p.LayOut();
    std::vector<Event> bonuses;
    // Bonus events are gathered over the full run because they are mixed in with steps and the
    // finish.
    for (const Event& e : All(p)) {
        if (e.kind == K::Bonus)
            bonuses.push_back(e);
    }
    ASSERT_EQ(bonuses.size(), 4u);
    EXPECT_EQ(bonuses[0].text, "<size=25>Flavor Bonus:</size>\n+2.5");
    EXPECT_EQ(bonuses[0].highlights[0].position, 5);
    EXPECT_EQ(bonuses[1].text, "<size=25>Type Bonus:</size>\n+1");
    EXPECT_EQ(bonuses[1].highlights[0].position, 0);
    EXPECT_EQ(bonuses[2].highlights.size(), 6u);
    EXPECT_EQ(bonuses[2].highlights[0].outline, Outline::Black);
    EXPECT_EQ(bonuses[3].text, "<size=25>Feud Bonus:</size>\n+2");
    // The ratings end at 5 + 2 = 7 and 3 + 1 = 4, although the first text shows +2.5. Segment and
    // playback must agree on these totals.
    EXPECT_EQ(s->segmentWrestlerRatings, (std::vector<int32_t>{7, 4}));
    EXPECT_EQ(p.currentValues, (std::vector<int32_t>{7, 4}));
}

// The speakers' ratings of 4, 6 and 2 appear in the texts alone, in slot order, while the current
// values stay at 0. Face, heel and tweener get a cheer, a boo and a mixed reaction.
TEST_F(PlaybackTest, MicSpotAndPlainSkitNeverMoveTheBars) {
    for (T type : {T::MIC_SPOT, T::SKIT}) {
        auto tweener = Face(3);
        tweener->currentCharacterAllignment = WrestlerBaseCard::Align::Tweener;
        auto s = MakeSegment(type, {{1, w1}, {2, w2}, {3, tweener}});
        s->segmentWrestlerRatings = {4, 6, 2};
        // A failed segment adds the penalty text after the last speaker.
        s->segmentPassed = false;
        SegmentPlayback p(*s);
        p.LayOut();
        std::vector<std::string> texts;
        for (const Event& e : All(p)) {
            if (e.kind == K::Speak || e.kind == K::FailPenalty)
                texts.push_back(e.text);
        }
        EXPECT_EQ(p.currentValues, (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(texts, (std::vector<std::string>{"+4 <color=#549cfd>Cheer!</color>",
                                                   "+6 <color=#f93d3e>Boo!</color>", "+2 MIXED!",
                                                   "<size=25>Fail Penalty:</size>\n-4"}));
    }
}

TEST_F(PlaybackTest, AttackSkitStepsOnlyTheAttacked) {
    auto skit = std::make_shared<SkitBaseCard>();
    // The skit card in slot 0 makes the difference: the skit in the test above has none and does
    // not step at all.
    skit->id = 294;
    skit->cardType = CardType::SKIT;
    auto s = MakeSegment(T::SKIT, {{0, skit}, {1, w1}, {2, w2}, {3, Face(3)}});
    s->segmentWrestlerRatings = {3, 3, 3};
    s->segmentPassed = true;
    SegmentPlayback p(*s);
    p.LayOut();
    // The first two stand at 4 right after LayOut, one above their rating of 3. The third, who is
    // attacked, starts at 0 and is the one who steps.
    EXPECT_EQ(p.currentValues, (std::vector<int32_t>{4, 4, 0}));
    for (const Event& e : All(p)) {
        if (e.kind == K::Step) {
            EXPECT_EQ(e.index, 2);
            EXPECT_TRUE(e.flash == 12 || e.flash == 6);
        }
    }
    EXPECT_EQ(p.currentValues[2], 3);
}

// The waits of the playback screen after each event, summed after the play routine.
TEST_F(PlaybackTest, PostPlayTimes) {
    struct Case {
        const char* name;
        T type;
        int dq;
        size_t bonuses;
        bool passed;
        // Written as a sum of the single waits. A win starts with 1.5 and a draw with 1.0, and
        // each bonus adds 1.15, so two bonuses bring the total to 6.75.
        float seconds;
    } cases[] = {
        {"win", T::MATCH, 0, 0, true, 1.5f + 0.95f + 1.5f + 0.5f},
        {"draw", T::MATCH, 1, 0, true, 1.0f + 0.95f + 1.5f + 0.5f},
        {"two bonuses", T::MATCH, 5, 2, true, 1.5f + 2 * 1.15f + 0.95f + 1.5f + 0.5f},
        {"mic spot", T::MIC_SPOT, 0, 0, true, 0.5f + 1.5f + 0.5f},
        {"failed skit", T::SKIT, 0, 1, false, 0.5f + 1.15f + 1.0f + 1.5f + 0.5f},
    };
    for (const Case& c : cases) {
        auto s = c.type == T::MATCH ? Singles() : MakeSegment(c.type, {{1, w1}});
        // One wrestler in the segment needs exactly one rating.
        if (c.type != T::MATCH)
            s->segmentWrestlerRatings = {2};
        s->DisQualify = c.dq;
        s->segmentPassed = c.passed;
        s->segmentBonuses.assign(c.bonuses, {Segment::BonusType::MatchFlavor, false, 0, 0, 1.0f});
        SegmentPlayback p(*s);
        p.LayOut();
        float after = 0;
        bool finished = false;
        for (const Event& e : All(p)) {
            // Switched on before the wait is added, so the wait of the Finish event itself is part
            // of the sum.
            finished = finished || e.kind == K::Finish;
            if (finished)
                after += WaitAfter(e);
        }
        EXPECT_FLOAT_EQ(after, c.seconds) << c.name;
    }
}

TEST_F(PlaybackTest, AStoppedPlaybackLeavesTheEliminationUnfinished) {
    auto s = MakeSegment(T::TAG_MATCH, {{2, w1}, {3, Face(3)}, {6, w2}, {7, Heel(4)}});
    s->segmentWrestlerRatings = {6, 6, 2, 3};
    s->isEliminationMatch = true;
    s->winners = {w1, std::dynamic_pointer_cast<WrestlerBaseCard>(s->cards[3])};
    // The second argument ends this run early, before the finish, so the elimination is not marked
    // as done.
    PlaySegment(*s, 3);
    EXPECT_FALSE(s->isEliminated);
    // Played again without a limit, the same segment reaches its finish, so a stopped run does not
    // block a later one.
    PlaySegment(*s);
    EXPECT_TRUE(s->isEliminated);
}

}  // namespace
}  // namespace model::playback
