/*
 * Rebuilds title histories and winner lists from the show list on each call and keeps no results
 * in between. A query first narrows the list with ShowsWith, which also writes the list index into
 * each kept show's id, then walks the segments of those shows in order and takes that id as the
 * week number. The title queries fold matches into reigns, carrying the current one until someone
 * else wins. The tournament and battle royal queries emit one entry per qualifying segment that
 * has winners.
 */
#include "model/records/PlayerRecords.h"

#include <algorithm>
#include <array>
#include <functional>

#include "model/show/Show.h"

namespace model {

using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;

namespace {

// The default holders of the tag title, where its history starts.
constexpr int32_t kFirstTagChampionA = 8;
constexpr int32_t kFirstTagChampionB = 27;

using SegmentTest = std::function<bool(const Segment&)>;

// Finished shows with a segment that passes the test, once each, in list order; each show's id
// becomes its index in the list.
std::vector<std::shared_ptr<Show>> ShowsWith(const std::vector<std::shared_ptr<Show>>& shows,
                                             const SegmentTest& test) {
    std::vector<std::shared_ptr<Show>> out;
    for (size_t i = 0; i < shows.size(); ++i) {
        const auto& show = shows[i];
        // A show skipped here keeps whatever id it had; only qualifying shows are renumbered.
        if (!show || !show->showFinished || show->segments.empty())
            continue;
        const bool qualifies = std::any_of(show->segments.begin(), show->segments.end(),
                                           [&](const auto& s) { return s && test(*s); });
        if (qualifies) {
            // The list is const but its pointers are not, so this changes the player's own Show
            // object. The queries below read this id as weekNumber, so it must be set before they
            // build their entries.
            show->id = static_cast<int32_t>(i);
            out.push_back(show);
        }
    }
    return out;
}

SegmentTest TitleMatchOf(Title type) {
    return [type](const Segment& s) { return s.isTitleMatch && s.titleMatchType == type; };
}

SegmentTest FinalOf(Type type) {
    return [type](const Segment& s) {
        return s.segmentType == type && s.isTournamentMatch &&
               s.segmentTournament == Segment::Tournament::FINAL;
    };
}

bool IsBattleRoyal(const Segment& s) {
    return s.segmentType == Type::BATTLE_ROYAL_10 || s.segmentType == Type::BATTLE_ROYAL_20;
}

// A title match that changed or kept the title: it has winners and was not won by disqualification.
bool CountsForTitle(const Segment& s, Title type) {
    // The check for winners also protects the callers, which read winnerIDs[0] without testing
    // again.
    return !s.winnerIDs.empty() && s.isTitleMatch && s.titleMatchType == type && s.DisQualify == 0;
}

std::array<int32_t, 2> Sorted(int32_t a, int32_t b) {
    return a <= b ? std::array<int32_t, 2>{a, b} : std::array<int32_t, 2>{b, a};
}

}  // namespace

std::vector<std::shared_ptr<Show>> PlayerRecords::GetTitleShows(Segment::TitleMatchType type) {
    return ShowsWith(shows, TitleMatchOf(type));
}

std::vector<Championship> PlayerRecords::GetChampionships(int32_t firstChampID,
                                                             Segment::TitleMatchType titleType) {
    std::vector<Championship> reigns;
    // The first reign needs no match to begin. With first champion 5 and title wins by 5, 7, 7 and
    // 5 in shows 2, 4, 6 and 9, the result is 5 from week 0 with one defense, 7 from week 4 with
    // one defense, and 5 from week 9 with none.
    Championship current(firstChampID, 0);
    for (const auto& show : GetTitleShows(titleType)) {
        for (const auto& s : show->segments) {
            if (!s || !CountsForTitle(*s, titleType))
                continue;
            const int32_t winner = s->winnerIDs[0];
            if (winner == current.cardNumber) {
                ++current.defenses;
            } else {
                reigns.push_back(current);
                // The match that wins the title is not a defense, so the new reign starts at zero.
                current = Championship(winner, show->id);
            }
        }
    }
    // The running reign is stored only when it ends, so the last one has to be added here. The
    // result therefore has at least one entry, even without any title match.
    reigns.push_back(current);
    return reigns;
}

std::vector<TagChampionship> PlayerRecords::GetTagChampionships() {
    std::vector<TagChampionship> reigns;
    TagChampionship current(kFirstTagChampionA, kFirstTagChampionB, 0);
    for (const auto& show : GetTitleShows(Title::TAG)) {
        for (const auto& s : show->segments) {
            if (!s || !CountsForTitle(*s, Title::TAG))
                continue;
            // Sorted as a copy: the segment keeps its own winner order, which the new reign below
            // reads for cardA and cardB.
            std::vector<int32_t> winners = s->winnerIDs;
            std::sort(winners.begin(), winners.end());
            const auto pair = Sorted(current.cardA, current.cardB);
            // Both pairs are in ascending order, so winners 27 and 8 still match holders 8 and 27.
            // The size is tested first to keep the two index reads in range; one winner, or three,
            // begins a new reign.
            if (winners.size() == 2 && winners[0] == pair[0] && winners[1] == pair[1]) {
                ++current.defenses;
            } else {
                reigns.push_back(current);
                // A lone winner gets 0 as the second holder. Such a reign gains no defenses,
                // because a defense needs exactly two winners.
                const int32_t second = s->winnerIDs.size() > 1 ? s->winnerIDs[1] : 0;
                current = TagChampionship(s->winnerIDs[0], second, show->id);
            }
        }
    }
    reigns.push_back(current);
    return reigns;
}

std::vector<std::shared_ptr<Show>> PlayerRecords::GetTournamentShows(CardFilter filter) {
    const SegmentTest isFinal = FinalOf(Type::MATCH);
    return ShowsWith(shows, [&](const Segment& s) { return isFinal(s) && s.segmentFilter == filter; });
}

std::vector<Championship> PlayerRecords::GetTournament(CardFilter filter) {
    const SegmentTest isFinal = FinalOf(Type::MATCH);
    std::vector<Championship> winners;
    for (const auto& show : GetTournamentShows(filter)) {
        for (const auto& s : show->segments) {
            // ShowsWith proves only that some segment of the show qualifies, so each segment is
            // tested again; otherwise the winners of the show's other matches would be listed too.
            if (s && isFinal(*s) && s->segmentFilter == filter && !s->winnerIDs.empty())
                winners.emplace_back(s->winnerIDs[0], show->id);
        }
    }
    return winners;
}

std::vector<TagChampionship> PlayerRecords::GetTTI() {
    const SegmentTest isFinal = FinalOf(Type::TAG_MATCH);
    std::vector<TagChampionship> winners;
    for (const auto& show : ShowsWith(shows, isFinal)) {
        for (const auto& s : show->segments) {
            if (s && isFinal(*s) && !s->winnerIDs.empty()) {
                const int32_t second = s->winnerIDs.size() > 1 ? s->winnerIDs[1] : 0;
                winners.emplace_back(s->winnerIDs[0], second, show->id);
            }
        }
    }
    return winners;
}

std::vector<Championship> PlayerRecords::GetBattleRoyal() {
    std::vector<Championship> winners;
    for (const auto& show : ShowsWith(shows, IsBattleRoyal)) {
        for (const auto& s : show->segments) {
            if (s && IsBattleRoyal(*s) && !s->winnerIDs.empty())
                winners.emplace_back(s->winnerIDs[0], show->id);
        }
    }
    return winners;
}

int32_t PlayerRecords::GetLatestShowID() const {
    if (shows.empty())
        return -1;
    const auto last = static_cast<int32_t>(shows.size()) - 1;
    const auto& lastShow = shows.back();
    // While the last show is unfinished, the one before it is used. A single unfinished show gives
    // -1, which has to return before it is used as an index.
    const int32_t r = lastShow && lastShow->showFinished ? last : last - 1;
    if (r < 0)
        return r;
    const auto& show = shows[static_cast<size_t>(r)];
    // A show whose currentWeek is 3 gives way to the one before it: with four finished shows and
    // the last at 3, the result is 2. If it is the only show, the result is -1.
    return show && show->currentWeek == 3 ? r - 1 : r;
}

}  // namespace model
