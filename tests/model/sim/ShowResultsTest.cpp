// Whole shows: seeding, the show's figures, the gate, the earnings and the staged store writes.

#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "model/cards/MatchBaseCard.h"
#include "model/show/Calendar.h"
#include "model/sim/ShowResults.h"
#include "model/storylines/Storylines.h"

namespace model::simtest {
namespace {

using T = Segment::SegmentType;
using Title = Segment::TitleMatchType;
using Round = Segment::Tournament;

class ShowResultsTest : public SimFixture {
  protected:
    void SetUp() override {
        SimFixture::SetUp();
        match->costToPlay = 40;
        catalogue.matches.Add(226, match);
        venue->id = 271;
        venue->cardType = CardType::VENUE;
        venue->costToPlay = 20;
        venue->capacity = 1000;
        catalogue.venues.Add(271, venue);
        FedComItem commissioner;
        commissioner.bonuses = {{BonusValue::BonusType::CASH, 6},
                                {BonusValue::BonusType::POP, 9},
                                {BonusValue::BonusType::CASH, 4}};
        catalogue.commisioners = {commissioner};
        player->SetCommissioner(0);
        sponsor->bonuses.Cash = 30;
    }

    // A show of one segment already rated 30, booking the match card and a sponsor; merchandise 5.
    std::shared_ptr<Show> RatedShow(bool p4v) {
        auto show = std::make_shared<Show>();
        auto seg = MakeSegment(T::MATCH, {{0, match}, {1, sponsor}});
        seg->segmentFinished = true;
        seg->segmentRating = 30.0f;
        show->segments = {seg};
        show->venueCard = 271;
        show->merchEarnings = 5;
        show->isP4V = p4v;
        return show;
    }

    std::shared_ptr<MatchBaseCard> match = MakeMatch(226);
    std::shared_ptr<VenueBaseCard> venue = std::make_shared<VenueBaseCard>();
    std::shared_ptr<FlavorBaseCard> sponsor = MakeFlavor(500, CardType::SPONSOR);
};

TEST_F(ShowResultsTest, EarningsOfAWeeklyShowAndAPayPerView) {
    struct Case {
        bool p4v;
        int earnings;
    };
    // Rating 30 -> x1.5; gate 100 (sold out, capacity 1000), sponsors 30, commissioner 6 + 4,
    // merchandise 5, play cost 40, venue 20: 5 + trunc(1.5 x 140) - 40 - 20 = 155;
    // a pay-per-view doubles the gate, sponsors and commissioner: 5 + 2 x 210 - 60 = 365.
    for (const Case c : {Case{false, 155}, Case{true, 365}}) {
        auto show = RatedShow(c.p4v);
        auto s = Script();
        s->Int(1, 10, 9);  // the gate's roll of 1 to 9
        ShowResults::GenerateShowResults(*show, *game);
        EXPECT_EQ(s->Remaining(), 0u);
        EXPECT_TRUE(show->showFinished);
        EXPECT_FLOAT_EQ(show->showRating, 30.0f);
        EXPECT_EQ(show->matchesCost, 40);
        EXPECT_EQ(show->sponsorCost, 30);
        EXPECT_EQ(show->commishCost, 10);
        EXPECT_EQ(show->totalDraw, 0);
        EXPECT_EQ(show->showAttendance.attandanceString, "Sold Out!");
        EXPECT_EQ(show->ticketCost, 100);
        EXPECT_EQ(show->venueCost, 20);
        EXPECT_EQ(show->showEarnings, c.earnings);
    }
}

TEST_F(ShowResultsTest, DoublingCounterDoublesOnlyPositiveEarnings) {
    ASSERT_TRUE(store->SetInt("InternalCheatEarnings", 2));
    auto show = RatedShow(false);
    auto s = Script();
    s->Ints(1, 10, {9, 9, 9});
    ShowResults::GenerateShowResults(*show, *game);
    EXPECT_EQ(show->showEarnings, 310);
    EXPECT_EQ(player->Pending().ReadInt(store.get(), "InternalCheatEarnings", -1), 1);

    // Play costs above the income: -1375 stays as it is, the counter still goes down.
    match->costToPlay = 1500;
    show = RatedShow(false);
    ShowResults::GenerateShowResults(*show, *game);
    EXPECT_EQ(show->showEarnings, 5 + 210 - 1500 - 20);
    EXPECT_EQ(player->Pending().ReadInt(store.get(), "InternalCheatEarnings", -1), 0);

    // At 0 it stays 0 and doubles nothing.
    match->costToPlay = 40;
    show = RatedShow(false);
    ShowResults::GenerateShowResults(*show, *game);
    EXPECT_EQ(show->showEarnings, 155);
    EXPECT_EQ(player->Pending().ReadInt(store.get(), "InternalCheatEarnings", -1), 0);
    // Nothing reached the store yet.
    EXPECT_EQ(store->GetInt("InternalCheatEarnings", -1), 2);
}

TEST_F(ShowResultsTest, AFinishedShowChangesNothingAndReadsNoCounter) {
    auto show = RatedShow(false);
    show->showFinished = true;
    show->showEarnings = 77;
    auto s = Script();
    ShowResults::GenerateShowResults(*show, *game);
    EXPECT_EQ(show->showEarnings, 77);
    EXPECT_FALSE(player->Pending().Any());
    EXPECT_TRUE(s->Log().empty());
}

TEST_F(ShowResultsTest, NoSegmentsAndAnUnknownVenueGiveZeros) {
    Show show;
    show.venueCard = 999;
    show.merchEarnings = 12;
    auto s = Script();
    ShowResults::GenerateShowResults(show, *game);
    EXPECT_TRUE(s->Log().empty());
    EXPECT_FLOAT_EQ(show.showRating, 0.0f);
    EXPECT_EQ(show.totalDraw, 0);
    EXPECT_EQ(show.showAttendance, Attendance{});
    EXPECT_EQ(show.ticketCost, 0);
    EXPECT_EQ(show.venueCost, 0);
    // Rating 0 multiplies the income by 0; the merchandise still counts.
    EXPECT_EQ(show.showEarnings, 12);
    EXPECT_TRUE(show.showFinished);
}

TEST_F(ShowResultsTest, TwoSegmentShowWorkedByHand) {
    auto a = Own(MakeWrestler(1, 20, 8));
    auto b = Own(MakeWrestler(2, 20, 5));
    auto c = Own(MakeWrestler(3, 20, 5));
    match->injuryChance = 30.0f;
    auto mic = std::make_shared<MicSpotBaseCard>();
    mic->id = 300;
    mic->cardType = CardType::MIC_SPOT;
    mic->passCheck = "EASY";
    mic->costToPlay = 15;
    venue->capacity = 2000;
    venue->costToPlay = 50;
    auto show = std::make_shared<Show>();
    auto title = MakeSegment(T::MATCH, {{0, match}, {1, sponsor}, {2, a}, {4, b}});
    title->isTitleMatch = true;
    title->titleMatchType = Title::WORLD;
    show->segments = {title, MakeSegment(T::MIC_SPOT, {{0, mic}, {1, c}})};
    show->venueCard = 271;
    show->merchEarnings = 5;
    auto s = Script();
    // The title match as worked in the segment tests: a wins, rated 17, b is injured (4 shows, type 7).
    // The injury lasts 2 to 10 shows and has a type of 1 to 16; the winner's draws are of 1 to 20 and each
    // wrestler's three of 1 to 40.
    s->Floats({0.5f, 0.8f})
        .Int(2, 11, 4)
        .Int(1, 17, 7)
        .Ints(1, 21, {10, 8})
        .Floats({0.2f})
        .Ints(1, 41, {1, 15, 1, 1, 40, 1})
        .Floats({0.2f});
    // The mic spot: c (mic 10) rolls 10, rated 10; EASY passes; band 0.1 keeps 10.
    // Its growth roll and growth operation are of 1 to 20 (c's mic ceiling), the performance roll of 1 to 40.
    s->Int(1, 21, 1).Int(1, 41, 10).Int(1, 21, 1).Floats({0.1f});
    // Show rating (17 + 10) / 2 = 13.5 -> x0.75. Drawing power: a 20 + 10 + 10 + 8 = 48, b and c 45:
    // 138 / 3 = 46, tier 0; the roll 5 is a "Great Crowd": 200 x 0.75 = 150.
    s->Int(1, 10, 5);
    ShowResults::GenerateShowResults(*show, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    EXPECT_FLOAT_EQ(title->segmentRating, 17.0f);
    EXPECT_EQ(title->winners, (Side{a}));
    EXPECT_FLOAT_EQ(show->segments[1]->segmentRating, 10.0f);
    EXPECT_TRUE(show->segments[1]->segmentPassed);
    EXPECT_FLOAT_EQ(show->showRating, 13.5f);
    EXPECT_EQ(show->totalDraw, 46);
    EXPECT_EQ(show->matchesCost, 55);
    EXPECT_EQ(show->sponsorCost, 30);
    EXPECT_EQ(show->commishCost, 10);
    EXPECT_EQ(show->showAttendance.attandanceString, "Great Crowd");
    EXPECT_FLOAT_EQ(show->showAttendance.attendanceModifier, 0.75f);
    EXPECT_EQ(show->ticketCost, 150);
    EXPECT_EQ(show->venueCost, 50);
    // 5 + trunc(0.75 x (30 + 150 + 10)) - 55 - 50 = 5 + 142 - 105.
    EXPECT_EQ(show->showEarnings, 42);
    EXPECT_EQ(player->worldChampion, a);
    EXPECT_EQ(player->Pending().Staged(), (std::vector<std::pair<std::string, int32_t>>{
                                           {"WorldChampion", 1}, {"InternalCheatEarnings", 0}}));
}

TEST_F(ShowResultsTest, TournamentRoundsAreSeededFromTheirFeeders) {
    auto w = [&](int32_t id) { return MakeWrestler(id, 20, 5); };
    auto flavor = [&](int32_t id) { return MakeFlavor(id, CardType::EVENT); };
    const auto round = [&](Round r, W left, W right, std::shared_ptr<FlavorBaseCard> fl,
                           std::shared_ptr<FlavorBaseCard> fr, W winner) {
        auto s = MakeSegment(T::MATCH, {{0, match}, {2, left}, {3, fl}, {4, right}, {5, fr}});
        s->isTournamentMatch = true;
        s->segmentTournament = r;
        s->segmentFinished = true;
        s->winners = {winner};
        return s;
    };
    auto w1 = w(1), w2 = w(2), w3 = w(3), w4 = w(4);
    auto semi1 = round(Round::AB, w1, w2, flavor(601), flavor(602), w2);
    auto semi2 = round(Round::CD, w3, w4, flavor(603), flavor(604), w4);
    // A later AB round is not a feeder: the first of the round counts.
    auto other = round(Round::AB, w3, w1, nullptr, nullptr, w3);
    auto final = MakeSegment(T::MATCH, {});
    final->isTournamentMatch = true;
    final->segmentTournament = Round::FINAL;
    final->cardIDs = {226};
    final->isPendingSetup = true;
    Show show;
    show.segments = {semi1, semi2, other, final};
    show.venueCard = 271;
    auto seeded = std::make_shared<SeededRandom>(5);
    ScopedRandom scope(seeded);
    ShowResults::GenerateShowResults(show, *game);
    EXPECT_EQ(final->cards[0], match);
    EXPECT_EQ(final->cards[2], w2);
    EXPECT_EQ(final->cards[4], w4);
    // Both semi-finals were won from slot 4: their slot-5 cards.
    EXPECT_EQ(final->cards[3]->id, 602);
    EXPECT_EQ(final->cards[5]->id, 604);
    EXPECT_TRUE(final->segmentFinished);
    EXPECT_EQ(final->winners.size(), 1u);
}

TEST_F(ShowResultsTest, TagTournamentRoundSeedsBothWinnersAndTheWinningSidesCard) {
    auto w = [&](int32_t id) { return MakeWrestler(id, 20, 5); };
    const auto round = [&](Round r, int32_t base, bool firstSideWins) {
        auto s = MakeSegment(T::TAG_MATCH, {{0, match},
                                            {2, w(base)},
                                            {3, w(base + 1)},
                                            {6, w(base + 2)},
                                            {7, w(base + 3)},
                                            {5, MakeFlavor(base * 10 + 5, CardType::EVENT)},
                                            {9, MakeFlavor(base * 10 + 9, CardType::EVENT)}});
        s->isTournamentMatch = true;
        s->segmentTournament = r;
        s->segmentFinished = true;
        s->winners = firstSideWins ? Side{std::static_pointer_cast<WrestlerBaseCard>(s->cards[2]),
                                          std::static_pointer_cast<WrestlerBaseCard>(s->cards[3])}
                                   : Side{std::static_pointer_cast<WrestlerBaseCard>(s->cards[6]),
                                          std::static_pointer_cast<WrestlerBaseCard>(s->cards[7])};
        return s;
    };
    auto a = round(Round::A, 10, true);
    auto b = round(Round::B, 20, false);
    auto ab = MakeSegment(T::TAG_MATCH, {});
    ab->isTournamentMatch = true;
    ab->segmentTournament = Round::AB;
    ab->cardIDs = {226};
    Show show;
    show.segments = {a, b, ab};
    auto seeded = std::make_shared<SeededRandom>(9);
    ScopedRandom scope(seeded);
    ShowResults::GenerateShowResults(show, *game);
    EXPECT_EQ(ab->cards[2], a->cards[2]);
    EXPECT_EQ(ab->cards[3], a->cards[3]);
    EXPECT_EQ(ab->cards[6], b->cards[6]);
    EXPECT_EQ(ab->cards[7], b->cards[7]);
    EXPECT_EQ(ab->cards[5]->id, 105);
    EXPECT_EQ(ab->cards[9]->id, 209);
}

class StorylineSeatingTest : public ShowResultsTest {
  protected:
    void Link(Program::Month link) { links.push_back(link); }

    // The run's storyline: the links of the test.
    sim::ProgramLinks Storyline() const {
        return sim::ProgramLinks(*game, [this](const GameContext&, int32_t segmentId) {
            std::vector<Program::Month> to;
            for (const auto& l : links) {
                if (l.where[1] == static_cast<float>(segmentId + 1))
                    to.push_back(l);
            }
            return to;
        });
    }

    // A finished segment of the show with its id, booked wrestlers and winners.
    std::shared_ptr<Segment> Source(T type, int32_t id, std::vector<std::pair<size_t, W>> booked,
                                    Side winners) {
        auto s = MakeSegment(type, {});
        for (const auto& [slot, w] : booked)
            s->cards[slot] = w;
        s->id = id;
        s->segmentFinished = true;
        s->winners = std::move(winners);
        return s;
    }

    std::vector<Program::Month> links;
};

TEST_F(StorylineSeatingTest, SourceAndSlotComeFromTheLink) {
    auto x = MakeWrestler(1, 20, 5), y = MakeWrestler(2, 20, 5), z = MakeWrestler(3, 20, 5);
    auto old = MakeWrestler(9, 20, 5);
    // The show's first segment is a mic spot; the match that feeds the title match is the second.
    auto micSource = Source(T::MIC_SPOT, 5, {{1, z}, {2, y}}, {});
    auto matchSource = Source(T::MATCH, 0, {{2, x}, {4, y}}, {x});
    auto titleMatch = MakeSegment(T::MATCH, {{0, match}, {2, old}, {4, old}});
    titleMatch->id = 2;
    titleMatch->isTitleMatch = true;
    titleMatch->titleMatchType = Title::WORLD;
    Link({"", Title::TAG, {1, 1, 0}, {1, 3, 4}});
    // A plain match takes slot 2 from the mic spot's slot 2.
    auto plain = MakeSegment(T::MATCH, {{0, match}, {2, old}, {4, old}});
    plain->id = 3;
    Link({"", Title::TAG, {1, 6, 2}, {1, 4, 2}});
    // A link of an earlier week is not seated here.
    Link({"", Title::TAG, {0, 0, 0}, {1, 4, 4}});
    Show show;
    show.segments = {micSource, matchSource, titleMatch, plain};
    auto seeded = std::make_shared<SeededRandom>(3);
    ScopedRandom scope(seeded);
    ShowResults::GenerateShowResults(show, *game, Storyline());
    EXPECT_EQ(titleMatch->cards[4], x);
    EXPECT_TRUE(titleMatch->programCards[4]);
    EXPECT_EQ(titleMatch->cards[2], old);
    EXPECT_EQ(plain->cards[2], y);
    EXPECT_EQ(plain->cards[4], old);
}

TEST_F(StorylineSeatingTest, ASourceWithoutTheWinnersLeavesTheSlotsEmpty) {
    auto x = MakeWrestler(1, 20, 5), y = MakeWrestler(2, 20, 5), old = MakeWrestler(9, 20, 5);
    auto single = Source(T::MATCH, 0, {{2, x}, {4, y}}, {x});
    auto tagTitle = MakeSegment(T::TAG_MATCH, {{0, match}, {2, old}, {3, old}, {6, old}, {7, old}});
    tagTitle->id = 1;
    tagTitle->isTitleMatch = true;
    tagTitle->titleMatchType = Title::TAG;
    Link({"", Title::TAG, {2, 1, 0}, {2, 2, 6}});
    // A link to a segment id the show does not have: no source at all.
    auto orphan = MakeSegment(T::MATCH, {{0, match}, {2, old}, {4, old}});
    orphan->id = 4;
    orphan->isTitleMatch = true;
    orphan->titleMatchType = Title::LADIES;
    Link({"", Title::TAG, {2, 9, 0}, {2, 5, 4}});
    Show show;
    show.segments = {single, tagTitle, orphan};
    auto seeded = std::make_shared<SeededRandom>(4);
    ScopedRandom scope(seeded);
    ShowResults::GenerateShowResults(show, *game, Storyline());
    // One winner for two places: slot 6 gets him, slot 7 is left empty.
    EXPECT_EQ(tagTitle->cards[6], x);
    EXPECT_EQ(tagTitle->cards[7], nullptr);
    EXPECT_FALSE(tagTitle->programCards[7]);
    EXPECT_EQ(orphan->cards[4], nullptr);
    EXPECT_TRUE(orphan->segmentFinished);
}

TEST_F(StorylineSeatingTest, NothingIsSeatedInTheTutorial) {
    auto x = MakeWrestler(1, 20, 5), old = MakeWrestler(9, 20, 5);
    auto source = Source(T::MATCH, 0, {{2, x}}, {x});
    auto target = MakeSegment(T::MATCH, {{0, match}, {2, old}, {4, old}});
    target->id = 1;
    target->isTitleMatch = true;
    Link({"", Title::TAG, {1, 1, 0}, {1, 2, 4}});
    EXPECT_TRUE(Storyline().IsProgramOccupied(1));
    session.isTutorial = true;
    EXPECT_FALSE(Storyline().IsProgramOccupied(1));
    Show show;
    show.segments = {source, target};
    auto seeded = std::make_shared<SeededRandom>(4);
    ScopedRandom scope(seeded);
    ShowResults::GenerateShowResults(show, *game, Storyline());
    EXPECT_EQ(target->cards[4], old);
}

TEST_F(ShowResultsTest, StagedWritesReachTheStoreOnlyWithTheAfterShowSave) {
    auto a = Own(MakeWrestler(1, 20, 8));
    auto b = Own(MakeWrestler(2, 20, 5));
    auto show = std::make_shared<Show>();
    auto title = MakeSegment(T::MATCH, {{0, match}, {2, a}, {4, b}});
    title->isTitleMatch = true;
    title->titleMatchType = Title::LADIES;
    show->segments = {title};
    show->venueCard = 271;
    ASSERT_TRUE(store->SetInt("InternalCheatEarnings", 4));
    ASSERT_TRUE(store->SetInt("LadiesChampion", 77));
    auto s = Script();
    s->Floats({0.1f, 0.1f})
        .Ints(1, 21, {20, 20})
        .Floats({0.1f})
        .Ints(1, 41, {1, 1, 1, 1, 1, 1})
        .Floats({0.1f})
        .Int(1, 10, 1);
    ShowResults::GenerateShowResults(*show, *game);
    EXPECT_EQ(s->Remaining(), 0u);
    ASSERT_EQ(player->ladiesChampion, a);

    // Quitting now: the store still holds the game before the show.
    EXPECT_EQ(store->GetInt("LadiesChampion", 0), 77);
    EXPECT_EQ(store->GetInt("InternalCheatEarnings", 0), 4);

    // A rival's show meanwhile leaves the staged counter alone.
    Show rival;
    auto rivalSeg = std::make_shared<Segment>();
    rivalSeg->isFedSegment = true;
    rival.segments = {rivalSeg};
    ShowResults::GenerateShowResults(rival, *game);
    EXPECT_EQ(store->GetInt("InternalCheatEarnings", 0), 4);
    EXPECT_EQ(player->Pending().ReadInt(store.get(), "InternalCheatEarnings", 0), 3);

    // The after-show save commits them all in its transaction.
    {
        Transaction tx(*store);
        ASSERT_TRUE(player->Pending().Commit(*store));
        ASSERT_TRUE(store->SetInt("Cash", 12345));
        EXPECT_EQ(store->GetInt("LadiesChampion", 0), 1);
    }
    EXPECT_FALSE(player->Pending().Any());
    EXPECT_EQ(store->GetInt("LadiesChampion", 0), 1);
    EXPECT_EQ(store->GetInt("InternalCheatEarnings", 0), 3);

    // An after-show save that fails takes the staged writes down with it and keeps them staged.
    player->Pending().StageInt("WorldChampion", 2);
    {
        Transaction tx(*store);
        ASSERT_TRUE(player->Pending().Commit(*store));
        tx.Rollback();
    }
    EXPECT_EQ(store->GetInt("WorldChampion", -1), -1);
}

TEST_F(ShowResultsTest, ARivalShowNeitherDoublesNorConsumesThePlayersEarningsCounter) {
    ASSERT_TRUE(store->SetInt("InternalCheatEarnings", 3));
    Show rival;
    auto seg = std::make_shared<Segment>();
    seg->isFedSegment = true;
    rival.segments = {seg};
    ShowResults::GenerateShowResults(rival, *game);
    EXPECT_FALSE(player->Pending().Any());
    EXPECT_EQ(store->GetInt("InternalCheatEarnings", 0), 3);
}

}  // namespace
}  // namespace model::simtest

namespace model::simtest {
namespace {

TEST_F(ShowResultsTest, ANewGameOrAReloadDropsStagedWrites) {
    player->Pending().StageInt("WorldChampion", 5);
    player->NewGame();
    EXPECT_FALSE(player->Pending().Any());
    player->Pending().StageInt("WorldChampion", 5);
    player->Init();
    EXPECT_FALSE(player->Pending().Any());
    EXPECT_EQ(store->GetInt("WorldChampion", -1), -1);
}

}  // namespace
}  // namespace model::simtest

namespace model::simtest {
namespace {

// The same-show seating through the storyline programmes of the catalogue.
TEST_F(ShowResultsTest, SeatsFromTheCataloguesProgrammeOfTheBookedWeek) {
    Program month;
    month.segments = {{"", Title::TAG, {3, 1, 0}, {3, 2, 4}}};
    ProgramStruct programme;
    programme.program = {Program{}, month};  // the fixture's player is in month 1
    catalogue.tables.storylines.programs = {programme};
    auto week = std::make_shared<Week>();
    week->number = 2;
    week->showTypeID = 0;
    session.week = week;

    auto x = MakeWrestler(1, 20, 5), y = MakeWrestler(2, 20, 5), old = MakeWrestler(9, 20, 5);
    auto source = MakeSegment(T::MATCH, {{0, match}, {2, x}, {4, y}});
    source->segmentFinished = true;
    source->winners = {y};
    auto target = MakeSegment(T::MATCH, {{0, match}, {2, x}, {4, old}});
    target->id = 1;
    target->isTitleMatch = true;
    target->titleMatchType = Title::WORLD;
    ASSERT_TRUE(Storylines::IsProgramOccupied(*game, 1));
    ASSERT_TRUE(sim::ProgramLinks(*game).IsProgramOccupied(1));
    EXPECT_FALSE(sim::ProgramLinks(*game).IsProgramOccupied(0));
    Show show;
    show.segments = {source, target};
    auto seeded = std::make_shared<SeededRandom>(8);
    ScopedRandom scope(seeded);
    ShowResults::GenerateShowResults(show, *game);
    EXPECT_EQ(target->cards[4], y);
    EXPECT_EQ(target->cards[2], x);

    // Another week of the month seats nothing here.
    week->number = 1;
    EXPECT_FALSE(sim::ProgramLinks(*game).IsProgramOccupied(1));
}

}  // namespace
}  // namespace model::simtest
