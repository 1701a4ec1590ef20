// The record predicates of one show.

#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/records/History.h"
#include "model/show/Show.h"

namespace model {

using history::Holds;

bool Show::IsPlayed(const BaseCard& card) const {
    for (const auto& s : segments) {
        if (s && s->IsMatchLike() && Holds(s->cardIDs, card.id))
            return true;
    }
    return false;
}

bool Show::IsWinner(const WrestlerBaseCard& wrestler) const {
    return IsWinnerSegment(wrestler) != nullptr;
}

std::shared_ptr<Segment> Show::IsWinnerSegment(const WrestlerBaseCard& wrestler) const {
    for (const auto& s : segments) {
        if (s && s->IsMatchLike() && Holds(s->winnerIDs, wrestler.id))
            return s;
    }
    return nullptr;
}

std::shared_ptr<Segment> Show::IsPHSegment(const WrestlerBaseCard& wrestler) const {
    for (const auto& s : segments) {
        if (s && !s->IsMatchLike() && Holds(s->cardIDs, wrestler.id))
            return s;
    }
    return nullptr;
}

bool Show::IsLoser(const WrestlerBaseCard& wrestler) const {
    bool lost = false;
    for (const auto& s : segments) {
        if (!s || !s->IsMatchLike())
            continue;
        if (Holds(s->winnerIDs, wrestler.id))
            return false;
        if (Holds(s->team1IDs, wrestler.id) || Holds(s->team2IDs, wrestler.id) ||
            Holds(s->team3IDs, wrestler.id))
            lost = true;
    }
    return lost;
}

}  // namespace model
