#pragma once
// The results of the player's shows per card: for each card id, the finished shows (by their place in
// the show list) in which it won, lost or played a match, with running totals, so a record query over
// any range of shows is two binary searches. Built from the list the first time it is asked and again
// only when the list changes (another list, another length) or a show's result becomes final
// (Show::ResultsChanged).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace model {

// Whether id is one of ids.
inline bool HoldsId(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class Show;

class ResultIndex {
  public:
    struct Counts {
        int32_t wins = 0;
        int32_t losses = 0;
        int32_t played = 0;
    };

    // The counts of card id over the finished shows at places [first, last) of shows.
    Counts Over(const std::vector<std::shared_ptr<Show>>& shows, int32_t id, int64_t first, int64_t last) const;

  private:
    // One card's shows, oldest first, with the totals up to and including each.
    struct Row {
        std::vector<int64_t> places;
        std::vector<Counts> totals;
    };
    void Refresh(const std::vector<std::shared_ptr<Show>>& shows) const;

    mutable std::unordered_map<int32_t, Row> rows;
    // What the index was built from.
    mutable const void* builtFrom = nullptr;
    mutable size_t builtSize = 0;
    mutable uint64_t builtGeneration = ~uint64_t{0};
};

}  // namespace model
