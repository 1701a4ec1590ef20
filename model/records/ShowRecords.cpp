/*
 * Answers questions about one card in one show by scanning the segments in order and skipping null
 * ones. Match segments and talk segments are told apart by IsMatchLike, so a card can count in
 * both kinds within the same show. The functions returning a segment stop at the first hit, and
 * IsWinner is built on one of them.
 */
#include "model/records/ShowRecords.h"

#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/records/History.h"
#include "model/show/Show.h"

namespace model {

using history::Holds;

bool ShowRecords::IsPlayed(const Show& show, const BaseCard& card) {
    for (const auto& s : show.segments) {
        if (s && s->IsMatchLike() && Holds(s->cardIDs, card.id))
            return true;
    }
    return false;
}

bool ShowRecords::IsWinner(const Show& show, const WrestlerBaseCard& wrestler) {
    return IsWinnerSegment(show, wrestler) != nullptr;
}

std::shared_ptr<Segment> ShowRecords::IsWinnerSegment(const Show& show, const WrestlerBaseCard& wrestler) {
    for (const auto& s : show.segments) {
        if (s && s->IsMatchLike() && Holds(s->winnerIDs, wrestler.id))
            return s;
    }
    return nullptr;
}

std::shared_ptr<Segment> ShowRecords::IsPHSegment(const Show& show, const WrestlerBaseCard& wrestler) {
    for (const auto& s : show.segments) {
        if (s && !s->IsMatchLike() && Holds(s->cardIDs, wrestler.id))
            return s;
    }
    return nullptr;
}

bool ShowRecords::IsLoser(const Show& show, const WrestlerBaseCard& wrestler) {
    bool lost = false;
    for (const auto& s : show.segments) {
        if (!s || !s->IsMatchLike())
            continue;
        // One win outweighs any number of defeats in the show, including those already seen, so
        // the scan can end here.
        if (Holds(s->winnerIDs, wrestler.id))
            return false;
        // Sides are checked rather than cardIDs, so a card that is booked without being on a side
        // does not lose.
        if (Holds(s->team1IDs, wrestler.id) || Holds(s->team2IDs, wrestler.id) ||
            Holds(s->team3IDs, wrestler.id))
            lost = true;
    }
    return lost;
}

}  // namespace model
