/*
 * Answers a range query by subtracting two running totals. Over calls Refresh first, which returns
 * at once while the list's address, length and the results counter are those of the last build,
 * and otherwise rebuilds every row. Both are const yet write the mutable index, so overlapping
 * calls on one index need outside locking.
 */
#include "model/show/ResultIndex.h"

#include <algorithm>

#include "model/show/Show.h"

namespace model {

void ResultIndex::Refresh(const std::vector<std::shared_ptr<Show>>& shows) const {
    const uint64_t now = Show::ResultsGeneration();
    // A show edited in place changes neither address nor length, so only Show::ResultsChanged
    // makes such an edit visible here.
    if (builtFrom == shows.data() && builtSize == shows.size() && builtGeneration == now)
        return;
    rows.clear();
    std::vector<int32_t> ids;
    for (size_t place = 0; place < shows.size(); ++place) {
        const Show* show = shows[place].get();
        if (!show || !show->showFinished)
            continue;
        // The cards of the show's matches, each once.
        ids.clear();
        for (const auto& s : show->segments) {
            if (!s || !s->IsMatchLike())
                continue;
            for (const auto* list : {&s->cardIDs, &s->winnerIDs, &s->team1IDs, &s->team2IDs, &s->team3IDs})
                ids.insert(ids.end(), list->begin(), list->end());
        }
        std::sort(ids.begin(), ids.end());
        // unique drops only neighbouring repeats, hence the sort. A repeated id would enter the
        // same show twice in its row.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        for (int32_t id : ids) {
            // The show's own tests: a win in any match makes the show a win (IsWinner); else being on
            // a side of a match makes it a loss (IsLoser); a card of a match has played (IsPlayed).
            Counts c;
            bool won = false, lost = false, played = false;
            for (const auto& s : show->segments) {
                if (!s || !s->IsMatchLike())
                    continue;
                played = played || HoldsId(s->cardIDs, id);
                won = won || HoldsId(s->winnerIDs, id);
                lost = lost || HoldsId(s->team1IDs, id) || HoldsId(s->team2IDs, id) ||
                       HoldsId(s->team3IDs, id);
            }
            c.wins = won ? 1 : 0;
            // A card in both winnerIDs and team1IDs has won and lost set, and counts as one win
            // and no loss.
            c.losses = !won && lost ? 1 : 0;
            c.played = played ? 1 : 0;
            Row& row = rows[id];
            if (!row.totals.empty()) {
                c.wins += row.totals.back().wins;
                c.losses += row.totals.back().losses;
                c.played += row.totals.back().played;
            }
            // Places are appended in rising order, which the binary search in Over relies on.
            row.places.push_back(static_cast<int64_t>(place));
            row.totals.push_back(c);
        }
    }
    builtFrom = shows.data();
    builtSize = shows.size();
    builtGeneration = now;
}

ResultIndex::Counts ResultIndex::Over(const std::vector<std::shared_ptr<Show>>& shows, int32_t id, int64_t first,
                                      int64_t last) const {
    Refresh(shows);
    auto it = rows.find(id);
    if (it == rows.end() || first >= last)
        return {};
    const Row& row = it->second;
    auto total = [&row](int64_t place) {
        // Totals of the shows before place.
        size_t n = static_cast<size_t>(std::lower_bound(row.places.begin(), row.places.end(), place) -
                                       row.places.begin());
        // With places {2, 5}, total(5) finds n = 1 and returns the totals up to show 2, while
        // total(6) includes show 5.
        return n == 0 ? Counts{} : row.totals[n - 1];
    };
    const Counts a = total(first), b = total(last);
    return Counts{b.wins - a.wins, b.losses - a.losses, b.played - a.played};
}

}  // namespace model
