#pragma once
// Walks over the player's finished shows shared by the record queries.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/show/ResultIndex.h"
#include "model/show/Show.h"

namespace model {
class PlayerController;
}

namespace model::history {

inline bool Holds(const std::vector<int32_t>& ids, int32_t id) {
    return HoldsId(ids, id);
}

// The finished shows of the entries [first, last) of shows, oldest first.
std::vector<const Show*> Finished(const std::vector<std::shared_ptr<Show>>& shows, int64_t first,
                                  int64_t last);
// The player's finished shows (shows is the player's MyShows): the year window of year index year.
std::vector<const Show*> YearWindow(const std::vector<std::shared_ptr<Show>>& shows, int32_t year);
// The finished shows among the last count entries, newest first.
std::vector<const Show*> LatestWindow(const std::vector<std::shared_ptr<Show>>& shows, int32_t count);
// Every finished show, oldest first.
std::vector<const Show*> AllShows(const std::vector<std::shared_ptr<Show>>& shows);

// The results of card id over the same windows of the player's shows, from the player's result index.
ResultIndex::Counts YearResults(const PlayerController& player, int32_t id, int32_t year);
ResultIndex::Counts LatestResults(const PlayerController& player, int32_t id, int32_t count);
ResultIndex::Counts AllResults(const PlayerController& player, int32_t id);

}  // namespace model::history
