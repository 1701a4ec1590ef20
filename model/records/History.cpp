/*
 * Turns a stretch of the player's show list into the finished shows inside it, or into one card's
 * counts over the same stretch. The window functions work out index bounds from a year or a count,
 * and Finished clamps them and drops null and unfinished entries. The result functions pass their
 * bounds, unclamped, to the player's result index instead of walking the shows.
 */
#include "model/records/History.h"

#include "model/player/PlayerController.h"

namespace model::history {

// The pointers are borrowed from the list's shared pointers, so they are good only while those
// shows stay alive.
std::vector<const Show*> Finished(const std::vector<std::shared_ptr<Show>>& shows, int64_t first,
                                  int64_t last) {
    std::vector<const Show*> out;
    // A count larger than the list gives a negative start: 5 shows and a count of 8 arrive as -3
    // and become 0.
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, static_cast<int64_t>(shows.size()));
    for (int64_t i = first; i < last; ++i) {
        const auto& show = shows[static_cast<size_t>(i)];
        if (show && show->showFinished)
            out.push_back(show.get());
    }
    return out;
}

std::vector<const Show*> YearWindow(const std::vector<std::shared_ptr<Show>>& shows, int32_t year) {
    if (year < 0)
        return {};
    // A year is 48 list entries, so year 2 covers indexes 96 to 143.
    const int64_t first = static_cast<int64_t>(year) * 48;
    return Finished(shows, first, first + 48);
}

std::vector<const Show*> LatestWindow(const std::vector<std::shared_ptr<Show>>& shows, int32_t count) {
    if (count <= 0)
        return {};
    const int64_t size = static_cast<int64_t>(shows.size());
    // The count spans list entries, not finished shows: with 10 entries and the last unfinished, a
    // count of 3 yields two shows.
    auto out = Finished(shows, size - count, size);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<const Show*> AllShows(const std::vector<std::shared_ptr<Show>>& shows) {
    return Finished(shows, 0, static_cast<int64_t>(shows.size()));
}

namespace {

ResultIndex::Counts Results(const PlayerController& player, int32_t id, int64_t first, int64_t last) {
    return player.showResults.Over(player.MyShows, id, first, last);
}

}  // namespace

ResultIndex::Counts YearResults(const PlayerController& player, int32_t id, int32_t year) {
    if (year < 0)
        return {};
    const int64_t first = static_cast<int64_t>(year) * 48;
    return Results(player, id, first, first + 48);
}

ResultIndex::Counts LatestResults(const PlayerController& player, int32_t id, int32_t count) {
    if (count <= 0)
        return {};
    const int64_t size = static_cast<int64_t>(player.MyShows.size());
    return Results(player, id, size - count, size);
}

ResultIndex::Counts AllResults(const PlayerController& player, int32_t id) {
    return Results(player, id, 0, static_cast<int64_t>(player.MyShows.size()));
}

}  // namespace model::history
