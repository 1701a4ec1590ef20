// bench-libs: ringside_model
// The record queries over careers of 48, 240 and 960 finished shows (a year, five years, twenty):
// wins and losses of every wrestler, every title history and the tournament and battle-royal winners,
// the form ranks of the news and the award points of one year. Their growth with the career's length
// is what to watch: at most linear.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/awards/YearEndAwards.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/records/PlayerRecords.h"
#include "model/records/WrestlerRecords.h"
#include "model/session/Session.h"
#include "model/show/Show.h"
#include "model/stats/StatTables.h"
#include "model/store/SqliteStore.h"

namespace {

using namespace model;
using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;

// Builds made-up careers in memory and times the record, rank and award queries against them. Each
// benchmark asks TheCareer for the career of its length, which is built on first use and then
// shared by the later benchmarks, so a query that changed the player would skew those after it.
// Match makes one finished segment, and Career strings such segments into shows whose line-ups
// follow from the show's index alone. No random source takes part, so two runs query the same
// history.
constexpr int32_t kWrestlers = 60;

// Takes both sides by value so that it can move them into the segment at the end. An empty second
// side is allowed, as for mic spots, provided the first side wins; otherwise the winner list would
// be empty.
std::shared_ptr<Segment> Match(Type type, std::vector<int32_t> a, std::vector<int32_t> b, bool firstWins) {
    auto s = std::make_shared<Segment>();
    s->segmentType = type;
    s->cardIDs = {226};
    // Both sides are copied into the card list and the winners before the moves below empty them.
    // Moving first would leave segments without wrestlers or winners.
    s->cardIDs.insert(s->cardIDs.end(), a.begin(), a.end());
    s->cardIDs.insert(s->cardIDs.end(), b.begin(), b.end());
    s->winnerIDs = firstWins ? a : b;
    s->team1IDs = std::move(a);
    s->team2IDs = std::move(b);
    s->segmentRating = 25.0f;
    s->segmentFinished = true;
    return s;
}

// A career in which every show has a singles title match, a tag match, two singles matches and a
// mic spot; tournaments and battle royals come round every month.
struct Career {
    explicit Career(int32_t shows) {
        store = SqliteStore::Open(":memory:");
        // The ids run from 1 to 60, the same range that at() yields below, so every wrestler
        // booked in a show exists in the catalogue.
        for (int32_t id = 1; id <= kWrestlers; ++id) {
            auto w = std::make_shared<WrestlerBaseCard>();
            w->id = id;
            w->stringID = std::to_string(id);
            w->cardType = CardType::WRESTLER;
            w->characterNumber = 1000 + id;
            w->faction = "0";
            catalogue.wrestlers.Add(id, w);
        }
        player = std::make_unique<PlayerController>();
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, *player);
        player->Start();
        // The player owns all sixty wrestlers, so GetWrestlers in the benchmarks covers everyone
        // who appears in the shows.
        for (int32_t id = 1; id <= kWrestlers; ++id)
            player->AddCard(catalogue.wrestlers.Get(id));

        const Title titles[] = {Title::WORLD, Title::CONTINENTAL, Title::CRUISERWEIGHT, Title::LADIES,
                                Title::TAG};
        for (int32_t i = 0; i < shows; ++i) {
            auto show = std::make_shared<Show>();
            show->showFinished = true;
            // Weeks count 0 to 3 and start again; week 3 is the pay-per-view, which makes 12 of
            // the 48 shows in a year.
            show->currentWeek = i % 4;
            show->isP4V = i % 4 == 3;
            // Picks the wrestler for place k of show i: show 1 has (7 + 0) % 60 + 1 = 8 in place 0
            // and (7 + 13) % 60 + 1 = 21 in place 1. As 13 and 60 share no factor, places 0 to 19
            // hold different wrestlers and nobody is booked twice in a show.
            const auto at = [i](int32_t k) { return (i * 7 + k * 13) % kWrestlers + 1; };
            // The five titles take turns, so each is defended every fifth show, the tag title in
            // shows 4, 9, 14 and so on.
            const Title title = titles[i % 5];
            // The second side wins every third show. With the shifting line-up this makes titles
            // change hands: the world title matches of shows 0, 5 and 10 are won by wrestlers 14,
            // 36 and 11.
            auto t = title == Title::TAG ? Match(Type::TAG_MATCH, {at(0), at(1)}, {at(2), at(3)}, i % 3 != 0)
                                         : Match(Type::MATCH, {at(0)}, {at(1)}, i % 3 != 0);
            t->isTitleMatch = true;
            t->titleMatchType = title;
            show->segments.push_back(t);
            show->segments.push_back(Match(Type::TAG_MATCH, {at(4), at(5)}, {at(6), at(7)}, i % 2 == 0));
            show->segments.push_back(Match(Type::MATCH, {at(8)}, {at(9)}, true));
            show->segments.push_back(Match(Type::MATCH3, {at(10)}, {at(11)}, false));
            // Everyone in a mic spot is on the first side, so passing true stores both speakers as
            // winners.
            auto mic = Match(Type::MIC_SPOT, {at(12), at(13)}, {}, true);
            show->segments.push_back(mic);
            // Falls on the pay-per-view shows. Only the final of a tournament is made, with no
            // earlier rounds, and places 14 to 19 are used nowhere else.
            if (i % 4 == 3) {
                auto final = Match(Type::MATCH, {at(14)}, {at(15)}, true);
                final->isTournamentMatch = true;
                final->segmentTournament = Segment::Tournament::FINAL;
                show->segments.push_back(final);
                show->segments.push_back(
                    Match(Type::BATTLE_ROYAL_20, {at(16), at(17), at(18), at(19)}, {}, true));
            }
            player->MyShows.push_back(show);
        }
    }
    ~Career() {}

    // Members are destroyed in reverse order, so the game goes first, then the player and the
    // store, and last the catalogue and session the game was built on. Keep the game declared
    // last.
    Session session;
    DataLoader catalogue;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<GameContext> game;
};

// One career per length, made once.
Career& TheCareer(int32_t shows) {
    // The library calls a benchmark function several times while it settles the iteration count.
    // Keeping the careers here saves building up to 960 shows on each of those calls.
    static std::map<int32_t, std::unique_ptr<Career>> careers;
    // Looking up a new length inserts a null pointer, which the next test takes as the sign to
    // build. The career itself lives on the heap, so references handed out stay valid as the map
    // grows.
    auto& c = careers[shows];
    if (!c)
        c = std::make_unique<Career>(shows);
    return *c;
}

// The lengths are whole multiples of 48, which the divisions by 48 in the benchmarks rely on to
// get full years.
void Lengths(benchmark::internal::Benchmark* b) {
    b->Arg(48)->Arg(240)->Arg(960)->Unit(benchmark::kMillisecond);
}

void BM_WinLossOfEveryWrestler(benchmark::State& state) {
    Career& c = TheCareer(static_cast<int32_t>(state.range(0)));
    const auto wrestlers = c.player->GetWrestlers();
    for (auto _ : state) {
        for (const auto& w : wrestlers) {
            benchmark::DoNotOptimize(WrestlerRecords::GetWinLossString(*w, *c.player));
            // Asks for each year of the career: year 0 alone for 48 shows, years 0 to 19 for 960.
            // The number of calls therefore grows with the length, even where a single call costs
            // the same.
            for (int32_t year = 0; year < static_cast<int32_t>(state.range(0)) / 48; ++year)
                benchmark::DoNotOptimize(WrestlerRecords::GetWinLossData(*w, *c.player, year, true));
        }
    }
}
BENCHMARK(BM_WinLossOfEveryWrestler)->Apply(Lengths);

void BM_TitleHistories(benchmark::State& state) {
    Career& c = TheCareer(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        // A new PlayerRecords is made for each query, so whatever its construction costs is
        // counted every time.
        benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetChampionships(46, Title::CONTINENTAL));
        benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetChampionships(49, Title::CRUISERWEIGHT));
        benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetChampionships(130, Title::LADIES));
        benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetChampionships(2, Title::WORLD));
        benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetTagChampionships());
        benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetTTI());
        benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetBattleRoyal());
        for (CardFilter f :
             {CardFilter::WRESTLERS_LADIES, CardFilter::ALL, CardFilter::WRESTLERS_CRUISERWEIGHT})
            benchmark::DoNotOptimize(PlayerRecords(c.player->MyShows).GetTournament(f));
    }
}
BENCHMARK(BM_TitleHistories)->Apply(Lengths);

void BM_FormRanksOfEveryWrestler(benchmark::State& state) {
    Career& c = TheCareer(static_cast<int32_t>(state.range(0)));
    const auto wrestlers = c.player->GetWrestlers();
    for (auto _ : state) {
        for (const auto& w : wrestlers) {
            // The 48 stays the same at all three lengths, so a rise in time comes from the longer
            // history and not from the argument.
            benchmark::DoNotOptimize(WrestlerRecords::GetRank(*w, *c.game, 48));
            benchmark::DoNotOptimize(WrestlerRecords::GetWinLossLatestRating(*w, *c.player, 48));
        }
    }
}
BENCHMARK(BM_FormRanksOfEveryWrestler)->Apply(Lengths);

// One year's win/loss table and its awards: the per-year queries do not grow with the career.
void BM_OneYearTableAndAwardPoints(benchmark::State& state) {
    Career& c = TheCareer(static_cast<int32_t>(state.range(0)));
    const auto wrestlers = c.player->GetWrestlers();
    // The last full year, counted from 0: 960 / 48 - 1 = 19, and 0 for a career of 48 shows.
    const int32_t year = static_cast<int32_t>(state.range(0)) / 48 - 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::WinLossTable(*c.player, year, stats::WinLossOrder::Wins));
        // The slots are made anew in each round, so awards suggested in one round cannot carry
        // over into the next.
        awards::AwardSlots slots;
        awards::Suggest(wrestlers, year, awards::AwardPoints::FromRecords(*c.player), slots);
        benchmark::DoNotOptimize(slots.Holders());
    }
}
BENCHMARK(BM_OneYearTableAndAwardPoints)->Apply(Lengths);

}  // namespace
