/*
 * Computes one card's form and award figures from the player's show history. Win and loss counts
 * come ready-made from the history result queries, while award points and ranks walk the finished
 * shows of a year or of the latest entries and score their segments. Award points take at most one
 * segment per show, found through ShowRecords; ranks look at each fitting segment. Ranks also
 * weigh beaten opponents by their present status, so the same history can give a different rank
 * after a status change.
 */
#include "model/records/WrestlerRecords.h"

#include <string>

#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/records/History.h"
#include "model/records/ShowRecords.h"
#include "model/show/Show.h"

namespace model {

using history::Holds;
using Status = WrestlerBaseCard::Status;
using Align = WrestlerBaseCard::Align;
using Type = Segment::SegmentType;
using Title = Segment::TitleMatchType;

namespace {

float Stars(const Segment& s) {
    return s.GetStarRating() * 5.0f;
}

// The status a record reads of a wrestler id: the player's own card when owned (it survives a
// restart), else the catalogue's card.
const WrestlerBaseCard* StatusSource(const GameContext& game, int32_t id) {
    if (auto owned = game.player.GetWrestlerCard(id))
        return owned.get();
    if (auto card = game.catalogue.wrestlers.Get(id))
        return card.get();
    return nullptr;
}

float Weight(const GameContext& game, int32_t id) {
    const WrestlerBaseCard* w = StatusSource(game, id);
    // An id found neither among the owned cards nor in the catalogue weighs 1, like a Jobber.
    switch (w ? w->currentCharacterStatus : Status::Jobber) {
        case Status::Legendary:
            return 4.0f;
        case Status::Main_Eventer:
            return 3.0f;
        case Status::Upper_Midcard:
            return 2.0f;
        default:
            return 1.0f;
    }
}

// This is the starting value of a rank, so a wrestler without fitting matches is ranked by status
// alone, from 0.5 to 2.
float OwnStatusRank(Status status) {
    switch (status) {
        case Status::Upper_Midcard:
            return 1.0f;
        case Status::Main_Eventer:
            return 1.5f;
        case Status::Legendary:
            return 2.0f;
        default:
            return 0.5f;
    }
}

// Sums the form over the segments whose type passes counts. A Main_Eventer who beats a Legendary
// in one singles match and loses another gets 4 - 1 + 1.5 = 4.5.
template <class Counts>
float Rank(const GameContext& game, const WrestlerBaseCard& w, int32_t count, Counts counts) {
    float rank = 0.0f;
    for (const Show* show : history::LatestWindow(game.player.MyShows, count)) {
        for (const auto& s : show->segments) {
            if (!s || !counts(s->segmentType) || !Holds(s->cardIDs, w.id))
                continue;
            // Being booked without winning costs a flat point, whoever the opponents were and even
            // if the segment has no winners.
            if (!Holds(s->winnerIDs, w.id)) {
                rank -= 1.0f;
                continue;
            }
            // A win earns the weight of each side the wrestler is not on, so beating two sides
            // pays for both. An empty side adds 0.
            for (const auto* team : {&s->team1IDs, &s->team2IDs, &s->team3IDs}) {
                if (!Holds(*team, w.id))
                    rank += WrestlerRecords::StatusRank(game, s->segmentType, *team);
            }
        }
    }
    return rank + OwnStatusRank(w.currentCharacterStatus);
}

// Points of the first talk segment with the wrestler, when its alignment now is one of the two.
float TalkPoints(const PlayerController& player, const WrestlerBaseCard& w, int32_t year, Align a, Align b) {
    // The alignment is the present one, not that at the time of the show, so a change of alignment
    // gives or removes the points of a whole year at once.
    if (w.currentCharacterAllignment != a && w.currentCharacterAllignment != b)
        return 0.0f;
    float points = 0.0f;
    for (const Show* show : history::YearWindow(player.MyShows, year)) {
        if (auto s = ShowRecords::IsPHSegment(*show, w))
            points += Stars(*s);
    }
    return points;
}

}  // namespace

int32_t WrestlerRecords::GetShowsPlayed(const BaseCard& card, const PlayerController& player, int32_t count) {
    return history::LatestResults(player, card.id, count).played;
}

int32_t WrestlerRecords::GetWinLossData(const WrestlerBaseCard& w, const PlayerController& player,
                                        int32_t year, bool win) {
    const auto c = history::YearResults(player, w.id, year);
    return win ? c.wins : c.losses;
}

std::string WrestlerRecords::GetWinLossString(const WrestlerBaseCard& w, const PlayerController& player) {
    const auto c = history::AllResults(player, w.id);
    return std::to_string(c.wins) + "\n" + std::to_string(c.losses);
}

std::string WrestlerRecords::GetWinLossLatestString(const WrestlerBaseCard& w, const PlayerController& player,
                                                    int32_t count) {
    const auto c = history::LatestResults(player, w.id, count);
    return std::to_string(c.wins) + "-" + std::to_string(c.losses);
}

int32_t WrestlerRecords::GetWinLossLatestRating(const WrestlerBaseCard& w, const PlayerController& player,
                                                int32_t count) {
    const auto c = history::LatestResults(player, w.id, count);
    // Shows with neither a win nor a loss do not move the rating: 6 wins and 2 losses in 10 shows
    // give 4.
    return c.wins - c.losses;
}

float WrestlerRecords::GetWinMatchPoints(const WrestlerBaseCard& w, const PlayerController& player,
                                         int32_t year) {
    float points = 0.0f;
    for (const Show* show : history::YearWindow(player.MyShows, year)) {
        // Only the first match won in a show scores; further wins in that show add nothing.
        auto s = ShowRecords::IsWinnerSegment(*show, w);
        if (!s)
            continue;
        // A title match is scored by its title alone and never falls through to the plain branch,
        // so a tag title win adds nothing here. With Stars at 4, a WORLD win gives 8, a
        // CONTINENTAL win 6 and a plain win 4.
        if (s->isTitleMatch) {
            if (s->titleMatchType == Title::WORLD)
                points += Stars(*s) * 2.0f;
            else if (s->titleMatchType == Title::CONTINENTAL)
                points += Stars(*s) * 1.5f;
        } else if (s->segmentType == Type::MATCH || s->segmentType == Type::MATCH3) {
            points += Stars(*s);
        }
    }
    return points;
}

float WrestlerRecords::GetWinTagPoints(const WrestlerBaseCard& w, const PlayerController& player,
                                       int32_t year) {
    float points = 0.0f;
    for (const Show* show : history::YearWindow(player.MyShows, year)) {
        auto s = ShowRecords::IsWinnerSegment(*show, w);
        if (!s)
            continue;
        // The mirror of GetWinMatchPoints: the tag title pays double, a plain tag match single,
        // and a win for another title nothing.
        if (s->isTitleMatch) {
            if (s->titleMatchType == Title::TAG)
                points += Stars(*s) * 2.0f;
        } else if (s->segmentType == Type::TAG_MATCH) {
            points += Stars(*s);
        }
    }
    return points;
}

float WrestlerRecords::GetWinTeamPoints(const WrestlerBaseCard& w, const PlayerController& player,
                                        int32_t year, const WrestlerBaseCard& wrestler) {
    // A wrestler is no partner of itself; without this test each of its tag wins would score.
    if (wrestler.id == w.id)
        return 0.0f;
    float points = 0.0f;
    for (const Show* show : history::YearWindow(player.MyShows, year)) {
        auto s = ShowRecords::IsWinnerSegment(*show, w);
        // Title matches are not singled out, so a tag title win pays plain Stars here, not the
        // double of GetWinTagPoints.
        if (s && s->segmentType == Type::TAG_MATCH && ShowRecords::IsWinner(*show, wrestler))
            points += Stars(*s);
    }
    return points;
}

float WrestlerRecords::GetPopularPoints(const WrestlerBaseCard& w, const PlayerController& player,
                                        int32_t year) {
    // Tweener is accepted here and in GetHatedPoints, so such a wrestler collects the same points
    // for both awards.
    return TalkPoints(player, w, year, Align::Honorable, Align::Tweener);
}

float WrestlerRecords::GetHatedPoints(const WrestlerBaseCard& w, const PlayerController& player,
                                      int32_t year) {
    return TalkPoints(player, w, year, Align::Tweener, Align::Dirty);
}

float WrestlerRecords::GetRank(const WrestlerBaseCard& w, const GameContext& game, int32_t count) {
    // Types left out here neither add nor cost anything, so losing a battle royal does not lower
    // the rank.
    return Rank(game, w, count, [](Type t) {
        return t == Type::MATCH || t == Type::TAG_MATCH || t == Type::MATCH3 || t == Type::TAG3_MATCH;
    });
}

float WrestlerRecords::GetTagRank(const WrestlerBaseCard& w, const GameContext& game, int32_t count) {
    return Rank(game, w, count, [](Type t) { return t == Type::TAG_MATCH; });
}

float WrestlerRecords::StatusRank(const GameContext& game, Segment::SegmentType segmentType,
                                  const std::vector<int32_t>& team) {
    float sum = 0.0f;
    for (int32_t id : team)
        sum += Weight(game, id);
    // Scales the sum to about one member's weight, so that beating a full team pays like beating
    // one wrestler: a Legendary and a Jobber give (4 + 1) * 0.5 = 2.5, and three Main_Eventers 9 *
    // 0.33 = 2.97. The factor follows the match type, not the number of ids, so a lone member of a
    // tag side counts half.
    if (segmentType == Type::TAG_MATCH)
        return sum * 0.5f;
    if (segmentType == Type::TAG3_MATCH)
        return sum * 0.33f;
    return sum;
}

}  // namespace model
