// The same seed and the same booking give the same show, field for field.

#include <gtest/gtest.h>

#include <vector>

#include "BookedShow.h"
#include "SimFixture.h"
#include "model/sim/ShowResults.h"

namespace model::simtest {
namespace {

// Everything a played show and its wrestlers carry afterwards, as plain values.
struct Played {
    // Six rows for each segment: team1, team2, team3, favorites, underdogs, winners.
    std::vector<std::vector<int32_t>> ids;
    // Five rows for each segment: the ratings, three rows of skill changes, then match target with
    // DisQualify.
    std::vector<std::vector<int32_t>> ints;
    std::vector<std::vector<bool>> flags;
    std::vector<std::vector<Segment::ResultBonus>> bonuses;
    std::vector<std::string> texts;
    std::vector<float> ratings;
    std::vector<int32_t> figures;
    std::vector<Stats> stats;
    std::vector<int32_t> injuries;
    std::vector<std::pair<std::string, int32_t>> staged;

    // Compares floats exactly, without a tolerance; a NaN rating would make even identical runs
    // unequal.
    bool operator==(const Played&) const = default;
};

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<WrestlerBaseCard>>& side) {
    std::vector<int32_t> v;
    // An empty slot is kept as 0, an id no catalogue wrestler has, so a wrestler moving to another
    // slot still shows up as a difference.
    for (const auto& w : side)
        v.push_back(w ? w->id : 0);
    return v;
}

Played PlayOnce(uint64_t seed) {
    // Store, catalogue, player and session are new in each call, because playing changes the
    // wrestlers and a second run on them would start from other stats.
    auto store = SqliteStore::Open(":memory:");
    EXPECT_TRUE(store->SetBool("Focus_600_1", true));
    DataLoader catalogue;
    booked::BuildCatalogue(catalogue);
    PlayerController player;
    Session session;
    auto game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, player);
    player.Start();
    player.SetMonth(5);
    player.SetCommissioner(0);
    booked::OwnAll(player, catalogue);
    auto show = booked::PayPerView(catalogue);
    {
        // The block ends the seeded scope right after the show is generated, so setup and the
        // reading of results lie outside it.
        ScopedRandom scope(std::make_shared<SeededRandom>(seed));
        ShowResults::GenerateShowResults(*show, *game);
    }
    Played p;
    for (const auto& s : show->segments) {
        for (const auto* side : {&s->team1, &s->team2, &s->team3, &s->favorites, &s->underdogs, &s->winners})
            p.ids.push_back(Ids(*side));
        p.ints.push_back(s->segmentWrestlerRatings);
        for (const auto* change : {&s->team1SkillChange, &s->team2SkillChange, &s->team3SkillChange})
            p.ints.push_back(*change);
        p.ints.push_back({s->matchTarget, s->DisQualify});
        p.flags.push_back(s->team1Injured);
        p.flags.push_back(s->team2Injured);
        p.flags.push_back(s->team3Injured);
        p.flags.push_back({s->segmentPassed, s->segmentFinished});
        p.bonuses.push_back(s->segmentBonuses);
        p.texts.push_back(s->segmentTitle);
        p.ratings.push_back(s->segmentRating);
    }
    p.ratings.push_back(show->showRating);
    p.ratings.push_back(show->showAttendance.attendanceModifier);
    p.texts.push_back(show->showAttendance.attandanceString);
    p.figures = {show->matchesCost,  show->sponsorCost, show->totalDraw, show->commishCost,
                 show->showEarnings, show->ticketCost,  show->venueCost};
    for (const auto& w : player.GetWrestlers()) {
        p.stats.push_back(w->currentStats);
        // Packs both values into one number: duration 3 with type 2 gives 302. An uninjured
        // wrestler gives 0, whatever the two fields still hold.
        p.injuries.push_back(w->injured ? w->injureDuration * 100 + w->injureType : 0);
    }
    p.staged = player.Pending().Staged();
    return p;
}

TEST(DeterminismTest, SameSeedSameBookingSameShow) {
    for (uint64_t seed : {1u, 42u, 977u}) {
        const Played first = PlayOnce(seed);
        const Played second = PlayOnce(seed);
        // A mismatch reports the seed, not the field that differs.
        EXPECT_TRUE(first == second) << "seed " << seed;
        EXPECT_EQ(first.texts.front(), "Promo");
        // Eight segments with six sides each; this also catches a run that recorded nothing.
        EXPECT_EQ(first.ids.size(), 8u * 6u);
    }
    // A different seed plays a different show.
    EXPECT_FALSE(PlayOnce(1) == PlayOnce(2));
}

}  // namespace
}  // namespace model::simtest
