/*
 * Checks the answers of WrestlerRecords against a plain walk over the same shows, for 60 wrestlers
 * and many windows. A seeded generator builds a career of 960 entries, and the whole comparison is
 * repeated after each kind of change: a show appended, that show finished, and the list replaced.
 * A change inside a show already in the list has to be announced with Show::ResultsChanged(),
 * whereas the test appends and replaces without any call.
 */
#include "model/core/Random.h"
#include "model/records/History.h"
#include "model/records/HistoryFixture.h"
#include "model/records/ShowRecords.h"
#include "model/records/WrestlerRecords.h"

namespace model::recordtest {
namespace {

// The record queries as they were answered before the index: a walk over the shows of a window.
struct Scan {
    // Counts shows, not segments: two wins in one show add one.
    int32_t wins = 0, losses = 0, played = 0;
};

// The window runs from first up to, but not including, last. Callers also pass windows that begin
// below zero or end past the list, so the bounds need not lie within it.
Scan ScanShows(const std::vector<std::shared_ptr<Show>>& shows, const WrestlerBaseCard& w, int64_t first,
               int64_t last) {
    Scan out;
    for (const Show* show : history::Finished(shows, first, last)) {
        // A win takes precedence, so a show with both a win and a loss counts as a win. Played is
        // counted apart, which lets a no-contest count as played with neither.
        if (ShowRecords::IsWinner(*show, w))
            ++out.wins;
        else if (ShowRecords::IsLoser(*show, w))
            ++out.losses;
        if (ShowRecords::IsPlayed(*show, w))
            ++out.played;
    }
    return out;
}

class ResultIndexTest : public HistoryFixture {
  protected:
    static constexpr int32_t kWrestlers = 60;

    // A generated career: every kind of match and talk segment, sides of one to three, wins, losses,
    // no-contests, unfinished and empty entries.
    std::shared_ptr<Show> RandomShow() {
        static const Type kinds[] = {Type::MATCH,           Type::TAG_MATCH,    Type::MATCH3,
                                     Type::TAG3_MATCH,      Type::MIC_SPOT,     Type::SKIT,
                                     Type::BATTLE_ROYAL_10, Type::BATTLE_ROYAL_20};
        // The upper bound of Range is exclusive, so ids run from 1001 to 1060, clear of the
        // fixture's own wrestlers.
        auto id = [] { return Random::Range(1, kWrestlers + 1) + 1000; };
        auto show = std::make_shared<Show>();
        const int segments = Random::Range(0, 8);
        for (int i = 0; i < segments; ++i) {
            const Type type = kinds[Random::Range(0, 8)];
            if (type == Type::MIC_SPOT || type == Type::SKIT) {
                show->segments.push_back(Talk(type, {id(), id()}, 20.0f));
                continue;
            }
            // The draws are independent, so a wrestler can turn up twice in a match, even on
            // opposite sides.
            Ids a{id()}, b{id()}, c;
            if (type == Type::TAG_MATCH || type == Type::TAG3_MATCH) {
                a.push_back(id());
                b.push_back(id());
            }
            if (type == Type::MATCH3 || type == Type::TAG3_MATCH)
                c = {id()};
            const int outcome = Random::Range(0, 4);
            // Outcome 2 names the third side, which is empty for kinds with two sides. A plain
            // match therefore ends without a winner for outcomes 2 and 3, about half the time.
            Ids winners = outcome == 0 ? a : outcome == 1 ? b : outcome == 2 ? c : Ids{};
            show->segments.push_back(Played(type, a, b, winners, 25.0f, c));
        }
        // About one show in ten ends with a null segment, and below about one in twelve is left
        // unfinished, so both sides of the comparison must cope with these.
        if (Random::Range(0, 10) == 0)
            show->segments.push_back(nullptr);
        show->showFinished = Random::Range(0, 12) != 0;
        return show;
    }

    // A failed ASSERT leaves this function but not the test, so the text in when tells which stage
    // a mismatch belongs to.
    void ExpectSameAsScan(const char* when) {
        SCOPED_TRACE(when);
        const auto& shows = player->MyShows;
        const int64_t size = static_cast<int64_t>(shows.size());
        for (int32_t n = 1; n <= kWrestlers; ++n) {
            auto w = catalogue.wrestlers.Get(1000 + n);
            const auto& card = static_cast<const WrestlerBaseCard&>(*w);
            const Scan all = ScanShows(shows, card, 0, size);
            ASSERT_EQ(WrestlerRecords::GetWinLossString(card, *player),
                      std::to_string(all.wins) + "\n" + std::to_string(all.losses))
                << n;
            // A year is 48 entries: year 19 covers 912 to 959, year 20 begins at 960 and holds
            // just the one show added later, and year 21 lies past the end. Year -1 must give 0.
            for (int32_t year = -1; year <= 21; ++year) {
                const Scan y = ScanShows(shows, card, int64_t{year} * 48, int64_t{year} * 48 + 48);
                ASSERT_EQ(WrestlerRecords::GetWinLossData(card, *player, year, true), year < 0 ? 0 : y.wins)
                    << n << " " << year;
                ASSERT_EQ(WrestlerRecords::GetWinLossData(card, *player, year, false),
                          year < 0 ? 0 : y.losses)
                    << n << " " << year;
            }
            // Zero and negative counts must give an empty record. The values 959, 960 and 961 sit
            // around the length of the list, and 5000 makes the window begin below zero.
            for (int32_t count : {-1, 0, 1, 2, 7, 48, 100, 959, 960, 961, 5000}) {
                const Scan l = count <= 0 ? Scan{} : ScanShows(shows, card, size - count, size);
                ASSERT_EQ(WrestlerRecords::GetWinLossLatestString(card, *player, count),
                          std::to_string(l.wins) + "-" + std::to_string(l.losses))
                    << n << " " << count;
                ASSERT_EQ(WrestlerRecords::GetWinLossLatestRating(card, *player, count), l.wins - l.losses)
                    << n << " " << count;
                ASSERT_EQ(WrestlerRecords::GetShowsPlayed(card, *player, count), l.played)
                    << n << " " << count;
            }
        }
    }
};

TEST_F(ResultIndexTest, AnswersEqualAWalkOverEveryShowOfA960ShowCareerAsShowsFinish) {
    // The fixed seed makes the same career on each run, so a mismatch can be reproduced.
    ScopedRandom random(std::make_shared<SeededRandom>(1980));
    for (int32_t n = 1; n <= kWrestlers; ++n)
        catalogue.wrestlers.Add(1000 + n, MakeWrestler(1000 + n, true));
    // Entries 50, 147 and so on up to 923, ten in all, are null; they still take a place in the
    // list and so keep the later years in position.
    for (int i = 0; i < 960; ++i)
        Add(i % 97 == 50 ? nullptr : RandomShow());
    ExpectSameAsScan("960 shows");

    // The next show is booked (unfinished), then simulated: the index follows both.
    auto next = RandomShow();
    // The generator may return a finished show, so the flag is cleared before the show is added.
    next->showFinished = false;
    Add(next);
    ExpectSameAsScan("an unfinished show added");
    next->showFinished = true;
    // Neither the length of the list nor its pointers changed, so this call is what tells the
    // index that the results did.
    Show::ResultsChanged();
    ExpectSameAsScan("the show finished");

    // A new list of the same length (a load) is indexed anew.
    std::vector<std::shared_ptr<Show>> other;
    for (size_t i = 0; i < player->MyShows.size(); ++i)
        other.push_back(RandomShow());
    // The new list has the same 961 entries as the old, so comparing lengths alone would miss the
    // exchange and keep the old answers.
    player->MyShows = std::move(other);
    ExpectSameAsScan("another list");
}

}  // namespace
}  // namespace model::recordtest
